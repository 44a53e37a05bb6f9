// Class defaults, start sets, New game and picking a hero.
#include "state/class_defaults.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/ini.hpp"
#include "platform/runtime.hpp"
#include "progression/skill_tree_seed.hpp"
#include "state/code_tables.hpp"
#include "state/obj_char1.hpp"
#include "state/obj_char2.hpp"
#include "state/obj_char3.hpp"
#include "state/obj_char4.hpp"
#include "state/obj_char5.hpp"
#include "state/obj_global_controll.hpp"
#include "state/save_slot.hpp"
#include "support/harness.hpp"

namespace {

using state::obj_global_controll;

// The record holds the six attributes of a case.
template <class Case>
void expect_attributes(const obj_global_controll& g, const Case& c) {
  EXPECT_EQ(g.at, c.at);
  EXPECT_EQ(g.df, c.df);
  EXPECT_EQ(g.en, c.en);
  EXPECT_EQ(g.in, c.in);
  EXPECT_EQ(g.ag, c.ag);
  EXPECT_EQ(g.re, c.re);
}

// Checks the ways a hero gets its starting values, all of them landing in the one global record.
// The tables list expected numbers per class, and the parameterised tests run once per row: one
// calls apply_class_defaults directly, the other presses a start-set button inside a room. The New
// game tests start from a saved slot and an old record, and expect both to be gone afterwards. The
// pick_class tests show the slot winning over the defaults when there is one. The record must
// exist before a button or pick_class can fill it.
struct DefaultsCase {
  int hero_class;
  double skill, cost;
  double at, df, en, in, ag, re;
  double hp, mana;
  double potion1, count1, potion2, count2, weapon;
  // Level cap by node type 7..16 (-1 none) and the start node's level.
  double caps[10];
  double start_level;
};

// clang-format off
const DefaultsCase defaults_cases[] = {
    // class skill cost  at df en in ag re   hp  mana  [1,1]  [1,2]  weapon  caps 7..16                          start level
    {1,      1,    10,   5, 3, 5, 4, 7, 4,   50, 40,   7, 5,  9, 5,  16,     {-1, 5, 5, -1, -1, -1, -1, -1, -1, 4}, 0},
    {2,      1,    5,    4, 3, 5, 7, 4, 5,   50, 70,   7, 5,  9, 6,  11,     {4, -1, -1, -1, 5, -1, 4, 4, -1, 4},   1},
    {3,      1,    10,   7, 4, 6, 3, 4, 3,   60, 30,   7, 7,  8, 4,  27,     {3, -1, -1, 5, -1, -1, -1, -1, -1, 4}, 1},
    {4,      9,    20,   6, 8, 6, 5, 2, 5,   60, 50,   7, 5,  8, 5,  0,      {3, -1, -1, -1, 3, -1, 4, 3, 3, -1},   1},
};
// clang-format on

class ClassDefaults : public ::testing::TestWithParam<DefaultsCase> {};

TEST_P(ClassDefaults, GiveTheClassItsStartingHero) {
  const DefaultsCase& c = GetParam();
  test::Harness h(100 + static_cast<unsigned>(c.hero_class));
  obj_global_controll& g = *state::create_record();
  state::apply_class_defaults(g, c.hero_class);

  EXPECT_EQ(g.char_, c.hero_class);
  EXPECT_EQ(g.spell[1], c.skill);
  EXPECT_EQ(g.spellcena[1], c.cost);
  EXPECT_EQ(g.spelllevel[1], 1);
  EXPECT_EQ(g.spell[2], 0);
  expect_attributes(g, c);
  EXPECT_EQ(g.hp, c.hp);
  EXPECT_EQ(g.maxhp, c.hp);
  EXPECT_EQ(g.mana, c.mana);
  EXPECT_EQ(g.maxmana, c.mana);
  EXPECT_EQ(g.maxhp, (g.en + g.enp) * 10);
  EXPECT_EQ(g.maxmana, (g.in + g.inp) * 10);
  EXPECT_EQ(g.level, 1);
  EXPECT_EQ(g.point, 0);
  EXPECT_EQ(g.ex, 0);
  EXPECT_EQ(g.exup, 50);
  EXPECT_EQ(g.gold, 0);

  const double cells[3][4] = {{c.potion1, state::type_potion, c.count1, state::sheet_zeliy},
                              {c.potion2, state::type_potion, c.count2, state::sheet_zeliy},
                              {c.weapon, state::type_weapon, 1, state::sheet_weapon}};
  for (int col = 1; col <= 3; ++col) {
    SCOPED_TRACE(col);
    EXPECT_EQ(g.inv[1][col], cells[col - 1][0]);
    EXPECT_EQ(g.invtype[1][col], cells[col - 1][1]);
    EXPECT_EQ(g.invcol[1][col], cells[col - 1][2]);
    EXPECT_EQ(g.invspr[1][col], cells[col - 1][3]);
  }
  EXPECT_EQ(g.inv[2][1], -1) << "only row 1 is filled";

  for (int r = 1; r <= 30; ++r)
    for (int col = 1; col <= 4; ++col) {
      int type = static_cast<int>(g.protype[r][col]);
      double cap = type >= 7 ? c.caps[type - 7] : -1;
      EXPECT_EQ(g.prolevelmax[r][col], cap) << "type " << type;
      EXPECT_EQ(g.prolevel[r][col], type == 7 ? c.start_level : 0) << "type " << type;
    }
}

INSTANTIATE_TEST_SUITE_P(FourClasses, ClassDefaults, ::testing::ValuesIn(defaults_cases));

TEST(ClassDefaultsOther, ClassesOutsideOneToFourGetNothing) {
  for (int c : {0, 5, 6, -1}) {
    SCOPED_TRACE(c);
    test::Harness h;
    obj_global_controll& g = *state::create_record();
    state::apply_class_defaults(g, c);
    // The rejected number isn't stored either: class 5 leaves char_ at 0, as in a record that was
    // never given a class.
    EXPECT_EQ(g.char_, 0);
    EXPECT_EQ(g.level, 0);
    EXPECT_EQ(g.inv[1][1], -1);
    EXPECT_EQ(g.prolevelmax[2][2], -1);
  }
}

TEST(ClassDefaultsOther, ThePaladinStartsWithDoubleDamageWhileHisStartNodeIsHealing) {
  test::Harness h;
  obj_global_controll& g = *state::create_record();
  state::apply_class_defaults(g, 4);
  EXPECT_EQ(g.spell[1], 9);
  EXPECT_STREQ(state::skill_title(4, g.spell[1]), "Double damage");
  EXPECT_EQ(g.protype[2][2], 7);
  // Node types run six ahead of skill codes, so type 7 is skill 1. The skill in hand is code 9, so
  // for this class spell[1] and the start node name different skills.
  EXPECT_STREQ(state::skill_title(4, g.protype[2][2] - 6), "Healing");
  EXPECT_EQ(g.prolevel[2][2], 1);
}

// Health and mana have no columns because the test derives them as ten times en and in. Item ids
// other than the weapon's are the same for each button and are checked as constants.
struct StartSetCase {
  int hero_class;
  double at, df, en, in, ag, re;
  double count1, count2, weapon;
};

// These numbers differ from the class defaults above: class 1 has en 6 here and 5 there. Keep the
// two tables apart, and note that only this one has a class 5.
const StartSetCase start_set_cases[] = {
    {1, 4, 4, 6, 4, 8, 4, 5, 5, 1}, {2, 4, 3, 6, 5, 4, 6, 5, 6, 2}, {3, 7, 6, 7, 4, 3, 4, 6, 5, 1},
    {4, 6, 8, 8, 5, 1, 5, 6, 5, 1}, {5, 5, 5, 7, 8, 5, 8, 6, 5, 1},
};

// Places the start-set button of class n in a room of its own.
plat::Instance* place_button(int n) {
  // Each button is a type of its own, so the number has to be turned into a type here. Anything
  // outside 1 to 4 gives the fifth button.
  switch (n) {
    case 1:
      return plat::instance_create<state::obj_char1>(100, 100);
    case 2:
      return plat::instance_create<state::obj_char2>(100, 100);
    case 3:
      return plat::instance_create<state::obj_char3>(100, 100);
    case 4:
      return plat::instance_create<state::obj_char4>(100, 100);
    default:
      return plat::instance_create<state::obj_char5>(100, 100);
  }
}

class StartSetButton : public ::testing::TestWithParam<StartSetCase> {};

TEST_P(StartSetButton, PressGivesTheStartSetAndGoesToTheNextRoom) {
  const StartSetCase& c = GetParam();
  test::Harness h;
  plat::room_add(
      {"buttons", 480, 800, [&] { place_button(c.hero_class)->set_box(-40, -40, 40, 40); }});
  plat::room_add({"next", 480, 800, {}});
  plat::runtime_start();
  obj_global_controll& g = *state::create_record();
  g.spelllevel[1] = 3;  // left as it is
  h.step();
  h.tap(200, 200);  // off the button
  EXPECT_EQ(plat::room_name(), "buttons");
  EXPECT_EQ(g.level, 0);

  h.press(100, 100);
  h.step();
  EXPECT_EQ(plat::room_name(), "next");
  EXPECT_EQ(g.char_, c.hero_class);
  EXPECT_EQ(g.spell[1], 1);
  EXPECT_EQ(g.spellcena[1], 10);
  EXPECT_EQ(g.spelllevel[1], 3);
  expect_attributes(g, c);
  EXPECT_EQ(g.hp, c.en * 10);
  EXPECT_EQ(g.maxhp, c.en * 10);
  EXPECT_EQ(g.mana, c.in * 10);
  EXPECT_EQ(g.maxmana, c.in * 10);
  EXPECT_EQ(g.level, 1);
  EXPECT_EQ(g.exup, 50);
  EXPECT_EQ(g.inv[1][1], 0);
  EXPECT_EQ(g.invtype[1][1], 1);
  EXPECT_EQ(g.invcol[1][1], c.count1);
  EXPECT_EQ(g.inv[1][2], 1);
  EXPECT_EQ(g.invtype[1][2], 1);
  EXPECT_EQ(g.invcol[1][2], c.count2);
  EXPECT_EQ(g.inv[1][3], c.weapon);
  EXPECT_EQ(g.invtype[1][3], 2);
  EXPECT_EQ(g.invcol[1][3], 1);
  // No sheets and no level caps: the items draw nothing.
  for (int col = 1; col <= 3; ++col) {
    EXPECT_EQ(g.invspr[1][col], -1);
    int sprite, frame;
    EXPECT_FALSE(state::item_picture(g.invspr[1][col], g.inv[1][col], sprite, frame));
  }
  for (int r = 1; r <= 30; ++r)
    for (int col = 1; col <= 4; ++col) EXPECT_EQ(g.prolevelmax[r][col], -1);
}

INSTANTIATE_TEST_SUITE_P(FiveButtons, StartSetButton, ::testing::ValuesIn(start_set_cases));

TEST(NewGame, DeletesTheSlotReplacesTheRecordAndAppliesTheDefaults) {
  test::Harness h(3);
  obj_global_controll& old = *state::create_record();
  state::apply_class_defaults(old, 2);
  old.gold = 500;
  state::save_slot_write(old);
  // The id is copied now because new_game destroys the old record, and reading old.id afterwards
  // would touch a dead object.
  plat::InstanceId old_id = old.id;
  // The tree is copied for the same reason: its arrays go with the old record.
  double old_tree[31][5];
  for (int r = 1; r <= 30; ++r)
    for (int c = 1; c <= 4; ++c) old_tree[r][c] = old.protype[r][c];

  // A seed other than 3 keeps the new record from replaying the old one's draws.
  h.seed(4);
  obj_global_controll* g = state::new_game(2);
  ASSERT_NE(g, nullptr);
  EXPECT_FALSE(state::save_slot_exists(2));
  EXPECT_EQ(plat::instance_get(old_id), nullptr);
  EXPECT_EQ(state::record(), g);
  EXPECT_EQ(h.count<obj_global_controll>(), 1);
  EXPECT_EQ(g->char_, 2);
  EXPECT_EQ(g->gold, 0);
  EXPECT_EQ(g->level, 1);
  bool same_tree = true;
  // One differing node is enough to turn the flag false for good.
  for (int r = 1; r <= 30; ++r)
    for (int c = 1; c <= 4; ++c) same_tree = same_tree && old_tree[r][c] == g->protype[r][c];
  EXPECT_FALSE(same_tree) << "the fresh record seeds a tree of its own";
  EXPECT_TRUE(g->persistent);
}

TEST(NewGame, WithAClassOutsideOneToFourLeavesTheFreshRecordClassless) {
  test::Harness h;
  obj_global_controll& old = *state::create_record();
  state::apply_class_defaults(old, 2);
  state::save_slot_write(old);
  obj_global_controll* g = state::new_game(0);
  EXPECT_EQ(g->char_, 0);
  EXPECT_EQ(g->level, 0);
  EXPECT_FALSE(state::save_slot_exists(2)) << "the slot of the old record's class goes";
}

TEST(PickClass, LoadsTheSlotWhenThereIsOne) {
  test::Harness h;
  obj_global_controll& g = *state::create_record();
  state::apply_class_defaults(g, 2);
  g.level = 6;
  g.gold = 321;
  state::save_slot_write(g);
  // Memory is changed after the save, so level 6 and gold 321 can only come back from the slot.
  g.level = 1;
  g.gold = 0;
  state::pick_class(g, 2);
  EXPECT_EQ(g.char_, 2);
  EXPECT_EQ(g.level, 6);
  EXPECT_EQ(g.gold, 321);
}

TEST(PickClass, WithoutASlotAppliesTheDefaultsEachTime) {
  test::Harness h;
  obj_global_controll& g = *state::create_record();
  state::pick_class(g, 2);
  EXPECT_EQ(g.level, 1);
  EXPECT_EQ(g.mana, 70);
  // Spent mana and gained gold mark the record as used; the second pick must wipe both.
  g.mana = 3;
  g.gold = 9;
  state::pick_class(g, 2);
  EXPECT_EQ(g.mana, 70);
  EXPECT_EQ(g.gold, 0);
  // The start items are given again in place of the first ones, not on top.
  EXPECT_EQ(g.invcol[1][1], 5);
  EXPECT_EQ(g.invcol[1][2], 6);
  EXPECT_EQ(g.inv[1][3], 11);
  EXPECT_EQ(g.inv[2][1], -1) << "no second weapon";
  EXPECT_EQ(g.prolevelmax[2][2], 4);
  // Still 1 after two picks: the start level is set, not added to.
  EXPECT_EQ(g.prolevel[2][2], 1);
}

}  // namespace
