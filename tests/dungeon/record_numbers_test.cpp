// Numbers of any size in the record: a level is built and its HUD drawn
// without an integer overflow, and every number shown goes through the one
// number text.
#include <algorithm>
#include <string>
#include <vector>

#include "dungeon/hud_orbs.hpp"
#include "dungeon_fixture.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "ui/screen_kit.hpp"

using dungeon_test::DungeonTest;

namespace {

class RecordNumbers : public DungeonTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.load_assets());
    DungeonTest::SetUp();
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const plat::DrawCall& d : plat::draw_log())
      if (d.type == plat::DrawKind::text) out.push_back(d.text);
    return out;
  }
};

TEST_F(RecordNumbers, HugeValuesBuildALevelAndDrawAsTheNumberText) {
  struct Case {
    const char* field;
    double value;
    const char* shown;  // a HUD text that must appear, "" none to look for
  };
  const Case cases[] = {
      {"dunge", 2147483648.0, ""}, {"dunge", -1e308, ""},       {"level", 1e308, "Lvl 1e+308"},
      {"gold", 1e20, "1e+20"},     {"gold", -1e308, "-1e+308"}, {"hp", -1e308, "0"},
      {"mana", 1e308, "1e+308"},   {"key", 9.3e18, "9.3e+18"},  {"char", 1e300, ""},
      {"spell", -1e300, ""},       {"dungeongame", 1e300, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + ui::number_text(c.value));
    plat::runtime_reset();
    DungeonTest::SetUp();
    h.set(*rec(), c.field, c.value, c.field == std::string("spell") ? 1 : 0);
    build_level();
    plat::draw_log_clear();
    h.step(3);
    dungeon::draw_orbs(*rec());  // the record draws them in the dungeon room only
    const std::vector<std::string> shown = texts();
    for (const std::string& t : shown)
      EXPECT_EQ(t.find("9223372036854775808"), std::string::npos) << t;
    if (*c.shown) {
      EXPECT_NE(std::find(shown.begin(), shown.end(), c.shown), shown.end()) << c.shown;
    }
  }
}

}  // namespace
