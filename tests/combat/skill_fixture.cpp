/*
 * Puts a hero with half his mana and one skill in slot 1 into the fight's room. learn writes the
 * record and arm copies that slot to the hero, so learn has to come first.
 */
#include "skill_fixture.hpp"

#include "dungeon/dungeon_globals.hpp"

namespace combat_test {

void SkillTest::SetUp() {
  FightTest::SetUp();
  state::obj_global_controll& g = *rec();
  g.in = 20;
  g.maxmana = 2 * mana_start;
  g.mana = mana_start;
}

void SkillTest::learn(int hero_class, int code, double level, double cost) {
  state::obj_global_controll& g = *rec();
  g.char_ = hero_class;
  g.spell[1] = code;
  g.spelllevel[1] = level;
  g.spellcena[1] = cost;
}

void SkillTest::arm() {
  hero()->spell = rec()->spell[1];
  hero()->spellcena = rec()->spellcena[1];
}

double SkillTest::cx(int c) { return dungeon::tile_cx(c); }
double SkillTest::cy(int r) { return dungeon::tile_cy(r); }

}  // namespace combat_test
