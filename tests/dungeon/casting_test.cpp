// The level controller's casting block on a small fixture: which press
// casts, cancels or is ignored for each target rule, the web that suspends
// it, the bottom panel that never takes a press, an armed press on an
// adjacent enemy that never strikes, and the lit target tiles.
#include <gtest/gtest.h>

#include "combat/obj_effect_nemota_hero.hpp"
#include "combat/obj_effect_web.hpp"
#include "combat/skill_fixture.hpp"
#include "combat/skills/obj_effect_fireball.hpp"
#include "combat/skills/obj_effect_port.hpp"
#include "dungeon/obj_GUI.hpp"
#include "dungeon/obj_sunduk.hpp"
#include "dungeon/path.hpp"
#include "dungeon/wall.hpp"
#include "state/code_tables.hpp"
#include "ui/modal.hpp"
#include "ui/obj_text_up.hpp"

using namespace combat;

// Arms a skill, presses a point in the room and tells three outcomes apart. A cast makes its
// effect and takes the cost, a cancel disarms without a charge, and an ignored press leaves the
// skill armed. The evidence is the hero's spell field, the mana, the effect objects and, for the
// guide lights, the d of the floor tiles. Tests that need a fight first force the enemy's opening
// strike and wait for the hero's turn.
class Casting : public combat_test::SkillTest {
 protected:
  // Learns at level 1 for 10 mana. Learning does not refill the mana, so after one cast a second
  // call still finds 90.
  void armed(int hero_class, int code) {
    learn(hero_class, code);
    arm();
  }
  bool still_armed() const { return hero()->spell != 0; }
  double tile_lit(int c, int r) const {
    // A floor tile's position is its top left corner, so it is matched against 84 * c and not
    // against cx. A tile with no floor gives -1, which cannot be mistaken for an unlit 0.
    for (plat::Instance* i : h.all(dungeon::path::kind_id()))
      if (i->x == 84 * c && i->y == 84 + 84 * r) return static_cast<dungeon::path*>(i)->d;
    return -1;
  }
};

TEST_F(Casting, AFireballFliesDownAnOpenColumnAndAWallBetweenCancelsIt) {
  obj_enemy1* e = foe(2, 4);
  armed(state::class_mage, 1);
  press_on(*e);
  EXPECT_EQ(h.count<obj_effect_fireball>(), 1);
  EXPECT_EQ(rec()->mana, mana_start - 10);
  // Removes the first fireball so that the count after the second press can come only from that
  // press.
  plat::instance_destroy_all<obj_effect_fireball>();
  // The wall stands on the one tile between the hero at (2, 2) and the enemy at (2, 4).
  plat::instance_create<dungeon::wall>(cx(2), cy(3));
  armed(state::class_mage, 1);
  press_on(*e);
  EXPECT_EQ(h.count<obj_effect_fireball>(), 0);
  EXPECT_FALSE(still_armed()) << "cancelled";
  EXPECT_EQ(rec()->mana, mana_start - 10) << "nothing more charged";
}

TEST_F(Casting, TeleportationIgnoresPressesItCannotLandOnAndCancelsOnTheHero) {
  obj_enemy1* e = foe(4, 3);
  plat::instance_create<dungeon::obj_GUI>(0, 0);
  h.step();
  armed(state::class_mage, 2);
  struct Ignored {
    const char* name;
    double x, y;
  };
  // The last point is 38 px off the enemy's centre, inside the 42 px half-width of its tile, so
  // the whole tile is closed to a landing and not just the enemy's picture. The band at y 40 lies
  // above the maze, whose first row starts at y 84.
  const Ignored ignored[] = {{"an enemy", e->x, e->y},
                             {"a wall", cx(0), cy(2)},
                             {"the bottom panel, below its buttons", 240, 790},
                             {"the band above the maze, no floor under it", cx(2), 40},
                             {"beside an enemy, on its tile", e->x - 38, e->y + 38}};
  // The skill is armed once for all the points. Each press must leave it armed, or the next one
  // would test nothing.
  for (const Ignored& p : ignored) {
    SCOPED_TRACE(p.name);
    press_room(p.x, p.y);
    EXPECT_TRUE(still_armed());
    EXPECT_EQ(h.count<obj_effect_port>(), 0);
  }
  press_hero();
  EXPECT_FALSE(still_armed());
  EXPECT_EQ(rec()->mana, mana_start) << "a cancel charges nothing";
}

