// The ingredient icon: a stack that can only be thrown away; it keeps its own
// sheet, whose frame is the ingredient's id.
#pragma once

#include "inventory/obj_inv.hpp"
#include "state/code_tables.hpp"

namespace inventory {

class obj_craft_inv : public plat::Kind<obj_craft_inv, obj_inv> {
 public:
  static constexpr const char* kind_name = "obj_craft_inv";
  obj_craft_inv() { type = state::type_ingredient; }
};

}  // namespace inventory
