// Both strikes with forced rolls: the damage formulas with their worked
// numbers, misses and criticals, the specials of the worn items, the
// protections against an enemy's strike, the ticks before a strike, and
// the enemy abilities that hurt, rob or hold the hero.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "combat/enemy_roster.hpp"
#include "combat/obj_effect_balance.hpp"
#include "combat/obj_effect_brain.hpp"
#include "combat/obj_effect_fire.hpp"
#include "combat/obj_effect_gold_vor.hpp"
#include "combat/obj_effect_poison.hpp"
#include "combat/obj_effect_proklyat.hpp"
#include "combat/obj_effect_strah_hero.hpp"
#include "combat/obj_light_udar.hpp"
#include "combat/obj_tryaska.hpp"
#include "fight_fixture.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"
#include "ui/obj_text_up.hpp"

using namespace combat;
using combat_test::FightTest;

namespace {

// Rolls of a hero strike that lands with no critical: the agility pair, the
// spread, the critical's agility pair.
constexpr double land_plain[] = {0, 0, 0, 0, 0};

}  // namespace

// Tests of the hero's strike. A forced roll has to stand in the order in which the strike makes
// its rolls, so a new roll in the strike shifts every script below it.
class Strike : public FightTest {
 protected:
  // A fight with the enemy below the hero, at the hero's turn.
  obj_enemy1* fight_below(double hp = 50, double at = 4, double df = 2) {
    // The enemy stands next to the hero, so the fight starts by itself with the enemy's blow. With
    // the default stats that blow costs 13, and the hero comes to his turn with 87 of 100 health.
    obj_enemy1* e = foe(2, 3, hp, at, df);
    force({0, 0, 0});  // its opening strike: agility pair, spread
    EXPECT_GT(until_hero_turn(), 0);
    return e;
  }
  void force_plain_landing() {
    // Each call adds to the end of the script, so further rolls can be queued behind these five.
    for (double r : land_plain) plat::random_script({r});
  }
};

// The numbers fit 5 % for each point between P and Q: 15 over 5 gives 6 x 1.5 = 9, and 15 under 25
// gives 6 / 1.5 = 4. Without atk, strength 8 against 5 gives 8 x 1.15 = 9.2, so 9.
TEST_F(Strike, HeroStrikeDamageFollowsTheWorkedNumbers) {
  struct Case {
    double atk, at, df;
    double damage;
  };
  // P = 15 and B = 6 against Q = 5 or 25.
  const Case cases[] = {{10, 5, 2, 9}, {10, 5, 10, 4}, {0, 5, 2, 5}, {0, 8, 2, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "atk " << c.atk << " at " << c.at << " df " << c.df);
    // Every case needs a new room and record, since a strike leaves the health, the turn and the
    // alarms changed. The fixture's SetUp is therefore called again by hand after the reset.
    plat::runtime_reset();
    SetUp();
    rec()->atk = c.atk;
    rec()->at = c.at;
    obj_enemy1* e = fight_below(100, 4, c.df);
    force_plain_landing();
    strike(*e);
    EXPECT_EQ(e->hp, 100 - c.damage);
    EXPECT_EQ(hero()->hod, 2) << "the hand-off";
    EXPECT_EQ(e->alarm[0], 30);
    EXPECT_EQ(e->alarm[1], 10);
  }
}

// The third roll is the spread. The base is 9, and the forced 99 is cut to 2, so 11 comes off and
// not 108.
TEST_F(Strike, SpreadStaysWithinThirtyPerCent) {
  rec()->atk = 10;
  obj_enemy1* e = fight_below(1000, 4, 2);
  force({0, 0, 99, 0, 0});  // far past the top: brought to +R(0.3 x 9) = 2
  strike(*e);
  EXPECT_EQ(e->hp, 1000 - 11);
}

TEST_F(Strike, CriticalAndFuriousBlowsRaiseTheDamageTwice) {
  rec()->char_ = state::class_warrior;
  rec()->spell[1] = 7;  // Furious blows
  // With agility 1 the hero's roll in the critical pair has room to beat the enemy's 0; the forced
  // 50 is brought into that range.
  rec()->ag = 1;
  rec()->atk = 10;
  obj_enemy1* e = fight_below(100, 4, 2);
  // Agility pair (no miss), spread, critical pair won by the hero, its coin,
  // the Furious blows' 1 in 3.
  force({0, 0, 0, 0, 50, 1, 1});
  strike(*e);
  // The second raise works on the damage already raised: 9 + 3 = 12, then 12 + 4 = 16. Taken from
  // the base, both raises would give only 15.
  EXPECT_EQ(e->hp, 100 - 16) << "9, +R(2.7) = 12, +R(3.6) = 16";
  EXPECT_EQ(texts().back(), "-16#KRIT");
  EXPECT_EQ(h.count<obj_tryaska>(), 2) << "two shakes";
  EXPECT_EQ(e->krit, 0) << "the mark is cleared";
}

