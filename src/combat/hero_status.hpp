// A status on the hero (poisoned, burning, mind lock, mana burn, curse): it
// lasts a number of kills, stands above his head beside the others and ends
// once its count runs out.
#pragma once

#include "platform/instance.hpp"
#include "platform/random.hpp"
#include "platform/runtime.hpp"

namespace combat {

class hero_status : public plat::Kind<hero_status> {
 public:
  static constexpr const char* kind_name = "hero_status";
  double step = 0;  // kills left

  void on_end_step() override;
  void list_fields(std::vector<Field>& out) override;

  static constexpr int box_half = 14;

 protected:
  void status_setup(const char* sheet, double animation = 0);
};

// Gives the status of kind T (one of a kind): created at the hero with a
// kill count rolled lo..hi, unless one exists.
template <class T>
T* give_hero_status(const plat::Instance& hero, long long lo, long long hi) {
  if (plat::instance_exists<T>()) return nullptr;
  T* s = plat::instance_create<T>(hero.x, hero.y);
  s->step = static_cast<double>(plat::irandom_range(lo, hi));
  return s;
}

// Every enemy death lowers every hero status's kill count by one.
void hero_status_kill_countdown();

}  // namespace combat
