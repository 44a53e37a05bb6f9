// The skills' flying objects with forced rolls: their damage formulas, what
// they strike and what ends them, the hand-off at a hit, and the teleport.
#include <gtest/gtest.h>

#include "combat/obj_effect_fire_hero.hpp"
#include "combat/skills/obj_effect_fireball.hpp"
#include "combat/skills/obj_effect_luch.hpp"
#include "combat/skills/obj_effect_molniya.hpp"
#include "combat/skills/obj_effect_noji.hpp"
#include "combat/skills/obj_effect_port.hpp"
#include "combat/skills/obj_effect_vihr.hpp"
#include "combat/skills/obj_effect_zamoroz.hpp"
#include "combat/skills/skill_rules.hpp"
#include "dungeon/wall.hpp"
#include "skill_fixture.hpp"
#include "state/code_tables.hpp"
#include "ui/obj_text_up.hpp"

using namespace combat;
using combat_test::SkillTest;

// Creates skill projectiles in the small room, runs the step loop and reads the result from the
// target's hp and status slots, the floating texts and the hero's turn state. Damage depends on
// the hero's record, so learn and the stat writes come before the object is created, and forced
// rolls are queued before it too. Most flights start with launch, which aims from the hero to a
// target, and end with until_gone or a fixed number of steps. The damage formulas are checked
// first on their own, so the flight tests can reuse their numbers.
class Projectile : public SkillTest {
 protected:
  // Steps until no instance of T is left, at most `limit`; the steps taken.
  template <class T>
  int until_gone(int limit = 200) {
    // The count is read after the step, so 1 means the object went in the very first step.
    // Reaching the limit gives -1, and the loop ends even if the object never does.
    for (int n = 1; n <= limit; ++n) {
      h.step();
      if (h.count<T>() == 0) return n;
    }
    return -1;
  }
  template <class T>
  T* launch(const plat::Instance& target) {
    // Only position and direction are set. An object that needs more, such as the lightning bolt
    // with its target id, is built by hand or by its own send.
    T* p = plat::instance_create<T>(hero()->x, hero()->y);
    p->direction = back_direction(hero()->x, hero()->y, target.x, target.y);
    return p;
  }
};

