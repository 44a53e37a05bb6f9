/*
 * Creates the pick-ups of the level: from a known kind of loot, from the chest roll, or again from
 * an item's saved kind, sheet and id. One table serves both ways of finding a pick-up, by `Loot`
 * value and by object kind, so a new kind needs one row for both. Equipment has a second table,
 * which gives the art sheet of each tier; the item is then drawn from the chosen sheet.
 */
#include "dungeon/loot.hpp"

#include "dungeon/obj_armor_find.hpp"
#include "dungeon/obj_coin_find.hpp"
#include "dungeon/obj_craft_find.hpp"
#include "dungeon/obj_key_find.hpp"
#include "dungeon/obj_ojerel_find.hpp"
#include "dungeon/obj_perchat_find.hpp"
#include "dungeon/obj_ring_find.hpp"
#include "dungeon/obj_shlem_find.hpp"
#include "dungeon/obj_weapon_find.hpp"
#include "dungeon/obj_zeliy_find.hpp"
#include "platform/random.hpp"
#include "platform/runtime.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"
#include "ui/obj_message.hpp"

namespace dungeon {

namespace {
constexpr double drop_above = 10;
constexpr int deepest_tier1_level = 5;
constexpr int tier2_one_in = 11;

struct LootKind {
  Loot loot;
  plat::KindId (*kind)();
  obj_find* (*create)(double x, double y);
};
// Gives the different pick-up classes one function type, so that the table can hold their creation
// as a plain pointer.
template <class T>
obj_find* create(double x, double y) {
  return plat::instance_create<T>(x, y);
}
// clang-format off
const LootKind loot_kinds[] = {
    {Loot::coin,       obj_coin_find::kind_id,    create<obj_coin_find>},
    {Loot::key,        obj_key_find::kind_id,     create<obj_key_find>},
    {Loot::potion,     obj_zeliy_find::kind_id,   create<obj_zeliy_find>},
    {Loot::weapon,     obj_weapon_find::kind_id,  create<obj_weapon_find>},
    {Loot::armor,      obj_armor_find::kind_id,   create<obj_armor_find>},
    {Loot::helmet,     obj_shlem_find::kind_id,   create<obj_shlem_find>},
    {Loot::amulet,     obj_ojerel_find::kind_id,  create<obj_ojerel_find>},
    {Loot::ring,       obj_ring_find::kind_id,    create<obj_ring_find>},
    {Loot::gloves,     obj_perchat_find::kind_id, create<obj_perchat_find>},
    {Loot::ingredient, obj_craft_find::kind_id,   create<obj_craft_find>},
};

struct EquipmentSheets {
  int item_type;
  int tier1, tier2;
};
constexpr EquipmentSheets equipment_sheets[] = {
    // type                tier 1                tier 2
    {state::type_weapon,  state::sheet_weapon,  state::sheet_weapon2},
    {state::type_armor,   state::sheet_armor,   state::sheet_armor2},
    {state::type_helmet,  state::sheet_shlem,   state::sheet_shlem2},
    {state::type_amulet,  state::sheet_ojerel,  state::sheet_ojerel2},
    {state::type_ring,    state::sheet_ring,    state::sheet_ring2},
    {state::type_gloves,  state::sheet_perchat, state::sheet_perchat2},
};
// clang-format on

const LootKind* loot_kind(Loot loot) {
  for (const LootKind& k : loot_kinds)
    if (k.loot == loot) return &k;
  return nullptr;
}
}  // namespace

// The pick-up appears 10 px above its source. A kind without a row creates nothing and returns
// null, which the caller must expect.
obj_find* drop_loot(Loot kind, double source_x, double source_y) {
  const LootKind* k = loot_kind(kind);
  return k ? k->create(source_x, source_y - drop_above) : nullptr;
}

// Rows are tried in table order, each with a roll of its own, and the first hit wins, so a row's
// real chance shrinks with the rows before it. A `one_in` of 4 rolls 0..3 and hits on 1, one time
// in four. A row needs at least 2 there, because a roll of 0..0 never gives 1.
Loot chest_drop(const Roll& roll) {
  for (const ChestDropRow& row : chest_drop_table)
    if (roll(0, row.one_in - 1) == 1) return row.loot;
  return Loot::coin;
}

// Sets the type and the shown item of a pick-up that already exists; a type missing from the table
// leaves it untouched.
void roll_equipment(obj_find& pickup, int item_type) {
  for (const EquipmentSheets& e : equipment_sheets) {
    if (e.item_type != item_type) continue;
    state::obj_global_controll* g = state::record();
    const double dunge = g ? g->dunge : 1;
    // Up to level 5, or without a record, the left side fails and no random number is drawn. From
    // level 6 on a roll of 0..10 must give 1, one chance in 11.
    const bool tier2 = dunge > deepest_tier1_level && plat::irandom_range(0, tier2_one_in - 1) == 1;
    const int sheet = tier2 ? e.tier2 : e.tier1;
    pickup.type = item_type;
    // Uniform over every item of the sheet.
    pickup.show_item(sheet,
                     static_cast<double>(plat::irandom_range(0, state::sheet_ids(sheet) - 1)));
    return;
  }
}

// A kind that is not in the table puts nothing back. The saved item has to be shown after
// creation, or the pick-up's own roll would stand.
void loot_put_back(plat::KindId kind, double item_id, double item_sheet, double x, double y) {
  for (const LootKind& k : loot_kinds) {
    if (k.kind() != kind) continue;
    // It runs its creation again; the record then overrides its own roll.
    obj_find* p = k.create(x, y);
    p->up = 1;
    p->show_item(item_sheet, item_id);
    return;
  }
}

// The box's fields carry the kind, the item and the place. The position is used as given, without
// the 10 px lift of drop_loot().
void loot_redrop(ui::obj_message& box) {
  loot_put_back(static_cast<plat::KindId>(box.obj), box.objindex, box.objspr, box.x1, box.y1);
}

}  // namespace dungeon
