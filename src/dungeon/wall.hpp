// A wall tile: stands on its tile's centre, blocks its path-grid cell,
// marks the map when the hero is near and may grow a decoration or torch.
#pragma once

#include "platform/instance.hpp"

namespace dungeon {

class wall : public plat::Kind<wall> {
 public:
  static constexpr const char* kind_name = "wall";
  double t = 0;  // decoration roll 0..4

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_outside_view() override;
  void on_destroy() override;
  void list_fields(std::vector<Field>& out) override;
};

}  // namespace dungeon
