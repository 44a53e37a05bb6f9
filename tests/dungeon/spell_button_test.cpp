// The spell buttons of the bottom panel: one for each filled slot in the
// class's own kind, arming by a press with its mana test, the mind lock's
// doubled cost, the silent passive buttons, the rebuild after a skill
// purchase, and slots a save could not have written.
#include "dungeon/spell_button.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "combat/obj_effect_brain.hpp"
#include "combat/skill_fixture.hpp"
#include "dungeon/obj_GUI.hpp"
#include "dungeon/obj_mag_spell.hpp"
#include "dungeon/obj_paladin_spell.hpp"
#include "dungeon/obj_voin_spell.hpp"
#include "dungeon/obj_vor_spell.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/sound.hpp"
#include "progression/skill_purchase.hpp"
#include "state/code_tables.hpp"
#include "ui/modal.hpp"
#include "ui/obj_message.hpp"

using dungeon::spell_button;

// Tests fill the record's spell slots first and create the panel afterwards, because the buttons
// take their codes and costs from the record. Presses then go through tap(), and the result is
// read from the hero's armed spell, the buttons' click marks, the sound log and the draw log.
class SpellButton : public combat_test::SkillTest {
 protected:
  void SetUp() override {
    SkillTest::SetUp();
    ASSERT_TRUE(h.load_assets()) << "the buttons draw frames of their sheets";
  }
  // The record's slots, then the panel that makes their buttons.
  void slots(std::initializer_list<double> codes, double cost = 10) {
    // Slots count from 1: slots({1, 8, 10}, 15) fills spell[1] to spell[3], each at cost 15 and
    // level 1.
    int n = 1;
    for (double code : codes) {
      rec()->spell[n] = code;
      rec()->spellcena[n] = cost;
      rec()->spelllevel[n] = 1;
      ++n;
    }
    plat::instance_create<dungeon::obj_GUI>(0, 0);
    h.step();
  }
  // The list comes in slot order, so entry i belongs to spell[i + 1]. Fetch it again after a skill
  // purchase, which makes the buttons anew.
  std::vector<spell_button*> buttons() { return all<spell_button>(); }
  void tap(const spell_button& b) { press_at(b.x + 37, b.y + 37); }
  int clicks() { return test::sound_plays("snd_click"); }
  int boxes(const char* text) {
    int n = 0;
    for (plat::Instance* i : h.all(ui::obj_message::kind_id()))
      n += static_cast<ui::obj_message*>(i)->text == text;
    return n;
  }
};

TEST_F(SpellButton, EachFilledSlotGetsAButtonOfTheClassesKindOnThePanel) {
  struct Case {
    int hero_class;
    plat::KindId kind;
  };
  const Case cases[] = {{state::class_thief, dungeon::obj_vor_spell::kind_id()},
                        {state::class_mage, dungeon::obj_mag_spell::kind_id()},
                        {state::class_warrior, dungeon::obj_voin_spell::kind_id()},
                        {state::class_paladin, dungeon::obj_paladin_spell::kind_id()},
                        {state::class_fifth, plat::no_kind},
                        {state::class_none, plat::no_kind}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hero_class);
    plat::runtime_reset();
    SetUp();
    rec()->char_ = c.hero_class;
    slots({1, 2, 10});
    const auto b = buttons();
    // The last two classes have no button kind, so even three filled slots make nothing, and there
    // is no entry to index below.
    if (c.kind == plat::no_kind) {
      EXPECT_TRUE(b.empty());
      continue;
    }
    ASSERT_EQ(b.size(), 3u);
    const auto* panel = h.first<dungeon::obj_GUI>();
    // Neighbouring buttons stand 78 apart, so the second is at 4 + 78 = 82 and the third at 160.
    const double offsets[] = {4, 82, 160};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(b[i]->kind, c.kind);
      EXPECT_EQ(b[i]->x, panel->x + offsets[i]);
      EXPECT_EQ(b[i]->y, panel->y + 54);
      EXPECT_EQ(b[i]->type, rec()->spell[i + 1]);
      // Codes count from 1 and frames from 0: code 10 shows frame 9.
      EXPECT_EQ(b[i]->image_index, rec()->spell[i + 1] - 1);
    }
    const char* name = state::hero_classes()[c.hero_class].spell_button;
    EXPECT_EQ(plat::kind_name(c.kind), name) << "the kind the code table names";
  }
}

TEST_F(SpellButton, APressArmsItsSkillAndMarksOnlyItself) {
  slots({1, 8, 10}, 15);
  auto b = buttons();
  plat::sound_log_clear();
  tap(*b[0]);
  EXPECT_EQ(hero()->spell, 1);
  EXPECT_EQ(hero()->spellcena, 15);
  EXPECT_EQ(b[0]->click, 1);
  tap(*b[1]);
  EXPECT_EQ(hero()->spell, 8) << "another button replaces the armed skill";
  EXPECT_EQ(b[0]->click, 0);
  EXPECT_EQ(b[1]->click, 1);
  EXPECT_EQ(clicks(), 2);
  EXPECT_EQ(rec()->mana, mana_start) << "arming charges nothing";
  // Drawn with the armed marker over it.
  plat::draw_log_clear();
  h.step();
  // Only a marker at the second button's x is counted; that the first lost its mark is checked
  // through click above.
  int markers = 0;
  for (const auto& d : plat::draw_log())
    markers += d.sheet == plat::sprite_find("spr_spell_effect") && d.x == b[1]->x;
  EXPECT_EQ(markers, 1);
}

