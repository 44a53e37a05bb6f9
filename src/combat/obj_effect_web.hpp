// The web: marks that an enemy holds the hero. It grows in over 10 steps,
// follows him, and once told to end fades over 10 steps; its end gives the
// hero the turn. The stun's and the paralysis's webs are invisible.
#pragma once

#include "platform/instance.hpp"

namespace combat {

class hero_fight;

class obj_effect_web : public plat::Kind<obj_effect_web> {
 public:
  static constexpr const char* kind_name = "obj_effect_web";
  double d = 0;  // 1: fading out

  void on_create() override;
  void on_step() override;
  void on_destroy() override;
  void list_fields(std::vector<Field>& out) override;

  // A hold begins: a web at the hero; an invisible one hides every web.
  static void start(const hero_fight& h, bool visible);
  // Every hold ends.
  static void end_all();
};

}  // namespace combat
