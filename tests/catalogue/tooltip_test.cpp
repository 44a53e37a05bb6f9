// The drawing of an item icon: the plate, the picture, an ingredient's
// count and the tooltip scroll with the item's name and stat text.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/item_catalogue.hpp"
#include "catalogue/item_tooltip.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/fonts.hpp"
#include "platform/fonts_internal.hpp"
#include "platform/runtime.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"
#include "support/harness.hpp"

using namespace catalogue;
using namespace state;

namespace {

// The under copy of each text is drawn first, 2 px lower, and the top copy covers it in name_red
// for names or stats_brown for stat text. The two-line test picks out the top copy of the stats by
// its colour alone, so stats_brown must stay different from this one.
constexpr int under = plat::make_colour(230, 223, 181);
constexpr int name_red = plat::make_colour(186, 30, 14);
constexpr int stats_brown = plat::make_colour(44, 35, 27);

// Every line the drawing hands to the backend, where it lands.
class LineCatcher : public plat::RenderBackend {
 public:
  struct Line {
    int font;
    std::string text;
    double x, y;
    int colour;
  };
  // Grows with each text call until a test clears it, in the order the lines were drawn.
  std::vector<Line> lines;
  void frame_begin(int, int) override {}
  void set_clip(int, int, int, int) override {}
  void sprite(const plat::PlacedSprite&, plat::Blend) override {}
  void rectangle(double, double, double, double, int, double, bool) override {}
  // Called once for each line of a text, while the draw log keeps a text with a break as one
  // entry. That is why the break and its spacing are tested here and not through the log.
  void text(int font, const std::string& utf8, double x, double y, double, double, int colour,
            double) override {
    lines.push_back({font, utf8, x, y, colour});
  }
  void frame_end() override {}
};

}  // namespace

class ItemIconDrawing : public ::testing::Test {
 protected:
  // The record has to exist before a test body runs, because some tests set its lang to choose the
  // language. A missing catalogue stops the set-up here, before fonts or sheets are looked up.
  void SetUp() override {
    ASSERT_TRUE(catalogue_.loaded()) << "the built asset catalogue is needed for sheets and fonts";
    plat::room_add({"inventory_test", plat::view_width, plat::view_height, {}});
    plat::runtime_start();
    state::create_record();
    plat::draw_log_clear();
  }
  // The backend is dropped first: a LineCatcher is local to its test's body, so it is already gone
  // when this runs and nothing may draw to it any more.
  void TearDown() override {
    plat::render_set_backend(nullptr);
    plat::fonts_close();
    plat::runtime_reset();
  }

  // A weapon icon resting in the first grid cell and held down.
  static IconLook held(double type, double sheet, double id) {
    IconLook icon;
    icon.item_type = type;
    icon.sheet = sheet;
    icon.id = id;
    // Position and home start equal, which is what makes the icon count as resting and get its
    // plate. A test drags the icon by changing x or y and leaving the home values alone.
    icon.x = icon.home_x = 83;
    icon.y = icon.home_y = 633;
    icon.alpha = 1;
    icon.select = 1;
    // 1 gives the open scroll, frame 1; the tooltip test lowers it to get the unrolling frame 0.
    icon.scr = 1;
    return icon;
  }
  // An open screen with the view not scrolled. A drop of 0 means that no icon is held, so the
  // tooltip stays away even if the icon is selected.
  static ScreenLook screen(double drop) { return ScreenLook{true, 0, drop}; }

  // Clears the log first, so the result holds this one drawing only. It is returned as a copy,
  // which stays valid after the next call clears the log again.
  std::vector<plat::DrawCall> draw(const IconLook& icon, const ScreenLook& s) {
    plat::draw_log_clear();
    draw_item_icon(icon, s);
    return plat::draw_log();
  }
  // Keeps the drawing order within the kind, so the tests can tell the under copy from the top
  // copy by index.
  static std::vector<plat::DrawCall> of(const std::vector<plat::DrawCall>& calls,
                                        plat::DrawKind kind) {
    std::vector<plat::DrawCall> out;
    for (const auto& c : calls)
      if (c.type == kind) out.push_back(c);
    return out;
  }
  static int sheet(const char* name) { return plat::sprite_find(name); }
  static int font(const char* name) { return plat::font_find(name); }

  // Members are built in this order and destroyed in reverse, so the harness outlives the
  // catalogue scope. Both are ready before SetUp asks whether the catalogue is loaded.
  test::Harness h{3};
  test::CatalogueScope catalogue_;
};

