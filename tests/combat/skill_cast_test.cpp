// The casts of the four classes, one row a skill: the press that meets its
// target rule, the mana before and after (a cost of 10 from 100), and what
// it does to the hero, the record and the enemies. Then the casts' own edge
// cases.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "combat/obj_boss.hpp"
#include "combat/obj_effect_dfdown_hero.hpp"
#include "combat/obj_effect_nemota_hero.hpp"
#include "combat/obj_effect_proklyat.hpp"
#include "combat/obj_effect_strah_hero.hpp"
#include "combat/skills/obj_effect_fireball.hpp"
#include "combat/skills/obj_effect_luch.hpp"
#include "combat/skills/obj_effect_molniya.hpp"
#include "combat/skills/obj_effect_noji.hpp"
#include "combat/skills/obj_effect_port.hpp"
#include "combat/skills/obj_effect_vihr.hpp"
#include "combat/skills/obj_effect_zamoroz.hpp"
#include "dungeon/obj_find.hpp"
#include "dungeon/obj_key_find.hpp"
#include "platform/assets.hpp"
#include "platform/particles.hpp"
#include "platform/sound.hpp"
#include "skill_fixture.hpp"
#include "state/code_tables.hpp"
#include "ui/obj_black.hpp"

using namespace combat;
using combat_test::SkillTest;

namespace {

constexpr int thief = state::class_thief, mage = state::class_mage, warrior = state::class_warrior,
              paladin = state::class_paladin;

// Where the casting press lands.
enum class At { hero, target, point };

// One row of a cast table. scene builds the situation before the skill is armed, and check judges
// it afterwards. The pointer given to check is looked up again by id, so it is null when the case
// has no target or the cast destroyed it. steps, px and py come last because their defaults let
// most rows leave them out.
struct CastCase {
  const char* name;
  int hero_class, code;
  double level;
  // Puts the enemies a case needs; returns the one pressed (At::target).
  std::function<obj_enemy*(SkillTest&)> scene;
  At at;
  double mana_after;
  std::function<void(SkillTest&, obj_enemy*)> check;
  int steps = 1;          // after the press's own step
  double px = 0, py = 0;  // At::point
};

// The scene for casts that need no enemy; such a row must not use At::target, since run()
// dereferences the target there.
obj_enemy* none(SkillTest&) { return nullptr; }

}  // namespace

class SkillCast : public SkillTest {
 protected:
  // Plays one row in a world of its own: reset, learn, scene, one step, arm, press, then the row's
  // further steps. The mana and the cleared skill are checked here for every row, and the row's
  // own check comes last.
  void run(const CastCase& c) {
    SCOPED_TRACE(c.name);
    plat::runtime_reset();
    SetUp();
    learn(c.hero_class, c.code, c.level);
    obj_enemy* target = c.scene(*this);
    // The cast may destroy its target, as Exile undead does, so the id is kept and the pointer is
    // not used after the press.
    const plat::InstanceId id = target ? target->id : plat::noone;
    h.step();
    arm();
    switch (c.at) {
      case At::hero:
        press_hero();
        break;
      case At::target:
        press_on(*target);
        break;
      case At::point:
        press_room(c.px, c.py);
        break;
    }
    h.step(c.steps);
    EXPECT_EQ(rec()->mana, c.mana_after);
    EXPECT_EQ(hero()->spell, 0) << "every cast clears the armed skill";
    c.check(*this, plat::find<obj_enemy>(id));
  }
};

