// Kills: the fade-out and its shards, experience and the level-up rule, the
// end of battle buffs, regeneration, the enemy drop table (first hit wins)
// and keys, the death blast and spawn, and two kills in one step.
#include <gtest/gtest.h>

#include "combat/drop_table.hpp"
#include "combat/enemy_roster.hpp"
#include "combat/hero_status.hpp"
#include "combat/obj_effect_dead.hpp"
#include "combat/obj_effect_exp.hpp"
#include "combat/obj_effect_poison.hpp"
#include "combat/obj_tryaska.hpp"
#include "dungeon/obj_coin_find.hpp"
#include "dungeon/obj_find.hpp"
#include "dungeon/obj_gui_slotmachin.hpp"
#include "dungeon/obj_key_find.hpp"
#include "fight_fixture.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"

using namespace combat;
using combat_test::FightTest;

class Kill : public FightTest {};

// Each row sets experience, need and level, makes one kill and compares the result. An ordinary
// level-up raises the need by three quarters and rounds it: 50 becomes 87.5, then 88. After a boss
// it grows by half, to 75. Experience beyond the need is dropped: 120 against 50 leaves 0, not 70.
TEST_F(Kill, ExperienceAndTheLevelUpRule) {
  struct Case {
    const char* name;
    double ex, exup, level, enemy_ex;
    bool boss;
    double level_after, ex_after, exup_after, points;
  };
  const Case cases[] = {
      {"120 at 50 gives one level, not two", 0, 50, 1, 120, false, 2, 0, 88, 1},
      {"exactly the need", 40, 50, 1, 10, false, 2, 0, 88, 1},
      {"short of it", 0, 50, 1, 49, false, 1, 49, 50, 0},
      {"a boss raises the need by half", 0, 50, 1, 300, true, 2, 0, 75, 1},
      {"a boss at level 69 gives no level", 0, 50, 69, 300, true, 69, 300, 50, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one test body, so the world is rebuilt for each of them. The record is
    // fetched after SetUp(), not once outside the loop.
    plat::runtime_reset();
    SetUp();
    state::obj_global_controll& g = *rec();
    g.ex = c.ex;
    g.exup = c.exup;
    g.level = c.level;
    obj_enemy1* e = foe(4, 4);
    e->ex = c.enemy_ex;
    e->boss = c.boss ? 1 : 0;
    kill(*e);
    EXPECT_EQ(g.level, c.level_after);
    EXPECT_EQ(g.ex, c.ex_after);
    EXPECT_EQ(g.exup, c.exup_after);
    EXPECT_EQ(g.point, c.points);
    EXPECT_EQ(hero()->effect, c.points > 0 ? effect_level_up : effect_none);
    // The boss row gains a level and a point but still expects 0 here: only a level won from an
    // ordinary enemy counts.
    EXPECT_EQ(g.chall[1], c.points > 0 && !c.boss ? 1 : 0);
  }
}

TEST_F(Kill, LevelUpShowsItselfAndRefillsOnlyWhenNoOtherEffectRuns) {
  state::obj_global_controll& g = *rec();
  g.hp = 10;
  g.mana = 1;
  g.maxmana = 30;
  obj_enemy1* e = foe(4, 4);
  e->ex = 60;
  kill(*e);
  h.step();
  EXPECT_EQ(g.hp, g.maxhp);
  EXPECT_EQ(g.mana, 30);
  EXPECT_EQ(texts().back(), "LEVEL UP");
  h.step(20);
  EXPECT_EQ(hero()->effect, effect_none);
  // A level-up while another effect's timer runs: no text, no refill.
  g.hp = 10;
  hero()->effect = effect_heal;
  // The heal effect has to be running before the next kill, so it gets a step of its own first.
  h.step();
  obj_enemy1* f = foe(4, 4);
  f->ex = 200;
  kill(*f);
  h.step();
  EXPECT_EQ(g.hp, 10);
  EXPECT_EQ(g.level, 3) << "the level comes all the same";
}

TEST_F(Kill, BattleBuffsAndTemporaryStatesEndWithTheKill) {
  state::obj_global_controll& g = *rec();
  g.at = 14;
  g.ateff = 4;  // a potion
  g.ag = 3;
  g.ageff = -2;  // a curse
  hero()->brs = 3;
  kill(*foe(4, 4));
  // The kill subtracts the signed buff from the attribute: 14 - 4 = 10 for the potion, 3 - (-2) =
  // 5 for the curse, which so gives back what it took.
  EXPECT_EQ(g.at, 10);
  EXPECT_EQ(g.ateff, 0);
  EXPECT_EQ(g.ag, 5);
  EXPECT_EQ(g.ageff, 0);
  EXPECT_EQ(hero()->brs, 2);
  // brs stands at 2 here. One more ordinary kill would leave 1, so the 0 below tells a boss's
  // clearing from the usual countdown.
  obj_enemy1* boss = foe(4, 4);
  boss->boss = 1;
  kill(*boss);
  EXPECT_EQ(hero()->brs, 0) << "a boss ends it";
}

TEST_F(Kill, WornSpecialsAndTheExperiencedWarrior) {
  state::obj_global_controll& g = *rec();
  // A need this high keeps the 60 and later 105 experience short of a level-up, which would zero
  // the experience and refill health and mana.
  g.exup = 1000;
  g.maxhp = 200;
  g.hp = 100;
  g.maxmana = 100;
  g.mana = 0;
  g.spec[1] = 5;   // double experience
  g.spec[2] = 27;  // health regeneration
  g.spec[3] = 28;  // mana regeneration
  obj_enemy1* e = foe(4, 4);
  e->ex = 30;
  force({1});  // double experience's 1 in 4
  kill(*e);
  EXPECT_EQ(g.ex, 60);
  // The gains of 4 and 2 are 2% of the maxima, 200 and 100.
  EXPECT_EQ(g.hp, 104);
  EXPECT_EQ(g.mana, 2);
  // The worn specials go first, so that the second kill measures the skill alone: 30 experience
  // and half again make 45.
  g.spec[1] = g.spec[2] = g.spec[3] = 0;
  g.char_ = state::class_warrior;
  g.spell[2] = 8;  // Experienced warrior
  e = foe(4, 4);
  e->ex = 30;
  kill(*e);
  EXPECT_EQ(g.ex, 60 + 45);
}

TEST_F(Kill, FadeOutTakesFortyFourStepsThenShardsAndBookkeeping) {
  ctrl()->enemycol = 5;
  obj_enemy1* e = foe(2, 3, 3);
  force({0, 0, 0});
  ASSERT_GT(until_hero_turn(), 0);
  force({0, 0, 0, 0, 0});
  strike(*e);  // 5 against 3: dead
  // The id is taken while the enemy exists: once it is destroyed, e must not be read, and only a
  // lookup by id can show that it is gone.
  const plat::InstanceId id = e->id;
  // Loot is rolled when the enemy is destroyed, not when it dies, so clearing item after the
  // strike is early enough to prevent a drop.
  e->item = 0;
  h.step(43);
  ASSERT_NE(plat::instance_get(id), nullptr);
  EXPECT_NEAR(e->al, 1, 1e-9);
  h.step();
  EXPECT_EQ(plat::instance_get(id), nullptr) << "destroyed 44 steps after death";
  EXPECT_EQ(h.count<obj_effect_dead>(), 1);
  EXPECT_EQ(ctrl()->enemycol, 4);
  EXPECT_EQ(hero()->hod, 0);
  EXPECT_EQ(hero()->stop, 0);
  EXPECT_EQ(rec()->killer, 1);
  // Grid rows count one more than the rows given to foe(), so the enemy placed at (2, 3) held cell
  // (2, 4).
  EXPECT_FALSE(dungeon::grid.blocked(2, 4)) << "its cell is free again";
}

// The place of the 1 in a row is the place of that loot in the table: a ring needs two misses, a
// coin eight. Nine misses give nothing.
TEST_F(Kill, EnemyDropTableFirstHitWins) {
  struct Case {
    std::vector<double> rolls;
    Loot loot;
  };
  const Case cases[] = {
      {{1}, Loot::ingredient},
      {{0, 1}, Loot::potion},
      {{0, 0, 1}, Loot::ring},
      {{0, 0, 0, 0, 0, 1}, Loot::amulet},
      {{0, 0, 0, 0, 0, 0, 0, 1}, Loot::armor},
      {{0, 0, 0, 0, 0, 0, 0, 0, 1}, Loot::coin},
      {{0, 0, 0, 0, 0, 0, 0, 0, 0}, Loot::none},
  };
  for (const Case& c : cases) {
    for (double r : c.rolls) plat::random_script({r});
    EXPECT_EQ(roll_enemy_drop(), c.loot) << c.rolls.size();
    // An empty script shows that rolling stopped at the hit; a table that rolled on, or stopped
    // early, would not use up exactly the row's values.
    EXPECT_EQ(plat::random_script_left(), 0u);
  }
  // A key carrier drops its key, even with loot; a robbed enemy nothing.
  EXPECT_EQ(enemy_loot(1, 1), Loot::key);
  EXPECT_EQ(enemy_loot(0, 0), Loot::none);
}

TEST_F(Kill, EnemyDropTableShares) {
  // Loot values index this array, so none has to stay the last enumerator.
  int counts[static_cast<int>(Loot::none) + 1] = {};
  constexpr int n = 40000;
  for (int i = 0; i < n; ++i) ++counts[static_cast<int>(roll_enemy_drop())];
  auto share = [&](Loot l) { return 100.0 * counts[static_cast<int>(l)] / n; };
  // These rolls are random, and the tolerances span more than four standard deviations at 40000
  // draws. Shares follow from the order: ingredient is 1 in 16, or 6.25%, and potion is 1 in 16 of
  // the remaining 93.75%, about 5.9%.
  EXPECT_NEAR(share(Loot::none), 71, 1.5);
  EXPECT_NEAR(share(Loot::ingredient), 6.25, 0.6);
  EXPECT_NEAR(share(Loot::potion), 5.9, 0.6);
  EXPECT_NEAR(share(Loot::coin), 7.1, 0.6);
  EXPECT_NEAR(share(Loot::weapon), 1.6, 0.4);
}

TEST_F(Kill, TheDropRisesFromAboveTheDeadEnemy) {
  obj_enemy1* e = foe(4, 4);
  // The position is saved first, since the enemy is gone when the coin is compared with it.
  const double ex = e->x, ey = e->y;
  force({0, 0, 0, 0, 0, 0, 0, 0, 1});  // a coin
  plat::instance_destroy(e);
  ASSERT_EQ(h.count<dungeon::obj_coin_find>(), 1);
  EXPECT_EQ(h.first<dungeon::obj_coin_find>()->x, ex);
  EXPECT_EQ(h.first<dungeon::obj_coin_find>()->y, ey - 10);
  obj_enemy1* carrier = foe(4, 4);
  carrier->key = 1;
  plat::instance_destroy(carrier);
  EXPECT_EQ(h.count<dungeon::obj_key_find>(), 1);
  EXPECT_EQ(h.count<dungeon::obj_coin_find>(), 1) << "no loot besides the key";
}

TEST_F(Kill, DeathBlastAndDeathSpawn) {
  ctrl()->enemycol = 3;
  obj_enemy1* bomb = foe(4, 4);
  bomb->special = ability_death_blast;
  bomb->specialver = 1;
  bomb->at = 9;
  bomb->item = 0;
  force({1});
  plat::instance_destroy(bomb);
  EXPECT_EQ(rec()->hp, 91);
  EXPECT_EQ(h.count<obj_tryaska>(), 1);
  EXPECT_EQ(h.count<obj_effect_exp>(), 1);
  EXPECT_EQ(ctrl()->enemycol, 2);

  rec()->dunge = 1;  // the successor rolls a kind of level 1: 0..2
  obj_enemy1* mother = foe(4, 4);
  mother->special = ability_death_spawn;
  mother->specialver = 14;
  mother->item = 0;
  const double mx = mother->x, my = mother->y;
  force({1});  // the successor's kind roll: 1
  plat::instance_destroy(mother);
  // The successor stands exactly where its mother stood, so it is found by position. Its picture
  // comes from the mother's specialver, while its ability and experience come from the rolled
  // kind.
  auto* child = static_cast<obj_enemy1*>(plat::instance_position(mx, my, obj_enemy1::kind_id()));
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->image_index, 14) << "the spawn kind's picture";
  EXPECT_EQ(child->special, 1) << "kind 1's ability";
  EXPECT_EQ(child->specialver, 4);
  EXPECT_EQ(child->ex, 20) << "kind 1's experience at hero level 1";
  EXPECT_EQ(ctrl()->enemycol, 2) << "one more, one less";
}

TEST_F(Kill, TwoKillsInOneStepCountTwiceAndOpenTheReelOnce) {
  ctrl()->enemycol = 2;
  plat::instance_create<obj_effect_poison>(hx, hy)->step = 2;
  auto* burning = plat::instance_create<obj_effect_poison>(hx, hy);
  burning->step = 3;
  obj_enemy1* a = foe(4, 3, 0);
  obj_enemy1* b = foe(4, 4, 0);
  a->item = b->item = 0;
  h.step();  // both die in one step and fade alike
  ASSERT_EQ(a->dead, 1);
  ASSERT_EQ(b->dead, 1);
  // Both fades end in the same step. The count goes from 2 to 0 and the reel then sets it to -1,
  // which keeps the second death from opening another reel.
  h.step(44);
  EXPECT_EQ(ctrl()->enemycol, -1) << "two down, then the reel's mark";
  EXPECT_EQ(h.count<dungeon::obj_gui_slotmachin>(), 1);
  ASSERT_EQ(h.count<hero_status>(), 1) << "the 2-kill status ended that step";
  EXPECT_EQ(h.first<hero_status>()->step, 1);
}