TEST_F(ItemIconDrawing, HeldIconDrawsPlatePictureScrollThenNameAndStatsOverTheirUnderCopies) {
  struct Case {
    double lang;
    const char* name;
    const char* stats;
  };
  for (const Case& c : {Case{0, "Simple sword", "AT: +15"}, Case{1, "Простой меч", "АТ: +15"}}) {
    SCOPED_TRACE(c.name);
    state::record()->lang = c.lang;
    IconLook icon = held(type_weapon, sheet_weapon, 0);
    // A value between 0 and 1 shows which parts take the icon's alpha: the picture must come out
    // at 0.4, the plate and the texts at 1.
    icon.alpha = 0.4;
    // Only the tooltip moves with the view: the scroll and texts land at 960 + 192 = 1152, while
    // the plate and picture stay at the icon's own 83.
    const auto calls = draw(icon, ScreenLook{true, 960, 2});  // the view scrolled right
    // Plate, picture, scroll and four texts. The checks below go by index, so they also fix what
    // covers what.
    ASSERT_EQ(calls.size(), 7u);
    const auto& plate = calls[0];
    EXPECT_EQ(plate.sheet, sheet("spr_zagluchka"));
    EXPECT_EQ(plate.frame, 1);
    EXPECT_EQ(plate.x, 83 - 40);
    EXPECT_EQ(plate.y, 633 - 40);
    EXPECT_EQ(plate.alpha, 1) << "the plate is opaque while the icon fades in";
    const auto& picture = calls[1];
    EXPECT_EQ(picture.sheet, sheet("spr_weapon"));
    EXPECT_EQ(picture.frame, 0);
    EXPECT_EQ(picture.x, 83);
    EXPECT_EQ(picture.y, 633);
    EXPECT_EQ(picture.alpha, 0.4);
    const auto& scroll = calls[2];
    EXPECT_EQ(scroll.sheet, sheet("spr_gui_scroll"));
    EXPECT_EQ(scroll.frame, 1);
    EXPECT_EQ(scroll.x, 960 + 192);
    EXPECT_EQ(scroll.y, 633 - 100);
    struct Text {
      const char* font;
      const char* text;
      double y;
      int colour;
    };
    // For an icon at y 633 the name's under copy lands at 505 and its top copy at 503; the stats
    // land at 530 and 528.
    const Text texts[] = {{"font1", c.name, 633 - 128, under},
                          {"font1", c.name, 633 - 130, name_red},
                          {"font2", c.stats, 633 - 103, under},
                          {"font2", c.stats, 633 - 105, stats_brown}};
    for (int i = 0; i < 4; ++i) {
      const auto& t = calls[3 + i];
      EXPECT_EQ(t.type, plat::DrawKind::text);
      EXPECT_EQ(t.sheet, font(texts[i].font));
      EXPECT_EQ(t.text, texts[i].text);
      EXPECT_EQ(t.x, 960 + 192);
      EXPECT_EQ(t.y, texts[i].y);
      EXPECT_EQ(t.colour, texts[i].colour);
      EXPECT_EQ(t.alpha, 1);
    }
  }
}

