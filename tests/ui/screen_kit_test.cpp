// The shared screen pieces: the press area with both bounds excluded, read
// from a box's corner, and the one number-to-text.
#include "ui/screen_kit.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/runtime.hpp"
#include "support/harness.hpp"

namespace {

// Checks ui::pressed_in with simulated presses against one box, then compares ui::number_text and
// ui::whole_number_text with expected strings. The press cases share one harness and one box, so
// each case ends with a release and a further step before the next press.
class test_box : public plat::Kind<test_box> {
 public:
  static constexpr const char* kind_name = "test_box";
};

struct PressCase {
  double px, py;
  bool inside;
};

TEST(PressArea, BothBoundsAreExcludedFromTheBoxCorner) {
  test::Harness h;
  plat::room_add({"r", 480, 800, {}});
  plat::runtime_start();
  test_box* box = plat::instance_create<test_box>(100, 200);
  // The four numbers are left, top, right and bottom offsets, not a size: with the box at (100,
  // 200) a press must lie strictly between 110 and 130 across and 220 and 240 down.
  constexpr ui::Area area{10, 20, 30, 40};
  // The last case, (11, 21), fits the bare offsets, so it catches an area read without the box's
  // corner.
  const PressCase cases[] = {{111, 221, true},  {129, 239, true},  {110, 230, false},
                             {130, 230, false}, {120, 220, false}, {120, 240, false},
                             {11, 21, false}};
  for (const PressCase& c : cases) {
    h.press(c.px, c.py);
    h.step();
    EXPECT_EQ(ui::pressed_in(*box, area), c.inside) << c.px << " " << c.py;
    EXPECT_EQ(ui::pressed_in(box->x, box->y, area), c.inside);
    h.release(c.px, c.py);
    h.step();
  }
}

struct TextCase {
  double value;
  const char* text;
  const char* whole;
};

TEST(NumberText, WholeNumbersBareFractionsShortestWholePartTowardZero) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Negative zero loses its sign, -0.5 cut to a whole is "0" and not "-0", and NaN and infinity
  // both read "0".
  const TextCase cases[] = {
      {5, "5", "5"},       {-1, "-1", "-1"},     {-0.0, "0", "0"},  {49.7, "49.7", "49"},
      {-0.5, "-0.5", "0"}, {-2.5, "-2.5", "-2"}, {0.1, "0.1", "0"}, {1234567, "1234567", "1234567"},
      {nan, "0", "0"},     {INFINITY, "0", "0"},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(ui::number_text(c.value), c.text) << c.value;
    EXPECT_EQ(ui::whole_number_text(c.value), c.whole) << c.value;
  }
}

}  // namespace
