// The hero's side of the fight: the turn flags, the contact scan that
// starts a fight, the enemy's strike on him (resolved in his own step), the
// holds, the effect shown on him and his death. The dungeon's hero kind
// derives from this and adds his walking.
#pragma once

#include <vector>

#include "platform/instance.hpp"

namespace combat {

class obj_enemy;

// Hero effect codes (`effect`).
constexpr int effect_none = -1, effect_heal = 0, effect_mana = 1, effect_level_up = 20,
              effect_meditation = 21, effect_fiery_explosion = 22, effect_light_ray = 23,
              effect_struck = 30, effect_stunned = 35, effect_paralysed = 36;

class hero_fight : public plat::Kind<hero_fight> {
 public:
  static constexpr const char* kind_name = "hero_fight";

  // Turn flags.
  double stop = 0;    // contact made: the scan waits
  double boy = 0;     // fighting the engaged enemy
  double hod = 0;     // 0 enemy may strike, -1 it struck or holds, 1 hero's turn, 2 hand-off
  double attack = 0;  // the enemy's strike is due
  double press = 0;   // map taps do not move the hero
  double go = 0;      // a screen opened: the next map tap only clears this
  double obj = 0;     // the engaged enemy's id (after death, the Game Over veil's)
  double st = 0;      // side of the engaged enemy: 1 below, 2 above, 3 right, 4 left
  double effect = effect_none;
  double spell = 0, spellcena = 0;  // armed skill
  double brs = 0;                   // kills left of a temporary skill state
  double uron = 0, miss = 0, eff = 0;

  // The fight's items of the hero's step (contact scan, enemy strike, effect
  // display, death check); false when the step ends there.
  bool fight_step();
  void fight_timer(int n);
  void list_fight_fields(std::vector<Field>& out);

  static constexpr int recoil = 8;

 private:
  bool contact_scan();
  void effect_display();
  bool death_check();
  // One second-chance roll a death, one Game Over veil.
  bool death_rolled_ = false;
  bool veil_made_ = false;
};

// The hero's id, set by his creation; noone without a hero.
extern plat::InstanceId hero_id;
hero_fight* hero();

// The engaged enemy (`obj`), nullptr when it is gone or not an enemy.
obj_enemy* engaged_enemy(const hero_fight& h);

// The hand-off to enemy E after the hero acted: E strikes 30 steps later.
void hand_off(hero_fight& h, obj_enemy& e);
// The unit step from the hero toward the side of his engaged enemy (`st`).
void toward_enemy(double st, double& dx, double& dy);
// The turn to the hero.
void turn_to_hero(hero_fight& h);

// The hero's opacity while Stealth hides him; his next strike shows him.
constexpr double stealth_alpha = 0.5;
constexpr int opening_steps = 20;
constexpr int handoff_home_steps = 10, handoff_turn_steps = 30;

}  // namespace combat
