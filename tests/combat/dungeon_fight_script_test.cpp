// The committed fight script still plays as it says: into a level, up to an
// enemy, the enemy's death, then the hero's: the Game Over veil, the slot
// deleted, and the game over again at the title.
#include <gtest/gtest.h>

#include <filesystem>

#include "state/class_defaults.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"
#include "state/save_slot.hpp"
#include "support/harness.hpp"
#include "support/run_script.hpp"

#ifdef GAME_RUNNER_PATH
namespace {

namespace fs = std::filesystem;

// The hurt mage the script starts with, in the harness's save folder.
void write_hurt_mage() {
  plat::room_add({"slot", 480, 800, {}});
  plat::runtime_start();
  state::obj_global_controll& g = *state::create_record();
  state::apply_class_defaults(g, state::class_mage);
  g.dunge = 3;
  g.en = 12;
  g.maxhp = 120;
  g.hp = 45;
  g.atk = 10;
  g.spec[state::slot_weapon] = 7;  // poison damage
  ASSERT_TRUE(state::save_slot_write(g));
}

bool has(const test::Dump& d, const std::string& kind) { return !d.of(kind).empty(); }

TEST(DungeonFightScript, TheHeroKillsAnEnemyThenDiesAndTheGameStartsOver) {
  test::Harness h;
  write_hurt_mage();
  const fs::path saves = h.save_dir();
  ASSERT_TRUE(fs::exists(saves / "save_slot2.ini"));
  const fs::path script = test::script_path("dungeon_fight.txt");
  const fs::path out = saves / "out";
  const test::ScriptRun r = test::run_script(script, out, saves);
  ASSERT_EQ(r.code, 0) << r.output;

  const test::Dump fight = test::read_dump(out / "statuses.txt");
  EXPECT_EQ(fight.get("dunge"), 3) << "his slot was loaded";
  EXPECT_TRUE(has(fight, "obj_effect_poison_hero")) << "his weapon poisoned the skeleton";
  EXPECT_LT(fight.get("hp"), 45) << "struck";
  const test::Dump over = test::read_dump(out / "game_over.txt");
  EXPECT_EQ(over.get("killer"), 1) << "one enemy killed";
  EXPECT_LE(over.get("hp"), 0);
  EXPECT_TRUE(has(over, "obj_black")) << "the Game Over veil";
  EXPECT_FALSE(fs::exists(saves / "save_slot2.ini")) << "death is final";
  const test::Dump after = test::read_dump(out / "after.txt");
  EXPECT_TRUE(has(after, "obj_global_controll"));
  EXPECT_EQ(after.get("char"), 0) << "the game started over with a fresh record";
  EXPECT_FALSE(has(after, "player"));
  EXPECT_EQ(test::missing_files(out, {"fight_struck.png", "statuses.png", "enemy_dies.png",
                                      "second_enemy.png", "game_over.png", "title_again.png"}),
            "");
}

}  // namespace
#endif
