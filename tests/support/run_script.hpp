// Plays a runner script with the built game_runner binary, as a player's
// session would run, and reads back the state dumps it wrote.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace test {

struct ScriptRun {
  int code = -1;       // the runner's exit code, -1 when it did not exit
  std::string output;  // its stdout and stderr
};

// A committed script under tests/scripts/ (a relative name, e.g.
// "skill_tree.txt" or "full_bag/save_slot2.ini").
std::filesystem::path script_path(const std::string& name);

// A fresh folder under the temp folder, with `saves` and `out` beside each
// other, removed again with the object.
class ScratchDir {
 public:
  explicit ScratchDir(const std::string& name);
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& path() const { return dir_; }
  std::filesystem::path saves() const { return dir_ / "saves"; }
  std::filesystem::path out() const { return dir_ / "out"; }

 private:
  std::filesystem::path dir_;
};

// The names of `files` that are not in `dir`, each followed by a space;
// empty when every one is there.
std::string missing_files(const std::filesystem::path& dir,
                          std::initializer_list<const char*> files);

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
  std::string room;  // the `room NAME` line
  std::map<std::string, double> fields;
  std::vector<DumpInstance> instances;
  bool empty() const { return fields.empty() && instances.empty(); }
  bool has(const std::string& name) const { return fields.count(name) != 0; }
  double get(const std::string& name, double missing = -12345) const;
  std::vector<DumpInstance> of(const std::string& kind) const;
};
Dump read_dump(const std::filesystem::path& file);

// The dump's names of fields: element i (and j) of a record array, as
// "invset[1]" and "inv[2,3]"; a field of an instance, "KIND.ID.name", or
// with no name the "KIND.ID." all its fields begin with.
std::string record_key(const std::string& name, int i);
std::string record_key(const std::string& name, int i, int j);
std::string instance_key(const std::string& kind, long long id, const std::string& name = "");
std::string instance_key(const DumpInstance& inst, const std::string& name = "");

}  // namespace test
