// Features: the activation protocol from the feature's side (arming, the
// armed test, a press on the feature, the dimmer, the tap lock), the three
// containers and the barrel's shards, the chalice, the obelisk, the trap and
// the totem.
#include <cmath>

#include "combat/obj_enemy1.hpp"
#include "dungeon/hero_hurt.hpp"
#include "dungeon/loot.hpp"
#include "dungeon/obj_bochka.hpp"
#include "dungeon/obj_bochka_oskolki.hpp"
#include "dungeon/obj_chasha.hpp"
#include "dungeon/obj_craft_find.hpp"
#include "dungeon/obj_find.hpp"
#include "dungeon/obj_lovushka.hpp"
#include "dungeon/obj_obelisk.hpp"
#include "dungeon/obj_sunduk.hpp"
#include "dungeon/obj_sunduk2.hpp"
#include "dungeon/obj_totem.hpp"
#include "dungeon/wall.hpp"
#include "dungeon/wall_autotile.hpp"
#include "dungeon_fixture.hpp"
#include "platform/particles.hpp"
#include "state/code_tables.hpp"
#include "ui/modal.hpp"
#include "ui/obj_black.hpp"
#include "ui/obj_message.hpp"
#include "ui/obj_text_up.hpp"

using namespace dungeon;
using combat::obj_enemy;
using combat::obj_enemy1;
using dungeon_test::DungeonTest;

namespace {

// The hero starts on tile (2, 2) in the middle of open floor, and the tests below place features
// relative to that. The two maps they check are offset from tile coordinates: tile (c, r) is
// dmap_get(c + 1, r + 2) and grid.blocked(c, r + 1), so a chest on (5, 2) is looked up at (6, 4)
// and (5, 3).
const std::vector<std::string> room = {
    "#############", "#...........#", "#.H.........#", "#...........#",
    "#...........#", "#...........#", "#############",
};

class Features : public DungeonTest {
 protected:
  // The base set-up must come first, because build_fixture creates instances and needs the runtime
  // started and the record in place.
  void SetUp() override {
    DungeonTest::SetUp();
    build_fixture(room);
  }
  // Puts him there at once, without a walk. Whatever depends on his new place, such as a trap,
  // reacts in the next step.
  void move_hero(int c, int r) {
    hero()->x = tile_cx(c);
    hero()->y = tile_cy(r);
  }
  template <class T>
  T* make(int c, int r) {
    return plat::instance_create<T>(tile_cx(c), tile_cy(r));
  }
  // The result includes the more specific pick-up kinds, such as obj_ring_find, which the locked
  // chest's test finds through it.
  std::vector<plat::Instance*> pickups() { return h.all(obj_find::kind_id()); }
  // Counts the texts still alive with exactly this wording. Texts go after a while, so a count is
  // good for recent events and not for a whole test.
  int texts(const std::string& text) {
    int n = 0;
    for (plat::Instance* t : h.all(ui::obj_text_up::kind_id()))
      n += static_cast<ui::obj_text_up*>(t)->text == text;
    return n;
  }
  // Steps until `pred` holds, at most `limit` steps; the steps taken.
  template <class Pred>
  int until(Pred&& pred, int limit = 300) {
    return h.step_until(pred, limit);
  }
  bool gone(plat::InstanceId id) const { return plat::instance_get(id) == nullptr; }
};

}  // namespace

// Follows one tap through its whole course: the press arms the chest and sends the hero walking,
// the chest opens once he is on the neighbouring tile, then it fades and frees its tile.
TEST_F(Features, TappedChestOpensOnceTheHeroStandsNextToIt) {
  auto* chest = make<obj_sunduk>(5, 2);
  const plat::InstanceId id = chest->id;
  press_tile(5, 2);
  until([&] { return chest->image_index == 1; });
  ASSERT_EQ(chest->image_index, 1);
  EXPECT_EQ(chest->activ, 0);
  auto found = pickups();
  ASSERT_EQ(found.size(), 1u) << "exactly one pick-up";
  // The creation position is compared, so the check holds even if the pick-up has moved since.
  EXPECT_EQ(found[0]->xstart, chest->x);
  EXPECT_EQ(found[0]->ystart, chest->y - 10);
  EXPECT_EQ(hero()->press, 1) << "the tap lock";
  EXPECT_EQ(hero()->alarm[0], 10);
  h.step();
  EXPECT_EQ(dmap_get(6, 4), 5) << "marked while it fades";
  // The 1 added is the single step taken above to look at the map mark.
  const int steps = until([&] { return gone(id); }) + 1;
  EXPECT_NEAR(steps, 20, 1) << "gone about 20 steps after opening";
  EXPECT_TRUE(hero_on(4, 2)) << "halted next to it, on his tile's centre";
  EXPECT_EQ(dmap_get(6, 4), 2) << "seen floor once gone";
  EXPECT_FALSE(grid.blocked(5, 3));
}

