// The save slot: one INI file per hero class, written whole at every start
// of a dungeon level, loaded when the hero is picked, deleted at death and
// by New game.
#pragma once

#include <functional>
#include <string>

#include "state/record_fields.hpp"

namespace state {

class obj_global_controll;

// "save_slot" + class number + ".ini".
std::string save_slot_name(double hero_class);
bool save_slot_exists(double hero_class);
// Deleting a slot that is not there does nothing.
void save_slot_delete(double hero_class);

// Writes every saved field of the record into the slot of its class, base
// stats without the battle buff currently added into them. The file is
// replaced whole or, if the write fails, left as it was (false).
bool save_slot_write(const obj_global_controll& g);
// Reads the slot of the record's class into every saved field, a missing
// key giving -1 and any other value brought into its field's range (health
// no higher than its maximum; an item no icon can show emptied). False,
// and nothing changed, when there is no slot or the slot holds no hero
// (empty or cut off before the hero's level, health and stats): such a file
// is set aside under another name and the caller starts the class afresh.
bool save_slot_load(obj_global_controll& g);
// Renames the slot of a class out of the game's way ("save_slot2.ini" to
// "save_slot2.ini.damaged", a number added when that is taken); the new
// name, "" when nothing was renamed.
std::string save_slot_aside(double hero_class);
// The level label of a hero icon: the slot's level (-1 when the key is
// missing) if the slot exists, else 1.
double save_slot_level_label(double hero_class);

// The range a key's value is brought into at load (by the key's name,
// "itm5" or "gold"); nullptr for a key the slot does not hold.
const range::Range* save_slot_key_range(const std::string& key);

// Every saved key in writing order: section, key and the field it holds.
// `buff` is the battle buff added into a base stat, nullptr for the rest.
using SaveKeyVisitor = std::function<void(const char* section, const std::string& key,
                                          double& field, const double* buff)>;
void save_slot_keys(obj_global_controll& g, const SaveKeyVisitor& visit);

}  // namespace state
