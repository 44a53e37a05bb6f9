// Holds a one-off particle burst's own system and type and releases both
// once its particles have all died, then goes itself.
#pragma once

#include "platform/instance.hpp"

namespace ui {

class burst_keeper : public plat::Kind<burst_keeper> {
 public:
  static constexpr const char* kind_name = "burst_keeper";
  double system = -1, type = -1;
  void on_step() override;
  void on_destroy() override;
  void on_room_end() override;  // rooms drop their instances without a destroy
  void on_draw() override {}
  void list_fields(std::vector<Field>& out) override;
};

// Hands an effect's own system and type to a keeper at (x, y) as the effect
// ends, so that its particles in flight live out their time; both handles
// become -1.
void keep_until_died(double& system, double& type, double x, double y);

}  // namespace ui
