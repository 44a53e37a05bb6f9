// A totem: health (0), attack (1) or defence (2) buff for every enemy that
// comes within three tiles of it, for as long as it stands. A use smashes
// it: it fades and goes, and each buffed enemy then undoes its buff in its
// own step.
#pragma once

#include "dungeon/obj_obj.hpp"

namespace dungeon {

class obj_totem : public plat::Kind<obj_totem, obj_obj> {
 public:
  static constexpr const char* kind_name = "obj_totem";

  void on_create() override;
  void on_step() override;
  void on_destroy() override;

 protected:
  bool can_use() const override { return true; }
  void use(bool armed) override;
};

}  // namespace dungeon
