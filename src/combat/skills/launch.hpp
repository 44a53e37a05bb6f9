// A skill object made at the hero and sent toward a target by its back
// direction.
#pragma once

#include "combat/hero_fight.hpp"
#include "combat/skills/skill_rules.hpp"
#include "platform/runtime.hpp"

namespace combat {

template <class T>
T* launch_at(const hero_fight& h, const plat::Instance& target) {
  T* p = plat::instance_create<T>(h.x, h.y);
  p->direction = back_direction(h.x, h.y, target.x, target.y);
  return p;
}

}  // namespace combat
