// A barrel: whole while fully opaque; its use comes with the loot.
#pragma once

#include "dungeon/obj_obj.hpp"
#include "state/code_tables.hpp"

namespace dungeon {

class obj_bochka : public plat::Kind<obj_bochka, obj_obj> {
 public:
  static constexpr const char* kind_name = "obj_bochka";

  void on_create() override;
  void on_step() override;
  int map_code() const override { return state::map_chest; }
};

}  // namespace dungeon
