// A floor trap: never blocks, writes no map code; springs on the hero.
#pragma once

#include "platform/instance.hpp"

namespace dungeon {

class obj_lovushka : public plat::Kind<obj_lovushka> {
 public:
  static constexpr const char* kind_name = "obj_lovushka";
  double a = 0;  // non-zero while the hero stands on it after it sprang

  void on_create() override;
  void list_fields(std::vector<Field>& out) override;
};

}  // namespace dungeon