// The class and code pick the skill, and the same code means different skills in different
// classes. With a cost of 10, a mana of 90 means charged once and 100 not charged; Prayer's 70 and
// Meditation's 110 are the exceptions.
TEST_F(SkillCast, EveryActiveSkillOfTheFourClasses) {
  const CastCase cases[] = {
      {"thief 1 Stealth", thief, 1, 1, none, At::hero, 90,
       [](SkillTest& t, obj_enemy*) { EXPECT_EQ(t.hero()->image_alpha, 0.5); }},
      {"thief 2 Throw a dagger", thief, 2, 1, [](SkillTest& t) { return t.foe(4, 2); }, At::target,
       90,
       [](SkillTest& t, obj_enemy*) {
         ASSERT_EQ(t.all<obj_effect_noji>().size(), 1u);
         // The dagger's direction is half a turn from its flight: the target at (4, 2) is to the
         // right of the hero at (2, 2), which Furious kick below counts as 0. The fireball follows
         // the same convention, 90 for a flight down.
         EXPECT_EQ(t.all<obj_effect_noji>()[0]->direction, 180) << "flies right";
       }},
      {"thief 4 Theft", thief, 4, 1, [](SkillTest& t) { return t.foe(3, 2); }, At::target, 90,
       [](SkillTest& t, obj_enemy* e) {
         // item 0 marks the enemy as robbed; a second theft is refused because of it, and its
         // death then leaves no loot.
         EXPECT_EQ(e->item, 0);
         EXPECT_EQ(t.h.count<dungeon::obj_find>(), 1) << "one pick-up from the chest table";
         EXPECT_EQ(e->hp, 50) << "no strike";
       }},
      {"thief 10 Blow of the shadows", thief, 10, 1, none, At::hero, 90,
       [](SkillTest& t, obj_enemy*) {
         auto* veil = t.h.first<ui::obj_black>();
         ASSERT_NE(veil, nullptr);
         EXPECT_EQ(veil->spell, 1);
         EXPECT_EQ(veil->depth, -9000);
       }},
      {"mage 1 Fireball", mage, 1, 1, [](SkillTest& t) { return t.foe(2, 4); }, At::target, 90,
       [](SkillTest& t, obj_enemy*) {
         ASSERT_EQ(t.all<obj_effect_fireball>().size(), 1u);
         EXPECT_EQ(t.all<obj_effect_fireball>()[0]->direction, 90) << "flies down";
       }},
      {"mage 2 Teleportation", mage, 2, 1, none, At::point, 90,
       [](SkillTest& t, obj_enemy*) {
         auto* port = t.h.first<obj_effect_port>();
         ASSERT_NE(port, nullptr);
         // The press lands 30 px off the centre of tile (4, 3), still inside the 84 px tile, and
         // the target becomes the tile's corner: 4 * 84 = 336 across and, as the rows start one
         // tile down, 84 + 3 * 84 = 336 down.
         EXPECT_EQ(port->xcell, 4 * 84);
         EXPECT_EQ(port->ycell, 84 + 3 * 84);
       },
       1, SkillTest::cx(4) + 30, SkillTest::cy(3) - 30},
      {"mage 3 Meditation", mage, 3, 1, none, At::hero, 110,
       [](SkillTest& t, obj_enemy*) {
         // Meditation trades 5 health for 10 mana, 100 to 95 and 100 to 110, and the skill's cost
         // does not show in the result.
         EXPECT_EQ(t.rec()->hp, 95);
         EXPECT_EQ(t.hero()->effect, effect_meditation);
       }},
      {"mage 4 Transform", mage, 4, 1,
       [](SkillTest& t) {
         // Health 30, strength 10 and durability 8, all even, so that each half is whole: 15, 5
         // and 4. The strength also has to be below the hero's intellect, or the cast is refused.
         obj_enemy* e = t.foe(4, 3, 30, 10, 8);
         e->image_index = 3;
         return e;
       },
       At::target, 90,
       [](SkillTest&, obj_enemy* e) {
         EXPECT_EQ(e->at, 5);
         EXPECT_EQ(e->df, 4);
         EXPECT_EQ(e->hp, 15);
         EXPECT_EQ(e->image_index, 0) << "the look of kind 0";
       }},
      {"mage 6 Silence", mage, 6, 1,
       [](SkillTest& t) {
         obj_enemy* e = t.foe(4, 3);
         e->special = 15;
         return e;
       },
       At::target, 90,
       [](SkillTest& t, obj_enemy* e) {
         EXPECT_EQ(e->special, 0);
         // The status goes into the first free slot of e1 to e4, which is e1 on a fresh enemy.
         EXPECT_EQ(e->e1, status_silenced);
         EXPECT_EQ(t.h.count<obj_effect_nemota_hero>(), 1);
       }},
      {"mage 7 Fiery explosion", mage, 7, 1, none, At::hero, 90,
       [](SkillTest& t, obj_enemy*) {
         EXPECT_EQ(t.hero()->effect, effect_fiery_explosion);
         EXPECT_EQ(t.h.count<obj_effect_fireball>(), 0) << "the fire falls first";
       }},
      {"mage 8 Lightning", mage, 8, 1,
       [](SkillTest& t) {
         // The second enemy is never pressed but is struck too: three bolts for each of the two
         // make six.
         t.foe(5, 4);
         return t.foe(4, 2);
       },
       At::target, 90,
       [](SkillTest& t, obj_enemy*) { EXPECT_EQ(t.all<obj_effect_molniya>().size(), 6u); }},
      {"mage 10 Frostbolt", mage, 10, 1, [](SkillTest& t) { return t.foe(5, 2); }, At::target, 90,
       [](SkillTest& t, obj_enemy*) { EXPECT_EQ(t.all<obj_effect_zamoroz>().size(), 1u); }},
      {"warrior 1 Furious kick", warrior, 1, 2, [](SkillTest& t) { return t.foe(3, 2); },
       At::target, 90,
       [](SkillTest&, obj_enemy* e) {
         EXPECT_EQ(e->eff, control_knocked_back);
         EXPECT_EQ(e->direction, 0) << "away from the hero, to the right";
         // The sum 11.25 rounds to 11, so 39 health is left.
         EXPECT_EQ(e->hp, 50 - std::round(5 + 6.25));
       }},
      {"warrior 2 Berserker", warrior, 2, 1, none, At::hero, 90,
       [](SkillTest& t, obj_enemy*) {
         EXPECT_EQ(t.rec()->at, 10);
         // ateff keeps the amount added, 5 on top of a strength of 5, so that a later kill can
         // take exactly that much off again.
         EXPECT_EQ(t.rec()->ateff, 5);
         EXPECT_EQ(t.hero()->brs, 1);
       }},
      {"warrior 3 Fear", warrior, 3, 1,
       [](SkillTest& t) {
         // Two enemies, neither pressed, since the cast is on the hero. The one returned only
         // gives the check a status to read.
         t.foe(5, 4);
         return t.foe(4, 1);
       },
       At::hero, 90,
       [](SkillTest& t, obj_enemy* e) {
         EXPECT_EQ(e->e1, status_afraid);
         EXPECT_EQ(t.h.count<obj_effect_strah_hero>(), 2) << "every enemy in play";
       }},
      {"warrior 5 Broken shield", warrior, 5, 1,
       [](SkillTest& t) { return t.foe(4, 4, 50, 4, 10); }, At::target, 90,
       [](SkillTest& t, obj_enemy* e) {
         // The skill takes 4 of the 10 durability.
         EXPECT_EQ(e->df, 6);
         EXPECT_EQ(e->e1, status_defence_broken);
         EXPECT_EQ(t.h.count<obj_effect_dfdown_hero>(), 1);
       }},
      {"warrior 9 Double damage: cleared, nothing cast", warrior, 9, 1, none, At::point, 100,
       [](SkillTest& t, obj_enemy*) { EXPECT_TRUE(t.hero_on(2, 2)) << "the press walks nobody"; },
       1, SkillTest::cx(4), SkillTest::cy(3)},
      {"warrior 10 Whirlwind", warrior, 10, 1, none, At::hero, 90,
       [](SkillTest& t, obj_enemy*) { EXPECT_EQ(t.h.count<obj_effect_vihr>(), 1); }},
      {"paladin 1 Healing", paladin, 1, 2,
       [](SkillTest& t) {
         t.rec()->hp = 10;
         return nullptr;
       },
       At::hero, 90,
       [](SkillTest& t, obj_enemy*) {
         EXPECT_EQ(t.rec()->hp, 60);
         EXPECT_EQ(t.hero()->effect, effect_heal);
       }},
      {"paladin 2 Prayer: charged once for each undead", paladin, 2, 1,
       [](SkillTest& t) {
         // type 1 makes an enemy undead. The three undead cost 10 mana each, 100 to 70, while the
         // fourth enemy stays living and has to come through unhurt.
         for (int c : {3, 4, 5}) t.foe(c, 4)->type = 1;
         return t.foe(5, 1);
       },
       At::hero, 70,
       [](SkillTest& t, obj_enemy* living) {
         EXPECT_EQ(living->hp, 50);
         int struck = 0;
         // Comparing with exactly 48 also catches a double strike: an undead hit twice would be at
         // 46 and would not be counted.
         for (obj_enemy* e : t.all<obj_enemy>()) struck += e->hp == 50 - 2;
         EXPECT_EQ(struck, 3) << "durability 2 off every undead";
       }},
      {"paladin 3 Light ray", paladin, 3, 1, [](SkillTest& t) { return t.foe(2, 4); }, At::target,
       90,
       [](SkillTest& t, obj_enemy*) {
         ASSERT_EQ(t.all<obj_effect_luch>().size(), 1u);
         // The ray's direction is that of its flight, so the same target tile that gives the
         // fireball 90 gives the ray 270.
         EXPECT_EQ(t.all<obj_effect_luch>()[0]->direction, 270) << "its own direction: down";
         EXPECT_EQ(t.hero()->effect, effect_light_ray);
       }},
      {"paladin 4 Exile undead", paladin, 4, 1,
       [](SkillTest& t) {
         // Durability 1 is below the hero's 2, which the exile requires; at 2 the cast is refused.
         // The tile is directly below the hero, within the reach of one tile.
         obj_enemy* e = t.foe(2, 3, 50, 4, 1);
         e->type = 1;
         return e;
       },
       At::target, 90,
       [](SkillTest& t, obj_enemy* e) {
         EXPECT_EQ(e, nullptr) << "gone at once";
         EXPECT_EQ(t.rec()->killer, 1) << "its destruction is a kill";
         EXPECT_EQ(t.h.count<dungeon::obj_find>(), 0) << "no loot";
       }},
      {"paladin 8 Heavenly punishment: nothing charged", paladin, 8, 1,
       [](SkillTest& t) { return t.foe(4, 3); }, At::target, 100,
       [](SkillTest& t, obj_enemy* e) {
         // The row's last value, 0, leaves out the further steps, so the bolts are seen where they
         // were created, at the top of the view. All five aim at the pressed enemy.
         const auto bolts = t.all<obj_effect_molniya>();
         ASSERT_EQ(bolts.size(), 5u);
         for (obj_effect_molniya* b : bolts) {
           // enm holds the target's id as a double, hence the cast.
           EXPECT_EQ(b->enm, static_cast<double>(e->id));
           EXPECT_EQ(b->x, e->x) << "above the target";
           EXPECT_EQ(b->y, plat::view(0).y) << "at the view's top";
         }
       },
       0},
      {"paladin 9 Double damage: nothing charged", paladin, 9, 1, none, At::hero, 100,
       [](SkillTest& t, obj_enemy*) { EXPECT_EQ(t.hero()->brs, 3); }},
      {"paladin 10 Whirlwind: cleared, nothing cast", paladin, 10, 1, none, At::hero, 100,
       [](SkillTest& t, obj_enemy*) { EXPECT_EQ(t.h.count<obj_effect_vihr>(), 0); }},
  };
  for (const CastCase& c : cases) run(c);
}

