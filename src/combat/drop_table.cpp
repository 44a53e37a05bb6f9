/*
 * Picks what an enemy leaves; each miss passes on to the next table row, so the row order shapes
 * the odds.
 */
#include "combat/drop_table.hpp"

#include "combat/combat_rules.hpp"

namespace combat {

Loot roll_enemy_drop() {
  for (const DropRow& row : enemy_drop_table)
    if (one_in(row.one_in)) return row.loot;
  return Loot::none;
}

Loot enemy_loot(double key, double item) {
  if (key != 0) return Loot::key;
  if (item == 1) return roll_enemy_drop();
  return Loot::none;
}

}  // namespace combat