TEST_F(Features, AnotherPressBeforeArrivalDisarmsTheChest) {
  auto* chest = make<obj_sunduk>(5, 2);
  press_tile(5, 2);
  // Three steps put him under way but not yet at the chest, so the second press falls during the
  // walk.
  h.step(3);
  EXPECT_EQ(chest->activ, 1);
  press_tile(3, 4);  // while he walks: no new path, but the chest is disarmed
  EXPECT_EQ(chest->activ, 0);
  walk();
  // He has halted on the very tile from which an armed chest would open. The extra steps give a
  // chest that was still armed the time to do so.
  h.step(5);
  EXPECT_TRUE(hero_on(4, 2));
  EXPECT_EQ(chest->image_index, 0) << "arriving next to it opens nothing";
}

// The chest is one column and one row away from the hero. Both ways of using it are tried, the
// armed flag first and then a press on the chest itself.
TEST_F(Features, DiagonalChestIsNeverUsed) {
  auto* chest = make<obj_sunduk>(3, 3);
  chest->activ = 1;
  h.step(3);
  EXPECT_EQ(chest->image_index, 0) << "armed, but the hero stands diagonally";
  hero()->press = 1;  // held: the press below walks him nowhere
  // The long alarm keeps the lock up through the press and the step after it.
  hero()->alarm[0] = 30;
  press_at(chest->x, chest->y);
  h.step();
  EXPECT_EQ(chest->image_index, 0);
}

TEST_F(Features, PressOpensAChestNextToTheHeroEvenDuringTheTapLock) {
  auto* left = make<obj_sunduk>(1, 2);
  auto* right = make<obj_sunduk>(3, 2);
  press_at(left->x, left->y);
  EXPECT_EQ(left->image_index, 1);
  EXPECT_EQ(hero()->press, 1);
  // Lets the lock run down below 10, so that the 10 read after the second press shows a new lock
  // and not the first one still standing.
  h.step(3);
  const int lock_left = hero()->alarm[0];
  press_at(right->x, right->y);
  EXPECT_EQ(right->image_index, 1) << "a press on the chest does not wait for the lock";
  EXPECT_EQ(hero()->alarm[0], 10);
  h.step(3);
  // A press on an opened chest does nothing and renews no lock.
  const int lock = hero()->alarm[0];
  // press_at contains one step, so an untouched lock reads one less than before, while a renewed
  // one would be back at 10.
  press_at(left->x, left->y);
  EXPECT_EQ(hero()->alarm[0], lock - 1);
  EXPECT_LT(lock_left, 10);
  EXPECT_EQ(pickups().size(), 2u);
}

// The chest is next to the hero and armed, so without the box it would open in the first of these
// steps. The box delays it and leaves it armed; the press on OK is what disarms it, so nothing
// opens once the box has gone.
TEST_F(Features, ADimmerHoldsAnArmedFeatureAndThePressThatClosesItDisarms) {
  auto* chest = make<obj_sunduk>(3, 2);
  auto* box = plat::instance_create<ui::obj_message>(0, 0);
  box->make_ok();
  chest->activ = 1;
  h.step(5);
  EXPECT_EQ(chest->image_index, 0) << "held while the box is open";
  EXPECT_EQ(chest->activ, 1);
  press_at(box->x + 200, box->y + 180);  // OK
  EXPECT_EQ(chest->activ, 0);
  h.step(10);
  EXPECT_EQ(chest->image_index, 0);
}