// A refused cast still clears the armed skill, which run() checks, and leaves the mana as it was.
// The last two rows differ: Broken shield on a broken enemy and Fear on frightened ones change
// nothing and yet cost 10.
TEST_F(SkillCast, FailedConditionsClearTheSkillAndChargeNothing) {
  const CastCase cases[] = {
      {"Stealth on a stealthy thief", thief, 1, 1,
       [](SkillTest& t) {
         t.hero()->image_alpha = 0.5;
         return nullptr;
       },
       At::hero, 100, [](SkillTest& t, obj_enemy*) { EXPECT_EQ(t.hero()->image_alpha, 0.5); }},
      {"Theft three tiles away", thief, 4, 1, [](SkillTest& t) { return t.foe(5, 2); }, At::target,
       100, [](SkillTest&, obj_enemy* e) { EXPECT_EQ(e->item, 1); }},
      {"Theft of an enemy robbed before", thief, 4, 1,
       [](SkillTest& t) {
         obj_enemy* e = t.foe(3, 2);
         e->item = 0;
         return e;
       },
       At::target, 100,
       [](SkillTest& t, obj_enemy*) { EXPECT_EQ(t.h.count<dungeon::obj_find>(), 0); }},
      {"Fireball at a dead enemy", mage, 1, 1,
       [](SkillTest& t) {
         obj_enemy* e = t.foe(2, 4);
         // The enemy dies in the step before the press but is still fading out, so it can be
         // pressed although it is no valid target.
         e->hp = 0;
         return e;
       },
       At::target, 100,
       [](SkillTest& t, obj_enemy*) { EXPECT_EQ(t.h.count<obj_effect_fireball>(), 0); }},
      {"Frostbolt at an enemy out of line", mage, 10, 1, [](SkillTest& t) { return t.foe(4, 4); },
       At::target, 100,
       [](SkillTest& t, obj_enemy*) { EXPECT_EQ(t.h.count<obj_effect_zamoroz>(), 0); }},
      {"Transform of kind 0", mage, 4, 1,
       [](SkillTest& t) {
         obj_enemy* e = t.foe(4, 3, 30, 10, 8);
         // Kind 0 is the look that Transform gives, so there is nothing to turn it into; the
         // unchanged strength shows that no halving took place.
         e->image_index = 0;
         return e;
       },
       At::target, 100, [](SkillTest&, obj_enemy* e) { EXPECT_EQ(e->at, 10); }},
      {"Transform of an enemy as strong as the hero's intellect", mage, 4, 1,
       [](SkillTest& t) {
         // Strength 20 equals the hero's intellect: the rule asks for a weaker enemy, and a tie is
         // refused.
         obj_enemy* e = t.foe(4, 3, 30, 20, 8);
         e->image_index = 2;
         return e;
       },
       At::target, 100, [](SkillTest&, obj_enemy* e) { EXPECT_EQ(e->image_index, 2); }},
      {"Silence with every slot taken", mage, 6, 1,
       [](SkillTest& t) {
         obj_enemy* e = t.foe(4, 3);
         e->special = 15;
         // With no slot left for the silenced status, the cast must not remove the ability either.
         e->e1 = 1, e->e2 = 2, e->e3 = 3, e->e4 = 4;
         return e;
       },
       At::target, 100, [](SkillTest&, obj_enemy* e) { EXPECT_EQ(e->special, 15); }},
      {"Meditation at full mana", mage, 3, 1,
       [](SkillTest& t) {
         t.rec()->mana = t.rec()->maxmana;
         return nullptr;
       },
       At::hero, 200,
       [](SkillTest& t, obj_enemy*) {
         EXPECT_EQ(t.rec()->hp, 100);
         EXPECT_EQ(t.hero()->effect, effect_meditation) << "its effect shows all the same";
       }},
      {"Meditation with 5 health", mage, 3, 1,
       [](SkillTest& t) {
         // The price is 5 health, and the cast may not take the hero's last, so exactly 5 is
         // already too little.
         t.rec()->hp = 5;
         return nullptr;
       },
       At::hero, 100, [](SkillTest& t, obj_enemy*) { EXPECT_EQ(t.rec()->hp, 5); }},
      {"Furious kick two tiles away", warrior, 1, 1, [](SkillTest& t) { return t.foe(4, 2); },
       At::target, 100,
       [](SkillTest&, obj_enemy* e) {
         EXPECT_EQ(e->eff, 0);
         EXPECT_EQ(e->x, SkillTest::cx(4)) << "left in place";
       }},
      {"Exile of a living enemy", paladin, 4, 1, [](SkillTest& t) { return t.foe(2, 3, 50, 4, 1); },
       At::target, 100, [](SkillTest&, obj_enemy* e) { EXPECT_NE(e, nullptr); }},
      {"Exile of an undead as tough as the hero", paladin, 4, 1,
       [](SkillTest& t) {
         // The same enemy as in the successful exile but with durability 2, equal to the hero's;
         // the rule needs less.
         obj_enemy* e = t.foe(2, 3, 50, 4, 2);
         e->type = 1;
         return e;
       },
       At::target, 100, [](SkillTest&, obj_enemy* e) { EXPECT_NE(e, nullptr); }},
      {"Prayer with no undead in play", paladin, 2, 1, [](SkillTest& t) { return t.foe(4, 3); },
       At::hero, 100, [](SkillTest&, obj_enemy* e) { EXPECT_EQ(e->hp, 50); }},
      {"Broken shield twice: charged, nothing more", warrior, 5, 1,
       [](SkillTest& t) {
         obj_enemy* e = t.foe(4, 4, 50, 4, 10);
         e->e1 = status_defence_broken;
         return e;
       },
       At::target, 90, [](SkillTest&, obj_enemy* e) { EXPECT_EQ(e->df, 10); }},
      {"Fear with every enemy afraid already: charged", warrior, 3, 1,
       [](SkillTest& t) {
         obj_enemy* e = t.foe(4, 4);
         // The fear sits in the second slot, so the cast has to search beyond e1 to find it. Had
         // it looked at e1 alone, it would have written the status there again.
         e->e2 = status_afraid;
         return e;
       },
       At::hero, 90,
       [](SkillTest& t, obj_enemy* e) {
         EXPECT_EQ(e->e1, 0);
         EXPECT_EQ(t.h.count<obj_effect_strah_hero>(), 0);
       }},
  };
  for (const CastCase& c : cases) run(c);
}

