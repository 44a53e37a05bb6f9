// Drives the real runtime headless: no window, audio or GPU. Pins the
// random seed, points the save folder at a fresh temporary directory,
// records draw calls, sounds and particle bursts, injects pointer input and steps frames.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/instance.hpp"
#include "platform/runtime.hpp"

namespace test {

class Harness {
 public:
  explicit Harness(std::uint64_t seed = 1);
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  void seed(std::uint64_t seed);
  // Loads the built asset catalogue (sheets, fonts, sounds); false if absent.
  bool load_assets();

  // Pointer input at play-view points, handled in the next step.
  void press(double vx, double vy);
  void release(double vx, double vy);
  // Pointer down at the point (pressing first if it is up).
  void hold(double vx, double vy);
  // press, one step, release, one step.
  void tap(double vx, double vy);
  // Room-point variants: converted with the current view position.
  void press_room(double rx, double ry);
  void release_room(double rx, double ry);

  void step(int n = 1);
  // Steps until `holds()` is true, at most `limit` steps; the steps taken.
  template <class Pred>
  int step_until(Pred&& holds, int limit) {
    int n = 0;
    while (!holds() && n < limit) {
      step();
      ++n;
    }
    return n;
  }

  // Instances of a kind (or derived); inactive ones too when asked.
  std::vector<plat::Instance*> all(plat::KindId kind, bool include_inactive = false) const;
  int count(plat::KindId kind, bool include_inactive = false) const;
  template <class T>
  T* first(bool include_inactive = false) const {
    auto list = all(T::kind_id(), include_inactive);
    return list.empty() ? nullptr : static_cast<T*>(list.front());
  }
  template <class T>
  int count(bool include_inactive = false) const {
    return count(T::kind_id(), include_inactive);
  }

  // Named fields a kind lists; element (i, j) of an array field.
  bool has_field(plat::Instance& inst, const std::string& name) const;
  double get(plat::Instance& inst, const std::string& name, int i = 0, int j = 0) const;
  void set(plat::Instance& inst, const std::string& name, double value, int i = 0, int j = 0);

  const std::string& save_dir() const { return save_dir_; }

 private:
  std::string save_dir_;
  bool held_ = false;
};

// How often the sound `name` was played since the sound log was last cleared.
int sound_plays(const char* name);

// For one test: the built asset catalogue loaded (or no catalogue at all),
// and at the end the catalogue put back as it was found.
class CatalogueScope {
 public:
  enum class With { built, none };
  explicit CatalogueScope(With with = With::built);
  ~CatalogueScope();
  CatalogueScope(const CatalogueScope&) = delete;
  CatalogueScope& operator=(const CatalogueScope&) = delete;
  bool loaded() const { return loaded_; }

 private:
  bool had_ = false, loaded_ = false;
};

}  // namespace test
