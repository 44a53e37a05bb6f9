// A chalice of health (frame 0) or mana (frame 1): refills once, then
// drains (frame 2) and stays. It opens the walls around it.
#pragma once

#include "dungeon/obj_obj.hpp"

namespace dungeon {

class obj_chasha : public plat::Kind<obj_chasha, obj_obj> {
 public:
  static constexpr const char* kind_name = "obj_chasha";
  // Rows of the drained picture drawn over the current one, from the top.
  double pusto = 10;
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_draw() override;
  int map_code() const override;
  void on_outside_view() override;
  void list_fields(std::vector<Field>& out) override;

 protected:
  bool can_use() const override;
  void use(bool armed) override;
};

}  // namespace dungeon
