// An obelisk: its frame 0..5 names the stat it raises once.
#pragma once

#include "dungeon/obj_obj.hpp"

namespace dungeon {

class obj_obelisk : public plat::Kind<obj_obelisk, obj_obj> {
 public:
  static constexpr const char* kind_name = "obj_obelisk";
  double a = 0;  // 1 once used
  void on_create() override;
  void on_step() override;
  void on_outside_view() override;
  void list_fields(std::vector<Field>& out) override;
};

}  // namespace dungeon
