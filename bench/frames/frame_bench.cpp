// Frame times per screen: plays the real game through the runner's script
// path on SDL's software renderer, pinned to one core, and reports the
// median and the worst step + draw of each screen the script marks.
//
//   frame_bench [--runs N] [--tsv FILE] [SCRIPT]
//
// Every step after `mark NAME` belongs to screen NAME, so a new screen is
// one more marked stretch of the script. Start-up is the time from entering
// main() to the end of the first frame of the screen marked `title`, in the
// first run. Saves go to a scratch folder, never the player's own.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "script_player.hpp"

#ifndef FRAME_SCRIPT_PATH
#define FRAME_SCRIPT_PATH "screens.txt"
#endif

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* startup_screen = "title";

struct Screen {
  std::string name;
  std::vector<double> ms;       // every frame of every run
  std::vector<double> run_max;  // the worst frame of each run
};

class TimedPlayer : public runner::ScriptPlayer {
 public:
  TimedPlayer(plat::SdlRenderer& backend, fs::path outdir, std::vector<Screen>& screens,
              Clock::time_point origin, double* startup_ms)
      : ScriptPlayer(backend, std::move(outdir)),
        screens_(screens),
        origin_(origin),
        startup_ms_(startup_ms) {}

  void finish_run() {
    for (auto& [index, worst] : run_worst_) screens_[index].run_max.push_back(worst);
  }

 protected:
  void mark(const std::string& name) override {
    auto found = std::find_if(screens_.begin(), screens_.end(),
                              [&](const Screen& s) { return s.name == name; });
    if (found == screens_.end()) {
      screens_.push_back({name, {}, {}});
      found = screens_.end() - 1;
    }
    current_ = static_cast<int>(found - screens_.begin());
  }

  void step_once() override {
    if (current_ < 0) mark("(before the first mark)");
    Clock::time_point t0 = Clock::now();
    ScriptPlayer::step_once();
    Clock::time_point t1 = Clock::now();
    double ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
    Screen& s = screens_[static_cast<size_t>(current_)];
    s.ms.push_back(ms);
    auto it = std::find_if(run_worst_.begin(), run_worst_.end(),
                           [&](const auto& w) { return w.first == current_; });
    if (it == run_worst_.end())
      run_worst_.push_back({current_, ms});
    else
      it->second = std::max(it->second, ms);
    if (startup_ms_ && *startup_ms_ < 0 && s.name == startup_screen)
      *startup_ms_ = std::chrono::duration<double, std::milli>(t1 - origin_).count();
  }

 private:
  std::vector<Screen>& screens_;
  Clock::time_point origin_;
  double* startup_ms_;
  int current_ = -1;
  std::vector<std::pair<int, double>> run_worst_;
};

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double worst(const std::vector<double>& v) {
  return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

std::string cpu_name() {
  std::ifstream in("/proc/cpuinfo");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("model name", 0) == 0) {
      auto colon = line.find(':');
      if (colon != std::string::npos) return line.substr(colon + 2);
    }
  return "unknown CPU";
}

// One core, so the figures hold on a machine with one.
int pin_to_one_core() {
  int cpu = sched_getcpu();
  if (cpu < 0) return -1;
  cpu_set_t set;
  CPU_ZERO(&set);
  CPU_SET(cpu, &set);
  return sched_setaffinity(0, sizeof set, &set) == 0 ? cpu : -1;
}

}  // namespace

int main(int argc, char** argv) {
  const Clock::time_point origin = Clock::now();
  int runs = 5;
  std::string tsv, script = FRAME_SCRIPT_PATH;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--runs" && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (a == "--tsv" && i + 1 < argc) {
      tsv = argv[++i];
    } else if (!a.empty() && a[0] != '-') {
      script = a;
    } else {
      std::fprintf(stderr, "usage: %s [--runs N] [--tsv FILE] [SCRIPT]\n", argv[0]);
      return 2;
    }
  }
  std::vector<runner::Command> commands;
  std::string error;
  if (!runner::parse_script(script, commands, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  int cpu = pin_to_one_core();

  fs::path scratch = fs::temp_directory_path() / ("frame-bench-" + std::to_string(::getpid()));
  fs::create_directories(scratch / "saves");
  setenv("GAME_SAVE_DIR", (scratch / "saves").c_str(), 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  IMG_Init(IMG_INIT_PNG);

  std::vector<Screen> screens;
  double startup_ms = -1;
  int code = 0;
  for (int run = 0; run < runs && code == 0; ++run) {
    // Every run starts from nothing: no saved slot, no loaded picture.
    fs::remove_all(scratch / "saves");
    fs::create_directories(scratch / "saves");
    runner::HeadlessGame game;
    if (!game.open(error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      code = 1;
      break;
    }
    TimedPlayer player(game.backend(), scratch / "out", screens, origin,
                       run == 0 ? &startup_ms : nullptr);
    if (!player.run_all(commands, script, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      code = 1;
    }
    player.finish_run();
  }
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
  std::error_code ec;
  fs::remove_all(scratch, ec);
  if (code != 0) return code;

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  double peak_mb = static_cast<double>(usage.ru_maxrss) / 1024.0;

  std::printf("%s, %s, SDL software renderer, %d run(s) of %s\n", cpu_name().c_str(),
              cpu >= 0 ? "pinned to one core" : "not pinned", runs, script.c_str());
  std::printf("| screen | frames | median ms | worst ms | worst ms (any run) |\n");
  std::printf("|---|---:|---:|---:|---:|\n");
  FILE* out = tsv.empty() ? nullptr : std::fopen(tsv.c_str(), "w");
  if (out) std::fprintf(out, "screen\tframes\tmedian_ms\tworst_ms\tworst_any_ms\n");
  for (const Screen& s : screens) {
    size_t frames = s.ms.size() / static_cast<size_t>(runs);
    std::printf("| %s | %zu | %.2f | %.2f | %.2f |\n", s.name.c_str(), frames, median(s.ms),
                median(s.run_max), worst(s.ms));
    if (out)
      std::fprintf(out, "%s\t%zu\t%.3f\t%.3f\t%.3f\n", s.name.c_str(), frames, median(s.ms),
                   median(s.run_max), worst(s.ms));
  }
  std::printf("start-up to the first title frame: %.1f ms; peak memory: %.1f MB\n", startup_ms,
              peak_mb);
  if (out) {
    std::fprintf(out, "start-up\t\t%.3f\t\t\n", startup_ms);
    std::fprintf(out, "peak-memory-mb\t\t%.3f\t\t\n", peak_mb);
    std::fclose(out);
  }
  return 0;
}
