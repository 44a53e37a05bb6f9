// A locked chest set into a wall niche: a key opens it (frame 1) for one
// piece of equipment; without one it only says "CLOSE".
#pragma once

#include "dungeon/obj_obj.hpp"
#include "state/code_tables.hpp"

namespace dungeon {

class obj_sunduk2 : public plat::Kind<obj_sunduk2, obj_obj> {
 public:
  static constexpr const char* kind_name = "obj_sunduk2";
  double i = -1;  // rolled equipment kind once opened
  void on_create() override;
  void on_step() override;
  void on_destroy() override;
  int map_code() const override { return state::map_chest; }
  void list_fields(std::vector<Field>& out) override;

 protected:
  bool can_use() const override { return image_index == 0; }
  void use(bool armed) override;
};

}  // namespace dungeon