TEST_F(ItemIconDrawing, TwoLineRowsSitTwoPixelsRightAndBreakSixteenPixelsApart) {
  LineCatcher catcher;
  plat::render_set_backend(&catcher);
  // Zero offsets and unit scales let the positions the backend receives be compared directly with
  // those the drawing asks for.
  plat::draw_set_view_transform(0, 0, 0, 0, 1, 1);
  struct Case {
    // name_y and stats_y are offsets of the top copies from the icon's y. own_spacing tells
    // whether the stat lines break by the font's line height or by the fixed 16 px.
    const char* what;
    double type, sheet, id;
    double x, name_y, stats_y;
    std::vector<std::string> stat_lines;
    bool own_spacing;
  };
  // In the first three cases the name sits at 633 - 132 = 501 and the stat lines at 525 and 541.
  // The last case has two stat lines yet keeps the one-line places, so the number of lines alone
  // does not choose the layout.
  const Case cases[] = {
      {"a weapon with a property",
       type_weapon,
       sheet_weapon,
       2,
       194,
       -132,
       -108,
       {"AT: +20", "Chance of poisoning (1lv)"},
       false},
      {"a crafted weapon, no level suffix",
       type_weapon,
       sheet_weapon_craft,
       1,
       194,
       -132,
       -108,
       {"AT: +50; ST: +7", "Chance to pull health"},
       false},
      {"gloves with a property",
       type_gloves,
       sheet_perchat,
       4,
       194,
       -132,
       -108,
       {"AR: +10", "Protection from fire (1lv)"},
       false},
      {"a property alone",
       type_ring,
       sheet_ring,
       9,
       192,
       -130,
       -105,
       {"Protection from cold (1lv)"},
       true},
      {"Emerald mirror breaks on one-line places",
       type_amulet,
       sheet_ojerel2,
       12,
       192,
       -130,
       -105,
       {"DR: +2", "Protection from undead (2lv)"},
       true},
  };
  const double y = 633;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    catcher.lines.clear();
    const auto calls = of(draw(held(c.type, c.sheet, c.id), screen(c.type)), plat::DrawKind::text);
    // Still four when the stats have two lines: under and top copy of the name, then under and top
    // copy of the stats.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[1].x, c.x);
    EXPECT_EQ(calls[1].y, y + c.name_y);
    EXPECT_EQ(calls[0].y, y + c.name_y + 2);
    EXPECT_EQ(calls[3].x, c.x);
    EXPECT_EQ(calls[3].y, y + c.stats_y);
    EXPECT_EQ(calls[2].y, y + c.stats_y + 2);
    // The top copy's stat lines as the backend gets them.
    std::vector<LineCatcher::Line> top;
    for (const auto& l : catcher.lines)
      if (l.font == font("font2") && l.colour == stats_brown) top.push_back(l);
    // Must stop the test on a mismatch, since the loop below uses the same index into stat_lines.
    ASSERT_EQ(top.size(), c.stat_lines.size());
    const double spacing = c.own_spacing ? plat::font_line_height(font("font2")) : 16;
    for (size_t i = 0; i < top.size(); ++i) {
      EXPECT_EQ(top[i].text, c.stat_lines[i]);
      EXPECT_EQ(top[i].y, y + c.stats_y + spacing * static_cast<double>(i));
      // Centred on the text's x.
      const double w = plat::font_text_width(font("font2"), top[i].text);
      // The backend gets the left edge of each line, while the log holds the centre, so half the
      // width is added back. Each line is centred by its own width; one pixel of tolerance covers
      // rounding.
      EXPECT_NEAR(top[i].x + w / 2, c.x, 1);
    }
  }
}

