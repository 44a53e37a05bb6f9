// Statuses: the hero's badges above his head and their kill counts, the
// curse over kills, the enemies' icons in the corners around them, the slot
// rule, the icons' ends, the fading-in icons and the webs.
#include <gtest/gtest.h>

#include "combat/enemy_roster.hpp"
#include "combat/obj_effect_balance.hpp"
#include "combat/obj_effect_brain.hpp"
#include "combat/obj_effect_dfdown_hero.hpp"
#include "combat/obj_effect_fire.hpp"
#include "combat/obj_effect_health_hero.hpp"
#include "combat/obj_effect_poison.hpp"
#include "combat/obj_effect_proklyat.hpp"
#include "combat/obj_effect_web.hpp"
#include "combat/status_icon.hpp"
#include "fight_fixture.hpp"
#include "state/obj_global_controll.hpp"

using namespace combat;
using combat_test::FightTest;

// Checks where status badges and icons stand, how long they last and what ends them. Some statuses
// are created directly, others are landed by an enemy's strike with forced rolls. For those the
// step counts matter: a foe beside the hero first strikes in the 21st step, so the rolls are
// queued after 20 steps and used in the next. A kill changes counts and stats at once, but a
// finished status object goes only when the step runs.
class Status : public FightTest {};

TEST_F(Status, HeroBadgesStandCentreLeftRightAndTheRestOnTheRight) {
  // The order of creation decides the place: the first takes the centre, the second the left, and
  // the rest share the right.
  plat::Instance* s[5] = {plat::instance_create<obj_effect_poison>(hx, hy),
                          plat::instance_create<obj_effect_fire>(hx, hy),
                          plat::instance_create<obj_effect_brain>(hx, hy),
                          plat::instance_create<obj_effect_balance>(hx, hy),
                          plat::instance_create<obj_effect_proklyat>(hx, hy)};
  // A status ends when its kill count reaches zero, so each gets a count that outlasts the test.
  // The cast relies on all five kinds deriving from hero_status.
  for (plat::Instance* i : s) static_cast<hero_status*>(i)->step = 3;
  h.step(2);  // the depth follows a step behind the place
  const double places[5][2] = {{0, -55}, {-42, -50}, {42, -50}, {42, -50}, {42, -50}};
  for (int n = 0; n < 5; ++n) {
    EXPECT_EQ(s[n]->x, hx + places[n][0]) << n;
    EXPECT_EQ(s[n]->y, hy + places[n][1]) << n;
    EXPECT_EQ(s[n]->depth, -s[n]->y - 5) << n;
  }
}

TEST_F(Status, EachKillCountsDownAndAStatusEndsAtZero) {
  auto* poison = plat::instance_create<obj_effect_poison>(hx, hy);
  poison->step = 1;
  auto* fire = plat::instance_create<obj_effect_fire>(hx, hy);
  fire->step = 2;
  // Taken before the kill, because the poison's pointer is no longer valid once the step has
  // removed it.
  const plat::InstanceId p = poison->id, f = fire->id;
  // One kill lowers both counts: poison goes from 1 to 0 and ends, fire from 2 to 1 and stays.
  kill(*foe(4, 4));
  EXPECT_NE(plat::instance_get(p), nullptr) << "it ends at the end of the step";
  h.step();
  EXPECT_EQ(plat::instance_get(p), nullptr);
  ASSERT_NE(plat::instance_get(f), nullptr);
  EXPECT_EQ(fire->step, 1);
}

TEST_F(Status, CurseGivesItsStatsBackAtOnceAndStaysForItsKills) {
  state::obj_global_controll& g = *rec();
  // Set before the curse lands, so that its loss can be measured: 10 falls to 7.
  g.at = 10;
  obj_enemy1* e = foe(2, 3);
  e->special = ability_curse;
  e->specialver = 1;
  h.step(20);
  force({0, 0, 0, 1, 3});  // its opening strike lands the curse for 3 kills
  h.step();
  ASSERT_EQ(h.count<obj_effect_proklyat>(), 1);
  EXPECT_EQ(g.at, 7);
  // Leaves 2 of the 3 kills. The stats come back inside the kill itself, before any step runs.
  kill(*foe(4, 4));
  EXPECT_EQ(g.at, 10) << "the first kill gives the stats back";
  h.step();
  EXPECT_EQ(h.count<obj_effect_proklyat>(), 1) << "the curse stays for two more kills";
  // Another landing with the curse's roll: no new curse while it stands.
  h.step(9);
  // The 1 that landed the curse before is rolled again, but no kill count follows it, since no
  // second curse starts. A new one would lower g.at again.
  force({0, 0, 0, 1});
  ASSERT_GT(until_hero_turn(), 0);
  EXPECT_EQ(g.at, 10);
  // These two kills use up the rest of the count, and the step after them removes the curse.
  kill(*foe(4, 4));
  kill(*foe(4, 4));
  h.step();
  EXPECT_EQ(h.count<obj_effect_proklyat>(), 0);
}

