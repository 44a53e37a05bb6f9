// The exit hatch: open (frame 0) or sealed (frame 1); asks whether to descend.
#pragma once

#include "dungeon/obj_obj.hpp"
#include "state/code_tables.hpp"

namespace dungeon {

class obj_luck : public plat::Kind<obj_luck, obj_obj> {
 public:
  static constexpr const char* kind_name = "obj_luck";

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_global_press() override;
  int map_code() const override { return state::map_exit; }

 protected:
  bool blocks() const override { return false; }
  bool halts() const override { return false; }
  bool can_use() const override;
  void use(bool armed) override;

 private:
  // Room point of the last press: the tap that armed the hatch, since any
  // later press disarms it.
  double tap_x_ = 0, tap_y_ = 0;
};

}  // namespace dungeon
