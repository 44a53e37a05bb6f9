// A piece of a broken barrel: flies up and out, turns and fades.
#pragma once

#include "platform/instance.hpp"

namespace dungeon {

class obj_bochka_oskolki : public plat::Kind<obj_bochka_oskolki> {
 public:
  static constexpr const char* kind_name = "obj_bochka_oskolki";

  void on_create() override;
  void on_step() override;
};

}  // namespace dungeon
