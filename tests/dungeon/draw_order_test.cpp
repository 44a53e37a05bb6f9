// What lies flat on the floor, the exit hatch and the traps, is drawn under
// the hero and the enemies who stand on it or walk over it.
#include <functional>

#include "combat/obj_enemy1.hpp"
#include "dungeon/obj_lovushka.hpp"
#include "dungeon/obj_luck.hpp"
#include "dungeon_fixture.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"

using namespace dungeon;
using dungeon_test::DungeonTest;

namespace {

const std::vector<std::string> room = {
    "#######", "#.....#", "#.....#", "#.H...#", "#.....#", "#.....#", "#######",
};

class DrawOrder : public DungeonTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.load_assets());
    DungeonTest::SetUp();
  }
  // Position in this step's drawing of the last draw of `inst`'s picture at
  // its place; -1 when it was not drawn.
  static int drawn_at(const plat::Instance& inst) {
    int at = -1;
    const auto& log = plat::draw_log();
    for (int i = 0; i < static_cast<int>(log.size()); ++i)
      if (log[i].type == plat::DrawKind::sprite && log[i].sheet == inst.sprite_index &&
          log[i].x == inst.x && log[i].y == inst.y)
        at = i;
    return at;
  }
};

TEST_F(DrawOrder, HatchAndTrapLieUnderWhoeverStandsOnThem) {
  struct Case {
    const char* what;
    bool trap;    // else the exit hatch
    bool sealed;  // the hatch of a boss level
    bool enemy;   // an enemy stands there, else the hero
    double dy;    // the one standing, from the feature's centre
  };
  const Case cases[] = {
      {"hero on the open hatch", false, false, false, 0},
      {"hero on the sealed hatch", false, true, false, 0},
      {"hero stepping onto the hatch from above", false, false, false, -50},
      {"hero stepping onto the hatch from below", false, false, false, 50},
      {"hero on a trap", true, false, false, 0},
      {"hero stepping onto a trap from above", true, false, false, -50},
      {"hero stepping onto a trap from below", true, false, false, 50},
      {"enemy on a trap", true, false, true, 0},
      {"enemy above a trap", true, false, true, -60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    plat::runtime_reset();
    DungeonTest::SetUp();
    build_fixture(room);
    const double fx = tile_cx(3), fy = tile_cy(3);
    plat::Instance* feature = nullptr;
    if (c.trap) {
      feature = plat::instance_create<obj_lovushka>(fx, fy);
    } else {
      feature = plat::instance_create<obj_luck>(fx, fy);
      feature->image_index = c.sealed ? 1 : 0;
    }
    plat::Instance* standing = nullptr;
    if (c.enemy) {
      standing = plat::instance_create<combat::obj_enemy1>(fx, fy + c.dy);
    } else {
      standing = hero();
      standing->x = fx;
      standing->y = fy + c.dy;
    }
    plat::draw_log_clear();
    h.step();
    const int under = drawn_at(*feature), over = drawn_at(*standing);
    ASSERT_GE(under, 0);
    ASSERT_GE(over, 0);
    EXPECT_GT(over, under) << "drawn after, so in front";
  }
}

}  // namespace
