/*
 * Shows a site's pressed frame while held and opens obj_dunginfo on release, if the site's flag is
 * 1 and no panel exists. dungeongame is written before the panel is created, so it is already in
 * place when the panel's creation code runs.
 */
#include "flow/worldmap_site.hpp"

#include "flow/obj_dunginfo.hpp"
#include "platform/assets.hpp"
#include "platform/runtime.hpp"
#include "state/obj_global_controll.hpp"

namespace flow {

void WorldmapSite::site_create(const char* sheet) {
  sprite_index = plat::sprite_find(sheet);
  image_speed = 0;
  depth = 20;
}

void WorldmapSite::on_hold() {
  state::obj_global_controll* g = state::record();
  if (g && open_flag(*g) == 1 && !plat::instance_exists<obj_dunginfo>()) image_index = 1;
}

void WorldmapSite::on_global_release() { image_index = 0; }

void WorldmapSite::on_release() {
  state::obj_global_controll* g = state::record();
  if (!g || open_flag(*g) != 1 || plat::instance_exists<obj_dunginfo>()) return;
  g->dungeongame = art_set();
  plat::instance_create<obj_dunginfo>(obj_dunginfo::panel_x, obj_dunginfo::panel_y);
}

}  // namespace flow