// A blow's recoil leaves the hero, and a strike's the enemy, 8 px off the
// tile's centre for 10 steps: the kick and the exile land from the
// neighbouring tile all the same.
TEST_F(SkillCast, KickAndExileLandFromTheNeighbouringTileWhilePushedAside) {
  // An undead beside the hero on his right, weaker than him.
  auto beside = [](SkillTest& t) {
    // Shared by both recoil scenes. Durability 1 and type 1 satisfy the exile, and the kick does
    // not mind them, so one enemy serves both skills.
    obj_enemy* e = t.foe(3, 2, 50, 4, 1);
    e->type = 1;
    return e;
  };
  auto after_blow = [beside](SkillTest& t) {
    obj_enemy* e = beside(t);
    t.force({0, 0, 0});  // its opening strike
    // Steps until the blow has moved the hero, at most 60 times so that a blow that never comes
    // fails the next check instead of hanging the test. Stopping at the first move leaves enough
    // of the 10 steps of recoil for run() to step once, arm and press while he is still displaced.
    for (int n = 0; n < 60 && t.hero()->x == hx; ++n) t.h.step();
    EXPECT_EQ(t.hero()->x, hx - 8) << "the blow's recoil";
    return e;
  };
  auto after_strike = [beside](SkillTest& t) {
    obj_enemy* e = beside(t);
    // Set by hand instead of striking, which keeps the enemy's health out of the case. The gap
    // grows from 84 to 92 px, and the skill must still count it as one tile.
    e->x += 8;  // the recoil of the hero's strike
    return e;
  };
  auto kicked = [](SkillTest&, obj_enemy* e) {
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->eff, control_knocked_back);
    EXPECT_EQ(e->direction, 0) << "away from the hero";
  };
  auto exiled = [](SkillTest&, obj_enemy* e) { EXPECT_EQ(e, nullptr); };
  // The last row guards the other side: the allowance for recoil must not stretch to a diagonal,
  // so the enemy at (3, 3) stays where it is and nothing is charged.
  const CastCase cases[] = {
      {"Furious kick after the enemy's blow", warrior, 1, 1, after_blow, At::target, 90, kicked},
      {"Furious kick after the hero's strike", warrior, 1, 1, after_strike, At::target, 90, kicked},
      {"Exile undead after the enemy's blow", paladin, 4, 1, after_blow, At::target, 90, exiled},
      {"Exile undead after the hero's strike", paladin, 4, 1, after_strike, At::target, 90, exiled},
      {"Furious kick on a diagonal neighbour", warrior, 1, 1,
       [](SkillTest& t) { return t.foe(3, 3); }, At::target, 100,
       [](SkillTest&, obj_enemy* e) { EXPECT_EQ(e->eff, 0); }},
  };
  for (const CastCase& c : cases) run(c);
}