// The ingredient is a matter of chance, so the barrel is broken 60 times and the total may lie
// from 20 to 40 around the expected 30. The other checks hold for each barrel, which means every
// round has to clear away what it left behind.
TEST_F(Features, BarrelBreaksIntoShardsParticlesAndByChanceAnIngredient) {
  int ingredients = 0;
  const int barrels = 60;
  for (int n = 0; n < barrels; ++n) {
    auto* barrel = make<obj_bochka>(3, 2);
    const plat::InstanceId id = barrel->id;
    press_at(barrel->x, barrel->y);  // the press's step has begun the breaking
    EXPECT_NEAR(barrel->image_alpha, 0.81, 1e-9);
    const double lock = hero()->alarm[0];
    h.step();
    press_at(barrel->x, barrel->y);  // breaking: nothing, no new lock
    // Two steps have passed since the lock was read, the plain one and the one inside press_at. A
    // new lock would have put the alarm back to 10.
    EXPECT_EQ(hero()->alarm[0], lock - 2);
    plat::particle_log_clear();
    // The 2 added are those same two steps, taken after the use but before this count begins.
    const int steps = until([&] { return gone(id); }) + 2;
    EXPECT_NEAR(steps, 10, 1) << "gone about 10 steps after the use";
    EXPECT_EQ(h.count<obj_bochka_oskolki>(), 6);
    int burst = 0;
    // The counts are summed over the bursts at this centre, so it does not matter whether the 20
    // particles come in one burst or several.
    for (const plat::ParticleBurst& b : plat::particle_log())
      if (b.x == tile_cx(3) && b.y == tile_cy(2)) burst += b.count;
    EXPECT_EQ(burst, 20) << "grey shard particles at its centre";
    EXPECT_EQ(dmap_get(4, 4), 2);
    EXPECT_FALSE(grid.blocked(3, 3));
    for (plat::Instance* p : h.all(obj_craft_find::kind_id())) {
      ++ingredients;
      EXPECT_EQ(p->ystart, tile_cy(2) - 10);
      // Removed by hand, or the next round would count the same ingredient again.
      plat::instance_destroy(p);
    }
    // The shards must be gone before the next barrel, whose check expects exactly 6.
    h.step(60);  // the shards fly off and fade
    EXPECT_EQ(h.count<obj_bochka_oskolki>(), 0);
    hero()->press = 0;
  }
  EXPECT_NEAR(ingredients, barrels / 2, 10) << "1 in 2";
}

// The directions are random, so 40 shards are made to see both sides. The left range is the right
// one mirrored: 180 - 30 = 150 and 180 - 60 = 120.
TEST_F(Features, ShardsFlyUpAndOutMirroredToTheLeft) {
  for (int n = 0; n < 40; ++n) {
    auto* s = plat::instance_create<obj_bochka_oskolki>(400, 400);
    const bool right = s->direction >= 30 && s->direction <= 60;
    const bool left = s->direction >= 120 && s->direction <= 150;
    EXPECT_TRUE(right || left) << s->direction;
    EXPECT_EQ(s->image_xscale, left ? -1 : 1);
    EXPECT_GE(s->speed, 2);
    EXPECT_LE(s->speed, 4);
    EXPECT_EQ(s->gravity, 0.2);
    EXPECT_EQ(s->depth, -400 - 5);
    h.step();
    // The turn is read after a step. For a piece flying right the check asks for an angle that is
    // not positive, so zero passes as well.
    EXPECT_EQ(s->image_angle > 0, left) << "mirrored pieces turn the other way";
    plat::instance_destroy(s);
  }
}

// A press on a neighbouring chest does two things: it uses the chest at once and also arms it,
// which uses it again a step later. With no key both attempts show, so the count of CLOSE goes
// from 1 for the armed try to 2 and then 3.
TEST_F(Features, LockedChestNeedsAKey) {
  auto* chest = make<obj_sunduk2>(3, 2);
  rec()->key = 0;
  chest->activ = 1;
  h.step();
  EXPECT_EQ(chest->image_index, 0);
  EXPECT_EQ(texts("CLOSE"), 1);
  EXPECT_EQ(chest->activ, 0) << "disarmed all the same";
  press_at(chest->x, chest->y);
  EXPECT_EQ(texts("CLOSE"), 2) << "it can be tried again";
  h.step();
  EXPECT_EQ(texts("CLOSE"), 3) << "the same press armed it: a second CLOSE";
  EXPECT_EQ(hero()->press, 0) << "no tap lock without opening";
  // Two keys, so that spending one can be told from losing them all.
  rec()->key = 2;
  press_at(chest->x, chest->y);
  EXPECT_EQ(chest->image_index, 1);
  EXPECT_EQ(rec()->key, 1) << "one key used, one left";
  EXPECT_EQ(hero()->press, 1);
  const auto found = pickups();
  ASSERT_EQ(found.size(), 1u);
  // The order of this table is what is being tested: 0 must give obj_ring_find and 5
  // obj_armor_find. The two range checks below are ASSERTs, so that a bad value ends the test
  // before it indexes past the six entries.
  const plat::KindId by_roll[] = {
      plat::kind_find("obj_ring_find"),    plat::kind_find("obj_weapon_find"),
      plat::kind_find("obj_perchat_find"), plat::kind_find("obj_ojerel_find"),
      plat::kind_find("obj_shlem_find"),   plat::kind_find("obj_armor_find")};
  ASSERT_GE(chest->i, 0);
  ASSERT_LE(chest->i, 5);
  EXPECT_EQ(found[0]->kind, by_roll[static_cast<int>(chest->i)]);
}