TEST_F(Casting, MeditationCancelsOnAFeatureAndIgnoresAnEnemy) {
  obj_enemy1* e = foe(4, 3);
  auto* chest = plat::instance_create<dungeon::obj_sunduk>(cx(4), cy(1));
  h.step();
  armed(state::class_mage, 3);
  press_on(*e);
  EXPECT_TRUE(still_armed());
  press_on(*chest);
  EXPECT_FALSE(still_armed());
  EXPECT_EQ(rec()->hp, 100) << "no meditation";
  // Armed again because the chest cancelled the skill. This time the press casts, and the cost in
  // health shows it: 100 falls to 95.
  armed(state::class_mage, 3);
  press_room(cx(3), cy(3));  // the floor counts
  EXPECT_FALSE(still_armed());
  EXPECT_EQ(rec()->hp, 95);
}

TEST_F(Casting, APressMissingTheRuleCancelsWithoutCharge) {
  foe(4, 3);
  armed(state::class_mage, 1);
  // The tile is free to walk on, so the press could also have been taken as a walk order; the
  // hero's place is checked for that.
  press_room(cx(3), cy(1));  // floor, where a fireball wants an enemy
  EXPECT_FALSE(still_armed());
  EXPECT_EQ(rec()->mana, mana_start);
  EXPECT_TRUE(hero_on(2, 2)) << "nor does the press walk him";
}

TEST_F(Casting, AWebSuspendsCastingAndTheSkillStaysArmed) {
  armed(state::class_mage, 7);
  obj_effect_web::start(*hero(), true);
  // Without the web this press would cast and the next one, on the floor, would cancel. Both must
  // do nothing.
  press_hero();
  press_room(cx(4), cy(3));
  EXPECT_TRUE(still_armed());
  EXPECT_EQ(hero()->effect, effect_none);
  obj_effect_web::end_all();
  // Ended webs take some steps to disappear, and casting is tried again only when none is left.
  h.step(12);
  ASSERT_EQ(h.count<obj_effect_web>(), 0);
  EXPECT_TRUE(still_armed());
  press_hero();
  EXPECT_EQ(hero()->effect, effect_fiery_explosion);
}

TEST_F(Casting, TheBottomPanelNeitherCastsNorCancels) {
  plat::instance_create<dungeon::obj_GUI>(0, 0);
  h.step();
  armed(state::class_mage, 7);
  // This skill wants the hero, so a press that reached the room would cancel it.
  press_room(240, 760);
  EXPECT_TRUE(still_armed());
  EXPECT_EQ(rec()->mana, mana_start);
}

TEST_F(Casting, AnArmedPressOnTheAdjacentEnemyInTheHerosTurnNeverStrikes) {
  obj_enemy1* e = foe(2, 3);
  force({0, 0, 0});  // its opening strike
  ASSERT_GT(until_hero_turn(), 0);
  // Texts from the opening strike may already hold a MISS, so only those added later are searched.
  const size_t texts_before = texts().size();
  // A cast: Silence lands, no blow with it.
  armed(state::class_mage, 6);
  press_on(*e);
  EXPECT_EQ(e->e1, status_silenced);
  EXPECT_EQ(e->hp, 50);
  // A cancel: Fiery explosion wants the hero; the press on the enemy only clears it.
  ASSERT_GT(until_hero_turn(), 0);
  armed(state::class_mage, 7);
  press_on(*e);
  EXPECT_FALSE(still_armed());
  EXPECT_EQ(e->hp, 50);
  EXPECT_EQ(hero()->hod, 1) << "still his turn: no strike handed it off";
  // A blow that missed would leave the hp at 50, so its text is looked for as well.
  for (size_t i = texts_before; i < texts().size(); ++i) EXPECT_NE(texts()[i], "MISS");
}

TEST_F(Casting, ADimmerOfNoWindowDoesNotStopACastAtTheHero) {
  // The dimmer is created with no window over it, and by itself it must not count as an open one
  // that swallows the press.
  ui::dimmer_create();
  armed(state::class_mage, 7);
  press_hero();
  EXPECT_EQ(hero()->effect, effect_fiery_explosion);
  EXPECT_EQ(rec()->mana, mana_start - 10);
}

