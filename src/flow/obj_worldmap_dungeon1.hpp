// Dungeon site 1 of the world map; it opens the info panel while its flag
// `dungeon1` is set.
#pragma once

#include "flow/worldmap_site.hpp"

namespace flow {

class obj_worldmap_dungeon1 : public plat::Kind<obj_worldmap_dungeon1, WorldmapSite> {
 public:
  static constexpr const char* kind_name = "obj_worldmap_dungeon1";
  static constexpr double chosen_art = 2;

  void on_create() override { site_create("spr_worldmap_dungeon1"); }

 protected:
  double& open_flag(state::obj_global_controll& g) const override;
  double art_set() const override { return chosen_art; }
};

}  // namespace flow
