// The boss: its ability cycle started by a press anywhere, the quake with
// its summon and the poison blast, what keeps a cycle from starting, the
// boss's own miss and fear, its ring colours and the hatch it keeps sealed.
#include <gtest/gtest.h>

#include "combat/enemy_roster.hpp"
#include "combat/obj_boss.hpp"
#include "combat/obj_effect_poison.hpp"
#include "combat/obj_enemy_create.hpp"
#include "combat/obj_tryaska.hpp"
#include "dungeon/obj_luck.hpp"
#include "fight_fixture.hpp"
#include "platform/draw.hpp"
#include "platform/particles.hpp"
#include "state/obj_global_controll.hpp"
#include "ui/obj_black.hpp"

using namespace combat;
using combat_test::FightTest;
using dungeon::tile_cx;
using dungeon::tile_cy;

class Boss : public FightTest {
 protected:
  // The depth goes into the record before the create, because the boss takes its kind from it
  // there: at 5 it is kind 0, at 10 it has the poison blast. Strength 20 makes a quake cost the
  // hero 10.
  obj_boss* boss_at(int c, int r, double dunge = 5) {
    rec()->dunge = dunge;
    auto* b = plat::instance_create<obj_boss>(tile_cx(c), tile_cy(r));
    b->ag = 0;
    b->at = 20;
    return b;
  }
  // A press on a wall: it walks nobody.
  void press_anywhere() { press_at(tile_cx(0), tile_cy(4)); }
};

TEST_F(Boss, CycleOfPulsesQuakeAndSummon) {
  obj_boss* b = boss_at(5, 4);
  // Set once the boss exists, so that a change from 7 could only come from the cycle or its
  // summon.
  ctrl()->enemycol = 7;
  force({1});  // 1 in 6
  press_anywhere();
  EXPECT_EQ(b->alarm[obj_boss::ability_timer], 5);
  const double hp = rec()->hp;
  force({1});  // the summon's 1 in 5
  // The timer was set to 5, so four steps leave it one short of firing and the counter must still
  // read 5.
  h.step(4);
  EXPECT_EQ(b->specialver2, 5);
  h.step();
  EXPECT_EQ(b->specialver2, 4) << "the first pulse, 5 steps after the trigger";
  EXPECT_EQ(rec()->hp, hp - 10) << "half its strength, wherever the hero is";
  EXPECT_EQ(h.count<obj_tryaska>(), 1);
  EXPECT_EQ(h.count<obj_enemy_create>(), 1);
  auto* summoned = plat::instance_position(tile_cx(1), tile_cy(2), obj_enemy1::kind_id());
  EXPECT_NE(summoned, nullptr) << "on the first free tile: left of the hero";
  EXPECT_EQ(ctrl()->enemycol, 7) << "not counted";
  // Pulses fall 5, 15, 25, 35 and 45 steps after the trigger and leave 4, 3, 2, 1 and 0; the alarm
  // after those puts the counter back to 6.
  for (double left : {3.0, 2.0, 1.0, 0.0}) {
    h.step(10);
    EXPECT_EQ(b->specialver2, left);
  }
  force({1});
  press_anywhere();  // during a cycle nothing starts
  // The forced roll is still unspent, so the press was turned down before rolling; it is cleared
  // next, or a later step could take it.
  EXPECT_EQ(plat::random_script_left(), 1u);
  plat::random_script_clear();
  h.step(10);
  EXPECT_EQ(b->specialver2, 6) << "over; the next cycle starts from 6";
  EXPECT_EQ(b->alarm[obj_boss::ability_timer], -1);
}

TEST_F(Boss, SummonTakesTheFirstFreeTileInItsOrder) {
  obj_boss* b = boss_at(5, 4);
  foe(1, 2);  // left of the hero is taken
  force({1});
  press_anywhere();
  // The press has spent the first forced 1; this one waits for the summon at the first pulse.
  force({1});
  h.step(5);
  (void)b;
  EXPECT_NE(plat::instance_position(tile_cx(2), tile_cy(1), obj_enemy1::kind_id()), nullptr)
      << "then above";
}