TEST_F(Casting, TheArmedCodesWithoutACastClearOnAnyPressOutsideThePanel) {
  for (int hero_class : {state::class_warrior, state::class_paladin}) {
    SCOPED_TRACE(hero_class);
    // Neither press may cost mana, nor may it send the hero walking to the pressed tile.
    const int code = hero_class == state::class_warrior ? 9 : 10;
    armed(hero_class, code);
    press_room(cx(4), cy(3));
    EXPECT_FALSE(still_armed());
    EXPECT_EQ(rec()->mana, mana_start);
    EXPECT_TRUE(hero_on(2, 2));
  }
}

TEST_F(Casting, TargetTilesLightWhileArmedAndStayLitUntilTheCastOrCancel) {
  foe(2, 4);  // in line below the hero
  foe(4, 4);  // out of line
  // Stands between the hero and the enemy at (5, 2), which is in his row but out of a fireball's
  // reach.
  plat::instance_create<dungeon::wall>(cx(4), cy(2));
  foe(5, 2);  // behind a wall
  h.step();
  armed(state::class_mage, 1);
  h.step();
  EXPECT_EQ(tile_lit(2, 4), 1);
  EXPECT_EQ(tile_lit(4, 4), 0);
  EXPECT_EQ(tile_lit(5, 2), 0);
  EXPECT_EQ(tile_lit(3, 3), 0) << "floor without an enemy";
  // Lightning's button: every enemy tile lights, the earlier ones stay lit.
  learn(state::class_mage, 8);
  arm();
  h.step();
  EXPECT_EQ(tile_lit(2, 4), 1);
  EXPECT_EQ(tile_lit(4, 4), 1);
  EXPECT_EQ(tile_lit(5, 2), 1);
  press_room(cx(1), cy(1));  // a cancel
  h.step();
  // Picks the row that belongs to each column: (2, 4), (4, 4) and (5, 2).
  for (int c : {2, 4, 5}) EXPECT_EQ(tile_lit(c, c == 5 ? 2 : 4), 0);
}

TEST_F(Casting, TheHeroesOwnTileLightsForASkillOnHimAndTheFloorForTeleportation) {
  foe(4, 3);
  armed(state::class_mage, 7);
  h.step();
  EXPECT_EQ(tile_lit(2, 2), 1);
  EXPECT_EQ(tile_lit(3, 2), 0);
  // Disarming directly, without a press, also puts the lights out at the next step, so the
  // teleport starts from dark tiles.
  hero()->spell = 0;
  h.step();
  armed(state::class_mage, 2);
  h.step();
  EXPECT_EQ(tile_lit(2, 2), 0) << "not his own";
  EXPECT_EQ(tile_lit(3, 2), 1);
  EXPECT_EQ(tile_lit(4, 3), 1) << "a guide only: the enemy's tile lights too";
}

TEST_F(Casting, ExileLightsOnlyAnUndeadInReachAndPutsOutALivingOne) {
  obj_enemy1* undead = foe(2, 3);
  // The type is what separates the two: both enemies stand next to the hero, so reach cannot
  // explain the difference.
  undead->type = 1;
  obj_enemy1* living = foe(3, 2);
  armed(state::class_mage, 8);  // lights every enemy tile first
  h.step();
  ASSERT_EQ(tile_lit(3, 2), 1);
  // Exile replaces lightning while the lights are on. Unlike the fireball and lightning pair
  // above, it also clears a tile that does not suit it.
  learn(state::class_paladin, 4);
  arm();
  h.step();
  EXPECT_EQ(tile_lit(2, 3), 1);
  EXPECT_EQ(tile_lit(3, 2), 0) << "the living neighbour is put out";
  (void)living;
}

TEST_F(Casting, APressOnTwoEnemiesInOneSpotMeansTheLivingOne) {
  obj_enemy1* fading = foe(4, 3);
  // Zero hp turns into dead = 1 in the next step, but the enemy remains while it fades. The second
  // one can therefore be put on the same tile.
  fading->hp = 0;
  h.step();  // it dies and starts to fade
  ASSERT_EQ(fading->dead, 1);
  obj_enemy1* living = foe(4, 3);
  h.step();
  armed(state::class_mage, 6);
  press_on(*living);
  EXPECT_EQ(living->e1, status_silenced);
  // The fading enemy was created first and lies under the same point, so a choice by position
  // alone could have silenced it instead.
  EXPECT_EQ(fading->e1, 0);
}
