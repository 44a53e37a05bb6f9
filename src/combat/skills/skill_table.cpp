/*
 * Maps a class and skill code to the row that says how the skill is aimed, which tiles it lights
 * and which function casts it. The lookup checks both numbers before it scans the constant table,
 * and the row it returns lives as long as the program. The cost is taken separately, by the casts
 * that call for it.
 */
#include "combat/skills/skill_table.hpp"

#include "combat/hero_fight.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"

namespace combat {

namespace {

using T = Target;
using L = TileTest;
// Besides shortening the table, thief and paladin serve as the lower and upper bounds of the class
// check in active_skill, so the other two class codes must lie between them.
constexpr int thief = state::class_thief, mage = state::class_mage, warrior = state::class_warrior,
              paladin = state::class_paladin;

// clang-format off
constexpr SkillRow skill_rows[] = {
    // class   code target         lit tiles         cast
    {thief,    1,  T::hero,        L::hero,          cast_stealth},
    {thief,    2,  T::enemy,       L::line,          cast_throw_dagger},
    {thief,    4,  T::enemy,       L::reach,         cast_theft},
    {thief,    10, T::hero,        L::hero,          cast_shadow_blow},
    {mage,     1,  T::enemy,       L::line,          cast_fireball},
    {mage,     2,  T::free_point,  L::free,          cast_teleport},
    {mage,     3,  T::meditation,  L::hero,          cast_meditation},
    {mage,     4,  T::enemy,       L::enemy,         cast_transform},
    {mage,     6,  T::enemy,       L::enemy,         cast_silence},
    {mage,     7,  T::hero,        L::hero,          cast_fiery_explosion},
    {mage,     8,  T::enemy,       L::enemy,         cast_lightning},
    {mage,     10, T::enemy,       L::line,          cast_frostbolt},
    {warrior,  1,  T::enemy,       L::reach,         cast_furious_kick},
    {warrior,  2,  T::hero,        L::hero,          cast_berserker},
    {warrior,  3,  T::hero,        L::hero,          cast_fear},
    {warrior,  5,  T::enemy,       L::enemy,         cast_broken_shield},
    {warrior,  9,  T::none,        L::none,          nullptr},
    {warrior,  10, T::hero,        L::hero,          cast_whirlwind},
    {paladin,  1,  T::hero,        L::hero,          cast_healing},
    {paladin,  2,  T::hero,        L::hero,          cast_prayer},
    {paladin,  3,  T::enemy,       L::line,          cast_light_ray},
    {paladin,  4,  T::enemy,       L::undead_reach,  cast_exile_undead},
    {paladin,  8,  T::enemy,       L::none,          cast_heavenly_punishment},
    {paladin,  9,  T::hero,        L::hero,          cast_double_damage},
    {paladin,  10, T::none,        L::none,          nullptr},
};
// clang-format on

}  // namespace

// Each call takes the full cost again: Prayer calls it per undead struck, so three of them at a
// cost of 10 take 30. A cast that returns before calling it costs nothing.
void Cast::charge() const { g.mana -= hero.spellcena; }

// A row that is found may still hold a null cast, as warrior 9 and paladin 10 do, so test the
// function pointer before calling it.
const SkillRow* active_skill(double hero_class, double code) {
  const int c = state::whole_in(hero_class, thief, paladin);
  const int k = state::whole_in(code, 1, state::skill_code_count);
  // Both numbers arrive as doubles; whole_in's negative answer marks one that cannot be matched to
  // a row.
  if (c < 0 || k < 0) return nullptr;
  for (const SkillRow& row : skill_rows)
    if (row.hero_class == c && row.code == k) return &row;
  return nullptr;
}

}  // namespace combat
