// Where the record starts something of a higher folder: that folder sets
// its entry at start-up (its install_hooks), the record calls it at the
// moment it always did. An entry left empty is skipped.
#pragma once

namespace state {

class obj_global_controll;

struct RecordHooks {
  // At creation, in this order among the defaults: the random skill tree,
  // then (later) the shared particle presets.
  void (*seed_tree)(obj_global_controll&) = nullptr;
  void (*setup_presets)(obj_global_controll&) = nullptr;
  // At destruction: the shared particle presets go.
  void (*release_presets)(obj_global_controll&) = nullptr;
  // At every start of the dungeon room, just before the save slot is
  // written: the arrival of the level transition.
  void (*dungeon_start)() = nullptr;
  // Drawing in the dungeon room: the health and mana orbs.
  void (*dungeon_draw)(obj_global_controll&) = nullptr;
  // A new hero's class set-up of the skill tree (level caps, start node).
  void (*tree_class_setup)(obj_global_controll&, int hero_class) = nullptr;
  // A new hero's start items: add an item of the inventory, true once placed.
  bool (*add_item)(obj_global_controll&, double type, double id, double sheet) = nullptr;
};

RecordHooks& record_hooks();

}  // namespace state