// A miss ends the rolls after the third: no spread and no critical pair, so only three are forced.
// The enemy needs agility 1 to win the pair.
TEST_F(Strike, AMissShowsMissAndStillHandsOff) {
  obj_enemy1* e = fight_below();
  e->ag = 1;
  force({100, 0, 1});  // the enemy wins the agility pair, then 1 of 0..2
  strike(*e);
  EXPECT_EQ(e->hp, 50);
  EXPECT_EQ(texts().back(), "MISS");
  EXPECT_EQ(hero()->hod, 2);
  EXPECT_EQ(e->miss, 0);
}

// The order of the slots matters because each special works on the damage so far. An additional
// damage adds 1 here, so doubling first gives 13 x 2 + 1 = 27 and doubling later gives (13 + 1) x
// 2 = 28.
TEST_F(Strike, SpecialsOfTheWornItemsSlotBySlot) {
  struct Case {
    const char* name;
    std::vector<double> spec;   // slots 1..
    std::vector<double> rolls;  // after the landing's spread
    double type;
    double damage;
    std::function<void(FightTest&, obj_enemy1&)> check;
  };
  // Strength 10 against durability 2: 13 before the specials.
  const Case cases[] = {
      {"two additional damages", {25, 25}, {}, 0, 15, {}},
      {"doubling first doubles the base only", {3, 25}, {2}, 0, 27, {}},
      {"doubling later doubles the addition too", {25, 3}, {2}, 0, 28, {}},
      {"doubling that fails", {3}, {0}, 0, 13, {}},
      {"against undead on an undead",
       {12},
       {},
       type_undead,
       15,
       [](FightTest& t, obj_enemy1&) { EXPECT_EQ(t.h.count<obj_light_udar>(), 1); }},
      {"against undead on another", {12}, {}, 0, 13, {}},
      {"cold freezes and keeps the turn",
       {8},
       {1},
       0,
       15,
       [](FightTest& t, obj_enemy1& e) {
         EXPECT_EQ(e.eff, control_frozen);
         EXPECT_EQ(t.hero()->hod, 1);
         // An alarm of -1 is not set: the frozen enemy gets no answer and the hero may strike
         // again.
         EXPECT_EQ(e.alarm[0], -1);
       }},
      {"stun keeps the turn",
       {4},
       {1},
       0,
       13,
       [](FightTest& t, obj_enemy1& e) {
         EXPECT_EQ(e.eff, control_stunned);
         EXPECT_EQ(e.alarm[3], 5);
         EXPECT_EQ(t.hero()->hod, 1);
       }},
      {"health drain from the health before the blow",
       {1},
       {2},
       0,
       13,
       [](FightTest& t, obj_enemy1&) { EXPECT_EQ(t.rec()->hp, 87 + 10); }},
      {"poison damage",
       {7},
       {2},
       0,
       13,
       [](FightTest&, obj_enemy1& e) { EXPECT_TRUE(e.has_status(status_poisoned)); }},
      {"fire damage",
       {6},
       {2},
       0,
       13,
       [](FightTest&, obj_enemy1& e) { EXPECT_TRUE(e.has_status(status_burning)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::runtime_reset();
    SetUp();
    rec()->at = 10;
    // Slots count from 1, so the first property goes to spec[1].
    for (size_t n = 0; n < c.spec.size(); ++n) rec()->spec[n + 1] = c.spec[n];
    obj_enemy1* e = fight_below(100, 4, 2);
    e->type = c.type;
    // The specials make their rolls after the critical's pair, so the case's own rolls are queued
    // behind the five of a plain landing.
    force({0, 0, 0, 0, 0});
    for (double r : c.rolls) plat::random_script({r});
    strike(*e);
    EXPECT_EQ(e->hp, 100 - c.damage);
    // Catches a special that never asked for its roll, which the damage alone would not show for
    // the poison and fire rows.
    EXPECT_EQ(plat::random_script_left(), 0u) << "every forced roll was made";
    if (c.check) c.check(*this, *e);
  }
}

// The ticks belong to the hero's strike and come before the agility pair, so they hurt him even
// when the blow misses. In the first row he goes from 87 to 87 - 4 - 5 = 78. Property 14 lowers
// the poison only and 13 the burn only.
TEST_F(Strike, HerosPoisonAndBurnTickBeforeHisStrikeEvenWhenItMisses) {
  struct Case {
    double protection;  // special property worn in slot 1
    double poison, burn;
  };
  // Energy 10: 3..5 unprotected, 1..3 protected against that one.
  const Case cases[] = {{0, 4, 5}, {14, 2, 5}, {13, 4, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.protection);
    plat::runtime_reset();
    SetUp();
    rec()->spec[1] = c.protection;
    obj_enemy1* e = fight_below();
    plat::instance_create<obj_effect_poison>(hx, hy)->step = 2;
    plat::instance_create<obj_effect_fire>(hx, hy)->step = 2;
    e->ag = 1;
    // The order of the script is the order under test: poison, burn, then the three rolls of a
    // miss. The last three texts have to follow it too.
    force({c.poison, c.burn, 100, 0, 1});  // then the enemy makes him miss
    const double hp = rec()->hp;
    strike(*e);
    EXPECT_EQ(rec()->hp, hp - c.poison - c.burn);
    const auto t = texts();
    ASSERT_GE(t.size(), 3u);
    EXPECT_EQ(t[t.size() - 3], "-" + std::to_string(int(c.poison)));
    EXPECT_EQ(t[t.size() - 2], "-" + std::to_string(int(c.burn)));
    EXPECT_EQ(t.back(), "MISS");
  }
}

// While the stun lasts there is no hand-off, so a miss costs the hero nothing. The blow that lands
// clears eff and gives the turn away in the same strike.
TEST_F(Strike, AStunEndsWithALandedStrikeNotWithAMiss) {
  obj_enemy1* e = fight_below();
  e->eff = control_stunned;
  e->ag = 1;
  force({100, 0, 2});  // a miss
  strike(*e);
  EXPECT_EQ(e->eff, control_stunned);
  EXPECT_EQ(hero()->hod, 1) << "the hero keeps the turn";
  h.step(10);
  e->ag = 0;
  force_plain_landing();
  strike(*e);
  EXPECT_EQ(e->eff, control_none);
  EXPECT_EQ(hero()->hod, 2);
}

// The miss in between shows that only a landed blow ends the fear. Nothing is stepped between the
// last strike and the count, so the icon has to go within the strike and not at some later step.
TEST_F(Strike, ALandedStrikeEndsFearAndItsIconTheSameStep) {
  obj_enemy1* e = fight_below();
  e->give_status(status_afraid);
  h.step();
  ASSERT_EQ(h.count<obj_effect_strah_hero>(), 1);
  e->ag = 1;
  force({100, 0, 1});
  strike(*e);
  EXPECT_TRUE(e->has_status(status_afraid)) << "a miss leaves it afraid";
  e->ag = 0;
  h.step(20);
  force({0, 0, 0});  // its answer
  ASSERT_GT(until_hero_turn(), 0);
  force_plain_landing();
  strike(*e);
  EXPECT_FALSE(e->has_status(status_afraid));
  EXPECT_EQ(h.count<obj_effect_strah_hero>(), 0);
}

// The fight stays with the enemy that started it: hero()->obj keeps its id, although the alarm is
// set on the neighbour that was struck.
TEST_F(Strike, ASecondNeighbourCanBeStruckAndTakesTheHandOff) {
  obj_enemy1* engaged = fight_below();
  obj_enemy1* other = foe(3, 2);
  force_plain_landing();
  strike(*other);
  EXPECT_EQ(other->hp, 50 - 5);
  EXPECT_EQ(other->alarm[0], 30);
  EXPECT_EQ(engaged->alarm[0], -1);
  EXPECT_EQ(hero()->obj, static_cast<double>(engaged->id)) << "the engaged one strikes next";
}

// Reach covers the tiles beside, above and below him, not the corners. The press is taken as a
// walk, so no rolls are forced and the fight is left.
TEST_F(Strike, ATapOnADiagonalEnemyOnTheHerosTurnApproachesIt) {
  fight_below();
  obj_enemy1* diagonal = foe(3, 3);
  strike(*diagonal);
  EXPECT_EQ(diagonal->hp, 50) << "out of reach";
  EXPECT_EQ(hero()->boy, 0) << "he walks out of the fight toward it";
  EXPECT_EQ(ctrl()->pth, 1);
}

// A plain blow does 5 against 3 health. The enemy's instance stays for the fade, with dead set and
// alarm[2] running, so its fields can still be read here.
TEST_F(Strike, AKillingBlowStartsTheFadeAndKeepsTheTurn) {
  obj_enemy1* e = fight_below(3);
  const double ey = e->y;
  force_plain_landing();
  strike(*e);
  EXPECT_EQ(e->dead, 1);
  EXPECT_EQ(e->alarm[2], 4);
  EXPECT_EQ(e->y, ey) << "no recoil";
  EXPECT_EQ(hero()->hod, 1);
  EXPECT_EQ(hero()->boy, 1);
}

// Tests of the enemy's strike. They use the opening blow, so the hero starts from full health and
// 100 minus the damage is what is left.
class EnemyStrike : public FightTest {
 protected:
  // The enemy below strikes once, its opening strike, with these rolls
  // after the agility pair and the spread.
  obj_enemy1* strike_once(std::function<void(obj_enemy1&)> setup, std::vector<double> rolls = {},
                          double spread = 0) {
    // setup runs before the first step, so the type, stats and ability are in place when the fight
    // starts. Twenty steps lead up to the strike and the next one makes it; the rolls are queued
    // in between so that nothing earlier can take them.
    obj_enemy1* e = foe(2, 3);
    if (setup) setup(*e);
    h.step(20);
    force({0, 0, spread});
    for (double r : rolls) plat::random_script({r});
    h.step();
    EXPECT_EQ(plat::random_script_left(), 0u) << "every forced roll was made";
    return e;
  }
};

// A matching protection against one type takes 3 off the 13 and one against all takes 1. Slots add
// up: two against all leave 11, and undead with all leaves 13 - 3 - 1 = 9.
TEST_F(EnemyStrike, ProtectionsSlotBySlot) {
  struct Case {
    const char* name;
    std::vector<double> spec;
    double type;
    double damage;
  };
  // 2.5 x 4 against 2.5 x 2: 13.
  const Case cases[] = {
      {"none", {}, 0, 13},
      {"against beasts on a beast", {18}, type_beast, 10},
      {"against beasts on another", {18}, 0, 13},
      {"against undead on an undead", {17}, type_undead, 10},
      {"against all", {24}, 0, 12},
      {"against all twice", {24, 24}, 0, 11},
      {"against undead and all", {17, 24}, type_undead, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::runtime_reset();
    SetUp();
    for (size_t n = 0; n < c.spec.size(); ++n) rec()->spec[n + 1] = c.spec[n];
    strike_once([&](obj_enemy1& e) { e.type = c.type; });
    EXPECT_EQ(rec()->hp, 100 - c.damage);
  }
}

TEST_F(EnemyStrike, DamageFormulaBothWays) {
  struct Case {
    double at, df, brn;
    double damage;
  };
  // A = 2.5 at; D = 2.5 df + 0.5 brn.
  const Case cases[] = {{4, 2, 0, 13}, {2, 4, 0, 4}, {4, 0, 20, 10}, {10, 2, 0, 50}, {0, 4, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at << " " << c.df << " " << c.brn);
    plat::runtime_reset();
    SetUp();
    rec()->df = c.df;
    rec()->brn = c.brn;
    strike_once([&](obj_enemy1& e) { e.at = c.at; });
    EXPECT_EQ(rec()->hp, 100 - c.damage);
  }
}

// The least damage of 1 is set before the third is taken. A third of 1 rounds to 0, so the blow
// lands, costs nothing and shows as -0.
TEST_F(EnemyStrike, APaladinWithDoubleDamageTakesAThirdAndMayShowZero) {
  rec()->char_ = state::class_paladin;
  hero()->brs = 3;
  strike_once([](obj_enemy1& e) { e.at = 0; });
  EXPECT_EQ(rec()->hp, 100);
  EXPECT_EQ(texts().back(), "-0");
}

// The ticks are rolled ahead of the agility pair. They bring the enemy from 4 to -4 health, and
// its strike is still carried out in the same step, costing the hero the usual 13.
TEST_F(EnemyStrike, ItsOwnPoisonAndBurnTickFirstEvenToDeath) {
  obj_enemy1* e = foe(2, 3, 4);
  e->give_status(status_poisoned);
  e->give_status(status_burning);
  e->re = 50;
  h.step(20);
  force({6, 9, 0, 0, 0});  // ticks 6 and 9, less half: 3 and 5 (R(4.5))
  h.step();
  EXPECT_EQ(e->hp, 4 - 3 - 5);
  EXPECT_EQ(rec()->hp, 87) << "the strike goes on";
  const auto t = texts();
  ASSERT_GE(t.size(), 3u);
  EXPECT_EQ(t[t.size() - 3], "-3");
  EXPECT_EQ(t[t.size() - 2], "-5");
}

// A miss skips the spread, so the stun's roll comes fourth, right after the roll that decided the
// miss. The hold lasts 90 steps though no health was lost.
TEST_F(EnemyStrike, AMissStillShowsTheBlowAndMayHold) {
  rec()->ag = 1;
  obj_enemy1* e = foe(2, 3);
  e->special = ability_stun;
  e->specialver = 1;
  h.step(20);
  force({100, 0, 2, 1});  // the hero wins the pair, then a miss; the stun's roll
  h.step();
  EXPECT_EQ(rec()->hp, 100);
  EXPECT_EQ(hero()->effect, effect_stunned);
  EXPECT_EQ(hero()->alarm[4], 90);
  EXPECT_EQ(texts().back(), "MISS");
}

// Two rolls follow the spread: the first wins the ability's chance, the second sets step, the
// number of kills the status lasts.
TEST_F(EnemyStrike, AbilitiesGiveTheirStatusOnceAndRob) {
  struct Case {
    const char* name;
    double special;
    plat::KindId status;
    double step;
  };
  const Case cases[] = {
      {"poison", ability_poison, obj_effect_poison::kind_id(), 3},
      {"fire", ability_fire, obj_effect_fire::kind_id(), 4},
      {"mind lock", ability_mind_lock, obj_effect_brain::kind_id(), 2},
      {"mana burn", ability_mana_burn, obj_effect_balance::kind_id(), 5},
      {"curse", ability_curse, obj_effect_proklyat::kind_id(), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::runtime_reset();
    SetUp();
    strike_once(
        [&](obj_enemy1& e) {
          e.special = c.special;
          e.specialver = 1;
        },
        {1, c.step});
    ASSERT_EQ(h.count(c.status), 1);
    EXPECT_EQ(h.get(*h.all(c.status).front(), "step"), c.step);
    // A second landing adds nothing while one is on him.
    force({0, 0, 0, 1});
    h.step(40);
    EXPECT_EQ(h.count(c.status), 1);
  }
}

// What the curse takes is also booked in the battle buffs, so they may go below zero: ateff goes
// from 4 to 4 - 3 = 1 and dfeff from 0 to -1. Each loss is rounded by itself, which is why 30 % of
// 2 still costs a whole point.
TEST_F(EnemyStrike, CurseTakesThirtyPerCentIntoTheBattleBuffs) {
  rec()->at = 10;
  rec()->df = 2;
  rec()->ag = 0;
  rec()->re = 7;
  rec()->ateff = 4;  // a potion's buff before the curse
  strike_once(
      [](obj_enemy1& e) {
        e.special = ability_curse;
        e.specialver = 1;
      },
      {1, 3});
  EXPECT_EQ(rec()->at, 7);
  EXPECT_EQ(rec()->ateff, 1);
  EXPECT_EQ(rec()->df, 1);  // R(0.6) = 1
  EXPECT_EQ(rec()->dfeff, -1);
  EXPECT_EQ(rec()->re, 5);  // R(2.1) = 2
  EXPECT_EQ(rec()->reeff, -2);
}

// The status is put on him directly, so the blow itself needs no ability. Mana is not held at
// zero: 5 - 13 leaves -8.
TEST_F(EnemyStrike, ManaBurnTakesTheDamageFromManaBelowZero) {
  rec()->mana = rec()->maxmana = 5;
  plat::instance_create<obj_effect_balance>(hx, hy)->step = 3;
  strike_once({});
  EXPECT_EQ(rec()->mana, 5 - 13);
}

// With no gold the chance is still rolled, as strike_once expects the script to be used up, but
// nothing is taken and no coin effect appears.
TEST_F(EnemyStrike, GoldTheftTakesOneCoinOnlyWhenThereIsOne) {
  for (double gold : {3.0, 0.0}) {
    SCOPED_TRACE(gold);
    plat::runtime_reset();
    SetUp();
    rec()->gold = gold;
    strike_once(
        [](obj_enemy1& e) {
          e.special = ability_gold_theft;
          e.specialver = 1;
        },
        {1});
    EXPECT_EQ(rec()->gold, gold > 0 ? gold - 1 : 0);
    EXPECT_EQ(h.count<obj_effect_gold_vor>(), gold > 0 ? 1 : 0);
  }
}
