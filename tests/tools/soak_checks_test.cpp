// The soak's modal check: one window at a time over its dimmer, a message
// box allowed over a window it shares the dimmer with.
#include "soak_checks.hpp"

#include <functional>
#include <limits>

#include "dungeon/dungeon_fixture.hpp"
#include "dungeon/obj_gui_locationmap.hpp"
#include "inventory/inventory_fixture.hpp"
#include "state/code_tables.hpp"
#include "ui/modal.hpp"
#include "ui/obj_black.hpp"
#include "ui/obj_message.hpp"

using dungeon_test::DungeonTest;

namespace {

const std::vector<std::string> room = {
    "#######", "#.....#", "#.H...#", "#.....#", "#######",
};

}  // namespace

class SoakChecks : public DungeonTest {
 protected:
  // Also called by hand for each modal case, after the runtime is reset, so it must be able to
  // build the room again from nothing.
  void SetUp() override {
    DungeonTest::SetUp();
    build_fixture(room);
  }
};

TEST_F(SoakChecks, ModalCheckTellsOneWindowOverItsDimmerFromTwoOrNone) {
  struct Case {
    const char* name;
    // Runs only after the reset in the loop; a window opened while the table is being built would
    // be lost.
    std::function<void()> open;
    const char* fault;  // the start of the check's text, empty when all hold
  };
  auto map = [] { plat::instance_create<dungeon::obj_gui_locationmap>(0, 0); };
  auto box = [] { plat::instance_create<ui::obj_message>(0, 0); };
  const Case cases[] = {
      {"nothing open", [] {}, ""},
      {"the location map", map, ""},
      {"a message box over the location map", [&] { map(), box(); }, ""},
      {"two location maps", [&] { map(), map(); }, "two windows open at once"},
      {"two message boxes", [&] { box(), box(); }, "2 message boxes open at once"},
      {"the location map without its dimmer", [&] { map(), ui::dimmers_destroy(); },
       "a window without its dimmer: obj_gui_locationmap"},
      {"a message box without its dimmer", [&] { box(), ui::dimmers_destroy(); },
       "a window without its dimmer: obj_message"},
      {"a message box over a veil of no window", [&] { ui::dimmer_create(), box(); }, ""},
      {"the location map on a veil not its own",
       [&] { map(), ui::dimmers_destroy(), ui::dimmer_create(); },
       "a window without its dimmer: obj_gui_locationmap"},
      {"a dimmer whose window is gone",
       [&] {
         ui::dimmer_create();
         // Gives the dimmer an owner that is not there. A dimmer fresh from dimmer_create passes
         // under a message box, so it is the missing owner that must be reported.
         plat::instance_first<ui::obj_black>()->owner = 999999;
       },
       "a dimmer left by a closed window"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Windows of the previous case would otherwise still be open and be counted with this one's.
    plat::runtime_reset();
    SetUp();
    c.open();
    const std::string found = soak::check();
    // An empty prefix matches any text, so the cases without a fault need the exact comparison
    // instead.
    if (*c.fault)
      EXPECT_EQ(found.rfind(c.fault, 0), 0u) << found;
    else
      EXPECT_EQ(found, "");
  }
}

TEST_F(SoakChecks, RecordCheckFindsAValueOffTheReals) {
  // Shows that the record starts out without faults, so the report below is due to the one cell
  // changed.
  EXPECT_EQ(soak::check(), "");
  rec()->invcol[2][3] = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(soak::check().rfind("record field invcol is not finite", 0), 0u) << soak::check();
}

class SoakIconCheck : public inventory_test::InventoryTest {};

TEST_F(SoakIconCheck, GridIconMustShowTheItemItsCellHolds) {
  // The cell is filled before the window opens, so that the grid has an icon for it.
  put_cell(1, 2, state::type_ring, 3, state::sheet_ring);
  open();
  ASSERT_EQ(soak::check(), "");
  // The record changes under a resting icon: it no longer shows its cell.
  rec()->inv[1][2] = 4;
  EXPECT_EQ(soak::check().rfind("the grid icon", 0), 0u) << soak::check();
  // Putting back the 3 given to put_cell must silence the check: it judges the present state and
  // remembers no earlier fault.
  rec()->inv[1][2] = 3;
  EXPECT_EQ(soak::check(), "");
}
