// An obelisk: its frame 0..5 names the base stat it raises by 1, once;
// then it fades away among sparks.
#pragma once

#include "dungeon/obj_obj.hpp"
#include "state/obj_global_controll.hpp"

namespace dungeon {

struct ObeliskRow {
  int frame;
  double state::obj_global_controll::*stat;
  const char* text;
};
// clang-format off
inline constexpr ObeliskRow obelisk_rows[] = {
    {0, &state::obj_global_controll::at, "ST +1"},
    {1, &state::obj_global_controll::df, "DR +1"},
    {2, &state::obj_global_controll::en, "EN +1"},
    {3, &state::obj_global_controll::in, "IN +1"},
    {4, &state::obj_global_controll::ag, "AG +1"},
    {5, &state::obj_global_controll::re, "RS +1"},
};
// clang-format on

class obj_obelisk : public plat::Kind<obj_obelisk, obj_obj> {
 public:
  static constexpr const char* kind_name = "obj_obelisk";
  double a = 0;  // 1 once used
  void on_create() override;
  void on_step() override;
  void on_destroy() override;
  void on_outside_view() override;
  void list_fields(std::vector<Field>& out) override;

 protected:
  bool can_use() const override;
  void use(bool armed) override;
};

}  // namespace dungeon