TEST_F(Status, SlotRuleAndIconCorners) {
  obj_enemy1* e = foe(4, 3);
  // The four slots e1 to e4 fill in order. A code already held is refused even while slots are
  // free, and a fifth code is refused because none is left.
  EXPECT_TRUE(e->give_status(status_poisoned));
  EXPECT_FALSE(e->give_status(status_poisoned)) << "one of a code";
  EXPECT_TRUE(e->give_status(status_burning));
  EXPECT_TRUE(e->give_status(status_defence_broken));
  EXPECT_TRUE(e->give_status(status_silenced));
  EXPECT_FALSE(e->give_status(status_afraid)) << "no free slot";
  EXPECT_EQ(e->e1, status_poisoned);
  EXPECT_EQ(e->e4, status_silenced);
  // A totem's buff comes without a code when the slots are full: a fifth icon.
  e->take_totem_buff(0, hero()->id);
  h.step();
  // Asking for the base kind collects icons of every derived kind. The indexes below follow the
  // order in which they were given.
  std::vector<plat::Instance*> icons = h.all(status_icon::kind_id());
  ASSERT_EQ(icons.size(), 5u);
  // The fifth icon has no corner of its own and shares the fourth's.
  const double corners[5][2] = {{-36, -50}, {36, -50}, {-36, -10}, {36, -10}, {36, -10}};
  for (int n = 0; n < 5; ++n) {
    EXPECT_EQ(icons[n]->x, e->x + corners[n][0]) << n;
    EXPECT_EQ(icons[n]->y, e->y + corners[n][1]) << n;
  }
  // Icons of a neighbour never cover this one's corners.
  obj_enemy1* next = foe(5, 3);
  next->give_status(status_poisoned);
  h.step();
  // The neighbour's icons are placed by its own count, so its first takes its upper left corner.
  // With tiles 84 px apart that is 48 px right of the first enemy, clear of that one's icons at
  // 36.
  EXPECT_EQ(h.all(status_icon::kind_id()).back()->x, next->x - 36);
}

TEST_F(Status, IconsEndWithTheirEnemysHealthOrTheEnemy) {
  obj_enemy1* a = foe(4, 3);
  obj_enemy1* b = foe(4, 4);
  a->give_status(status_poisoned);
  b->give_status(status_burning);
  h.step();
  ASSERT_EQ(h.count(status_icon::kind_id()), 2);
  // Zero health alone must end the icon, without the kill helper that is used for the other enemy.
  a->hp = 0;
  h.step();
  EXPECT_EQ(h.count(status_icon::kind_id()), 1);
  kill(*b);
  h.step();
  EXPECT_EQ(h.count(status_icon::kind_id()), 0) << "a gone enemy's icon ends quietly";
}

TEST_F(Status, FadingInIconsShowTheirFirstFrameOnlyWhileTheyFadeIn) {
  ASSERT_TRUE(h.load_assets()) << "the icon's frames come from its sheet";
  obj_enemy1* e = foe(4, 3);
  e->give_status(status_defence_broken);
  auto* icon = h.first<obj_effect_dfdown_hero>();
  EXPECT_EQ(icon->image_alpha, 0);
  for (int n = 1; n <= 10; ++n) {
    h.step();
    // The index can hold a fraction, so it is cut to the whole frame being shown.
    EXPECT_EQ(static_cast<int>(icon->image_index), 0) << n;
  }
  // Compared with a tolerance because a fade summed from small fractions need not reach exactly 1.
  EXPECT_NEAR(icon->image_alpha, 1, 1e-9);
  // Once faded in, the animation must loop without returning to frame 0; 60 steps give it time to
  // wrap round.
  for (int n = 0; n < 60; ++n) {
    h.step();
    EXPECT_NE(static_cast<int>(icon->image_index), 0) << n;
  }
}

TEST_F(Status, AStunOverAVenomWebHidesBothAndTheNextStrikeEndsBoth) {
  obj_enemy1* e = foe(2, 3);
  e->special = ability_venom_web;
  e->specialver = 1;
  h.step(20);
  force({0, 0, 0, 0, 1});  // no poisoning, the web
  h.step();
  ASSERT_EQ(h.count<obj_effect_web>(), 1);
  EXPECT_TRUE(h.first<obj_effect_web>()->visible);
  // Changing the ability between strikes lets one enemy land both effects. The stun uses the same
  // web object, hence the count of 2 below.
  e->special = ability_stun;
  // The second strike comes 60 steps after the first, so the rolls are queued just before the
  // 60th.
  h.step(59);
  force({0, 0, 0, 1});  // the hold ends, the enemy strikes and stuns
  h.step();
  ASSERT_EQ(h.count<obj_effect_web>(), 2);
  for (plat::Instance* w : h.all(obj_effect_web::kind_id())) EXPECT_FALSE(w->visible);
  // The third strike must land nothing new, or a fresh web would remain after the old ones end.
  e->special = 0;
  // This time the next strike comes 90 steps after the last. It marks both webs with d = 1, and
  // they are gone ten steps later.
  h.step(89);
  force({0, 0, 0});
  h.step();
  for (plat::Instance* w : h.all(obj_effect_web::kind_id()))
    EXPECT_EQ(static_cast<obj_effect_web*>(w)->d, 1);
  h.step(10);
  EXPECT_EQ(h.count<obj_effect_web>(), 0);
  EXPECT_EQ(hero()->hod, 1);
}