TEST_F(ItemIconDrawing, TooltipOnlyWhileTheSelectedIconIsHeldOnAnOpenScreen) {
  struct Case {
    const char* what;
    double select, drop, scr;
    bool open, moved;
    bool plate, tooltip;
    int scroll_frame;
  };
  // The plate depends on an open screen and an icon at home; the tooltip on an open screen, a
  // selected icon and a non-zero drop. Dragging therefore loses the plate but keeps the tooltip. A
  // scr of 0.5 still shows frame 0.
  const Case cases[] = {
      {"pressed on the first step", 1, 2, 0, true, false, true, true, 0},
      {"pressed, scroll half up", 1, 2, 0.5, true, false, true, true, 0},
      {"pressed again later", 1, 2, 1, true, false, true, true, 1},
      {"dragged away from its cell", 1, 2, 1, true, true, false, true, 1},
      {"released, still selected", 1, 0, 1, true, false, true, false, 0},
      {"another icon is held", 0, 3, 1, true, false, true, false, 0},
      {"not selected, nothing held", 0, 0, 0, true, false, true, false, 0},
      {"no inventory screen", 1, 2, 1, false, false, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    IconLook icon = held(type_armor, sheet_armor, 8);
    icon.select = c.select;
    icon.scr = c.scr;
    if (c.moved) {
      icon.x = 300;  // sideways and up, with the pointer
      icon.y = 500;
    }
    const auto calls = draw(icon, ScreenLook{c.open, 0, c.drop});
    const auto sprites = of(calls, plat::DrawKind::sprite);
    const auto texts = of(calls, plat::DrawKind::text);
    const bool plate = !sprites.empty() && sprites[0].sheet == sheet("spr_zagluchka");
    EXPECT_EQ(plate, c.plate);
    // The picture is always there, and each flag adds one sprite: 3 when pressed at home, 2 when
    // dragged, 1 with no screen. The plate comes first, so c.plate also serves as the picture's
    // index, 0 or 1.
    ASSERT_EQ(sprites.size(), 1u + c.plate + c.tooltip);
    EXPECT_EQ(sprites[c.plate].sheet, sheet("spr_armor"));
    EXPECT_EQ(sprites[c.plate].x, icon.x);
    EXPECT_EQ(sprites[c.plate].y, icon.y);
    EXPECT_EQ(texts.size(), c.tooltip ? 4u : 0u);
    if (!c.tooltip) continue;
    // The scroll is drawn after the picture, so it is the last sprite. For the dragged icon at
    // (300, 500) it stands at (192, 400), and the name's top copy at (194, 368).
    const auto& scroll = sprites.back();
    EXPECT_EQ(scroll.sheet, sheet("spr_gui_scroll"));
    EXPECT_EQ(scroll.frame, c.scroll_frame);
    EXPECT_EQ(scroll.x, 192) << "the scroll keeps to the panel whatever the icon's x";
    EXPECT_EQ(scroll.y, icon.y - 100) << "and follows the icon up and down";
    EXPECT_EQ(texts[1].x, 194);
    EXPECT_EQ(texts[1].y, icon.y - 132);
  }
}

TEST_F(ItemIconDrawing, AKeyWithoutARowShowsAnEmptyScroll) {
  struct Case {
    double type, sheet, id;
  };
  // Some keys have an id with no row on a sheet of the right type; others pair a type with a sheet
  // that is not its own, such as gloves with sheet_ring. Both must look up nothing instead of
  // borrowing another item's text.
  const Case cases[] = {{type_weapon, sheet_weapon, 30},   {type_weapon, sheet_weapon_craft, 2},
                        {type_armor, sheet_armor2, 25},    {type_helmet, sheet_shlem, 30},
                        {type_amulet, sheet_ojerel, 20},   {type_ring, sheet_ring2, 16},
                        {type_gloves, sheet_perchat, 20},  {type_gloves, sheet_perchat2, 16},
                        {type_gloves, sheet_ring, 3},      {type_weapon, sheet_armor, 0},
                        {type_ingredient, sheet_craft, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + sheet_name(c.sheet) + " " + std::to_string(c.id));
    const auto calls = draw(held(c.type, c.sheet, c.id), screen(c.type));
    EXPECT_TRUE(of(calls, plat::DrawKind::text).size() == (c.type == type_ingredient ? 1u : 0u))
        << "no texts but an ingredient's count";
    const auto sprites = of(calls, plat::DrawKind::sprite);
    ASSERT_FALSE(sprites.empty());
    EXPECT_EQ(sprites.front().sheet, sheet("spr_zagluchka"));
    EXPECT_EQ(sprites.back().sheet, sheet("spr_gui_scroll"));
  }
}

TEST_F(ItemIconDrawing, IngredientShowsItsCountAlwaysAndItsNameWithTheSharedLine) {
  for (double lang : {0.0, 1.0}) {
    state::record()->lang = lang;
    IconLook icon = held(type_ingredient, sheet_craft, 5);
    icon.count = 7;
    icon.alpha = 0.3;
    icon.x = 250;  // dragged
    const auto calls = draw(icon, screen(type_ingredient));
    const auto texts = of(calls, plat::DrawKind::text);
    // The count comes first, then under and top copies of the name and of the shared line, so the
    // top copies are at 2 and 4.
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0].text, "7");
    EXPECT_EQ(texts[0].sheet, font("font1"));
    // The count follows the dragged picture to 275, while the name and line stay at the panel's
    // 192.
    EXPECT_EQ(texts[0].x, 250 + 25);
    EXPECT_EQ(texts[0].y, 633 + 15);
    EXPECT_EQ(texts[0].colour, plat::c_white);
    EXPECT_EQ(texts[0].alpha, 1) << "only the picture fades in";
    const char* name = lang == 0 ? "Bone" : "Кость";
    const char* line =
        lang == 0 ? "Ingredient for making items" : "Ингредиент для создания предметов";
    EXPECT_EQ(texts[2].text, name);
    EXPECT_EQ(texts[2].x, 192);
    EXPECT_EQ(texts[2].y, 633 - 130);
    EXPECT_EQ(texts[4].text, line);
    EXPECT_EQ(texts[4].x, 192);
    EXPECT_EQ(texts[4].y, 633 - 105);
    const auto sprites = of(calls, plat::DrawKind::sprite);
    ASSERT_EQ(sprites.size(), 2u) << "no plate while dragged";
    EXPECT_EQ(sprites[0].sheet, sheet("spr_craft"));
    EXPECT_EQ(sprites[0].frame, 5);
    EXPECT_EQ(sprites[0].alpha, 0.3);
  }
  // With nothing held the tooltip goes, but the count must remain.
  IconLook resting = held(type_ingredient, sheet_craft, 0);
  resting.count = 12;
  const auto texts = of(draw(resting, screen(0)), plat::DrawKind::text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "12");
}

