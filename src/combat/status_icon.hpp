// A status icon beside an enemy: one per status given, placed at the end of
// each step in the first free corner around its enemy, ending with its
// enemy's health or the enemy itself.
#pragma once

#include "platform/instance.hpp"

namespace combat {

class obj_enemy;

class status_icon : public plat::Kind<status_icon> {
 public:
  static constexpr const char* kind_name = "status_icon";
  double obj = 0;  // the enemy it shows a status of

  void on_step() override;
  void on_end_step() override;
  void on_animation_end() override;
  void on_draw() override;
  void list_fields(std::vector<Field>& out) override;

  static constexpr int box_half = 11;

 protected:
  enum class Look { opaque, animated, fades_in };
  void icon_setup(const char* sheet, Look look);
  // An icon may also end when its status is cleared.
  virtual bool still_shown(const obj_enemy&) const { return true; }

 private:
  Look look_ = Look::opaque;
};

// The icon of status `code` for enemy E; nullptr for a code without one.
status_icon* status_icon_create(int code, obj_enemy& e);
// Every icon of a status ends (a totem's buffs once the totem is gone).
void status_icons_end(int code);

}  // namespace combat
