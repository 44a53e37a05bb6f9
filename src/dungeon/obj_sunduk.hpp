// A chest: closed (frame 0) until used; its use comes with the loot.
#pragma once

#include "dungeon/obj_obj.hpp"
#include "state/code_tables.hpp"

namespace dungeon {

class obj_sunduk : public plat::Kind<obj_sunduk, obj_obj> {
 public:
  static constexpr const char* kind_name = "obj_sunduk";

  void on_create() override;
  void on_step() override;
  int map_code() const override { return state::map_chest; }
};

}  // namespace dungeon
