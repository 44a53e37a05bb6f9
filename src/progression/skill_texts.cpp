/*
 * Turns a class, a node type and a level into the two display strings of a tree node. A constant
 * table holds the patterns, and skill_text picks the first row that fits and passes both of its
 * patterns through fill_pattern. Nothing is kept between calls, so the result depends only on the
 * arguments and the table. The # characters in the patterns are copied through unchanged, so
 * whatever draws the text has to deal with them.
 */
#include "progression/skill_texts.hpp"

#include <cstdlib>
#include <cstring>

#include "state/code_tables.hpp"
#include "ui/screen_kit.hpp"

namespace progression {

namespace {

// A row with hero_class 0 answers for each class that skill_text accepts. The first match wins, so
// a second row for the same class and type would not be reached.
struct TextRow {
  int hero_class;  // 0: the same in every class
  // 1..6 in the shared rows, 7..16 in the class rows.
  int type;
  // Title and description are both patterns for fill_pattern; a literal brace pair in either would
  // be replaced by a number.
  const char* title;
  const char* description;
};

// clang-format off
constexpr TextRow rows[] = {
    {0,  1, "Increase the strength",   "Affects the physical#damage done."},
    {0,  2, "Increase the durability", "Affects the reflection damage."},
    {0,  3, "Increase the energy",     "Affects the amount of health."},
    {0,  4, "Increase the intellect",  "Affects the amount of mana."},
    {0,  5, "Increase the agility",    "Affects evasion and#critical hits."},
    {0,  6, "Increase the resistance", "Affects the resistance#special abilities."},

    {1,  7, "Stealth (10m)",                          "Enemies do not see and#do not attack the hero."},
    {1,  8, "Throw a dagger (Lvl {L})({10L}m)",       "Throws the enemy throwing dagger."},
    {1,  9, "Increased reaction (Lvl {L})(pas)",      "+{L} agility hero."},
    {1, 10, "Theft (10m)",                            "Picks up the subject of the#enemy without killing him."},
    {1, 11, "Greed (pas)",                            "The double gold."},
    {1, 12, "Poison (pas)",                           "Chance to inflict poison damage."},
    {1, 13, "Traps detection (pas)",                  "Allows hero to avoid all traps."},
    {1, 14, "Fraud (pas)",                            "Products in stores are cheaper."},
    {1, 15, "Seeing eye (pas)",                       "Allows you to immediately see#some of the objects on the map."},
    {1, 16, "Blow of the shadows (Lvl {L})({15L}m)",  "Hero, lurking in the shadows,#damaging nearby enemies."},

    {2,  7, "Fireball (Lvl {L})({5L}m)",              "Attacks the enemy a fireball.#Fire damage."},
    {2,  8, "Teleportation (10m)",                    "Teleport hero to the specified#point."},
    {2,  9, "Meditation (0m)",                        "Consuming health restores mana."},
    {2, 10, "Transform (15m)",                        "Transforms enemy into a mouse,#reducing its characteristics."},
    {2, 11, "Stoneskin (Lvl {L}) (pas)",              "Reduces physical damage."},
    {2, 12, "Silence (20m)",                          "Deprives the enemy the ability#to use special abilities."},
    {2, 13, "Fiery explosion (Lvl {L}) ({10L}m)",     "Causes a fiery explosion, attack#enemies around the hero."},
    {2, 14, "Lightning (Lvl {L}) ({15L}m)",           "Causes lightning attacking all#visible enemies."},
    {2, 15, "Elemental shield (pas)",                 "Reduces damage from natural#attacks."},
    {2, 16, "Frostbolt (Lvl {L}) ({7L}m)",            "Attacks the enemy a ice arrow.#Cold damage and freezing."},

    {3,  7, "Furious kick (Lvl {L})({10L}m)",         "Kicks the enemy, pushing and#damaging."},
    {3,  8, "Berserker (30m)",                        "Increases the strength of#the hero."},
    {3,  9, "Fear (30m)",                             "Frightens enemies around,#not letting them attack."},
    {3, 10, "Intensive trainings (Lvl {L}) (pas)",    "+{L+1} strength forever."},
    {3, 11, "Broken shield (10m)",                    "Reduces enemy defense."},
    {3, 12, "Master smith (pas)",                     "Craft ammunition requires less#ingredients."},
    {3, 13, "Furious blows (pas)",                    "Increases the chance of critical#hits."},
    {3, 14, "Experienced warrior (pas)",              "The hero gets more experience."},
    {3, 15, "Double damage (30m)",                    "Doubles the damage dealt to#the enemy."},
    {3, 16, "Whirlwind (Lvl {L})({15L}m)",            "Deals damage to all enemies#around the hero."},

    {4,  7, "Healing (Lvl {L})({10L}m)",              "Restores health hero."},
    {4,  8, "Prayer (30m)",                           "Inflicts damage to undead#all around."},
    {4,  9, "Light ray (20m)",                        "Inflicts damage to evil#in a row."},
    {4, 10, "Exile undead (30m)",                     "Expels selected undead.#Does not drop item."},
    {4, 11, "Morale (Lvl {L})(pas)",                  "Increases attack and defense#hero."},
    {4, 12, "Detect evil (pas)",                      "Shows all the enemies on the map."},
    {4, 13, "Multilayer barrier (Lvl {L})(pas)",      "+(Lvl {L}) durability hero."},
    {4, 14, "Heavenly punishment (Lvl {L})({20L}m)",  "Selected enemy attacks with#a thunderbolt."},
    {4, 15, "Double damage (30m)",                    "Doubles the damage dealt to#the enemy."},
    {4, 16, "Whirlwind (10m)",                        "Deals damage to all enemies#around the hero."},
};
// clang-format on

}  // namespace

// Walks the pattern once, copying plain characters and replacing each brace pair by factor * level
// + add. At level 3, "{10L}" gives 30, "{L}" gives 3 and "{L+1}" gives 4. The level is used as
// given, without a range check.
std::string fill_pattern(const char* pattern, int level) {
  std::string out;
  for (const char* p = pattern; *p; ++p) {
    // A '{' with no '}' after it leaves close null and is copied like any other character. A found
    // '}' also keeps the parsing below inside the string, because the number scan stops there at
    // the latest.
    const char* close = *p == '{' ? std::strchr(p, '}') : nullptr;
    if (!close) {
      out += *p;
      continue;
    }
    // "{kL}" or "{L+c}": factor k (1 when absent), then an added c.
    const char* q = p + 1;
    char* end = nullptr;
    long factor = std::strtol(q, &end, 10);
    // strtol leaves end at its start when it reads no digits, which tells "{L}" apart from a
    // written factor; without this line the 0 it returns would wipe out the level.
    if (end == q) factor = 1;
    long add = 0;
    // end points just past the factor, so the same test serves "{L+1}" and a form with both parts,
    // such as "{2L+1}", which is 7 at level 3.
    if (*end == 'L' && end[1] == '+') add = std::strtol(end + 2, nullptr, 10);
    out += ui::number_text(static_cast<double>(factor * level + add));
    // The loop's ++p then steps past the brace, so the placeholder's own text is not copied.
    p = close;
  }
  return out;
}

// Type needs no range check of its own, since a type without a row falls out of the loop and
// answers false. out is written only once a row has matched.
bool skill_text(int hero_class, int type, int level, SkillText& out) {
  // Needed because the shared rows match whatever the class: without it a class outside the range
  // would still get texts for types 1..6.
  if (hero_class < state::class_thief || hero_class > state::class_paladin) return false;
  for (const TextRow& r : rows) {
    if (r.type != type || (r.hero_class != 0 && r.hero_class != hero_class)) continue;
    out.title = fill_pattern(r.title, level);
    out.description = fill_pattern(r.description, level);
    return true;
  }
  return false;
}

}  // namespace progression
