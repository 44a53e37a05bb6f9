// The ring icon: dragged onto its slot it is worn, from there back onto the
// grid it is taken off.
#pragma once

#include "inventory/obj_inv.hpp"
#include "state/code_tables.hpp"

namespace inventory {

class obj_ring_inv : public plat::Kind<obj_ring_inv, obj_inv> {
 public:
  static constexpr const char* kind_name = "obj_ring_inv";
  obj_ring_inv() { type = state::type_ring; }
};

}  // namespace inventory