TEST(SkillDamage, RollsFollowTheirFormulas) {
  test::Harness h;
  struct Case {
    const char* name;
    std::function<double()> roll;
    // For the dagger this is the offset added to A: 120 - 12 = 108. For the fireball it is the
    // roll before the level's bonus: 29 + 1 = 30. The level 2 lightning has no whole number to
    // choose, so its 0 does not show in the result.
    double forced;  // the whole-number roll the case forces
    double damage;
  };
  // The bonuses 1, 8 and 27 are the level cubed. At level 2 fireball and lightning both raise 1.7
  // to the 4th, so the other levels tell them apart: 1.7^2 for a level 1 fireball, 1.7^9 for a
  // level 3 lightning.
  const Case cases[] = {
      // A = 12 x 10 / (6 - 5) = 120, +-12.
      {"dagger at the low end", [] { return dagger_damage(12, 5); }, -12, 108},
      {"dagger at the high end", [] { return dagger_damage(12, 5); }, 12, 132},
      // P = 1.7^2 + 19 = 21.89: a roll 29..31, plus 1.
      {"fireball, level 1", [] { return fireball_damage(38, 1, false); }, 29, 30},
      // P = 1.7^4 + 10 x 2 = 28.35: 43..47 (kind 0) or 45..50 (the explosion's), plus 8.
      {"fireball, level 2", [] { return fireball_damage(20, 2, false); }, 47, 55},
      {"fiery explosion's fireball, level 2", [] { return fireball_damage(20, 2, true); }, 50, 58},
      // Q = 1.7^4 + 10 = 18.35: 19.35..19.75 holds no whole number, so 19; plus 8.
      {"lightning, level 2", [] { return lightning_damage(20, 2); }, 0, 27},
      // Q = 1.7^9 + 5 = 123.59: 125.84..126.74, so 126; plus 27.
      {"lightning, level 3", [] { return lightning_damage(10, 3); }, 126, 153},
      // V = 2.3 + 10 + 10 / 5 = 14.3: 10.01..11.44, so 11.
      {"whirlwind's first strike", [] { return whirlwind_first_damage(10, 10, 1); }, 11, 11},
      // W = 10 + 10 / 2 = 15: 10.5..12, so 11 or 12.
      {"whirlwind's later strike", [] { return whirlwind_later_damage(10, 10); }, 12, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::random_script({c.forced});
    EXPECT_EQ(c.roll(), c.damage);
    // A roll that the formula did not use must not be left over for whatever draws next.
    plat::random_script_clear();
  }
}

TEST_F(Projectile, FireballLosesItsTargetsResistanceAndMayLeaveItBurning) {
  learn(state::class_mage, 1, 1);
  // Written after learn and before the launch. With 38 at level 1 the formula gives 1.7^2 + 19 =
  // 21.89, the table's first fireball case.
  rec()->in = 38;
  obj_enemy1* e = foe(2, 4, 50);
  e->re = 50;
  force({29, 1});  // damage 30; the burn's 1 in 9
  launch<obj_effect_fireball>(*e);
  until_gone<obj_effect_fireball>();
  // Resistance 50 takes half of the 30, and the floating text shows the reduced number, not the
  // rolled one.
  EXPECT_EQ(e->hp, 50 - 15);
  EXPECT_EQ(texts().back(), "-15");
  EXPECT_EQ(e->e1, status_burning);
  EXPECT_EQ(h.count<obj_effect_fire_hero>(), 1);
}

TEST_F(Projectile, FrostboltIgnoresResistanceAndFreezes) {
  learn(state::class_mage, 10, 1);
  rec()->in = 38;
  obj_enemy1* e = foe(4, 2, 50);
  e->re = 50;
  // The same roll as the fireball's above makes 30 again, and the enemy loses all of it despite
  // resistance 50. The freeze is read from eff, not from the status slot e1 that burning uses.
  force({29});
  launch<obj_effect_zamoroz>(*e);
  until_gone<obj_effect_zamoroz>();
  EXPECT_EQ(e->hp, 50 - 30);
  EXPECT_EQ(e->eff, control_frozen);
}

TEST_F(Projectile, AFireballThatHitsInItsFirstStepHasItsDamage) {
  learn(state::class_mage, 1, 1);
  rec()->in = 38;
  obj_enemy1* e = foe(4, 2, 50);
  force({29, 0});
  // Starting 20 px from the enemy puts the hit in the first step, so the damage must already be
  // there when the collision is handled. If it were set later, the enemy would keep its 50 hp.
  auto* f = plat::instance_create<obj_effect_fireball>(e->x - 20, e->y);
  f->direction = 180;
  h.step();
  EXPECT_EQ(h.count<obj_effect_fireball>(), 0);
  EXPECT_EQ(e->hp, 50 - 30);
}

TEST_F(Projectile, ProjectilesEndAtAWallWithoutEffect) {
  // The wall fills the tile next to the hero, on the straight line to the enemy at (5, 2). The
  // enemy's full hp then shows that none of the three got past it.
  plat::instance_create<dungeon::wall>(cx(3), cy(2));
  obj_enemy1* e = foe(5, 2, 50);
  launch<obj_effect_fireball>(*e);
  launch<obj_effect_noji>(*e);
  launch<obj_effect_zamoroz>(*e);
  h.step(8);
  EXPECT_EQ(
      h.count<obj_effect_fireball>() + h.count<obj_effect_noji>() + h.count<obj_effect_zamoroz>(),
      0);
  EXPECT_EQ(e->hp, 50);
}

TEST_F(Projectile, TheDaggerStrikesOnceSpinsAndSparksTenStepsMore) {
  learn(state::class_thief, 2, 5);
  rec()->ag = 12;
  obj_enemy1* e = foe(5, 2, 500);
  force({-12});
  auto* d = launch<obj_effect_noji>(*e);
  // The id outlives the object. Once the dagger is destroyed, d must not be read, while
  // instance_get answers null for the id.
  const plat::InstanceId id = d->id;
  EXPECT_EQ(d->image_alpha, 0.8);
  EXPECT_GE(d->image_xscale, 0.5);
  EXPECT_LE(d->image_xscale, 0.6);
  int hit_at = -1;
  for (int n = 1; n <= 60 && plat::instance_get(id); ++n) {
    h.step();
    // Keeps the first step that shows a loss; the loop goes on until the dagger is gone, so a
    // second strike would still show in the hp below.
    if (hit_at < 0 && e->hp < 500) hit_at = n;
  }
  // Ag 12 at level 5 gives A = 120, and the forced -12 makes 108, so 392 is left.
  EXPECT_EQ(e->hp, 500 - 108) << "struck once";
  ASSERT_GT(hit_at, 0);
  EXPECT_EQ(plat::instance_get(id), nullptr);
}

TEST_F(Projectile, WhirlwindStrikesRightAboveLeftBelowFiveStepsApart) {
  learn(state::class_warrior, 10, 1);
  rec()->at = 10;
  rec()->atk = 10;
  // Nobody on the right; above, left and below, each with durability 50.
  obj_enemy1* above = foe(2, 1, 100, 4, 50);
  obj_enemy1* left = foe(1, 2, 100, 4, 50);
  obj_enemy1* below = foe(2, 3, 100, 4, 50);
  // The first strike, to the right, comes at step 5 and finds nobody, yet the roll 11 is still
  // queued for it. Without it the later strikes would take the wrong rolls.
  force({11, 12, 11, 12});  // its first roll, then a fresh one for each later strike
  plat::instance_create<obj_effect_vihr>(hero()->x, hero()->y);
  struct Strike {
    int step;
    obj_enemy1* e;
    double hp;
  };
  // U = 12 against 50 % durability: 6 each.
  const Strike strikes[] = {{10, above, 94}, {15, left, 94}, {20, below, 94}};
  int n = 0;
  for (const Strike& s : strikes) {
    // Stops one step short of the strike, so the pair of checks pins the exact step: after 9 steps
    // the enemy above has 100, after the 10th it has 94. The counter n runs on from one strike to
    // the next.
    while (n < s.step - 1) {
      h.step();
      ++n;
    }
    EXPECT_EQ(s.e->hp, 100) << "not yet at step " << n;
    h.step();
    ++n;
    EXPECT_EQ(s.e->hp, s.hp) << "struck at step " << n;
  }
  // The loop ended at step 20, so this reaches step 24 with the whirlwind still there, and the
  // next step is the 25th.
  h.step(4);
  EXPECT_EQ(h.count<obj_effect_vihr>(), 1);
  h.step();
  EXPECT_EQ(h.count<obj_effect_vihr>(), 0) << "gone 25 steps after the cast";
}

TEST_F(Projectile, LightRayStrikesEachEnemyOnItsWayOnceAndLeavesNoMark) {
  // Two in the column below him, the room's wall, one more behind it.
  obj_enemy1* a = foe(2, 3, 100);
  obj_enemy1* b = foe(2, 4, 100);
  obj_enemy1* behind = foe(2, 6, 100);
  // The 10 hp each enemy loses equals df 7 + dfp 3.
  rec()->df = 7;
  rec()->dfp = 3;
  auto* ray = plat::instance_create<obj_effect_luch>(hero()->x, hero()->y);
  ray->direction = 270;
  const int steps = until_gone<obj_effect_luch>();
  for (obj_enemy1* e : {a, b}) {
    EXPECT_EQ(e->hp, 90);
    EXPECT_EQ(e->miss, 0) << "so the hero's next strike is not forced to miss";
  }
  EXPECT_EQ(behind->hp, 100) << "it ends at the first wall behind them";
  // From y 294 down to the wall's top at y 504, at 15 px a step.
  EXPECT_LE(steps, 15);
}

TEST_F(Projectile, LightningBoltHomesInOnItsOwnTarget) {
  learn(state::class_mage, 8, 2);
  obj_enemy1* near = foe(4, 3, 100);
  obj_enemy1* other = foe(4, 2, 100);
  // Placed 30 px left of its target, with a second enemy one tile above it. The fields are set by
  // hand here, and the target is kept as an id in enm.
  auto* bolt = plat::instance_create<obj_effect_molniya>(near->x - 30, near->y);
  bolt->particle_life(40);
  bolt->direction = 180;
  bolt->enm = static_cast<double>(near->id);
  // Read before any step, so the damage is fixed at creation. No roll needs forcing, because 19 is
  // the only outcome at this level: 19 + 8 = 27.
  EXPECT_EQ(bolt->uron, 27) << "in 20, level 2";
  until_gone<obj_effect_molniya>(10);
  EXPECT_EQ(near->hp, 100 - 27);
  EXPECT_EQ(near->flash, 1) << "flashed white";
  EXPECT_EQ(other->hp, 100);
  EXPECT_EQ(texts().back(), "-27");
}

TEST_F(Projectile, ABoltWhoseTargetIsGoneFliesOnHarmlesslyUntilItLeavesTheView) {
  obj_enemy1* target = foe(4, 3, 100);
  obj_effect_molniya::send(hero()->x, hero()->y, *target, 40);
  // Destroyed before the bolt's first step, so the bolt holds an id that no longer names anything.
  // The bystander has an id of its own and must not be taken for the target.
  plat::instance_destroy(target);
  // Another enemy on the gone target's tile, right on the bolt's way.
  obj_enemy1* bystander = foe(4, 3, 100);
  int steps = 0;
  for (; steps < 200 && h.count<obj_effect_molniya>() > 0; ++steps) {
    // Fetched afresh on each pass, since the last step may have destroyed the bolt. The loop
    // condition guarantees that there is one to take.
    const obj_effect_molniya* bolt = all<obj_effect_molniya>()[0];
    const plat::View& v = plat::view(0);
    // Checked before every step with 1 px of tolerance. A bolt moves 15 px a step, so one that
    // lived on past the edge would be caught at the next pass.
    ASSERT_TRUE(bolt->x >= v.x - 1 && bolt->x <= v.x + v.w + 1 && bolt->y >= v.y - 1 &&
                bolt->y <= v.y + v.h + 1)
        << "it ends as it leaves the view, step " << steps;
    h.step();
  }
  EXPECT_EQ(h.count<obj_effect_molniya>(), 0) << "gone once out of the view";
  EXPECT_GT(steps, 10) << "from the hero to the view's edge at 15 px a step";
  EXPECT_EQ(bystander->hp, 100);
  EXPECT_TRUE(texts().empty());
}

TEST_F(Projectile, AHitHandsTheTurnToTheFoughtEnemyWhileItLives) {
  obj_enemy1* fought = foe(2, 3, 100);
  force({0, 0, 0});  // its opening strike
  ASSERT_GT(until_hero_turn(), 0);
  obj_enemy1* far = foe(5, 2, 100);
  learn(state::class_thief, 2, 1);
  // Ag 5 at level 1 gives A = 5 x 10 / (6 - 1) = 10, so the far enemy survives the hit.
  rec()->ag = 5;
  launch<obj_effect_noji>(*far);
  // Stops in the step of the hit, while the fought enemy's answer is still pending on its alarm
  // and hod can be read as the hand-off left it.
  for (int n = 0; n < 60 && far->hp == 100; ++n) h.step();
  ASSERT_LT(far->hp, 100);
  EXPECT_EQ(hero()->hod, 2) << "the fought enemy strikes next";
  EXPECT_GT(fought->alarm[0], 0) << "its turn comes with the hand-off";
}

TEST_F(Projectile, TeleportFadesTheHeroAndSetsHimOnTheCellCentre) {
  auto* port = plat::instance_create<obj_effect_port>(hero()->x, hero()->y);
  // The cell is given by its top left corner, the maze starting 84 px down. The hero still lands
  // on the tile's centre.
  port->xcell = 4 * 84;
  port->ycell = 84 + 3 * 84;
  int invisible = 0;
  for (int n = 1; n < 20; ++n) {
    h.step();
    // Adds 1 for each step that ends with him fully transparent.
    invisible += hero()->image_alpha == 0;
  }
  EXPECT_GE(invisible, 14);
  EXPECT_TRUE(hero_on(2, 2));
  // The 20th step does it all at once: he moves, is opaque again, and the port object ends.
  h.step();
  EXPECT_TRUE(hero_on(4, 3));
  EXPECT_EQ(hero()->image_alpha, 1);
  EXPECT_EQ(h.count<obj_effect_port>(), 0);
}

TEST_F(Projectile, ATeleportEndsAWalkWhereTheHeroLands) {
  press_tile(5, 4);  // he sets off on a walk
  h.step(3);
  // Without a walk under way the rest of the test would prove nothing.
  ASSERT_TRUE(hero()->on_path());
  auto* port = plat::instance_create<obj_effect_port>(hero()->x, hero()->y);
  port->xcell = 1 * 84;
  port->ycell = 84 + 1 * 84;
  h.step(20);
  EXPECT_TRUE(hero_on(1, 1));
  // A path that was still running would carry him off (1, 1) within these steps.
  h.step(20);
  EXPECT_TRUE(hero_on(1, 1)) << "the walk does not go on from there";
  EXPECT_EQ(ctrl()->pth, 0);
}
