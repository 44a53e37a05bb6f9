// A barrel: whole while fully opaque; a use breaks it into shards, and by
// chance an ingredient.
#pragma once

#include "dungeon/obj_obj.hpp"
#include "state/code_tables.hpp"

namespace dungeon {

class obj_bochka : public plat::Kind<obj_bochka, obj_obj> {
 public:
  static constexpr const char* kind_name = "obj_bochka";

  void on_create() override;
  void on_step() override;
  void on_destroy() override;
  int map_code() const override { return state::map_chest; }

 protected:
  bool can_use() const override { return image_alpha == 1; }
  void use(bool armed) override;
};

}  // namespace dungeon
