// Loot: the ten pick-up kinds and how a source drops one. Chests, barrels
// and locked chests drop here; so do dying enemies and the thief's Theft.
#pragma once

#include "combat/drop_table.hpp"
#include "dungeon/roll.hpp"
#include "platform/kind.hpp"

namespace ui {
class obj_message;
}

namespace dungeon {

class obj_find;

using combat::Loot;

// Creates the pick-up of `kind` 10 px above its source's centre; it rolls
// its own item.
obj_find* drop_loot(Loot kind, double source_x, double source_y);

struct ChestDropRow {
  int one_in;  // a roll 0..one_in - 1 that must come out 1
  Loot loot;
};
// clang-format off
inline constexpr ChestDropRow chest_drop_table[] = {
    {11, Loot::ingredient},
    {16, Loot::potion},
    {41, Loot::ring},
    {41, Loot::weapon},
    {41, Loot::gloves},
    {41, Loot::amulet},
    {41, Loot::helmet},
    {41, Loot::armor},
};
// clang-format on
// The chest drop table: one roll a row in order, the first hit wins, a
// coin when none does; so it always yields exactly one pick-up.
Loot chest_drop(const Roll& roll);

// Equipment of item type 2..7: the sheet by the dungeon level (tier 2
// only from level 6 on, 1 in 11), then an id uniform over that sheet.
void roll_equipment(obj_find& pickup, int item_type);

// A refused pick-up of `kind` lies again at its start point (x, y) with the
// same item key and waits for a press.
void loot_put_back(plat::KindId kind, double item_id, double item_sheet, double x, double y);
// The inventory-full box's answer: the put-back from the box's record.
void loot_redrop(ui::obj_message& box);

}  // namespace dungeon
