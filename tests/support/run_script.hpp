// Plays a runner script with the built game_runner binary, as a player's
// session would run, and reads back the state dumps it wrote.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace test {

struct ScriptRun {
  int code = -1;       // the runner's exit code, -1 when it did not exit
  std::string output;  // its stdout and stderr
};

// Runs `script` with pictures and dumps going to `out_dir` and saves to
// `save_dir` (never the player's own folder).
ScriptRun run_script(const std::filesystem::path& script, const std::filesystem::path& out_dir,
                     const std::filesystem::path& save_dir);
// The same with `env` (assignments, or -u NAME) in front of the runner in
// place of the save folder.
ScriptRun run_script_env(const std::filesystem::path& script, const std::filesystem::path& out_dir,
                         const std::string& env);

struct DumpInstance {
  std::string kind;
  long long id = 0;
  double x = 0, y = 0, depth = 0, frame = 0;
  bool active = false;
};
// A state dump: `name value` lines, and the `instance ...` lines.
struct Dump {
  std::map<std::string, double> fields;
  std::vector<DumpInstance> instances;
  bool empty() const { return fields.empty() && instances.empty(); }
  double get(const std::string& name, double missing = -12345) const;
  std::vector<DumpInstance> of(const std::string& kind) const;
};
Dump read_dump(const std::filesystem::path& file);

}  // namespace test
