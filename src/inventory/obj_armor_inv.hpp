// The armor icon: dragged onto its slot it is worn, from there back onto the
// grid it is taken off.
#pragma once

#include "inventory/obj_inv.hpp"
#include "state/code_tables.hpp"

namespace inventory {

class obj_armor_inv : public plat::Kind<obj_armor_inv, obj_inv> {
 public:
  static constexpr const char* kind_name = "obj_armor_inv";
  obj_armor_inv() { type = state::type_armor; }
};

}  // namespace inventory
