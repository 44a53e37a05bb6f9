#include "dungeon/player.hpp"

#include "dungeon/dungeon_globals.hpp"
#include "dungeon/maze_ctrl.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/random.hpp"
#include "platform/runtime.hpp"
#include "platform/sound.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"

namespace dungeon {

namespace {
constexpr const char* class_sheets[] = {"s_player", "s_player2", "s_player3", "s_player4",
                                        "s_player5"};
constexpr int frame_standing = 0, frame_dead = 1, frame_paralysed = 2, frame_buff = 3;
using combat::effect_paralysed;

void mark_cell(player& p) {
  p.x1 = dmap_index_centre(p.x);
  p.y1 = dmap_index_centre(p.y);
  dmap_set(static_cast<int>(p.x1), static_cast<int>(p.y1), state::map_hero);
}
}  // namespace

int hero_sheet(int hero_class) {
  if (hero_class < state::class_thief || hero_class > state::class_fifth) return -1;
  return plat::sprite_find(class_sheets[hero_class - 1]);
}

void player::on_create() {
  hero_id = id;
  state::obj_global_controll* g = state::record();
  sprite_index = hero_sheet(g ? state::record_int(g->char_) : 0);
  image_speed = 0;
  // Smaller than a tile: a press on his own tile beside his figure is a
  // walk to the tile's centre; touching a neighbour's tile box still comes
  // before his centre leaves his own tile. With the enemies' box it puts a
  // neighbour within strike reach and a diagonal enemy out of it, and he
  // covers the point 58 px from an enemy beside him.
  set_box(-box_half, -box_half, box_half, box_half);
  depth = -y;
  mark_cell(*this);
  plat::view(0).follow = id;
}

void player::on_step() {
  depth = -y;
  if (!fight_step()) return;
  const plat::View& v = plat::view(0);
  plat::instance_activate_region(v.x - tile, v.y, v.w + tile, v.h);
  // Set down far off since the view last followed him (a teleport), he
  // wakes what the view will show this frame as well.
  const plat::View next = plat::view_followed(v);
  if (next.x != v.x || next.y != v.y)
    plat::instance_activate_region(next.x - tile, next.y, next.w + tile, next.h);
  const int walk_sound = plat::sound_find("snd_go");
  maze_ctrl* ctrl = plat::find<maze_ctrl>(ctrl_id);
  if (ctrl && ctrl->pth == 1) {
    if (!plat::sound_is_playing(walk_sound)) plat::sound_play(walk_sound);
  } else {
    plat::sound_stop(walk_sound);
  }
}

void player::on_timer(int n) { fight_timer(n); }

void player::on_path_end() {
  if (maze_ctrl* ctrl = plat::find<maze_ctrl>(ctrl_id)) ctrl->pth = 0;
  dmap_set(static_cast<int>(x1), static_cast<int>(y1), state::map_unseen);
  mark_cell(*this);
}

void player::on_draw() {
  state::obj_global_controll* g = state::record();
  int hero_class = g ? state::record_int(g->char_) : 0;
  if (g && g->hp <= 0) {
    plat::draw_sprite_ext(sprite_index, frame_dead, x, y, image_xscale, image_yscale, 0,
                          plat::c_white, image_alpha);
    return;
  }
  auto jitter = [] { return static_cast<double>(plat::irandom_range(-8, 8)); };
  bool warrior = hero_class == state::class_warrior;
  if (warrior && brs > 0)
    plat::draw_sprite_ext(sprite_index, frame_buff, x + jitter(), y + jitter(), 1, 1, 0,
                          plat::c_white, 1);
  plat::draw_sprite_ext(sprite_index, effect == effect_paralysed ? frame_paralysed : frame_standing,
                        x, y, image_xscale, image_yscale, 0, plat::c_white, image_alpha);
  if (brs > 0) {
    if (warrior)
      plat::draw_sprite_ext(sprite_index, frame_buff, x + jitter(), y + jitter(), 1, 1, 0,
                            plat::c_white, 0.5);
    else if (effect != effect_paralysed)
      plat::draw_sprite_ext(sprite_index, frame_buff, x, y, 1, 1, 0, plat::c_white, image_alpha);
  }
}

void player::on_destroy() {
  if (hero_id == id) hero_id = plat::noone;
}

void player::list_fields(std::vector<Field>& out) {
  list_fight_fields(out);
  out.insert(out.end(), {{"x1", &x1}, {"y1", &y1}});
}

}  // namespace dungeon
