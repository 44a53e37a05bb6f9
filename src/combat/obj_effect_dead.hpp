// Death shards: where an enemy, the boss or the totem is destroyed, a puff
// that plays out its sheet and bursts 20 shards of its own preset.
#pragma once

#include "platform/instance.hpp"

namespace combat {

class obj_effect_dead : public plat::Kind<obj_effect_dead> {
 public:
  static constexpr const char* kind_name = "obj_effect_dead";
  double oskolkimain = -1, oskolki = -1;

  void on_create() override;
  void on_animation_end() override;
  void on_room_end() override;
  void list_fields(std::vector<Field>& out) override;
};

}  // namespace combat
