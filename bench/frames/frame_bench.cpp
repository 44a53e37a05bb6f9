// Frame times per screen: plays the real game through the runner's script
// path on SDL's software renderer, pinned to one core, and reports the
// median and the worst step + draw of each screen the scripts mark.
//
//   frame_bench [--runs N] [--cpu] [--tsv FILE] [SCRIPT...]
//
// The scripts are the tours in bench/frames/ unless named; each is played
// from a fresh start (no saved slot). Every step after `mark NAME` belongs
// to screen NAME, steps before a script's first mark are played untimed,
// and a screen marked in two scripts is one screen: a new screen is one
// more marked stretch of a script, or one more script.
//
// The scripts play the same way in every run, so each frame is timed N
// times and its time is the median of those: a frame that is slow in
// every run counts, one that lost the core to another program once does
// not (the last column shows the worst single time). --cpu times the
// thread's own processor time instead of the wall clock: steadier on a
// machine busy with other work, blind to waiting. Start-up is the time
// from opening the game (the catalogue, every sheet and font) to the end
// of the first frame of the screen marked `title`, in the first run's first
// tour that has one; SDL is already set up by then. Saves go to a scratch
// folder, never the player's own.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <sched.h>
#include <sys/resource.h>
#include <time.h>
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

#ifndef FRAME_SCRIPT_DIR
#define FRAME_SCRIPT_DIR "."
#endif

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* startup_screen = "title";

bool use_cpu_clock = false;

// Milliseconds on the chosen clock.
double now_ms() {
  if (use_cpu_clock) {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
  }
  return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count();
}

struct Screen {
  std::string name;
};

// One timed frame of one run.
struct Frame {
  int screen;
  double ms;
};

class TimedPlayer : public runner::ScriptPlayer {
 public:
  TimedPlayer(plat::SdlRenderer& backend, fs::path outdir, std::vector<Screen>& screens,
              std::vector<Frame>& frames, Clock::time_point origin, double* startup_ms)
      : ScriptPlayer(backend, std::move(outdir)),
        screens_(screens),
        frames_(frames),
        origin_(origin),
        startup_ms_(startup_ms) {}

 protected:
  void mark(const std::string& name) override {
    auto found = std::find_if(screens_.begin(), screens_.end(),
                              [&](const Screen& s) { return s.name == name; });
    if (found == screens_.end()) {
      screens_.push_back({name});
      found = screens_.end() - 1;
    }
    current_ = static_cast<int>(found - screens_.begin());
  }

  void step_once() override {
    if (current_ < 0) {
      ScriptPlayer::step_once();
      return;
    }
    double t0 = now_ms();
    ScriptPlayer::step_once();
    frames_.push_back({current_, now_ms() - t0});
    Clock::time_point t1 = Clock::now();
    if (startup_ms_ && *startup_ms_ < 0 &&
        screens_[static_cast<size_t>(current_)].name == startup_screen)
      *startup_ms_ = std::chrono::duration<double, std::milli>(t1 - origin_).count();
  }

 private:
  std::vector<Screen>& screens_;
  std::vector<Frame>& frames_;
  Clock::time_point origin_;
  double* startup_ms_;
  int current_ = -1;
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

struct Figures {
  size_t frames = 0;
  double median = 0, worst = 0, worst_any = 0;
};

// Per screen: each frame's median over the runs, then the median and the
// worst of those; and the worst single time.
std::vector<Figures> figures(const std::vector<Screen>& screens,
                             const std::vector<std::vector<Frame>>& runs) {
  std::vector<std::vector<double>> typical(screens.size()), any(screens.size());
  for (size_t i = 0; i < runs[0].size(); ++i) {
    std::vector<double> times;
    for (const auto& run : runs)
      if (i < run.size()) times.push_back(run[i].ms);
    auto screen = static_cast<size_t>(runs[0][i].screen);
    typical[screen].push_back(median(times));
    any[screen].push_back(worst(times));
  }
  std::vector<Figures> out;
  for (size_t k = 0; k < screens.size(); ++k)
    out.push_back({typical[k].size(), median(typical[k]), worst(typical[k]), worst(any[k])});
  return out;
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
  int runs = 5;
  std::string tsv;
  std::vector<std::string> scripts;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--runs" && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (a == "--cpu") {
      use_cpu_clock = true;
    } else if (a == "--tsv" && i + 1 < argc) {
      tsv = argv[++i];
    } else if (!a.empty() && a[0] != '-') {
      scripts.push_back(a);
    } else {
      std::fprintf(stderr, "usage: %s [--runs N] [--cpu] [--tsv FILE] [SCRIPT...]\n", argv[0]);
      return 2;
    }
  }
  if (scripts.empty()) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(FRAME_SCRIPT_DIR, ec))
      if (entry.path().extension() == ".txt") scripts.push_back(entry.path().string());
    std::sort(scripts.begin(), scripts.end());
  }
  std::vector<std::vector<runner::Command>> tours(scripts.size());
  std::string error;
  for (size_t i = 0; i < scripts.size(); ++i)
    if (!runner::parse_script(scripts[i], tours[i], error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 2;
    }
  if (scripts.empty()) {
    std::fprintf(stderr, "no scripts in %s\n", FRAME_SCRIPT_DIR);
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
  std::vector<std::vector<Frame>> runs_frames;
  double startup_ms = -1;
  int code = 0;
  for (int run = 0; run < runs && code == 0; ++run) {
    runs_frames.emplace_back();
    for (size_t i = 0; i < tours.size() && code == 0; ++i) {
      // Every tour starts from nothing: no saved slot, no loaded picture.
      fs::remove_all(scratch / "saves");
      fs::create_directories(scratch / "saves");
      const Clock::time_point origin = Clock::now();
      runner::HeadlessGame game;
      if (!game.open(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        code = 1;
        break;
      }
      TimedPlayer player(game.backend(), scratch / "out", screens, runs_frames.back(), origin,
                         run == 0 ? &startup_ms : nullptr);
      if (!player.run_all(tours[i], scripts[i], error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        code = 1;
      }
    }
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

  std::string names;
  for (const std::string& s : scripts)
    names += (names.empty() ? "" : ", ") + fs::path(s).filename().string();
  std::printf("%s, %s, SDL software renderer, %s, %d run(s) of %s\n", cpu_name().c_str(),
              cpu >= 0 ? "pinned to one core" : "not pinned",
              use_cpu_clock ? "processor time" : "wall clock", runs, names.c_str());
  std::printf("| screen | frames | median ms | worst ms | worst single ms |\n");
  std::printf("|---|---:|---:|---:|---:|\n");
  FILE* out = tsv.empty() ? nullptr : std::fopen(tsv.c_str(), "w");
  if (out) std::fprintf(out, "screen\tframes\tmedian_ms\tworst_ms\tworst_any_ms\n");
  std::vector<Figures> figs = figures(screens, runs_frames);
  for (size_t k = 0; k < screens.size(); ++k) {
    const Figures& f = figs[k];
    std::printf("| %s | %zu | %.2f | %.2f | %.2f |\n", screens[k].name.c_str(), f.frames, f.median,
                f.worst, f.worst_any);
    if (out)
      std::fprintf(out, "%s\t%zu\t%.3f\t%.3f\t%.3f\n", screens[k].name.c_str(), f.frames, f.median,
                   f.worst, f.worst_any);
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