TEST_F(SpellButton, TooLittleManaAnswersNotEnoughManaAndArmsNothing) {
  // Slot 2 holds the passive Stoneskin at no cost.
  slots({1, 5});
  auto b = buttons();
  // slots() gives every button the same cost, so the passive one is set to 0 on the button itself.
  b[1]->cena = 0;
  tap(*b[0]);
  ASSERT_EQ(hero()->spell, 1);
  ui::dimmers_destroy();
  // Below zero, so that even a cost of 0 is more than he has and both buttons must refuse.
  rec()->mana = -1;
  // The passive button clicks and answers here although it is silent when mana suffices, so its
  // mana test has to come before the passive check.
  for (spell_button* button : {b[0], b[1]}) {
    SCOPED_TRACE(button->type);
    // A box left from the round before would make the count 2, and a dimmer would swallow the
    // press.
    plat::instance_destroy_all<ui::obj_message>();
    ui::dimmers_destroy();
    h.step();
    plat::sound_log_clear();
    tap(*button);
    EXPECT_EQ(boxes("Not enough mana."), 1);
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(hero()->spell, 1) << "the skill armed before stays armed";
  }
}

TEST_F(SpellButton, WhileADimmerExistsAPressDoesNothing) {
  slots({1});
  ui::dimmer_create();
  plat::sound_log_clear();
  tap(*buttons()[0]);
  EXPECT_EQ(hero()->spell, 0);
  EXPECT_EQ(clicks(), 0);
}

// With 15 mana the single cost of 10 passes, and the skill is armed at 20 although he could not
// pay that. Testing the doubled cost instead would refuse the press.
TEST_F(SpellButton, AMindLockArmsAtTwiceTheCostAfterTheSingleCostsTest) {
  slots({7});
  rec()->mana = 15;
  plat::instance_create<combat::obj_effect_brain>(hero()->x, hero()->y)->step = 2;
  tap(*buttons()[0]);
  EXPECT_EQ(hero()->spell, 7);
  EXPECT_EQ(hero()->spellcena, 20);
}

TEST_F(SpellButton, APassiveButtonIsSilentAndChangesNothing) {
  // The mage's Stoneskin and Elemental shield.
  slots({5, 9});
  plat::sound_log_clear();
  for (spell_button* b : buttons()) tap(*b);
  EXPECT_EQ(hero()->spell, 0);
  EXPECT_EQ(clicks(), 0);
  for (spell_button* b : buttons()) EXPECT_EQ(b->click, 0);
}

TEST_F(SpellButton, ASkillPurchaseMakesTheButtonsAgainAndLeavesTheSkillArmed) {
  slots({1});
  tap(*buttons()[0]);
  ASSERT_EQ(hero()->spell, 1);
  // A Teleportation node (type 8) bought on the mage's tree.
  state::obj_global_controll& g = *rec();
  int row = 0, col = 0;
  // The break leaves only the inner loop; the !row condition ends the outer one, so the first node
  // of type 8 is kept. Row 0 means none was found, which works because rows count from 1.
  for (int r = 1; r <= 30 && !row; ++r)
    for (int c = 1; c <= 4; ++c)
      if (g.protype[r][c] == 8) {
        row = r;
        col = c;
        break;
      }
  ASSERT_GT(row, 0);
  // The node is opened and a point given by hand, so the purchase does not depend on earlier
  // progress.
  g.proopen[row][col] = 1;
  g.point = 1;
  ASSERT_TRUE(progression::node_purchase(g, row, col));
  const auto b = buttons();
  ASSERT_EQ(b.size(), 2u);
  // A node's type and a spell's code are separate numbers: node type 8 fills the second slot with
  // code 2.
  EXPECT_EQ(b[1]->type, 2);
  EXPECT_EQ(b[1]->x, h.first<dungeon::obj_GUI>()->x + 82);
  // The armed skill lives on the hero and the mark on the button, so making the buttons again
  // loses only the mark.
  EXPECT_EQ(b[0]->click + b[1]->click, 0) << "made again unmarked";
  EXPECT_EQ(hero()->spell, 1) << "the armed skill stays armed";
}

TEST_F(SpellButton, SlotValuesNoSaveCouldHoldArmNothingAndDrawNoFrame) {
  struct Case {
    const char* name;
    double code, level, cost = 10;
  };
  // Each row spoils one value and keeps the others ordinary. The NaN cost matters because every
  // ordering comparison with NaN is false, so a plain "mana is less than cost" test would let it
  // through.
  const Case cases[] = {
      {"a code past the sheet", 14, 1}, {"a missing key", -1, 1},
      {"a fraction", 1.5, 1},           {"a level past the tree's", 1, 7},
      {"a negative level", 1, -1},      {"a cost that is no number", 1, 1, std::nan("")}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::runtime_reset();
    SetUp();
    // Written directly because slots() would force the level to 1.
    rec()->spell[1] = c.code;
    rec()->spellcena[1] = c.cost;
    rec()->spelllevel[1] = c.level;
    plat::instance_create<dungeon::obj_GUI>(0, 0);
    h.step();
    auto b = buttons();
    // The odd slot still gets its button; it is the press and the drawing that must hold back.
    ASSERT_EQ(b.size(), 1u);
    plat::sound_log_clear();
    tap(*b[0]);
    EXPECT_EQ(hero()->spell, 0);
    plat::draw_log_clear();
    h.step();
    const int sheet = plat::sprite_find("spr_mag_spell");
    int drawn = 0;
    for (const auto& d : plat::draw_log()) drawn += d.sheet == sheet;
    // A bad level or cost leaves the picture alone, so those three rows draw one frame, while
    // codes 14, -1 and 1.5 name no frame and draw none.
    const bool in_sheet = c.code == 1;
    EXPECT_EQ(drawn, in_sheet ? 1 : 0) << "only a frame of the sheet is drawn";
    EXPECT_EQ(rec()->mana, mana_start);
  }
}