TEST_F(Features, ChaliceRefillsOnceThenDrains) {
  auto* cup = make<obj_chasha>(3, 2);
  cup->image_index = 0;  // health
  rec()->maxhp = 60;
  rec()->hp = 10;
  rec()->maxmana = 50;
  rec()->mana = 7;
  press_at(cup->x, cup->y);
  EXPECT_EQ(rec()->hp, 60);
  EXPECT_EQ(rec()->mana, 7) << "the other value is not touched";
  EXPECT_EQ(cup->image_index, 0) << "drained from the next step";
  std::vector<double> pusto;
  // The level reads 12 after the first step and 14 after the third, so it reaches 36 after step
  // 25, as 12 + 2 * 12 = 36. Thirty steps therefore also show that it stays there.
  for (int n = 0; n < 30; ++n) {
    h.step();
    pusto.push_back(cup->pusto);
    if (n == 0) {
      EXPECT_EQ(cup->image_index, 2);
      EXPECT_EQ(dmap_get(4, 4), 0) << "its mark is gone";
    }
  }
  EXPECT_EQ(pusto[0], 12);
  EXPECT_EQ(pusto[2], 14) << "2 more every 2 steps";
  EXPECT_EQ(pusto.back(), 36) << "and it stops at 36";
  // Health is lowered again because a second refill of a full hero would leave no trace.
  rec()->hp = 10;
  h.step();  // the press's own arming has long run out
  press_at(cup->x, cup->y);
  h.step(3);
  EXPECT_EQ(rec()->hp, 10) << "a drained chalice does nothing";
}

TEST_F(Features, ChalicePressAndItsOwnArmingRefillOnce) {
  auto* cup = make<obj_chasha>(3, 2);
  cup->image_index = 1;  // mana
  rec()->maxmana = 50;
  rec()->mana = 5;
  press_at(cup->x, cup->y);
  EXPECT_EQ(rec()->mana, 50);
  // Mana is emptied between the press and the step in which its arming takes effect, so a second
  // refill would show as 50.
  rec()->mana = 5;
  h.step(4);
  EXPECT_EQ(rec()->mana, 5) << "the same press's arming a step later refills nothing";
}

TEST_F(Features, EachChaliceShowsItsOwnColourOfLines) {
  // A health chalice, then a mana chalice: the shared lines take each one's
  // colours at its use.
  struct Case {
    int frame, c;
    bool health;
  };
  for (const Case& c : {Case{0, 1, true}, Case{1, 3, false}}) {
    SCOPED_TRACE(c.frame);
    auto* cup = make<obj_chasha>(c.c, 1);
    cup->image_index = c.frame;
    // Each chalice stands in row 1 of its own column, and the hero is put right below it so that
    // the press is a use from next to it.
    move_hero(c.c, 2);
    press_at(cup->x, cup->y);
    h.step();
    // Both cases read the same particle system from the record, so lines of the first chalice may
    // still be in it during the second. That is why the newest line is the one examined.
    auto lines = plat::part_particles(static_cast<int>(rec()->cubokhpmain));
    ASSERT_FALSE(lines.empty());
    // Just born, still near the ramp's start: dark red, or navy.
    const int colour = lines.back().colour;
    if (c.health) {
      EXPECT_EQ(plat::colour_red(colour), 128);
      EXPECT_LT(plat::colour_blue(colour), 32);
    } else {
      EXPECT_EQ(plat::colour_red(colour), 0);
      EXPECT_GE(plat::colour_blue(colour), 128);
    }
  }
}

