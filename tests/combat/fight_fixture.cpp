/*
 * Builds a small room around a hero of fixed stats, then lets a case place enemies, step to the
 * hero's turn, strike by a press and read the floating texts.
 */
#include "fight_fixture.hpp"

#include "ui/obj_text_up.hpp"

namespace combat_test {

namespace {
// The walls' ornaments come a few steps after the build, with rolls of
// their own: the cases force theirs after that.
constexpr int settle_steps = 6;
}  // namespace

const std::vector<std::string> fight_room = {
    "#######", "#.....#", "#.H...#", "#.....#", "#.....#", "#######",
};

void FightTest::SetUp() {
  DungeonTest::SetUp();
  state::obj_global_controll& g = *rec();
  g.at = 5;
  g.df = 2;
  g.en = 10;
  g.ag = 0;
  g.re = 0;
  g.level = 1;
  g.ex = 0;
  g.exup = 50;
  build_fixture(fight_room);
  h.step(settle_steps);
}

combat::obj_enemy1* FightTest::foe(int c, int r, double hp, double at, double df) {
  auto* e = plat::instance_create<combat::obj_enemy1>(dungeon::tile_cx(c), dungeon::tile_cy(r));
  // Set after the create, so these replace the stats the enemy got there.
  e->hp = e->maxhp = hp;
  e->at = at;
  e->df = df;
  e->ag = 0;
  e->re = 0;
  e->ex = 10;
  e->type = 0;
  e->special = 0;
  e->specialver = 0;
  return e;
}

int FightTest::until_hero_turn(int limit) {
  for (int n = 1; n <= limit; ++n) {
    h.step();
    // Checked after the step, so a turn already held still costs one step.
    if (hero()->hod == 1) return n;
  }
  // Negative, so a caller asking for more than 0 fails when the limit runs out.
  return -1;
}

void FightTest::strike(const plat::Instance& e) {
  // The step between press and release lets the game see the button held.
  h.press_room(e.x, e.y);
  h.step();
  h.release_room(e.x, e.y);
}

std::vector<std::string> FightTest::texts() const {
  std::vector<std::string> out;
  for (plat::Instance* t : h.all(ui::obj_text_up::kind_id()))
    out.push_back(static_cast<ui::obj_text_up*>(t)->text);
  return out;
}

}  // namespace combat_test
