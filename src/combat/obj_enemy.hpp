// The enemy kind: regular enemies and the boss share its fields and its
// handlers: the hand-off timers, the step (death, map mark, flash, slash,
// knock-back flight, totem buffs), the impacts of a flight, the drawing, the
// hero's strike on a press, and the kill handling at its destruction.
#pragma once

#include "combat/enemy_roster.hpp"
#include "platform/instance.hpp"

namespace combat {

// Enemy status codes of the slots `e1`..`e4`.
constexpr int status_free = 0, status_poisoned = 1, status_burning = 2, status_defence_broken = 3,
              status_afraid = 4, status_silenced = 11, status_totem_health = 21,
              status_totem_attack = 22, status_totem_defence = 23;

// Control states (`eff`).
constexpr double control_none = 0, control_stunned = 1, control_frozen = 2,
                 control_knocked_back = 10;

class obj_enemy : public plat::Kind<obj_enemy> {
 public:
  static constexpr const char* kind_name = "obj_enemy";
  double hp = 0, maxhp = 0, at = 0, df = 0, ag = 0, re = 0, ex = 0;
  double type = 0, special = 0, specialver = 0;
  double eff = 0, e1 = 0, e2 = 0, e3 = 0, e4 = 0;
  double dead = 0, al = 0, item = 1, key = 0, boss = 0;
  double x1 = 0, y1 = 0;
  double flash = 0, ud = 0, totem1 = 0, totem2 = 0, totem3 = 0, level = 0;
  double miss = 0, uron = 0, krit = 0, obj = 0;

  void on_step() override;
  void on_timer(int n) override;
  void on_press() override;
  void on_collision(plat::Instance& other) override;
  void on_draw() override;
  void on_outside_view() override;
  void on_destroy() override;
  void list_fields(std::vector<Field>& out) override;

  bool has_status(int code) const;
  // Wholly hidden under a HUD panel: then nothing of it shows beside the
  // panel, neither its health number nor its status icons.
  bool under_hud() const;
  // A blow's recoil: pushed away from box `from` on the side where one of
  // its four points `probe` px off lies in it, home again 10 steps later.
  void recoil_from(const plat::Box& from, double probe);
  // The slot rule: the code goes into the first free slot unless a slot
  // holds it already or none is free, with its status icon.
  bool give_status(int code);
  // The first free slot takes the code; false when none is free.
  bool put_status(int code);
  void clear_status(int code);

  // A totem's buff (its kind 0 health, 1 attack, 2 defence): once per
  // totem, with its icon; its code takes the first free slot, if any.
  void take_totem_buff(int kind, plat::InstanceId totem);

  // The end of a knock-back flight: on the centre of the cell it is over,
  // which becomes its home.
  void land();

  // Kills of the boss count a little differently.
  bool is_boss() const { return boss == 1; }

  static constexpr int box_half = 28;

 protected:
  // Depth, home point, box and grid cell; the picture sheets by name.
  void enemy_setup(const char* sheet, const char* flash_sheet, const char* ice_sheet,
                   const char* dead_sheet);
  // Health and the fighting stats of a rolled roster row.
  void take_attributes(const Attributes& a);

 private:
  int flash_sheet_ = -1, ice_sheet_ = -1, dead_sheet_ = -1;
  void impact(plat::Instance& other);
  void undo_totem_buffs();
  void kill_handling();
};

// A totem's buff by its kind: the enemy's mark of the totem, the attribute
// it multiplies and by how much, its status code.
struct TotemBuff {
  double obj_enemy::*mark;
  double obj_enemy::*stat;
  double factor;
  int code;
};
// clang-format off
inline constexpr TotemBuff totem_buffs[] = {
    {&obj_enemy::totem1, &obj_enemy::hp, 1.5, status_totem_health},
    {&obj_enemy::totem2, &obj_enemy::at, 2,   status_totem_attack},
    {&obj_enemy::totem3, &obj_enemy::df, 1.5, status_totem_defence},
};
// clang-format on

// Timers of an enemy.
constexpr int enemy_fade_steps = 4, enemy_star_steps = 5, enemy_slash_steps = 10,
              enemy_flight_steps = 15;
constexpr double flight_speed = 8;

}  // namespace combat
