// The engaged enemy's strike on the hero, resolved in the hero's step: the
// ticks of its own poison and burning, the miss roll, the damage with the
// hero's protections, the strike abilities, and the hold or hand-back.
#pragma once

namespace combat {

class hero_fight;
class obj_enemy;

void enemy_strike(hero_fight& h, obj_enemy& e);

constexpr int stun_hold_steps = 90, paralysis_hold_steps = 60, web_hold_steps = 60;
constexpr int hand_back_steps = 10;

}  // namespace combat
