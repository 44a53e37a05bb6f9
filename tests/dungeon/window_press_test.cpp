// A press on an open window is the window's, the press that closes it
// included: it never strikes an enemy under the window, never casts the
// armed skill, never walks the hero, and its release opens nothing from the
// HUD under the window.
#include <gtest/gtest.h>

#include "combat/skill_fixture.hpp"
#include "dungeon/obj_gui_locationmap.hpp"
#include "dungeon/obj_slot.hpp"
#include "inventory/obj_gui_inv.hpp"
#include "progression/obj_gui_prokach.hpp"
#include "state/code_tables.hpp"
#include "ui/modal.hpp"
#include "ui/obj_message.hpp"

using namespace combat;

namespace {

class WindowPress : public combat_test::SkillTest {
 protected:
  struct Window {
    const char* name;
    std::function<plat::Instance*()> open;
  };
  static std::vector<Window> windows() {
    return {
        {"skill tree", [] { return plat::instance_create<progression::obj_gui_prokach>(0, 0); }},
        {"inventory", [] { return plat::instance_create<inventory::obj_gui_inv>(0, 0); }},
        {"location map", [] { return plat::instance_create<dungeon::obj_gui_locationmap>(0, 0); }},
    };
  }
  void restart() {
    plat::runtime_reset();
    SetUp();
  }
};

}  // namespace

TEST_F(WindowPress, NeverStrikesTheEnemyUnderTheWindow) {
  for (const Window& w : windows()) {
    SCOPED_TRACE(w.name);
    restart();
    obj_enemy1* e = foe(3, 2);
    ASSERT_GT(until_hero_turn(), 0);
    w.open();
    h.step(21);  // slid in over the enemy
    strike(*e);
    h.step();
    EXPECT_EQ(e->hp, 50) << "no blow";
    EXPECT_EQ(hero()->hod, 1) << "the turn is still his";
  }
}

TEST_F(WindowPress, NeverCastsTheArmedSkill) {
  for (const Window& w : windows()) {
    SCOPED_TRACE(w.name);
    restart();
    learn(state::class_mage, 7);  // a cast on the hero himself
    arm();
    w.open();
    h.step(21);
    press_hero();
    h.step();
    EXPECT_EQ(rec()->mana, mana_start) << "nothing cast";
    EXPECT_EQ(hero()->spell, 7) << "still armed for after the window";
  }
}

// The skill tree's close area lies over the menu button of the top panel:
// the press closes the tree, and its release must not ask to quit.
TEST_F(WindowPress, ClosingTheSkillTreeOverTheMenuButtonAsksNothing) {
  plat::instance_create<dungeon::obj_slot>(0, 0);
  auto* tree = plat::instance_create<progression::obj_gui_prokach>(0, 0);
  h.step(25);
  const double x = plat::view(0).x + 390, y = plat::view(0).y + 80;
  ASSERT_TRUE(plat::instance_position(x, y, dungeon::obj_slot::kind_id()));
  const plat::InstanceId id = tree->id;
  press_at(x, y);
  h.step(10);
  EXPECT_EQ(plat::instance_get(id), nullptr) << "the tree closed";
  EXPECT_EQ(h.count<ui::obj_message>(), 0) << "no quit box";
  EXPECT_EQ(h.first<dungeon::obj_slot>()->press, 0);
  // The next gesture on the menu button is the HUD's again.
  h.step(ui::release_delay);
  press_at(x, y);
  h.step();
  EXPECT_EQ(h.count<ui::obj_message>(), 1);
}