TEST_F(SkillCast, TransformAndExileLeaveTheBossAndKeyCarriersToTheirRules) {
  // The boss is never transformed.
  learn(mage, 4);
  auto* boss = plat::instance_create<obj_boss>(cx(4), cy(3));
  boss->hp = 30;
  // Strength 2 and a kind other than 0 would let an ordinary enemy be transformed, so being a boss
  // is the only ground left for the refusal.
  boss->at = 2;
  boss->image_index = 1;
  h.step();
  arm();
  press_on(*boss);
  h.step();
  EXPECT_EQ(boss->at, 2);
  EXPECT_EQ(rec()->mana, mana_start);
  // An exiled key carrier still drops its key, and nothing else.
  learn(paladin, 4);
  obj_enemy1* e = foe(2, 3, 50, 4, 1);
  e->type = 1;
  e->key = 1;
  h.step();
  arm();
  press_on(*e);
  h.step();
  EXPECT_EQ(h.count<dungeon::obj_key_find>(), 1);
  // The count of obj_find takes in the key, so 1 here together with one key means that no loot
  // lies beside it.
  EXPECT_EQ(h.count<dungeon::obj_find>(), 1) << "the key is the only pick-up";
}

TEST_F(SkillCast, BerserkerDoublesStrengthUntilTheNextKill) {
  learn(warrior, 2);
  rec()->at = 10;
  // A curse has taken 3: strength 7 with a buff of -3.
  rec()->at = 7;
  // The record now reads as strength 10 with 3 taken away, which is what the kill has to restore.
  rec()->ateff = -3;
  obj_enemy1* e = foe(4, 4, 1);
  h.step();
  arm();
  press_hero();
  h.step();
  EXPECT_EQ(rec()->at, 14);
  // The cast adds the current strength to the buff: -3 + 7 = 4. The second cast makes it 4 + 14 =
  // 18 at strength 28, and the kill ends at 28 - 18 = 10, so the curse goes together with both
  // doublings.
  EXPECT_EQ(rec()->ateff, 4);
  arm();
  press_hero();
  h.step();
  EXPECT_EQ(rec()->at, 28);
  EXPECT_EQ(rec()->mana, mana_start - 20);
  plat::instance_destroy(e);
  EXPECT_EQ(rec()->at, 10) << "the kill takes the whole buff back";
  EXPECT_EQ(rec()->ateff, 0);
}

