/*
 * Runs a chalice that refills health or mana and then drains. The frame decides which one it
 * gives, and `pusto` tracks the draining. A use refills the hero's record and starts timer 1,
 * which raises `pusto` in small steps; on_step sees it between its two limits, throws line
 * particles and switches to the drained frame, after which can_use refuses.
 */
#include "dungeon/obj_chasha.hpp"

#include <cmath>
#include <numbers>

#include "dungeon/dungeon_globals.hpp"
#include "dungeon/wall_autotile.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/particles.hpp"
#include "platform/random.hpp"
#include "platform/runtime.hpp"
#include "platform/sound.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"

namespace dungeon {

namespace {
constexpr int frame_health = 0, frame_mana = 1, frame_drained = 2;
constexpr double pusto_full = 10, pusto_drained = 36, pusto_step = 2;
constexpr int drain_timer = 1, drain_every = 2;
constexpr int lines_per_step = 3;
constexpr double lines_radius = 24, lines_above = 40;

struct ChaliceLines {
  int c1, c2, c3;
};
constexpr ChaliceLines health_lines{plat::make_colour(128, 0, 0), plat::make_colour(128, 64, 64),
                                    plat::make_colour(255, 128, 128)};
constexpr ChaliceLines mana_lines{plat::make_colour(0, 0, 128), plat::make_colour(0, 0, 255),
                                  plat::make_colour(0, 255, 255)};
}  // namespace

void obj_chasha::on_create() {
  sprite_index = plat::sprite_find("spr_chasha");
  image_index = static_cast<double>(plat::irandom_range(0, 1));
  feature_setup();
  pusto = pusto_full;
  walls_retile_around(x, y);
}

bool obj_chasha::can_use() const {
  // A running timer 0 also blocks use, so the chalice has to wait until it has fired.
  return alarm[0] < 0 && (image_index == frame_health || image_index == frame_mana);
}

void obj_chasha::use(bool /*armed*/) {
  state::obj_global_controll* g = state::record();
  // Without a record there is nothing to refill, and the chalice stays full.
  if (!g) return;
  plat::sound_play(plat::sound_find("snd_chashi"));
  // The shared line preset takes this chalice's colours for every later burst.
  const ChaliceLines& c = image_index == frame_health ? health_lines : mana_lines;
  plat::part_type_colour3(static_cast<int>(g->cubokhp), c.c1, c.c2, c.c3);
  if (image_index == frame_health)
    g->hp = g->maxhp;
  else
    g->mana = g->maxmana;
  alarm[drain_timer] = 1;
}

void obj_chasha::on_timer(int n) {
  // Other timers belong to the base class and must be passed on, or they would stop working for
  // chalices.
  if (n != drain_timer) {
    obj_obj::on_timer(n);
    return;
  }
  // From 10 to 36 in steps of 2 takes 13 firings, two steps apart. The timer is armed once more at
  // 36, and that last firing changes nothing and lets it stop.
  if (pusto < pusto_drained) {
    pusto += pusto_step;
    alarm[drain_timer] = drain_every;
  }
}

void obj_chasha::on_step() {
  // Both limits are excluded: at 10 the draining hasn't begun, and at 36 the particles end.
  if (pusto > pusto_full && pusto < pusto_drained) {
    if (state::obj_global_controll* g = state::record()) {
      for (int i = 0; i < lines_per_step; ++i) {
        const double a = plat::random_range(0, 360) * std::numbers::pi / 180;
        // Separate radii for x and y scatter the points, all within 24 px of a centre 40 px above
        // the chalice.
        const double r1 = plat::random_range(0, lines_radius);
        const double r2 = plat::random_range(0, lines_radius);
        plat::part_particles_create(static_cast<int>(g->cubokhpmain), x + r1 * std::cos(a),
                                    y - lines_above - r2 * std::sin(a),
                                    static_cast<int>(g->cubokhp), 1);
      }
    }
    image_index = frame_drained;
  }
  // Repeated in each step once drained, so the map cell stays marked as unseen.
  if (image_index == frame_drained) dmap_mark_centre(x, y, state::map_unseen);
  feature_step();
}

int obj_chasha::map_code() const {
  if (image_index == frame_health) return state::map_health_chalice;
  if (image_index == frame_mana) return state::map_mana_chalice;
  // A drained chalice has no map code of its own.
  return 0;
}

void obj_chasha::on_draw() {
  plat::draw_sprite_ext(sprite_index, image_index, x, y, 1, 1, 0, plat::c_white, image_alpha);
  // The drained picture creeps down over the full one as it empties.
  plat::draw_sprite_part(sprite_index, frame_drained, 0, 0, tile, pusto, x - 42, y - 42);
}

void obj_chasha::on_outside_view() { plat::instance_deactivate(this); }

void obj_chasha::list_fields(std::vector<Field>& out) {
  // The base fields come first; `pusto` is added to them.
  obj_obj::list_fields(out);
  out.push_back({"pusto", &pusto});
}

}  // namespace dungeon
