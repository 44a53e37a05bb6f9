// The thief's darkness strike, Blow of the shadows: the veil darkens to
// black, slashes flash on every enemy, the veil brightens again and every
// enemy in play is hurt; a fight then goes on with the enemy's turn. It
// runs on a veil (`ui::obj_black`) whose `spell` is above 0.
#pragma once

namespace ui {
class obj_black;
}

namespace combat {

// At a veil's creation: the strike's level from the spell slots and its
// damage, rolled from the hero's agility.
void strike_create(ui::obj_black& veil);
// One step of the strike's phases.
void strike_step(ui::obj_black& veil);
// Timer 1 ends the black, timer 2 the slashes.
void strike_timer(ui::obj_black& veil, int n);

}  // namespace combat
