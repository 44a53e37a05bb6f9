// The title's dragon: now and then it breathes smoke for half a second.
#pragma once

#include <vector>

#include "platform/instance.hpp"

namespace flow {

class obj_dragon_menu : public plat::Kind<obj_dragon_menu> {
 public:
  static constexpr const char* kind_name = "obj_dragon_menu";
  static constexpr int breath_steps = 30;
  static constexpr int rest_min = 90, rest_max = 240;

  double dim = 0;  // 1 while breathing
  double dragonmain = -1, dragon = -1, dragonmain2 = -1, dragon2 = -1;

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_destroy() override;
  void on_room_end() override;
  void list_fields(std::vector<Field>& out) override;
};

}  // namespace flow
