// The exchange of a fight, step by step: contact, the opening, the enemy's
// strike 20 steps later, the hero's turn, his strike on the enemy and the
// enemy's answer 30 steps after it; the holds; the boxes that decide who is
// next to whom.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/enemy_roster.hpp"
#include "combat/hero_strike.hpp"
#include "combat/obj_effect_web.hpp"
#include "dungeon/obj_cell.hpp"
#include "dungeon/obj_sunduk.hpp"
#include "fight_fixture.hpp"
#include "state/obj_global_controll.hpp"

using namespace combat;
using combat_test::FightTest;
using dungeon::tile_cx;
using dungeon::tile_cy;

namespace {

struct Flags {
  int step;  // steps after the first one of the case
  double stop, boy, hod, attack, press;
};

void expect_flags(const hero_fight& h, const Flags& f) {
  EXPECT_EQ(h.stop, f.stop) << "step " << f.step;
  EXPECT_EQ(h.boy, f.boy) << "step " << f.step;
  EXPECT_EQ(h.hod, f.hod) << "step " << f.step;
  EXPECT_EQ(h.attack, f.attack) << "step " << f.step;
  EXPECT_EQ(h.press, f.press) << "step " << f.step;
}

}  // namespace

class Fight : public FightTest {};

TEST_F(Fight, TimelineFromContactToTheEnemysAnswer) {
  obj_enemy1* e = foe(2, 3);  // right below the hero
  const double ey = e->y;
  // The enemy's strike: two agility rolls, the spread; the hero's: two
  // agility rolls, the spread, two more for a critical.
  force({0, 0, 0});
  // Contact in the first step: the opening holds the hero for 20 steps.
  const Flags opening[] = {
      {1, 1, 1, 0, 0, 1},   {20, 1, 1, 0, 0, 1},  // the opening
      {21, 1, 1, -1, 1, 0},                       // the enemy strikes at once
      {30, 1, 1, -1, 1, 0}, {31, 1, 1, 1, 0, 0},  // the hero's turn 10 steps later
  };
  int s = 0;
  for (const Flags& f : opening) {
    while (s < f.step) {
      h.step();
      ++s;
      if (s == 21) {
        EXPECT_EQ(rec()->hp, 100 - 13) << "2.5 x 4 against 2.5 x 2: R(10 x 1.25)";
        EXPECT_EQ(hero()->uron, 13);
        EXPECT_EQ(hero()->effect, effect_struck);
        EXPECT_EQ(hero()->y, hy - hero_fight::recoil) << "the recoil nudge, away from it";
        EXPECT_EQ(plat::view(0).follow, plat::noone);
      }
    }
    expect_flags(*hero(), f);
  }
  EXPECT_EQ(hero()->obj, static_cast<double>(e->id));
  EXPECT_EQ(hero()->st, 1) << "below";
  EXPECT_EQ(hero()->y, hy) << "back on his tile";
  EXPECT_EQ(plat::view(0).follow, hero()->id);
  EXPECT_EQ(texts().back(), "-13");

  force({0, 0, 0, 0, 0});
  strike(*e);  // handled in step 32
  EXPECT_EQ(e->hp, 45) << "5 against 2.5 x 2: the base 5";
  EXPECT_EQ(e->y, ey + 8) << "nudged away from the hero";
  EXPECT_EQ(texts().back(), "-5");
  const Flags answer[] = {
      {0, 1, 1, 2, 0, 0},  {9, 1, 1, 2, 0, 0},   {10, 1, 1, 2, 1, 0},  // home, then due
      {29, 1, 1, 2, 1, 0}, {30, 1, 1, -1, 1, 0},                       // it strikes again
  };
  s = 0;
  force({0, 0, 0});
  for (const Flags& f : answer) {
    while (s < f.step) {
      h.step();
      ++s;
    }
    expect_flags(*hero(), f);
    if (f.step == 10) {
      EXPECT_EQ(e->y, ey) << "back home";
    }
  }
  EXPECT_EQ(rec()->hp, 100 - 26);
}

