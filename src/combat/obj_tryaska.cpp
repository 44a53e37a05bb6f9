/*
 * Shakes the view through a timer that re-arms itself until the jolts run out, while the view's
 * speed is capped.
 */
#include "combat/obj_tryaska.hpp"

#include "platform/runtime.hpp"

namespace combat {

namespace {
constexpr double follow_cap = 6;
constexpr int jolt_gap = 4;
}  // namespace

void obj_tryaska::on_create() {
  plat::View& v = plat::view(0);
  v.hspeed = v.vspeed = follow_cap;
  shake = 15;
  alarm[0] = 1;
}

void obj_tryaska::on_timer(int n) {
  if (n != 0) return;
  plat::View& v = plat::view(0);
  const bool even = static_cast<long long>(shake) % 2 == 0;
  // Odd values push down and even ones up: +15, -14, +13 and so on to +1, a net 8 px.
  v.y += even ? -shake : shake;
  shake -= 1;
  if (shake > 0) {
    alarm[0] = jolt_gap;
    return;
  }
  plat::instance_destroy(this);
  // The last shake to end lifts the cap.
  if (!plat::instance_exists<obj_tryaska>()) v.hspeed = v.vspeed = -1;
}

void obj_tryaska::list_fields(std::vector<Field>& out) { out.push_back({"shake", &shake}); }

}  // namespace combat
