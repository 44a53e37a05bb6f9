/*
 * Runs the game runner as a child process and turns the text dumps it leaves into fields that
 * tests can look up. A test makes a scratch folder, runs a script into it, checks the exit code
 * and only then reads the dumps, since a dump that was not written reads as an empty one. The key
 * builders spell names exactly as the dump does, so a lookup is a plain map search.
 */
#include "support/run_script.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace test {

std::filesystem::path script_path(const std::string& name) {
  return std::filesystem::path(__FILE__).parent_path() / ".." / "scripts" / name;
}

ScratchDir::ScratchDir(const std::string& name) {
  static int counter = 0;
  // Process id and counter keep parallel test programs and repeated names apart: the first folder
  // for "bag" in process 4711 is "bag-4711-0".
  dir_ = std::filesystem::temp_directory_path() /
         (name + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(dir_);
  std::filesystem::create_directories(saves());
}

ScratchDir::~ScratchDir() {
  // With an error code the removal does not throw, which matters in a destructor.
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

std::string missing_files(const std::filesystem::path& dir,
                          std::initializer_list<const char*> files) {
  std::string missing;
  for (const char* f : files)
    if (!std::filesystem::exists(dir / f)) missing += std::string(f) + " ";
  return missing;
}

ScriptRun run_script(const std::filesystem::path& script, const std::filesystem::path& out_dir,
                     const std::filesystem::path& save_dir) {
  return run_script_env(script, out_dir, "GAME_SAVE_DIR='" + save_dir.string() + "'");
}

ScriptRun run_script_env(const std::filesystem::path& script, const std::filesystem::path& out_dir,
                         const std::string& env) {
  ScriptRun r;
#ifdef GAME_RUNNER_PATH
  // Paths are quoted against spaces, but env is not, so that the shell splits it into separate
  // assignments or options.
  const std::string cmd = "env " + env + " '" GAME_RUNNER_PATH "' '" + script.string() + "' '" +
                          out_dir.string() + "' 2>&1";
  FILE* pipe = ::popen(cmd.c_str(), "r");
  if (!pipe) return r;
  char buf[512];
  while (size_t n = std::fread(buf, 1, sizeof buf, pipe)) r.output.append(buf, n);
  // Output is read to its end first; closing earlier could cut off a runner still writing.
  const int status = ::pclose(pipe);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#else
  (void)script, (void)out_dir, (void)env;
  r.output = "no runner built";
#endif
  return r;
}

double Dump::get(const std::string& name, double missing) const {
  auto it = fields.find(name);
  return it == fields.end() ? missing : it->second;
}

std::vector<DumpInstance> Dump::of(const std::string& kind) const {
  std::vector<DumpInstance> out;
  for (const DumpInstance& i : instances)
    if (i.kind == kind) out.push_back(i);
  return out;
}

Dump read_dump(const std::filesystem::path& file) {
  Dump d;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream s(line);
    std::string name;
    s >> name;
    if (name == "room") {
      s >> d.room;
    } else if (name == "instance") {
      DumpInstance i;
      int active = 0;
      s >> i.kind >> i.id >> i.x >> i.y >> i.depth >> i.frame >> active;
      i.active = active != 0;
      d.instances.push_back(i);
    } else {
      double value;
      // A value that is not a number leaves no field, and a repeated name keeps its last value.
      if (s >> value) d.fields[name] = value;
    }
  }
  return d;
}

std::string record_key(const std::string& name, int i) {
  return name + "[" + std::to_string(i) + "]";
}

std::string record_key(const std::string& name, int i, int j) {
  return name + "[" + std::to_string(i) + "," + std::to_string(j) + "]";
}

std::string instance_key(const std::string& kind, long long id, const std::string& name) {
  return kind + "." + std::to_string(id) + "." + name;
}

std::string instance_key(const DumpInstance& inst, const std::string& name) {
  return instance_key(inst.kind, inst.id, name);
}

}  // namespace test
