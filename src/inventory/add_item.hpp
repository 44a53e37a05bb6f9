// Add an item: the one rule by which found, bought, crafted and starting
// items enter the record's quick slots and inventory grid.
#pragma once

namespace state {
class obj_global_controll;
}

namespace inventory {

enum class Added { placed, no_room };

// What a screen tells the player when an item finds no room.
constexpr const char* bag_full_text = "Inventory is full.";

// One item of type code `type` (1 potion .. 8 ingredient), id `id` and item
// sheet code `sheet`, in this order of places:
//   a potion onto the first quick slot holding the same id and sheet, then
//   onto the first grid cell holding it; an ingredient onto the first cell
//   holding its id (whatever its sheet); else the first empty cell, row by
//   row. Equipment never stacks. An empty quick slot is never filled.
// Only the ten rows and three columns of the grid and the three quick slots
// are ever written; an unknown type code finds no place.
Added add_item(state::obj_global_controll& g, double type, double id, double sheet);

}  // namespace inventory
