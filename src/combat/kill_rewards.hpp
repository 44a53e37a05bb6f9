// What a kill gives the hero: experience with its doublings, regeneration,
// the level-up rule, the end of the battle buffs and of a temporary skill
// state. The boss's kill differs in a few numbers.
#pragma once

namespace state {
class obj_global_controll;
}

namespace combat {

class hero_fight;

struct Kill {
  double ex = 0;      // the enemy's experience
  bool boss = false;  // a boss kill
};

void grant_kill(state::obj_global_controll& g, hero_fight* h, const Kill& kill);

// The level-up rule alone: true when the kill made a level.
bool level_up(state::obj_global_controll& g, hero_fight* h, bool boss);

// Battle buffs are taken back out of their stats.
void end_battle_buffs(state::obj_global_controll& g);

constexpr double boss_level_cap = 69;

}  // namespace combat