TEST_F(SkillCast, LightningMakesThreeBoltsForEveryEnemyInPlayAndChargesOnce) {
  learn(mage, 8);
  foe(4, 1);
  foe(5, 3);
  foe(1, 4);
  obj_enemy1* pressed = foe(4, 4);
  obj_enemy1* away = foe(5, 1);
  h.step();
  // Switched off only after the step, so it was in play until just before the cast. It still
  // exists, and its id can be compared below, but it gets no bolts: four enemies remain, and 4 * 3
  // = 12.
  plat::instance_deactivate(away);  // switched off outside the view
  // Cleared right before the cast, so that a sound found below cannot come from the setup.
  plat::sound_log_clear();
  arm();
  press_on(*pressed);
  h.step();
  const auto bolts = all<obj_effect_molniya>();
  EXPECT_EQ(bolts.size(), 12u);
  for (obj_effect_molniya* b : bolts) EXPECT_NE(b->enm, static_cast<double>(away->id));
  // One charge for four enemies, unlike Prayer, which pays for each undead.
  EXPECT_EQ(rec()->mana, mana_start - 10);
  bool zap = false;
  for (const auto& s : plat::sound_log()) zap |= s.sound == plat::sound_find("snd_molniya");
  EXPECT_TRUE(zap);
}