TEST_F(Boss, NoCycleNextToItOrWithAScreenOpen) {
  obj_boss* near = boss_at(2, 3);
  force({1});
  press_anywhere();
  EXPECT_EQ(near->alarm[obj_boss::ability_timer], -1);
  EXPECT_EQ(plat::random_script_left(), 1u) << "not even a roll";
  // With the near boss gone, the open screen is the one thing left to stop the far one.
  plat::instance_destroy(near);
  plat::random_script_clear();
  obj_boss* far = boss_at(5, 4);
  plat::instance_create<ui::obj_black>(0, 0);
  force({1});
  press_anywhere();
  EXPECT_EQ(far->alarm[obj_boss::ability_timer], -1);
}

TEST_F(Boss, PoisonBlastAddsASecondPoisonOfOneKill) {
  obj_boss* b = boss_at(5, 4, 10);
  EXPECT_EQ(b->special2, boss_poison_blast);
  // Step 3 marks the poison already there, so the new one, which must read 1, cannot be mistaken
  // for it.
  plat::instance_create<obj_effect_poison>(hx, hy)->step = 3;
  force({1});
  press_anywhere();
  force({1});  // 1 in 4
  h.step(5);
  // 100 less the quake's 10: the blast adds a poison but no damage of its own in this step.
  EXPECT_EQ(rec()->hp, 90);
  ASSERT_EQ(h.count<obj_effect_poison>(), 2);
  EXPECT_EQ(h.all(obj_effect_poison::kind_id()).back()->x, hx - 42)
      << "beside the first, above the hero";
  EXPECT_EQ(h.get(*h.all(obj_effect_poison::kind_id()).back(), "step"), 1);
}

TEST_F(Boss, PoisonousBossesTurnTheRingGreenForGood) {
  // Reads the ring's colour by making one particle of its type; clearing the system first makes
  // that particle the front one.
  auto first_colour = [&] {
    const int system = static_cast<int>(rec()->bossmain);
    plat::part_system_clear(system);
    plat::part_particles_create(system, 0, 0, static_cast<int>(rec()->boss), 1);
    return plat::part_particles(system).front().colour;
  };
  const int before = first_colour();
  boss_at(4, 4, 5);
  EXPECT_EQ(first_colour(), before) << "kind 0 leaves it";
  boss_at(5, 4, 10);
  EXPECT_EQ(first_colour(), plat::make_colour(0, 255, 0));
  boss_at(4, 3, 5);
  EXPECT_EQ(first_colour(), plat::make_colour(0, 255, 0)) << "a later kind 0 keeps it";
}

TEST_F(Boss, BossMissesOneInTwoAndStaysAfraid) {
  obj_boss* b = boss_at(2, 3);
  b->at = 4;
  b->special = 0;
  force({0, 0, 0});
  ASSERT_GT(until_hero_turn(), 0);
  // Raised only after the opening, so the zero rolls above were played at agility 0.
  b->ag = 1;
  b->give_status(status_afraid);
  force({100, 0, 1});  // it wins the pair; 1 of 0..1 is a miss
  strike(*b);
  EXPECT_EQ(texts().back(), "MISS");
  b->ag = 0;
  h.step(20);
  force({0, 0, 0});
  ASSERT_GT(until_hero_turn(), 0);
  const double hp = b->hp;
  force({0, 0, 0, 0, 0});
  strike(*b);
  EXPECT_LT(b->hp, hp);
  EXPECT_TRUE(b->has_status(status_afraid)) << "a frightened boss stays frightened";
}

TEST_F(Boss, ItsDeathOpensTheHatchAndCountsAsAKill) {
  auto* hatch = plat::instance_create<dungeon::obj_luck>(tile_cx(4), tile_cy(1));
  hatch->image_index = 1;
  // Set before the boss is made, so the 2 below covers its whole life: making and losing it lower
  // the count by one.
  ctrl()->enemycol = 3;
  obj_boss* b = boss_at(5, 4);
  b->item = 0;
  // No strike is needed: the hatch, the count and the kill all follow from the destruction itself.
  plat::instance_destroy(b);
  EXPECT_EQ(hatch->image_index, 0);
  EXPECT_EQ(ctrl()->enemycol, 2);
  EXPECT_EQ(rec()->killer, 1);
}
