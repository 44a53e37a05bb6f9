// The crafting screen: the amount a craft takes, which rows light by the
// ingredient count rule, what a craft makes and takes, where its result
// lands, its two messages, the result's pop-up and the descriptions.
#include <algorithm>
#include <limits>

#include "inventory/obj_zeliy_inv.hpp"
#include "merchant_fixture.hpp"
#include "merchants/craft_results.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/sound.hpp"
#include "ui/modal.hpp"
#include "ui/obj_black.hpp"

using namespace merchants;
using merchants_test::bag_full;
using merchants_test::MerchantTest;
using state::sheet_craft;
using state::type_ingredient;

namespace {
// The expected box text when a selected row lacks an ingredient. It is compared whole, so a change
// of wording in the game has to be made here too.
constexpr const char* too_few = "Not enough components.";
// Ingredient ids.
constexpr double golden_ore = 1, garnet_ore = 3, bone = 5, amanita = 6, scarlet_flower = 9,
                 blue_flower = 10, chicken_paw = 11;
}  // namespace

class Crafting : public MerchantTest {
 protected:
  // Writes one ingredient stack straight into the bag. A second call on the same cell replaces its
  // count, which is how the tests below alter a stack while the window is open.
  void ingredient(int r, int c, double id, double count) {
    put_cell(r, c, type_ingredient, id, sheet_craft, count);
  }
  // The sprite frames of the four recipe rows' result pictures, as drawn.
  std::vector<int> result_frames() {
    // The log is emptied and a single step run, so the list holds one frame's pictures. The window
    // must be open, since its crafter decides which sheet to look for. Keeping only scale 1 leaves
    // out the pop-up, which uses the same sheet while it grows and shrinks. A row's frame is twice
    // its index, plus 1 when lit: row 1 gives 2 dim and 3 lit.
    plat::draw_log_clear();
    h.step();
    std::vector<int> frames;
    const int sheet = state::sheet_sprite(result_sheet(craft()->crafter()));
    for (const plat::DrawCall& c : plat::draw_log())
      if (c.type == plat::DrawKind::sprite && c.sheet == sheet && c.xscale == 1)
        frames.push_back(c.frame);
    return frames;
  }
  // Picks the amounts out of the drawn texts by content alone: a text made up of digits counts, so
  // names, descriptions and messages drop out.
  std::vector<std::string> amounts() {
    std::vector<std::string> out;
    for (const std::string& t : texts_drawn())
      if (t.find_first_not_of("0123456789") == std::string::npos) out.push_back(t);
    return out;
  }
};

TEST_F(Crafting, OpensOverItsDimmerWithNothingSelected) {
  open_craft(kind_alchemist);
  obj_gui_craft* w = craft();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->crafter(), crafter_alchemist);
  EXPECT_EQ(w->select, 0);
  EXPECT_EQ(w->select2, -1);
  EXPECT_EQ(w->go, 0);
  EXPECT_EQ(w->xs1, 1);
  EXPECT_EQ(w->x, plat::view(0).x);
  EXPECT_EQ(w->y, plat::view(0).y);
  EXPECT_EQ(h.first<ui::obj_black>()->depth, ui::dimmer_depth_window);
  // The window lies between two dimmer depths: in front of the one that darkens the game, behind
  // the one used for a message box. A smaller depth is nearer the player.
  EXPECT_LT(w->depth, ui::dimmer_depth_window);
  EXPECT_GT(w->depth, ui::dimmer_depth_message);
  // No row selected: no button, plate, description or selection frame.
  plat::draw_log_clear();
  h.step();
  // Absence is checked over one whole frame, so a rectangle drawn by anything at all would fail
  // this test, not just one from the window.
  for (const plat::DrawCall& c : plat::draw_log()) {
    EXPECT_NE(c.type, plat::DrawKind::rectangle);
    EXPECT_NE(c.sheet, plat::sprite_find("spr_gui_create"));
    EXPECT_NE(c.sheet, plat::sprite_find("spr_gui_inv_cell"));
  }
}

