// The committed script of the mage's skills still plays as it says: each
// skill armed from its button and cast in the first level, with its charge
// and its effect in the state dumps, and the pictures written.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "support/run_script.hpp"

#ifdef GAME_RUNNER_PATH
namespace {

// The first enemy whose field `name` holds `value`; "" when none does.
std::string enemy_with(const test::Dump& d, const std::string& name, double value) {
  // The search goes in dump order and compares exactly. The key it returns is a prefix: callers
  // append a field name to it, as in `frozen + "dead"`, so they must rule out "" first.
  for (const test::DumpInstance& e : d.of("obj_enemy1")) {
    const std::string key = test::instance_key(e);
    if (d.get(key + name) == value) return key;
  }
  return "";
}

// One run of the script yields all the dumps, and the checks follow its course. Mana therefore
// carries over from one dump to the next: 300, 290, 275, 260, 250, 260, 240.
TEST(MageSkillsScript, EachSkillIsCastFromItsButtonInTheFirstLevel) {
  const test::ScratchDir dir("mage-skills-script");
  const test::ScriptRun r =
      test::run_script(test::script_path("mage_skills.txt"), dir.out(), dir.saves());
  // Stops here on a failed run, since everything below reads files that the run has to write.
  ASSERT_EQ(r.code, 0) << r.output;
  auto dump = [&](const char* name) { return test::read_dump(dir.out() / name); };

  const test::Dump start = dump("dungeon.txt");
  ASSERT_EQ(start.room, "mazeroom");
  EXPECT_EQ(start.get("mana"), 300);
  EXPECT_EQ(start.of("obj_mag_spell").size(), 6u) << "a button for each slot";

  const test::Dump fireball = dump("fireball_flight.txt");
  EXPECT_EQ(fireball.of("obj_effect_fireball").size(), 1u);
  EXPECT_EQ(fireball.get("mana"), 290);

  const test::Dump frost = dump("frostbolt.txt");
  const std::string frozen = enemy_with(frost, "eff", 2);
  ASSERT_FALSE(frozen.empty()) << "the frostbolt froze the rat";
  EXPECT_EQ(frost.get(frozen + "dead"), 0);
  EXPECT_EQ(frost.get("mana"), 275);

  // The one enemy whose look turned to kind 0 lost half its attack,
  // durability and health.
  const test::Dump transform = dump("transform.txt");
  int transformed = 0;
  for (const test::DumpInstance& before : start.of("obj_enemy1")) {
    // An enemy that began at frame 0 can't show a change to it, so it is left out.
    if (before.frame == 0) continue;
    for (const test::DumpInstance& after : transform.of("obj_enemy1")) {
      // Pairs the two dumps by instance id, so the order of the enemies in them doesn't matter.
      if (after.id != before.id || after.frame != 0) continue;
      ++transformed;
      const std::string key = test::instance_key(after);
      for (const char* stat : {"at", "df", "hp"}) {
        const double was = start.get(key + stat);
        // std::round takes halves away from zero, so an odd value keeps its smaller half: 7 loses
        // 4 and leaves 3.
        EXPECT_EQ(transform.get(key + stat), was - std::round(was / 2)) << stat;
      }
    }
  }
  // Without this count the loops would pass even if no enemy had changed.
  EXPECT_EQ(transformed, 1);
  EXPECT_EQ(transform.get("mana"), 260);

  const test::Dump silence = dump("silence.txt");
  const std::string silenced = enemy_with(silence, "e1", 11);
  ASSERT_FALSE(silenced.empty());
  EXPECT_EQ(silence.get(silenced + "special"), 0);
  EXPECT_EQ(silence.of("obj_effect_nemota_hero").size(), 1u);
  EXPECT_EQ(silence.get("mana"), 250);

  const test::Dump meditation = dump("meditation.txt");
  // Measured against the silence dump just before it: health falls by 5 while mana goes from 250
  // to 260.
  EXPECT_EQ(meditation.get("hp"), silence.get("hp") - 5);
  EXPECT_EQ(meditation.get("mana"), 260) << "ten mana for five health, nothing charged";

  const test::Dump lightning = dump("lightning_flight.txt");
  const size_t bolts = lightning.of("obj_effect_molniya").size();
  // With three bolts to an enemy, six means at least two enemies were struck.
  EXPECT_GE(bolts, 6u);
  EXPECT_EQ(bolts % 3, 0u) << "three for every enemy in play";
  // The drop from 260 is 20 in total, however many enemies were hit.
  EXPECT_EQ(lightning.get("mana"), 240) << "charged once";

  const test::Dump again = dump("dungeon_again.txt");
  EXPECT_EQ(again.get("spell[1]"), 2);
  EXPECT_EQ(again.get("spell[2]"), 7);

  const test::Dump explosion = dump("explosion_fireballs.txt");
  EXPECT_EQ(explosion.of("obj_effect_fireball").size(), 4u);
  EXPECT_EQ(explosion.get("mana"), 280);

  const test::Dump teleported = dump("teleported.txt");
  ASSERT_EQ(teleported.of("player").size(), 1u);
  // The start position comes from the dungeon_again dump, and the hero must end 168 to the left of
  // it.
  EXPECT_EQ(teleported.of("player")[0].x, again.of("player")[0].x - 2 * 84);
  EXPECT_EQ(teleported.get("mana"), 270);

  EXPECT_EQ(test::missing_files(dir.out(),
                                {"fireball_armed.png", "fireball_flight.png", "frostbolt_hit.png",
                                 "transform.png", "lightning_armed.png", "lightning_strike.png",
                                 "explosion_flight.png", "teleport_armed.png", "teleported.png"}),
            "");
}

}  // namespace
#endif
