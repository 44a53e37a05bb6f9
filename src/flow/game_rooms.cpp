/*
 * Registers the game's rooms and fills the screens outside the dungeon. Each setup function
 * creates its room's objects when that room starts, at the places given by the constants below.
 * The boot room makes the record that the later rooms work on, and the dungeon room brings its own
 * setup from mazeroom.
 */
#include "flow/game_rooms.hpp"

#include "dungeon/dungeon_globals.hpp"
#include "flow/hooks.hpp"
#include "flow/mazeroom.hpp"
#include "flow/obj_about_game.hpp"
#include "flow/obj_achiv_game.hpp"
#include "flow/obj_button_back.hpp"
#include "flow/obj_close_selectcircle.hpp"
#include "flow/obj_dragon_menu.hpp"
#include "flow/obj_exit_game.hpp"
#include "flow/obj_go.hpp"
#include "flow/obj_menu_back.hpp"
#include "flow/obj_select_back.hpp"
#include "flow/obj_select_text.hpp"
#include "flow/obj_start_game.hpp"
#include "flow/obj_worldmap_dungeon1.hpp"
#include "flow/obj_worldmap_dungeon2.hpp"
#include "flow/obj_worldmap_dungeon3.hpp"
#include "flow/obj_worldmap_eff1.hpp"
#include "flow/obj_worldmap_eff2.hpp"
#include "flow/obj_worldmap_hero.hpp"
#include "flow/obj_worldmap_point.hpp"
#include "flow/obj_worldmap_utes.hpp"
#include "platform/assets.hpp"
#include "platform/runtime.hpp"
#include "platform/sound.hpp"
#include "state/obj_global_controll.hpp"

namespace flow {
namespace {

using plat::instance_create;

// Where the screens' objects stand.
constexpr double title_start[2] = {240, 560}, title_exit[2] = {240, 660};
constexpr double title_about[2] = {70, 640}, title_achiv[2] = {410, 640};
constexpr double title_dragon[2] = {394, 232};
constexpr double select_caption[2] = {240, 650};
// Each site serves twice in map_setup, for the dungeon and for the point above it, so moving a
// site moves both.
constexpr double map_sites[3][2] = {{128, 270}, {318, 468}, {150, 650}};
// Site (128, 270) gets its point at (128, 200).
constexpr double marker_dy = -70;
constexpr double map_hero[2] = {262, 566};
constexpr double map_eff1[2] = {236, 700}, map_eff2[2] = {420, 200};
// The button's resting place; it starts lower and rises to it.
constexpr double map_back[2] = {50, 750};

// The record must exist before obj_go is created, so that it is there for whatever follows.
void boot_setup() {
  // The one place entered once per start and once per game restart.
  state::create_record();
  instance_create<obj_go>(0, 0);
}

void menu_setup() {
  instance_create<obj_menu_back>(0, 0);
  instance_create<obj_dragon_menu>(title_dragon[0], title_dragon[1]);
  instance_create<obj_about_game>(title_about[0], title_about[1]);
  instance_create<obj_achiv_game>(title_achiv[0], title_achiv[1]);
  instance_create<obj_exit_game>(title_exit[0], title_exit[1]);
  instance_create<obj_start_game>(title_start[0], title_start[1]);
  // The select and map setups make no music call of their own, so they leave running music alone.
  plat::music_play(plat::sound_find("snd_music_menu"));
}

void select_setup() {
  instance_create<obj_select_back>(0, 0);
  // The circle's own constants are used because its glow and icons start from them as well;
  // another position here would pull the picture away from both.
  instance_create<obj_close_selectcircle>(obj_close_selectcircle::centre_x,
                                          obj_close_selectcircle::centre_y);
  instance_create<obj_select_text>(select_caption[0], select_caption[1]);
}

void map_setup() {
  instance_create<obj_worldmap_utes>(0, 0);
  instance_create<obj_worldmap_eff1>(map_eff1[0], map_eff1[1]);
  instance_create<obj_worldmap_eff2>(map_eff2[0], map_eff2[1]);
  instance_create<obj_worldmap_dungeon1>(map_sites[0][0], map_sites[0][1]);
  instance_create<obj_worldmap_dungeon2>(map_sites[1][0], map_sites[1][1]);
  instance_create<obj_worldmap_dungeon3>(map_sites[2][0], map_sites[2][1]);
  for (const auto& s : map_sites) instance_create<obj_worldmap_point>(s[0], s[1] + marker_dy);
  instance_create<obj_worldmap_hero>(map_hero[0], map_hero[1]);
  instance_create<obj_button_back>(map_back[0], map_back[1]);
}

}  // namespace

void register_rooms() {
  // Hooks are set before any room is added, so no room can start without them.
  install_hooks();
  plat::room_add({"boot", plat::view_width, plat::view_height, boot_setup});
  plat::room_add({"menu", plat::view_width, plat::view_height, menu_setup});
  plat::room_add({"select", plat::view_width, plat::view_height, select_setup});
  // Rooms are entered by name: descend asks for "map", so a renamed room needs its callers changed
  // too.
  plat::room_add({"map", plat::view_width, plat::view_height, map_setup});
  // Only this room takes its size from the level; the others are one view large.
  plat::room_add({"mazeroom", dungeon::room_w, dungeon::room_h, mazeroom_setup});
}

}  // namespace flow