TEST_F(Features, ObeliskRaisesTheStatOfItsFrameOnce) {
  struct Case {
    int frame;
    double state::obj_global_controll::*stat;
    const char* text;
  };
  using G = state::obj_global_controll;
  // Frames 2 and 3 have a second effect, checked further down: frame 2 lifts maxhp from 60 to 70
  // and frame 3 lifts maxmana from 50 to 60.
  const Case cases[] = {{0, &G::at, "ST +1"}, {1, &G::df, "DR +1"}, {2, &G::en, "EN +1"},
                        {3, &G::in, "IN +1"}, {4, &G::ag, "AG +1"}, {5, &G::re, "RS +1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    // Reset for every case, since the one before has raised a stat and perhaps a maximum. The
    // numbers keep ten to one, 6 with 60 and 5 with 50, so one more point means a maximum ten
    // higher.
    rec()->en = 6;
    rec()->in = 5;
    rec()->maxhp = rec()->hp = 60;
    rec()->maxmana = rec()->mana = 50;
    const double before = rec()->*c.stat;
    auto* ob = make<obj_obelisk>(3, 2);
    ob->image_index = c.frame;
    const plat::InstanceId id = ob->id;
    press_at(ob->x, ob->y);
    EXPECT_EQ(rec()->*c.stat, before + 1);
    EXPECT_EQ(texts(c.text), 1);
    EXPECT_EQ(rec()->maxhp, c.frame == 2 ? 70 : 60);
    EXPECT_EQ(rec()->maxmana, c.frame == 3 ? 60 : 50);
    EXPECT_EQ(rec()->hp, 60) << "health itself does not change";
    EXPECT_EQ(rec()->mana, 50);
    EXPECT_EQ(hero()->press, 0) << "no tap lock";
    press_at(ob->x, ob->y);
    EXPECT_EQ(rec()->*c.stat, before + 1) << "once";
    const int steps = until([&] { return gone(id); }) + 2;  // and the two presses' steps
    EXPECT_NEAR(steps, 20, 1) << "it fades out about 20 steps after its use";
    EXPECT_FALSE(grid.blocked(3, 3));
    h.step(60);  // the texts go
  }
}

TEST_F(Features, ObeliskWaitsWhileTheHeroWalks) {
  auto* ob = make<obj_obelisk>(3, 2);
  ob->image_index = 0;
  const double at = rec()->at;
  ob->activ = 1;
  ctrl()->pth = 1;
  h.step(2);
  EXPECT_EQ(rec()->at, at) << "not while the walking flag is up";
  // The obelisk was held back but not disarmed, so it acts in the first step after the flag drops,
  // with no new press.
  ctrl()->pth = 0;
  h.step();
  EXPECT_EQ(rec()->at, at + 1);
}

// Needs no dungeon, because trap_damage takes its dice as a function. The test scripts the answers
// and records the bounds asked for.
TEST(TrapRoll, BoundsAreOrderedAndKeptWhole) {
  struct Case {
    double agility;
    long long lo, hi;
  };
  // The bounds run between 0 and the agility, whichever is lower first: -3 gives -3 to 0.
  // Fractions are cut, so 2.9 gives 2, huge values are held to a thousand million either way, and
  // a NaN counts as 0.
  const Case cases[] = {{7, 0, 7},
                        {0, 0, 0},
                        {-3, -3, 0},
                        {2.9, 0, 2},
                        {1e308, 0, 1000000000},
                        {-1e308, -1000000000, 0},
                        {std::nan(""), 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.agility);
    std::vector<std::pair<long long, long long>> asked;
    // The answers come back in order whatever the bounds, so -1 is given even where the range is 0
    // to 7. A fourth roll would make at() throw.
    std::vector<long long> answers = {-1, 5, 4};  // hero lower: hurt, 4
    Roll roll = [&](long long a, long long b) {
      asked.push_back({a, b});
      return answers.at(asked.size() - 1);
    };
    EXPECT_EQ(trap_damage(c.agility, roll), 4);
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0], std::make_pair(c.lo, c.hi)) << "the hero's roll";
    EXPECT_EQ(asked[1], std::make_pair(0LL, 20LL)) << "the trap's roll";
    EXPECT_EQ(asked[2], std::make_pair(3LL, 6LL)) << "the damage";
  }
  // Not strictly lower: no damage and no damage roll.
  int calls = 0;
  // Both sides roll 9. The comma counts the call and then yields the 9, and a total of two calls
  // shows that the damage was not rolled.
  Roll tie = [&](long long, long long) { return ++calls, 9LL; };
  EXPECT_EQ(trap_damage(20, tie), 0);
  EXPECT_EQ(calls, 2);
}

