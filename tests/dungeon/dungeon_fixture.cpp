/*
 * Prepares the state a dungeon test runs in. SetUp starts the runtime with one room and a fresh
 * record, and then either build_fixture turns rows of characters into walls, floor and objects, or
 * build_level leaves the building to the controller. build_fixture switches off the global
 * level_build_on_create, and TearDown switches it on again so that the next test starts from the
 * default. The table of hero states and walk act on the hero and controller looked up by id, so a
 * build has to come first.
 */
#include "dungeon_fixture.hpp"

#include "combat/obj_enemy1.hpp"
#include "dungeon/obj_luck.hpp"
#include "dungeon/obj_sunduk.hpp"
#include "dungeon/path.hpp"
#include "dungeon/scr_init_path.hpp"
#include "dungeon/wall.hpp"
#include "dungeon/wall_autotile.hpp"
#include "ui/obj_black.hpp"

namespace dungeon_test {

using namespace dungeon;

void DungeonTest::SetUp() {
  plat::room_add({"maze_test", room_w, room_h, {}});
  plat::runtime_start();
  state::create_record();
  rec()->char_ = 2;
  rec()->dunge = 1;
  // A hero with health, so that he does not die in the first step.
  rec()->hp = rec()->maxhp = 100;
}

void DungeonTest::TearDown() { level_build_on_create = true; }

void DungeonTest::build_level() { plat::instance_create<maze_ctrl>(0, 0); }

void DungeonTest::build_fixture(const std::vector<std::string>& rows) {
  dmap_clear();
  scr_init_path();
  struct Later {
    char what;
    int c, r;
  };
  // Objects wait here until the walls, the floor and the controller exist. An 'H' gets its floor
  // tile in this pass and its hero in the second.
  std::vector<Later> later;
  for (int r = 0; r < static_cast<int>(rows.size()); ++r)
    for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
      char ch = rows[r][c];
      if (ch == ' ') continue;
      if (ch == '#') {
        plat::instance_create<wall>(tile_cx(c), tile_cy(r));
        continue;
      }
      plat::instance_create<path>(tile_left(c), tile_top(r));
      if (ch != '.') later.push_back({ch, c, r});
    }
  walls_autotile();
  level_build_on_create = false;
  maze_ctrl* mc = plat::instance_create<maze_ctrl>(0, 0);
  mc->a = 0;
  mc->enemycol = 99;  // no reward reel unless a test asks for it
  for (const Later& l : later) {
    double x = tile_cx(l.c), y = tile_cy(l.r);
    switch (l.what) {
      case 'H':
        plat::instance_create<player>(x, y);
        break;
      case 'C':
        plat::instance_create<obj_sunduk>(x, y);
        break;
      case 'E':
        plat::instance_create<combat::obj_enemy1>(x, y);
        break;
      case 'X':
        plat::instance_create<obj_luck>(x, y);
        break;
      default:
        break;
    }
  }
  h.step();
}

// The free state has a null setter, so whoever goes through the table must test it before calling.
const HeroState hero_states[4] = {
    {"free", nullptr, true},
    {"in a fight", [](DungeonTest& t) { t.hero()->boy = t.hero()->stop = 1; }, false},
    {"walking from a tap", [](DungeonTest& t) { t.ctrl()->pth = 1; }, false},
    {"a window open", [](DungeonTest&) { plat::instance_create<ui::obj_black>(0, 0); }, false},
};

int DungeonTest::walk(int limit) {
  return h.step_until([this] { return !hero()->on_path(); }, limit);
}

}  // namespace dungeon_test