// Every name and stat line, in both languages, stays inside the scroll's
// parchment, between its rollers, on either frame.
TEST_F(ItemIconDrawing, EveryTextFitsBetweenTheScrollsRollers) {
  const plat::SpriteInfo* scroll = plat::sprite_info(sheet("spr_gui_scroll"));
  ASSERT_TRUE(scroll);
  // The parchment between the rollers, which stand 20 px in from the sides
  // on the unrolling frame (14 px on the open one) and are 9 px thick.
  const double half_width = scroll->w / 2.0 - 20 - 9;
  const double top = 8 - scroll->yorig, bottom = scroll->h - 8 - scroll->yorig;
  struct Item {
    double type, sheet, id;
  };
  std::vector<Item> items;
  for (double type : {type_weapon, type_armor, type_helmet, type_amulet, type_ring, type_gloves})
    for (const CatalogueRow& row : catalogue_of(type))
      items.push_back({type, double(row.sheet), double(row.id)});
  for (const IngredientRow& row : ingredient_rows())
    items.push_back({type_ingredient, sheet_craft, double(row.id)});
  for (const Item& item : items)
    for (double lang : {0.0, 1.0}) {
      auto t = item_text(item.type, item.sheet, item.id, lang);
      ASSERT_TRUE(t);
      const bool two = t->layout == Layout::two_line;
      const double dx = two ? 2 : 0;
      // The drawing places texts relative to the icon's y, and the scroll's origin is 100 px above
      // that. Adding 100 makes them relative to the origin, like top and bottom: -132 becomes -32
      // and -108 becomes -8.
      const double name_y = (two ? -132 : -130) + 100, stats_y = (two ? -108 : -105) + 100;
      const double spacing = two ? 16 : plat::font_line_height(font("font2"));
      SCOPED_TRACE(std::string(t->name));
      const double name_w = plat::font_text_width(font("font1"), std::string(t->name));
      // Two-line texts are shifted 2 px right, so their right edge comes closest to a roller; dx
      // is added to test that side.
      EXPECT_LE(name_w / 2 + dx, half_width);
      EXPECT_GE(name_y, top);
      const auto lines = plat::text_lines(font("font2"), std::string(t->stats), -1);
      for (const std::string& l : lines) {
        const double w = plat::font_text_width(font("font2"), l);
        EXPECT_LE(w / 2 + dx, half_width) << l;
      }
      // The extra 2 is for the under copy, which reaches lower than the top one. Two lines in the
      // two-line layout end at -8 + 2 + 32 = 26.
      const double last_bottom = stats_y + 2 + spacing * static_cast<double>(lines.size());
      EXPECT_LE(last_bottom, bottom);
    }
}

// The faces the tooltip draws with hold a glyph for every letter of every
// name (font1) and stat text (font2), Cyrillic and look-alikes included.
TEST_F(ItemIconDrawing, TheTooltipFontsHaveEveryLetterOfTheCatalogue) {
  TTF_Font* names = plat::font_handle(font("font1"));
  TTF_Font* stats = plat::font_handle(font("font2"));
  ASSERT_TRUE(names && stats) << "the fonts open";
  // Decodes well-formed UTF-8 by hand, because the font is asked about code points and not bytes.
  auto check = [](TTF_Font* face, const std::string& text) {
    for (size_t i = 0; i < text.size();) {
      // Must be unsigned: where char is signed, the lead byte of a Cyrillic letter would be
      // negative and pass for a one-byte character.
      const unsigned char c = text[i];
      const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
      // Keeps the payload bits of the lead byte; each following byte then adds six. For П, bytes
      // D0 9F, n is 2: D0 & 1F gives 10, and (10 << 6) | 1F gives U+041F.
      Uint32 cp = n == 1 ? c : c & (0x7F >> n);
      for (int k = 1; k < n; ++k) cp = (cp << 6) | (text[i + k] & 0x3F);
      i += n;
      // This character is not required of either face.
      if (cp == '#') continue;
      EXPECT_TRUE(TTF_GlyphIsProvided32(face, cp)) << text << ": U+" << std::hex << cp;
    }
  };
  for (double type : {type_weapon, type_armor, type_helmet, type_amulet, type_ring, type_gloves})
    for (const CatalogueRow& row : catalogue_of(type)) {
      check(names, row.name_en);
      check(names, row.name_ru);
      check(stats, row.stats_en);
      check(stats, row.stats_ru);
    }
  // Ingredients have only a name of their own; their stat text is the shared line, checked once
  // for each language below.
  for (const IngredientRow& row : ingredient_rows()) {
    check(names, row.name_en);
    check(names, row.name_ru);
  }
  check(stats, ingredient_line_en);
  check(stats, ingredient_line_ru);
}
