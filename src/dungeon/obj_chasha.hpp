// A chalice of health (frame 0) or mana (frame 1); opens the walls around it.
#pragma once

#include "dungeon/obj_obj.hpp"

namespace dungeon {

class obj_chasha : public plat::Kind<obj_chasha, obj_obj> {
 public:
  static constexpr const char* kind_name = "obj_chasha";
  double pusto = 10;
  void on_create() override;
  void on_step() override;
  int map_code() const override;
  void on_outside_view() override;
  void list_fields(std::vector<Field>& out) override;
};

}  // namespace dungeon
