// The picked hero's portrait in the hero window; it fades in.
#pragma once

#include "platform/instance.hpp"

namespace flow {

class obj_select_hero_art : public plat::Kind<obj_select_hero_art> {
 public:
  static constexpr const char* kind_name = "obj_select_hero_art";

  void on_create() override;
  void on_step() override;
};

}  // namespace flow
