/*
 * Plays a named script in a scratch folder, then answers questions about the dumps left in it.
 * Each dump reader opens the file afresh and picks lines by how they start, so the readers share
 * no state and can be called in any order after run_script.
 */
#include "support/script_run.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace test {

namespace fs = std::filesystem;

ScriptRun run_script(const std::string& script, const std::string& tag) {
  ScriptRun run;
#ifdef GAME_RUNNER_PATH
  const fs::path file = fs::path(GAME_TEST_SCRIPTS) / script;
  const fs::path dir = fs::temp_directory_path() / (tag + "-" + std::to_string(::getpid()));
  // The folder depends on tag and process only, so a second run with the same tag in one process
  // deletes the first one's output.
  fs::remove_all(dir);
  fs::create_directories(dir / "saves");
  run.out = dir / "out";
  const std::string cmd = "GAME_SAVE_DIR='" + (dir / "saves").string() +
                          "' '" GAME_RUNNER_PATH "' '" + file.string() + "' '" + run.out.string() +
                          "' 2>&1";
  FILE* pipe = ::popen(cmd.c_str(), "r");
  if (!pipe) return run;
  char buf[512];
  while (size_t n = std::fread(buf, 1, sizeof buf, pipe)) run.output.append(buf, n);
  const int status = ::pclose(pipe);
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
#else
  (void)script;
  (void)tag;
  run.output = "no runner in this build";
#endif
  return run;
}

std::map<std::string, double> dump_record(const fs::path& dump) {
  std::map<std::string, double> out;
  std::ifstream in(dump);
  std::string line, name;
  double value;
  // Only a dot before the first space marks an instance field: "gold 1.5" is kept, its dot being
  // part of the value.
  while (std::getline(in, line)) {
    // Instance fields read KIND.ID.name; instance lines start so.
    if (line.find('.') < line.find(' ') || line.rfind("instance ", 0) == 0) continue;
    std::istringstream words(line);
    if (words >> name >> value) out[name] = value;
  }
  return out;
}

std::map<std::string, double> dump_instance(const fs::path& dump, const std::string& kind) {
  std::map<std::string, double> out;
  std::ifstream in(dump);
  std::string line, id;
  while (std::getline(in, line)) {
    if (line.rfind(kind + ".", 0) != 0) continue;
    // For kind "spr_a" and "spr_a.104.hp 30", a is 6, b 9 and sp 12, giving id "104", field "hp"
    // and value 30.
    const size_t a = kind.size() + 1, b = line.find('.', a), sp = line.find(' ');
    if (b == std::string::npos || sp == std::string::npos || b > sp) continue;
    if (id.empty()) id = line.substr(a, b - a);
    if (line.compare(a, b - a, id) != 0) continue;
    out[line.substr(b + 1, sp - b - 1)] = std::stod(line.substr(sp + 1));
  }
  return out;
}

int dump_count(const fs::path& dump, const std::string& kind) {
  std::ifstream in(dump);
  std::string line;
  // The space ending the prefix keeps "spr_a" from counting "spr_ab".
  int n = 0;
  while (std::getline(in, line)) n += line.rfind("instance " + kind + " ", 0) == 0;
  return n;
}

}  // namespace test
