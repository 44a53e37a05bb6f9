// The amulet icon: dragged onto its slot it is worn, from there back onto the
// grid it is taken off.
#pragma once

#include "inventory/obj_inv.hpp"
#include "state/code_tables.hpp"

namespace inventory {

class obj_ojerel_inv : public plat::Kind<obj_ojerel_inv, obj_inv> {
 public:
  static constexpr const char* kind_name = "obj_ojerel_inv";
  obj_ojerel_inv() { type = state::type_amulet; }
};

}  // namespace inventory