TEST_F(Fight, BoxesPutANeighbourInReachAndADiagonalEnemyOutOfIt) {
  obj_enemy1* below = foe(2, 3);
  obj_enemy1* diagonal = foe(3, 3);
  const plat::Box hb = hero()->bbox();
  // A neighbour is within strike reach, a diagonal enemy is not.
  EXPECT_LT(plat::box_gap(hb, below->bbox()), strike_reach);
  EXPECT_GE(plat::box_gap(hb, diagonal->bbox()), strike_reach);
  // The contact scan's points 58 px out fall inside a neighbour's box, on
  // every side.
  for (const auto& [c, r, dx, dy] : {std::tuple{1, 2, -58, 0}, std::tuple{3, 2, 58, 0},
                                     std::tuple{2, 1, 0, -58}, std::tuple{2, 3, 0, 58}}) {
    obj_enemy1* e = c == 2 && r == 3 ? below : foe(c, r);
    EXPECT_TRUE(e->bbox().contains(hx + dx, hy + dy)) << c << "," << r;
    // The hero covers the point 58 px from the enemy on his side (its recoil).
    EXPECT_TRUE(hb.contains(e->x - dx, e->y - dy)) << c << "," << r;
  }
}

TEST_F(Fight, DiagonalEnemyIsApproachedNotStruck) {
  obj_enemy1* e = foe(3, 3);
  strike(*e);
  EXPECT_EQ(e->hp, 50) << "no strike from a diagonal tile";
  EXPECT_EQ(ctrl()->pth, 1) << "the controller walks him toward it";
  walk();
  EXPECT_TRUE(hero_on(3, 2) || hero_on(2, 3)) << "he stops on a tile in front of it";
}

TEST_F(Fight, AWalkingHeroIsTurnedToTheTileInFrontOfAnEnemy) {
  obj_enemy1* e = foe(4, 3);
  press_tile(5, 2);  // his path passes above the enemy
  for (int n = 0; n < 120 && (hero()->on_path() || hero()->boy == 0); ++n) h.step();
  EXPECT_TRUE(hero_on(4, 2)) << hero()->x << "," << hero()->y;
  EXPECT_EQ(hero()->obj, static_cast<double>(e->id));
  EXPECT_EQ(hero()->stop, 1);
  EXPECT_EQ(hero()->boy, 1);
  EXPECT_FALSE(plat::instance_position(hero()->x, hero()->y, obj_enemy::kind_id()))
      << "not on the enemy's tile";
}

TEST_F(Fight, TheLastEnemyFoundIsTheOneThatStrikes) {
  obj_enemy1* left = foe(1, 2);
  obj_enemy1* right = foe(3, 2);
  h.step();
  EXPECT_EQ(hero()->obj, static_cast<double>(right->id)) << "left, above, own, below, right";
  EXPECT_EQ(hero()->st, 3);
  force({0, 0, 0});
  h.step(20);
  EXPECT_EQ(rec()->hp, 87);
  EXPECT_EQ(left->alarm[0], -1);
}

TEST_F(Fight, HoldsKeepTheHeroForTheirStepsThenTheEnemyStrikesAgain) {
  struct HoldCase {
    const char* name;
    double special;
    int steps;
    double effect;
    bool visible;
  };
  const HoldCase cases[] = {
      {"stun", ability_stun, 90, effect_stunned, false},
      {"paralysis", ability_paralysis, 60, effect_paralysed, false},
      {"venom web", ability_venom_web, 60, effect_struck, true},
  };
  for (const HoldCase& c : cases) {
    SCOPED_TRACE(c.name);
    plat::runtime_reset();
    SetUp();
    obj_enemy1* e = foe(2, 3);
    e->special = c.special;
    e->specialver = 1;
    // Agility, agility, spread, [the venom's poisoning], the hold's roll.
    if (c.special == ability_venom_web)
      force({0, 0, 0, 0, 1});
    else
      force({0, 0, 0, 1});
    h.step(21);
    EXPECT_EQ(hero()->hod, -1);
    EXPECT_EQ(hero()->press, 1);
    EXPECT_EQ(hero()->attack, 0);
    EXPECT_EQ(hero()->effect, c.effect);
    EXPECT_EQ(hero()->alarm[4], c.steps);
    ASSERT_EQ(h.count<obj_effect_web>(), 1);
    EXPECT_EQ(h.first<obj_effect_web>()->visible, c.visible);
    h.step(c.steps - 1);
    EXPECT_EQ(rec()->hp, 87) << "held: no second strike yet";
    force({0, 0, 0, 0, 0});  // the next strike holds nothing
    h.step();
    EXPECT_EQ(rec()->hp, 74) << "the hold ends and the enemy strikes again";
    EXPECT_EQ(h.first<obj_effect_web>()->d, 1) << "a strike without a hold ends the web";
    h.step(10);
    EXPECT_EQ(h.count<obj_effect_web>(), 0);
    EXPECT_EQ(hero()->hod, 1) << "its end gives the hero the turn";
    EXPECT_EQ(hero()->press, 0);
  }
}

