// Which pictures the dungeon shows: the tile sheets of each art set, the
// floor frame roll, and the hero's sheet by class.
#include <set>
#include <string>

#include "dungeon/path.hpp"
#include "dungeon/wall.hpp"
#include "dungeon_fixture.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"

using namespace dungeon;
using dungeon_test::DungeonTest;

namespace {

const std::vector<std::string> small_room = {
    "#######", "#.....#", "#..H..#", "#.....#", "#######",
};

const char* const hero_sheets[] = {"s_player", "s_player2", "s_player3", "s_player4", "s_player5"};

}  // namespace

// Runs on the built asset catalogue and leaves the catalogue as it found it.
class DungeonArt : public DungeonTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(catalogue_.loaded()) << "the built asset catalogue is needed for the sheets";
    DungeonTest::SetUp();
  }
  void TearDown() override { DungeonTest::TearDown(); }
  void fresh_level(std::uint64_t seed, double art) {
    h.seed(seed);
    plat::runtime_reset();
    DungeonTest::SetUp();
    rec()->dungeongame = art;
    build_level();
  }
  static int sheet(const char* name) {
    int id = plat::sprite_find(name);
    EXPECT_GE(id, 0) << name;
    return id;
  }
  test::CatalogueScope catalogue_;
};

TEST_F(DungeonArt, ArtSetPicksTheWallAndFloorSheets) {
  struct Case {
    double art;
    const char* walls;
    const char* floors;
  };
  const Case cases[] = {
      {-1, "s_wall1", "s_path1"}, {1, "s_wall1", "s_path1"}, {2, "s_wall3", "s_path3"},
      {3, "s_wall2", "s_path2"},  {0, "s_wall1", "s_path1"}, {4, "s_wall1", "s_path1"},
  };
  for (const Case& c : cases) {
    // Braiding, hidden chests and merchants' re-tiling make floors after the
    // layout; those must match the rest.
    fresh_level(5, c.art);
    const int walls = sheet(c.walls), floors = sheet(c.floors);
    ASSERT_EQ(plat::sprite_info(walls)->frames, 29) << c.walls;
    int n_walls = 0, n_floors = 0;
    for (plat::Instance* w : h.all(wall::kind_id(), true)) {
      EXPECT_EQ(w->sprite_index, walls) << "art " << c.art;
      ++n_walls;
    }
    for (plat::Instance* f : h.all(path::kind_id(), true)) {
      EXPECT_EQ(f->sprite_index, floors) << "art " << c.art;
      ++n_floors;
    }
    EXPECT_GT(n_walls, 0);
    EXPECT_GT(n_floors, 0);
  }
}

// A roll 0..n of an n-frame sheet, n showing frame 0. One sheet is swapped
// for a short one so a frame count fixed in the code would show.
TEST_F(DungeonArt, FloorFramesStayOnTheirSheetAndVary) {
  plat::SpriteInfo short_sheet = *plat::sprite_info(sheet("s_path2"));
  short_sheet.frames = 3;
  plat::sprite_add(short_sheet);
  struct Case {
    double art;
    const char* floors;
  };
  const Case cases[] = {{-1, "s_path1"}, {2, "s_path3"}, {3, "s_path2"}};
  for (const Case& c : cases) {
    fresh_level(11, c.art);
    const int n = plat::sprite_info(sheet(c.floors))->frames;
    std::set<int> shown;
    bool rolled_n = false;
    for (plat::Instance* i : h.all(path::kind_id(), true)) {
      auto* f = static_cast<path*>(i);
      const int a = static_cast<int>(f->a);
      EXPECT_EQ(f->a, a) << "a whole roll";
      EXPECT_GE(a, 0) << c.floors;
      EXPECT_LE(a, n) << c.floors;
      EXPECT_EQ(f->image_index, a == n ? 0 : a) << c.floors << " roll " << a;
      EXPECT_EQ(f->image_speed, 0) << "a floor never animates";
      shown.insert(static_cast<int>(f->image_index));
      rolled_n = rolled_n || a == n;
    }
    EXPECT_GT(shown.size(), 1u) << c.floors << ": one frame all over the level";
    EXPECT_EQ(static_cast<int>(shown.size()), n) << c.floors << ": every frame comes up";
    EXPECT_TRUE(rolled_n) << c.floors << ": the top roll comes up over a level";
  }
}

TEST_F(DungeonArt, HeroDrawsTheSheetOfHisClass) {
  for (int hero_class = 1; hero_class <= 5; ++hero_class) {
    plat::runtime_reset();
    DungeonTest::SetUp();
    rec()->char_ = hero_class;
    rec()->hp = rec()->maxhp = 10;
    build_fixture(small_room);
    const int want = sheet(hero_sheets[hero_class - 1]);
    EXPECT_EQ(hero()->sprite_index, want) << "class " << hero_class;
    plat::draw_log_clear();
    h.step();
    int drawn = 0;
    for (const plat::DrawCall& d : plat::draw_log()) {
      if (d.type != plat::DrawKind::sprite) continue;
      for (const char* other : hero_sheets)
        if (d.sheet == plat::sprite_find(other) && d.sheet != want)
          ADD_FAILURE() << "class " << hero_class << " drew " << other;
      if (d.sheet == want) {
        ++drawn;
        EXPECT_EQ(d.frame, 0) << "standing";
        EXPECT_EQ(d.x, hero()->x);
        EXPECT_EQ(d.y, hero()->y);
      }
    }
    EXPECT_EQ(drawn, 1) << "class " << hero_class;
  }
}

// A record with no class the dungeon knows (none picked, or a damaged
// value) leaves the hero without a picture rather than borrowing one.
TEST_F(DungeonArt, HeroOfAnUnknownClassDrawsNothing) {
  for (double hero_class : {0.0, 6.0, -1.0}) {
    for (double hp : {10.0, 0.0}) {
      plat::runtime_reset();
      DungeonTest::SetUp();
      rec()->char_ = hero_class;
      rec()->hp = hp;
      rec()->maxhp = 10;
      build_fixture(small_room);
      EXPECT_LT(hero()->sprite_index, 0) << "class " << hero_class;
      plat::draw_log_clear();
      h.step();
      for (const plat::DrawCall& d : plat::draw_log())
        for (const char* name : hero_sheets)
          EXPECT_FALSE(d.type == plat::DrawKind::sprite && d.sheet == plat::sprite_find(name))
              << "class " << hero_class << " hp " << hp << " drew " << name;
      EXPECT_TRUE(hero()) << "the hero still stands";
    }
  }
}