TEST_F(Crafting, AmountByCrafterAndMasterSmith) {
  struct Case {
    const char* name;
    int kind;
    double hero_class;
    int slot;
    double code;
    const char* amount;
  };
  // The amount falls to 3 only when three things meet: the weaponsmith, hero class 3 and code 6
  // among the spells. Each of the other rows breaks one of these, and the slot varies to show that
  // the code's position does not matter.
  const Case cases[] = {
      {"weaponsmith", kind_weaponsmith, 2, 1, 6, "5"},
      {"warrior with Master smith", kind_weaponsmith, 3, 4, 6, "3"},
      {"warrior without it", kind_weaponsmith, 3, 4, 5, "5"},
      {"paladin holding code 6", kind_weaponsmith, 4, 1, 6, "5"},
      {"alchemist", kind_alchemist, 3, 4, 6, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture's own setup runs once per test, so each case rebuilds the runtime and record by
    // hand. Otherwise the class and spells of one case would leak into the next.
    plat::runtime_reset();
    SetUp();
    rec()->char_ = c.hero_class;
    rec()->spell[c.slot] = c.code;
    open_craft(c.kind);
    auto a = amounts();
    // Four rows of two ingredients make eight pictures, and each amount is drawn twice, hence 16.
    ASSERT_EQ(a.size(), 16u) << "under-copy and top copy beside eight pictures";
    EXPECT_TRUE(
        std::all_of(a.begin(), a.end(), [&](const std::string& s) { return s == c.amount; }));
  }
}

// The held count is the last cell's of the ingredient, row by row: two
// stacks of 4 Bone leave the row dim, one of 5 lights it.
TEST_F(Crafting, RowsLightByTheLastCellOfEachIngredient) {
  ingredient(1, 1, garnet_ore, 5);
  // Both Bone stacks together hold 8, more than the 5 needed, yet rows 0 and 1 stay dim: stacks
  // are not added up.
  ingredient(2, 3, bone, 4);
  ingredient(4, 1, bone, 4);
  ingredient(5, 2, golden_ore, 9);
  open_craft(kind_weaponsmith);
  EXPECT_EQ(result_frames(), (std::vector<int>{0, 2, 4, 6}));
  // Only the later Bone cell changes, from 4 to 5. That lights rows 0 and 1 at once, since both
  // use Bone; the 4 in the earlier cell no longer matters.
  ingredient(4, 1, bone, 5);
  EXPECT_EQ(result_frames(), (std::vector<int>{1, 3, 4, 6}));
  EXPECT_EQ(craft()->slot[0], 1);
  EXPECT_EQ(craft()->slot[1], 1);
  EXPECT_EQ(craft()->slot[2], 0);
  ingredient(1, 1, garnet_ore, 5);
  // Changing the type alone takes the golden ore away from row 1, whose frame drops from 3 to 2.
  // Cells must match on type as well as id, because ids repeat between item types.
  rec()->invtype[5][2] = state::type_ring;  // same id, no ingredient
  EXPECT_EQ(result_frames(), (std::vector<int>{1, 2, 4, 6}));
}

TEST_F(Crafting, WeaponsmithForgesIntoTheFirstEmptyCellAndUsesTheStacks) {
  rec()->char_ = 3;
  rec()->spell[2] = 6;  // Master smith: 3 of each
  ingredient(1, 1, garnet_ore, 3);
  ingredient(1, 3, bone, 7);
  open_craft(kind_weaponsmith);
  h.step();
  craft_row(0);
  plat::sound_log_clear();
  craft_create();
  EXPECT_EQ(sounds_of("snd_click"), 1);
  // The result lands in the gap at column 2, not in column 1, although the ore there is used up by
  // this same craft. The empty cell is therefore chosen before the ingredients are taken.
  EXPECT_EQ(rec()->inv[1][2], 1) << "a Boneblade";
  EXPECT_EQ(rec()->invtype[1][2], state::type_weapon);
  EXPECT_EQ(rec()->invspr[1][2], state::sheet_weapon_craft);
  EXPECT_EQ(rec()->invcol[1][2], 1);
  EXPECT_EQ(rec()->inv[1][1], -1) << "the ore used up to the last";
  EXPECT_EQ(rec()->invtype[1][1], 0);
  EXPECT_EQ(rec()->invcol[1][1], 0);
  EXPECT_EQ(rec()->invcol[1][3], 4);
  EXPECT_EQ(craft()->i1, 1);
  EXPECT_EQ(craft()->j1, 1);
  EXPECT_EQ(craft()->i2, 1);
  EXPECT_EQ(craft()->j2, 3);
  EXPECT_EQ(craft()->go, 1);
  EXPECT_EQ(box(), nullptr);
}

TEST_F(Crafting, WeaponsmithWithAFullBagRefusesEvenWhenAStackWouldEmpty) {
  // Filling comes first and the two ingredients then replace filler items, so the bag stays full
  // while holding exactly what row 0 needs.
  fill_bag();
  ingredient(1, 1, garnet_ore, 5);
  ingredient(1, 2, bone, 5);
  open_craft(kind_weaponsmith);
  craft_row(0);
  craft_create();
  EXPECT_EQ(box_text(), bag_full);
  // Both stacks of 5 would have been emptied by the craft, but the room they would free does not
  // count. A refusal must leave them whole.
  EXPECT_EQ(rec()->invcol[1][1], 5) << "nothing used";
  EXPECT_EQ(rec()->invcol[1][2], 5);
  EXPECT_EQ(craft()->go, 0);
}

// The alchemist's potion enters by the add-an-item order on the crafted
// sheet: its quick slot, its grid stack, the first empty cell; a full bag
// still takes a potion that stacks.
TEST_F(Crafting, AlchemistStacksItsPotionWhereItIsHeld) {
  fill_bag();
  ingredient(1, 1, scarlet_flower, 3);
  ingredient(1, 2, chicken_paw, 2);
  ingredient(1, 3, blue_flower, 1);
  // Slots 1 and 3 hold the same id on different sheets. Only slot 3 may grow, from 2 to 3, which
  // shows that stacking compares the sheet as well as the id.
  put_quick(1, 1, state::sheet_zeliy, 4);        // a found potion of the same id
  put_quick(3, 1, state::sheet_zeliy_craft, 2);  // the salve
  put_cell(6, 2, state::type_potion, 3, state::sheet_zeliy_craft, 1);
  inventory::quick_slot_icons_create();
  open_craft(kind_alchemist);
  craft_row(0);
  craft_create();
  EXPECT_EQ(rec()->invsetcol[3], 3);
  EXPECT_EQ(inventory::quick_slot_icon(3)->col, 3) << "the HUD shows it at once";
  EXPECT_EQ(rec()->invsetcol[1], 4);
  EXPECT_EQ(rec()->invcol[1][1], 2);
  EXPECT_EQ(rec()->invcol[1][2], 1);
  // Without this wait the next press on the create area would be ignored, as the pop-up is still
  // running.
  h.step(30);    // the pop-up ends
  craft_row(1);  // Magic salve: blue flower and chicken paw, onto the grid stack
  craft_create();
  EXPECT_EQ(rec()->invcol[6][2], 2);
  EXPECT_EQ(rec()->inv[1][3], -1) << "the flower used up";
  EXPECT_EQ(rec()->inv[1][2], -1) << "and the last paw";
  h.step(30);
  // The second craft emptied two cells, so both are filled again. The single paw is enough for row
  // 0, which leaves lack of room as the sole reason to refuse.
  ingredient(1, 2, chicken_paw, 1);
  put_cell(1, 3, state::type_ring, 0, state::sheet_ring, 1);
  craft_row(0);
  // Removes the crafted stack in quick slot 3, icon and record together, so that the potion has
  // nowhere left to stack.
  plat::instance_destroy(inventory::quick_slot_icon(3));
  put_quick(3, -1, -1, 0);
  rec()->invsettype[3] = 0;
  craft_create();
  EXPECT_EQ(box_text(), bag_full) << "a salve with no stack and no room";
  EXPECT_EQ(rec()->invcol[1][1], 2);
}

TEST_F(Crafting, AlchemistTakesTheFirstEmptyCell) {
  ingredient(2, 1, amanita, 1);
  ingredient(2, 2, scarlet_flower, 1);
  put_cell(1, 1, state::type_potion, 5, state::sheet_zeliy, 1);  // found, not crafted
  open_craft(kind_alchemist);
  craft_row(2);
  craft_create();
  // Cell 1,1 already holds id 5, but on the sheet of found potions, so the crafted one starts its
  // own stack beside it.
  EXPECT_EQ(rec()->inv[1][2], 5) << "an antidote";
  EXPECT_EQ(rec()->invtype[1][2], state::type_potion);
  EXPECT_EQ(rec()->invspr[1][2], state::sheet_zeliy_craft);
  EXPECT_EQ(rec()->invcol[1][2], 1);
  EXPECT_EQ(rec()->invcol[1][1], 1);
  EXPECT_EQ(rec()->inv[2][1], -1);
  EXPECT_EQ(rec()->inv[2][2], -1);
}

TEST_F(Crafting, ShortRowAndNoRowAndTheBox) {
  ingredient(1, 1, garnet_ore, 4);
  ingredient(1, 2, bone, 9);
  open_craft(kind_weaponsmith);
  plat::sound_log_clear();
  craft_create();
  EXPECT_EQ(box(), nullptr) << "no row selected: the create area is silent";
  EXPECT_EQ(sounds_of("snd_click"), 0);
  craft_row(0);
  craft_create();
  EXPECT_EQ(box_text(), too_few);
  // One click for choosing the row and one for the create press; the refusal adds none. Bone is
  // plentiful here, so a single short ingredient is enough to refuse.
  EXPECT_EQ(sounds_of("snd_click"), 2);
  EXPECT_EQ(rec()->invcol[1][1], 4);
  EXPECT_EQ(h.first<ui::obj_black>()->depth, ui::dimmer_depth_message);
  craft_row(1);
  EXPECT_EQ(craft()->select2, 0) << "every press goes to the box";
  close_box();
  EXPECT_EQ(box(), nullptr);
  ASSERT_NE(craft(), nullptr);
  EXPECT_EQ(h.first<ui::obj_black>()->depth, ui::dimmer_depth_window);
  EXPECT_EQ(craft()->select2, 0) << "the selection is kept";
  craft_row(1);
  EXPECT_EQ(craft()->select2, 1);
  // The row index and the result id are kept apart: row 1 stands for id 3, that is, twice the
  // index plus 1.
  EXPECT_EQ(craft()->select, 3);
}

// A count a damaged record holds outside its range never lights a row nor
// makes an item from nothing.
TEST_F(Crafting, CountsOutOfRangeMakeNothing) {
  // The alchemist needs 1 of each. NaN is the hard case: it compares false with everything, so a
  // check written as "less than the amount" would let it through, while "at least the amount"
  // stops it.
  for (double count : {std::numeric_limits<double>::quiet_NaN(), -5.0, 0.5}) {
    SCOPED_TRACE(count);
    plat::runtime_reset();
    SetUp();
    ingredient(1, 1, scarlet_flower, count);
    ingredient(1, 2, chicken_paw, 3);
    open_craft(kind_alchemist);
    craft_row(0);
    craft_create();
    EXPECT_EQ(box_text(), too_few);
    EXPECT_EQ(rec()->inv[1][3], -1);
    EXPECT_EQ(rec()->invcol[1][2], 3);
  }
}

// The pop-up grows by tenths from the frame of the press, shrinks by fifths
// from 3 and is gone at the 29th step; meanwhile the create area is deaf.
TEST_F(Crafting, ResultPopUpTimeline) {
  ingredient(1, 1, scarlet_flower, 5);
  ingredient(1, 2, chicken_paw, 5);
  open_craft(kind_alchemist);
  craft_row(0);
  h.press(192, 760);
  std::vector<double> drawn;
  const int sheet = state::sheet_sprite(state::sheet_zeliy_craft);
  for (int n = 0; n < 30; ++n) {
    plat::draw_log_clear();
    h.step();
    if (n == 0) h.release(192, 760);
    double s = 0;
    // Row pictures are drawn at scale 1, so another scale on this sheet marks the pop-up. In a
    // step without it s stays 0 and nothing is recorded.
    for (const plat::DrawCall& c : plat::draw_log())
      if (c.type == plat::DrawKind::sprite && c.sheet == sheet && c.xscale != 1) s = c.xscale;
    if (s) drawn.push_back(s);
    if (n == 10) {
      h.press(192, 760);  // ignored while it runs
      EXPECT_EQ(rec()->invcol[1][1], 4);
    }
    if (n == 11) h.release(192, 760);
  }
  // Nineteen growing values, 1.1 to 2.9, then nine shrinking ones, 2.8 to 1.2, make 28 drawn
  // steps. The peak of 3 is never drawn, because the step that reaches it already shows 2.8.
  std::vector<double> want;
  for (int t = 11; t <= 29; ++t) want.push_back(t / 10.0);
  for (int t = 28; t >= 12; t -= 2) want.push_back(t / 10.0);
  ASSERT_EQ(drawn.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(drawn[i], want[i], 1e-9) << i;
  EXPECT_EQ(craft()->go, 0);
  EXPECT_EQ(craft()->xs1, 1);
  EXPECT_EQ(rec()->invcol[1][1], 4) << "one craft only";
  craft_create();
  EXPECT_EQ(rec()->invcol[1][1], 3) << "the next press crafts again";
}

TEST_F(Crafting, AnotherRowDuringThePopUpMovesItAndClosingStopsIt) {
  ingredient(1, 1, scarlet_flower, 5);
  ingredient(1, 2, chicken_paw, 5);
  open_craft(kind_alchemist);
  craft_row(0);
  craft_create();
  craft_row(3);
  plat::draw_log_clear();
  h.step();
  const int sheet = state::sheet_sprite(state::sheet_zeliy_craft);
  bool moved = false;
  // The pop-up follows the selection, not the row that was crafted: row 0 was made, yet frame 7
  // appears at height 174 + 3 * 106 = 492 in the view.
  for (const plat::DrawCall& c : plat::draw_log())
    if (c.type == plat::DrawKind::sprite && c.sheet == sheet && c.xscale != 1)
      moved = c.frame == 7 && c.y == plat::view(0).y + 174 + 3 * 106;
  EXPECT_TRUE(moved) << "the brainy potion's picture on row 3";
  view_tap(355, 63);
  EXPECT_EQ(craft(), nullptr);
  EXPECT_EQ(h.count<ui::obj_black>(), 0);
  EXPECT_EQ(ctrl()->alarm[1], 4) << "closed on the press, a step ago";
  h.step(30);
  EXPECT_EQ(rec()->invcol[1][1], 4);
}

TEST_F(Crafting, DescriptionOfTheSelectedResultInTheRecordsLanguage) {
  open_craft(kind_weaponsmith);
  craft_row(2);
  auto t = texts_drawn();
  EXPECT_NE(std::find(t.begin(), t.end(), "Divine punisher"), t.end());
  EXPECT_NE(std::find(t.begin(), t.end(), "AT: +50; RS: +10#Against undead"), t.end());
  // The language changes while the window stays open, so the texts have to be looked up at each
  // draw rather than stored at opening.
  rec()->lang = 1;
  t = texts_drawn();
  EXPECT_NE(std::find(t.begin(), t.end(), "Божественный каратель"), t.end());
  EXPECT_EQ(std::count(t.begin(), t.end(), "5"), 16) << "the amounts stay";
}

// Every letter of the Russian texts is Cyrillic and of the English ones
// Latin: the look-alike letters of the other alphabet are not in this table.
TEST(CraftResults, EachAlphabetItsOwnLetters) {
  // Works on UTF-8 bytes: Russian letters begin with D0 or D1, and their second bytes lie between
  // 80 and BF, so they cannot pass for Latin letters. The flags are only ever set, never cleared,
  // so the caller resets them between texts.
  auto letters_of = [](std::string_view s, bool& latin, bool& cyrillic) {
    for (size_t i = 0; i < s.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(s[i]);
      if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) latin = true;
      if (c == 0xD0 || c == 0xD1) cyrillic = true;
    }
  };
  for (int crafter : {crafter_weaponsmith, crafter_alchemist})
    for (double id : {1.0, 3.0, 5.0, 7.0}) {
      auto en = craft_text(crafter, id, 0), ru = craft_text(crafter, id, 1);
      ASSERT_TRUE(en && ru) << crafter << " " << id;
      bool latin = false, cyrillic = false;
      letters_of(std::string(en->name) + std::string(en->stats), latin, cyrillic);
      EXPECT_TRUE(latin && !cyrillic) << en->name;
      latin = cyrillic = false;
      letters_of(std::string(ru->name) + std::string(ru->stats), latin, cyrillic);
      EXPECT_TRUE(cyrillic && !latin) << ru->name;
    }
  // Result ids are odd, one for each row, so an even id has no text and the lookup comes back
  // empty.
  EXPECT_FALSE(craft_text(crafter_alchemist, 2, 0));
  EXPECT_EQ(craft_text(crafter_alchemist, 5, 0)->name, "Antidote");
  EXPECT_EQ(craft_text(crafter_weaponsmith, 7, 1)->stats, "АТ: +50; ЗЩ: +7#Шанс оглушить");
}