TEST_F(Fight, AStunnedOrAfraidNeighbourLetsTheHeroHoldTheTurn) {
  obj_enemy1* e = foe(2, 3);
  e->eff = control_stunned;
  h.step(40);
  EXPECT_EQ(hero()->boy, 1);
  EXPECT_EQ(hero()->hod, 1);
  EXPECT_EQ(hero()->stop, 0) << "found again every step";
  EXPECT_EQ(rec()->hp, 100) << "it never strikes";
  e->eff = control_none;
  e->give_status(status_afraid);
  h.step(40);
  EXPECT_EQ(rec()->hp, 100);
  EXPECT_EQ(hero()->hod, 1);
}

TEST_F(Fight, FloorTapLeavesTheFightAndTheScanFindsTheEnemyAgainLater) {
  foe(2, 3);
  h.step(2);
  EXPECT_EQ(hero()->boy, 1);
  h.step(30);  // struck once, the hero's turn
  press_tile(4, 1);
  EXPECT_EQ(hero()->boy, 0);
  EXPECT_EQ(hero()->hod, 0);
  EXPECT_EQ(hero()->attack, 0);
  walk();
  EXPECT_TRUE(hero_on(4, 1));
}

TEST_F(Fight, KnockBackFlightsLandOnWhatTheyHitOrWhereTheyAre) {
  struct Case {
    const char* name;
    int c, r;
    double direction;
    double self_loss;
    double land_x, land_y;
  };
  // Strength 5 and a Furious kick of level 0: (5 + 1) / 2 against a wall or
  // an enemy, 5 / 2 against a feature.
  const Case cases[] = {
      {"into a wall", 2, 3, 180, 3, tile_cx(1), tile_cy(3)},
      {"into nothing", 3, 1, 270, 0, tile_cx(3), tile_cy(2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::runtime_reset();
    SetUp();
    obj_enemy1* e = foe(c.c, c.r);
    e->eff = control_knocked_back;
    e->direction = c.direction;
    for (int n = 0; n < 20 && e->eff == control_knocked_back; ++n) h.step();
    EXPECT_EQ(e->eff, control_none);
    EXPECT_EQ(e->hp, 50 - c.self_loss);
    EXPECT_EQ(e->x, c.land_x);
    EXPECT_EQ(e->y, c.land_y);
    EXPECT_EQ(e->x1, c.land_x) << "its new home";
    EXPECT_EQ(e->speed, 0);
  }
}

TEST_F(Fight, AKnockedBackEnemyHurtsAndPushesTheOneItHits) {
  obj_enemy1* flying = foe(1, 4);
  obj_enemy1* other = foe(3, 4);
  const double ox = other->x;
  flying->eff = control_knocked_back;
  flying->direction = 0;
  for (int n = 0; n < 20 && flying->eff == control_knocked_back; ++n) h.step();
  EXPECT_EQ(flying->hp, 47) << "half of strength + 2.5 ^ 0";
  EXPECT_EQ(other->hp, 48) << "a third of it";
  EXPECT_EQ(other->x, ox + 8) << "pushed away";
  h.step(10);
  EXPECT_EQ(other->x, ox) << "and home again";
}

TEST_F(Fight, AStrikeOnAFlyingEnemyLandsIt) {
  obj_enemy1* e = foe(2, 3);
  force({0, 0, 0});
  ASSERT_GT(until_hero_turn(), 0);
  e->eff = control_knocked_back;
  e->direction = 270;
  force({0, 0, 0, 0, 0});
  strike(*e);
  EXPECT_EQ(e->eff, control_none);
  EXPECT_EQ(e->speed, 0);
}

TEST_F(Fight, AKnockedBackEnemyThatHitsAFeatureTakesHalfTheStrengthOnly) {
  rec()->at = 6;
  plat::instance_create<dungeon::obj_sunduk>(tile_cx(4), tile_cy(4));
  obj_enemy1* e = foe(2, 4);
  e->eff = control_knocked_back;
  e->direction = 0;
  for (int n = 0; n < 20 && e->eff == control_knocked_back; ++n) h.step();
  EXPECT_EQ(e->hp, 47) << "6 / 2; a wall would take R(7 / 2) = 4";
  EXPECT_EQ(e->x, tile_cx(3));
}