TEST_F(Features, TrapStrikesOncePerVisit) {
  make<obj_lovushka>(3, 2);
  // At -100 he rolls from -100 to 0 against the trap's 0 to 20, so he escapes only when both come
  // out 0.
  rec()->ag = -100;  // a curse or bad gloves: he is nearly always hurt
  rec()->agp = 0;
  rec()->maxhp = rec()->hp = 200;
  h.step();
  EXPECT_EQ(rec()->hp, 200);
  move_hero(3, 2);
  h.step();
  const double after_one = rec()->hp;
  EXPECT_GE(200 - after_one, 3);
  EXPECT_LE(200 - after_one, 6);
  EXPECT_EQ(texts("-" + std::to_string(static_cast<int>(200 - after_one))), 1);
  h.step(30);
  EXPECT_EQ(rec()->hp, after_one) << "standing on it hurts once";
  move_hero(2, 2);
  // This step lets the trap see him gone. Without it the two moves would be one unbroken visit and
  // hurt him no further.
  h.step();
  move_hero(3, 2);
  h.step();
  EXPECT_LT(rec()->hp, after_one) << "a later visit again";
}

// The low agility would make harm almost certain on each visit, so ten visits without loss must
// come from the spell. Each visit has a step on the trap and one off it, and the ten texts are
// counted together while all are still alive.
TEST_F(Features, TrapsDetectionAlwaysSaves) {
  make<obj_lovushka>(3, 2);
  rec()->char_ = 1;
  rec()->spell[2] = 7;
  rec()->ag = -100;
  rec()->hp = 50;
  for (int n = 0; n < 10; ++n) {
    move_hero(3, 2);
    h.step();
    move_hero(2, 2);
    h.step();
  }
  EXPECT_EQ(rec()->hp, 50);
  EXPECT_EQ(texts("SAVE"), 10);
}

TEST_F(Features, HarmFromTheLevelMayTakeHealthBelowZeroAndTheHeroDies) {
  rec()->hp = 4;
  // Called between steps, so the health can be read at 4 - 6 = -2, not cut off at 0, before the
  // hero's own step reacts to it.
  hero_hurt(6);
  EXPECT_EQ(rec()->hp, -2) << "his own step handles the death";
  h.step();
  EXPECT_EQ(h.count<ui::obj_black>(), 1) << "the Game Over veil";
}

TEST_F(Features, TotemBuffsEnemiesNearItOnceAndTheyUndoItWhenItGoes) {
  auto* totem = make<obj_totem>(3, 4);
  totem->image_index = 1;  // attack
  // Sets the attack to a known value and clears the four slots and three totem marks, so that what
  // is found in them later came from this totem.
  auto enemy = [&](int c, int r, double at) {
    auto* e = make<obj_enemy1>(c, r);
    e->at = at;
    e->e1 = e->e2 = e->e3 = e->e4 = 0;
    e->totem1 = e->totem2 = e->totem3 = 0;
    return e;
  };
  auto* near1 = enemy(1, 1, 5);
  auto* near2 = enemy(6, 4, 7);
  auto* far = enemy(9, 4, 5);  // 504 px: a gap of 420
  auto* crowded = enemy(4, 1, 3);
  // All four slots are taken, so this enemy has nowhere to keep the totem's code.
  crowded->e1 = 1, crowded->e2 = 2, crowded->e3 = 3, crowded->e4 = 4;
  // Three steps rather than one: a buff repeated each step would take 5 to 40 instead of 10.
  h.step(3);
  EXPECT_EQ(near1->at, 10);
  EXPECT_EQ(near2->at, 14) << "doubled once, not every step";
  EXPECT_EQ(far->at, 5);
  EXPECT_EQ(near1->totem2, static_cast<double>(totem->id));
  EXPECT_EQ(near1->e1, 22);
  EXPECT_EQ(crowded->at, 6) << "no free slot: the buff still comes";
  EXPECT_EQ(crowded->e4, 4);
  // Smashed: it fades about 16 steps and goes; each enemy undoes its buff.
  move_hero(3, 3);
  const plat::InstanceId id = totem->id;
  press_at(totem->x, totem->y);
  EXPECT_NEAR(totem->image_alpha, 0.85, 1e-9) << "0.9, and the press's own step";
  // The same press armed it too: used again a step later, its fade starts
  // over from 0.9, and it goes 16 steps after that.
  const int steps = until([&] { return gone(id); }) + 1;
  EXPECT_EQ(steps, 1 + 1 + 16);
  EXPECT_FALSE(grid.blocked(3, 5));
  // The enemies undo the buff in a step after the totem has gone, so its disappearance alone is
  // not enough.
  h.step();
  EXPECT_EQ(near1->at, 5);
  EXPECT_EQ(near2->at, 7);
  // This enemy had no slot for the code and is still restored, so the undoing does not depend on
  // the slots.
  EXPECT_EQ(crowded->at, 3);
  EXPECT_EQ(near1->totem2, 0);
  EXPECT_EQ(near1->e1, 22) << "the code stays in its slot";
}

