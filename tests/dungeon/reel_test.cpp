// The reward reel: it opens once when the enemies left first reach 0 or
// below, its winner follows the rolled start face, the prize comes once,
// and OK answers only once the reel has stopped.
#include "dungeon/obj_gui_slotmachin.hpp"
#include "dungeon/obj_gui_slotmachin_item.hpp"
#include "dungeon_fixture.hpp"
#include "ui/modal.hpp"
#include "ui/obj_black.hpp"

using namespace dungeon;
using dungeon_test::DungeonTest;

namespace {
const std::vector<std::string> room = {"#####", "#.H.#", "#####"};
}

class Reel : public DungeonTest {
 protected:
  void SetUp() override {
    DungeonTest::SetUp();
    build_fixture(room);
  }
  obj_gui_slotmachin* reel() { return h.first<obj_gui_slotmachin>(); }
  // Steps until the reel stops; returns the face it stopped on.
  int spin_to_stop() {
    for (int n = 0; n < 400 && reel()->spd != 0; ++n) h.step();
    EXPECT_EQ(reel()->spd, 0);
    auto* face = plat::find<obj_gui_slotmachin_item>(static_cast<plat::InstanceId>(reel()->obj));
    return face ? static_cast<int>(face->image_index) : -1;
  }
};

TEST_F(Reel, OpensOnceWhenTheCountFirstReachesZeroOrBelow) {
  ctrl()->enemycol = 1;
  h.step();
  EXPECT_EQ(h.count<obj_gui_slotmachin>(), 0);
  ctrl()->enemycol -= 2;  // two kills in one step skip past 0
  h.step();
  EXPECT_EQ(h.count<obj_gui_slotmachin>(), 1);
  EXPECT_EQ(ctrl()->enemycol, -1);
  ctrl()->enemycol -= 1;  // a later death
  h.step();
  EXPECT_EQ(h.count<obj_gui_slotmachin>(), 1);
  EXPECT_EQ(h.all(ui::obj_black::kind_id()).size(), 1u);
  EXPECT_EQ(hero()->go, 1);
}

TEST_F(Reel, WinnerGrantsItsPrizeOnceAndOkClosesOnlyWhenStopped) {
  int faces_seen[4] = {};
  for (std::uint64_t seed = 1; seed <= 24; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    plat::runtime_reset();
    h.seed(seed);
    SetUp();
    auto* g = rec();
    g->hp = 5;
    g->maxhp = 50;
    g->mana = 3;
    g->maxmana = 40;
    g->gold = 7;
    g->point = 1;
    plat::instance_create<obj_gui_slotmachin>(0, 0);
    // OK during the slide-in does nothing.
    h.step(5);
    press_at(reel()->x + 240, reel()->y + 586);
    h.step();
    EXPECT_EQ(h.count<obj_gui_slotmachin>(), 1);
    int face = spin_to_stop();
    ASSERT_GE(face, 0);
    ++faces_seen[face];
    const double want_hp = face == 3 ? 50 : 5, want_mana = face == 0 ? 40 : 3;
    const double want_gold = face == 1 ? 17 : 7, want_point = face == 2 ? 2 : 1;
    h.step(30);  // nothing more is granted while it stands
    EXPECT_EQ(g->hp, want_hp);
    EXPECT_EQ(g->mana, want_mana);
    EXPECT_EQ(g->gold, want_gold);
    EXPECT_EQ(g->point, want_point);
    press_at(reel()->x + 240, reel()->y + 586);
    h.step();
    EXPECT_EQ(h.count<obj_gui_slotmachin>(), 0);
    EXPECT_EQ(h.count<obj_gui_slotmachin_item>(), 0);
    EXPECT_TRUE(h.all(ui::obj_black::kind_id()).empty());
    EXPECT_EQ(ctrl()->alarm[1], ui::release_delay) << "the hero is released 5 steps later";
  }
  for (int f = 0; f < 4; ++f) EXPECT_GT(faces_seen[f], 0) << "face " << f << " can win";
}

// Sliding in (h above 0), then one step waiting at h 0 with spd -1, then
// the spin.
TEST_F(Reel, SlidesInWaitsOneStepThenSpins) {
  plat::instance_create<obj_gui_slotmachin>(0, 0);
  struct Expect {
    int step;
    double h, spd;
    int faces;
  };
  const Expect timeline[] = {
      {1, 456, -1, 0}, {19, 24, -1, 0}, {20, 0, -1, 0}, {21, 0, 16, 2}, {22, 0, 16, 2},
  };
  int s = 0;
  for (const Expect& e : timeline) {
    h.step(e.step - s);
    s = e.step;
    EXPECT_EQ(reel()->h, e.h) << "step " << s;
    EXPECT_EQ(reel()->spd, e.spd) << "step " << s;
    EXPECT_EQ(h.count<obj_gui_slotmachin_item>(), e.faces) << "step " << s;
  }
}

TEST_F(Reel, WinnerIsTheFaceThreeAfterTheRolledStartFace) {
  // The start face is the frame of the first face the spin creates.
  int winner_by_start[4] = {-1, -1, -1, -1};
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    plat::runtime_reset();
    h.seed(seed);
    SetUp();
    plat::instance_create<obj_gui_slotmachin>(0, 0);
    for (int n = 0; n < 30 && reel()->spd == -1; ++n) h.step();
    ASSERT_EQ(reel()->spd, 16);
    auto faces = h.all(obj_gui_slotmachin_item::kind_id());
    ASSERT_EQ(faces.size(), 2u);
    const int start = static_cast<int>(faces[0]->image_index);
    EXPECT_EQ(faces[1]->image_index, (start + 1) % 4) << "the second face is the next one";
    h.step(20);
    press_at(reel()->x + 240, reel()->y + 586);  // OK while it spins: nothing
    h.step();
    ASSERT_EQ(h.count<obj_gui_slotmachin>(), 1);
    winner_by_start[start] = spin_to_stop();
    auto* winner = plat::find<obj_gui_slotmachin_item>(static_cast<plat::InstanceId>(reel()->obj));
    EXPECT_EQ(winner->y, reel()->y + 420) << "the winner stops on its line";
  }
  const int want[4] = {3, 0, 1, 2};
  for (int start = 0; start < 4; ++start)
    EXPECT_EQ(winner_by_start[start], want[start]) << "start face " << start;
}
