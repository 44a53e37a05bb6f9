// A text style holds for its scope only: what was set before comes back.
#include "ui/text_style.hpp"

#include <gtest/gtest.h>

#include "platform/assets.hpp"
#include "support/harness.hpp"

namespace {

// Gives font, colour and alpha known values, then reads the draw state inside and after the block
// that holds a ui::TextStyle. Alignment is not set beforehand, so the left and top expected
// afterwards are the values in force before the block.
TEST(TextStyle, SetsItsStyleAndPutsTheOldOneBack) {
  test::Harness h;
  ASSERT_TRUE(h.load_assets());
  plat::draw_set_font(plat::font_find("font1"));
  plat::draw_set_colour(plat::c_white);
  plat::draw_set_alpha(0.5);
  {
    ui::TextStyle style("font3", plat::HAlign::center, plat::VAlign::middle);
    // These two change after construction, yet the checks below the block expect them restored as
    // well.
    style.colour(plat::c_black).alpha(1);
    EXPECT_EQ(plat::draw_get_font(), plat::font_find("font3"));
    EXPECT_EQ(plat::draw_get_halign(), plat::HAlign::center);
    EXPECT_EQ(plat::draw_get_valign(), plat::VAlign::middle);
    EXPECT_EQ(plat::draw_get_colour(), plat::c_black);
    EXPECT_EQ(plat::draw_get_alpha(), 1);
  }
  EXPECT_EQ(plat::draw_get_font(), plat::font_find("font1"));
  EXPECT_EQ(plat::draw_get_halign(), plat::HAlign::left);
  EXPECT_EQ(plat::draw_get_valign(), plat::VAlign::top);
  EXPECT_EQ(plat::draw_get_colour(), plat::c_white);
  EXPECT_EQ(plat::draw_get_alpha(), 0.5);
  plat::draw_reset_state();
}

}  // namespace