TEST_F(Features, HealthAndDefenceTotemsRoundTheirBuffs) {
  struct Case {
    int frame;
    double obj_enemy::*stat;
    double obj_enemy::*mark;
    double before, buffed, after;
    int code;
  };
  // The figures fit a factor of 1.5 with halves rounded up: 15 gives 22.5 and so 23, and 5 gives
  // 7.5 and so 8. On the way back 23 / 1.5 is about 15.3 and 8 / 1.5 about 5.3, which round to the
  // 15 and 5 they began with.
  const Case cases[] = {{0, &obj_enemy::hp, &obj_enemy::totem1, 15, 23, 15, 21},
                        {2, &obj_enemy::df, &obj_enemy::totem3, 5, 8, 5, 23}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    auto* totem = make<obj_totem>(3, 4);
    totem->image_index = c.frame;
    auto* e = make<obj_enemy1>(1, 1);
    e->*c.stat = c.before;
    e->e1 = e->totem1 = e->totem2 = e->totem3 = 0;
    h.step();
    EXPECT_EQ(e->*c.stat, c.buffed);
    EXPECT_EQ(e->*c.mark, static_cast<double>(totem->id));
    EXPECT_EQ(e->e1, c.code);
    // Destroyed outright instead of smashed: the enemy undoes the buff however the totem goes.
    plat::instance_destroy(totem);
    h.step();
    EXPECT_EQ(e->*c.stat, c.after);
    plat::instance_destroy(e);
  }
}

namespace {

// Stands apart from Features because its test needs a map of its own. No map is built in the
// set-up, so the test has to call build_fixture itself.
class ChaliceWalls : public DungeonTest {
 protected:
  // Gives null where no wall stands, which is how the test recognises an opened tile.
  wall* wall_at(int c, int r) {
    return static_cast<wall*>(plat::instance_position(tile_cx(c), tile_cy(r), wall::kind_id()));
  }
};

}  // namespace

TEST_F(ChaliceWalls, OpensTheInnerWallsAroundItAndKeepsTheBorder) {
  build_fixture({
      "#######",
      "#.#...#",
      "###...#",
      "#.....#",
      "#H....#",
      "#######",
  });
  const int floors = h.count(plat::kind_find("path"));
  // The chalice has no letter in the fixture, so it is added afterwards, in a corner pocket closed
  // by three inner walls. No step follows: the walls must open as it is created. Its eight
  // neighbours are those three and the five border walls checked next.
  plat::instance_create<obj_chasha>(tile_cx(1), tile_cy(1));
  for (auto [c, r] : {std::pair{2, 1}, {1, 2}, {2, 2}}) {
    EXPECT_EQ(wall_at(c, r), nullptr) << c << "," << r;
    EXPECT_FALSE(grid.blocked(c, r + 1));
  }
  for (auto [c, r] : {std::pair{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}})
    EXPECT_NE(wall_at(c, r), nullptr) << "border wall " << c << "," << r;
  EXPECT_EQ(h.count(plat::kind_find("path")), floors + 3) << "a floor for each opened wall";
  // The walls beside the opening take their frames afresh: (2, 0) has lost
  // the wall below it.
  WallSurroundings s;
  // Only the walls to the right and left, (3, 0) and (1, 0), are marked. The expected frame is
  // worked out with wall_frame itself, so the check follows its numbering.
  s.r = s.l = true;
  s.flags = border_flags(tile_cx(2), tile_cy(0), room_w, room_h);
  EXPECT_EQ(wall_at(2, 0)->image_index, wall_frame(s, 0));
}
