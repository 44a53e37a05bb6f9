// A chest: closed (frame 0) until used; opened (frame 1) it gives one
// pick-up from the chest drop table and fades out among stars.
#pragma once

#include "dungeon/obj_obj.hpp"
#include "state/code_tables.hpp"

namespace dungeon {

class obj_sunduk : public plat::Kind<obj_sunduk, obj_obj> {
 public:
  static constexpr const char* kind_name = "obj_sunduk";

  void on_create() override;
  void on_step() override;
  void on_destroy() override;
  int map_code() const override { return state::map_chest; }

 protected:
  bool can_use() const override { return image_index == 0; }
  void use(bool armed) override;
};

// The opened chest's fade, shared by both chests: opacity falls among
// stars; true once it has gone.
bool chest_fade(obj_obj& chest);

}  // namespace dungeon
