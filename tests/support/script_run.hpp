// Plays a committed runner script through the built runner, with its saves
// in a scratch folder, and reads the state dumps it wrote.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace test {

struct ScriptRun {
  bool ok = false;            // the runner exited with 0
  std::string output;         // what it printed
  std::filesystem::path out;  // its OUTDIR: the snaps and dumps
};

// Runs tests/scripts/`script` into a fresh folder named after `tag`.
ScriptRun run_script(const std::string& script, const std::string& tag);

// The game-state record's fields of a dump, by name ("gold", "inv[2,1]").
std::map<std::string, double> dump_record(const std::filesystem::path& dump);
// Fields of live instances of a kind in a dump, by field name; the first
// instance of the kind when several are live.
std::map<std::string, double> dump_instance(const std::filesystem::path& dump,
                                            const std::string& kind);
// Live instances of a kind in a dump.
int dump_count(const std::filesystem::path& dump, const std::string& kind);

}  // namespace test
