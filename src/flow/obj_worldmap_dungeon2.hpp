// Dungeon site 2 of the world map; it opens the info panel while its flag
// `dungeon2` is set.
#pragma once

#include "flow/worldmap_site.hpp"

namespace flow {

class obj_worldmap_dungeon2 : public plat::Kind<obj_worldmap_dungeon2, WorldmapSite> {
 public:
  static constexpr const char* kind_name = "obj_worldmap_dungeon2";
  static constexpr double chosen_art = 1;

  void on_create() override { site_create("spr_worldmap_dungeon2"); }

 protected:
  double& open_flag(state::obj_global_controll& g) const override;
  double art_set() const override { return chosen_art; }
};

}  // namespace flow