TEST_F(SkillCast, HealingStopsAtMaximumHealth) {
  learn(paladin, 1, 2);
  // At level 2 the skill heals 50, as 10 to 60 in the table shows; from 80 that would be 130, so
  // the maximum has to cut it.
  rec()->hp = 80;
  h.step();
  arm();
  press_hero();
  h.step();
  EXPECT_EQ(rec()->hp, rec()->maxhp);
}

TEST_F(SkillCast, MeditationFillsManaOnlyToItsMaximum) {
  learn(mage, 3);
  // Only 4 of the 10 mana fit, yet the full 5 health is paid.
  rec()->mana = rec()->maxmana - 4;
  h.step();
  arm();
  press_hero();
  h.step();
  EXPECT_EQ(rec()->mana, rec()->maxmana);
  EXPECT_EQ(rec()->hp, 95);
}

TEST_F(SkillCast, MindLockedCastsChargeTwiceAndManaMayGoBelowZero) {
  learn(mage, 7, 1, 30);
  rec()->mana = 40;
  h.step();
  arm();
  // Twice the learned cost of 30, written after arm() so that the press finds it. The 40 mana
  // would cover 30 but not 60; the press checks neither and does not stop at zero, so 40 - 60 =
  // -20 remains.
  hero()->spellcena = 60;  // armed under a mind lock
  press_hero();
  h.step();
  EXPECT_EQ(rec()->mana, -20);
}
