/*
 * Builds the level when the controller is created, then turns presses into walks or casts. The
 * build carves the global maze, lays it out as tiles and places the hero, features and enemies, in
 * an order the later steps lean on. A press is first offered to the windows; movement_press then
 * picks a target, and walk_or_clear sets the goal cell and computes the path. Three fields carry
 * state between the handlers: pth bars a second path until timer 1 clears it, a locks movement at
 * the start, and enemycol at 0 or below brings up the reel.
 */
#include "dungeon/maze_ctrl.hpp"

#include "combat/obj_boss.hpp"
#include "combat/obj_enemy1.hpp"
#include "dungeon/casting.hpp"
#include "dungeon/compute.hpp"
#include "dungeon/dungeon_globals.hpp"
#include "dungeon/maze_create.hpp"
#include "dungeon/maze_draw.hpp"
#include "dungeon/obj_GUI.hpp"
#include "dungeon/obj_bochka.hpp"
#include "dungeon/obj_cell.hpp"
#include "dungeon/obj_chasha.hpp"
#include "dungeon/obj_gui_slotmachin.hpp"
#include "dungeon/obj_lovushka.hpp"
#include "dungeon/obj_luck.hpp"
#include "dungeon/obj_obelisk.hpp"
#include "dungeon/obj_slot.hpp"
#include "dungeon/obj_sunduk.hpp"
#include "dungeon/obj_sunduk2.hpp"
#include "dungeon/obj_totem.hpp"
#include "dungeon/path.hpp"
#include "dungeon/place_object.hpp"
#include "dungeon/player.hpp"
#include "dungeon/scr_init_path.hpp"
#include "dungeon/wall.hpp"
#include "dungeon/wall_autotile.hpp"
#include "merchants/obj_shop.hpp"
#include "platform/random.hpp"
#include "platform/reals.hpp"
#include "platform/runtime.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"
#include "ui/modal.hpp"

namespace dungeon {

namespace {
constexpr double lock_fall = 0.05;
constexpr double approach_distance = 100;

int roll(int lo, int hi) { return static_cast<int>(plat::irandom_range(lo, hi)); }

template <class T>
void place_many(int n) {
  for (int i = 0; i < n; ++i) place_object<T>(maze_w, maze_h);
}

// A wall that may give way to a locked chest: one open side, not a border
// piece, below tile row 0.
bool hidden_chest_fits(const wall& w) {
  auto open = [](double px, double py) {
    return !plat::instance_position(px, py, wall::kind_id());
  };
  // One open side is enough and more do no harm; a wall shut in on all four sides is turned down,
  // since no floor would touch the chest.
  bool one_open = open(w.x - tile, w.y) || open(w.x + tile, w.y) || open(w.x, w.y - tile) ||
                  open(w.x, w.y + tile);
  return one_open && !is_border_frame(static_cast<int>(w.image_index)) && w.y > 200;
}

// Rolls 0 to 3 chests and swaps each for a wall picked at random. It has to run after the walls
// and the regular enemies exist, because it draws from both.
void set_hidden_chests(maze_ctrl& ctrl) {
  ctrl.key = roll(0, 3);
  while (ctrl.key > 0) {
    int walls = plat::instance_number<wall>();
    wall* w = plat::instance_find<wall>(roll(0, walls - 1));
    // A wall that does not fit costs no chest: key stays as it is and another wall is rolled.
    if (!w || !hidden_chest_fits(*w)) continue;
    // The position is copied out first, as w must not be read once the wall is destroyed.
    double wx = w->x, wy = w->y;
    // The floor piece goes half an 84-px tile up and left of the wall's position, while the chest
    // takes that position itself.
    plat::instance_create<path>(wx - 42, wy - 42);
    plat::instance_destroy(w);
    plat::instance_create<obj_sunduk2>(wx, wy);
    int enemies = plat::instance_number<combat::obj_enemy1>();
    if (enemies > 0) plat::instance_find<combat::obj_enemy1>(roll(0, enemies - 1))->key = 1;
    ctrl.key -= 1;
  }
}
}  // namespace

void maze_ctrl::on_create() {
  ctrl_id = id;
  dungeon_dump_register();
  if (level_build_on_create) build_level();
}

// The tile map and path data are reset before maze_create, and maze_draw needs the maze that
// maze_create leaves in the global. Without a state record the level counts as 1.
void maze_ctrl::build_level() {
  plat::randomize();
  dmap_clear();
  scr_init_path();
  state::obj_global_controll* g = state::record();
  pth = 0;
  a = 1;
  obj = obj2 = level = 0;
  col = g ? g->dunge : 1;
  npc = 0;
  key = 0;
  maze_create(maze_w, maze_h);
  maze_draw(maze_w, maze_h);

  place_object<player>(maze_w, maze_h);
  place_object<obj_luck>(maze_w, maze_h);
  place_many<obj_sunduk>(roll(10, 20));
  place_many<obj_bochka>(roll(5, 10));
  place_many<combat::obj_enemy1>(roll(30, 40));
  // Counted from the instances standing now, before the boss is placed, so the boss is not in this
  // number.
  enemycol = plat::instance_number<combat::obj_enemy1>();
  set_hidden_chests(*this);
  place_many<obj_obelisk>(roll(0, 3));
  place_many<obj_chasha>(roll(0, 2));
  place_many<merchants::obj_shop>(roll(1, 3));
  place_many<obj_lovushka>(roll(2, 6));
  place_many<obj_totem>(roll(0, 1));
  const int dunge = g ? state::record_int(g->dunge) : 1;
  // Levels 5, 10, 15 and so on get a boss: 10 % 5 is 0, while 7 % 5 is 2. The obj_luck placed
  // above is switched to frame 1 on such a level.
  if (dunge % 5 == 0) {
    place_object<combat::obj_boss>(maze_w, maze_h);
    if (obj_luck* hatch = plat::instance_first<obj_luck>()) hatch->image_index = 1;
  }
  plat::instance_create<obj_GUI>(x, y);
  plat::instance_create<obj_slot>(x, y);
}

void maze_ctrl::on_step() {
  if (plat::real_gt(a, 0)) a -= lock_fall;
  // 0.05 has no exact binary form, so repeated subtraction can end slightly off 0. The lock is set
  // to exactly 0 because movement_press tests a > 0 with a plain compare.
  if (plat::real_le(a, 0)) a = 0;
  // Two deaths in one step can skip past 0: open once at 0 or below. The
  // reel waits for an open window to close, never opening over it.
  if (enemycol <= 0 && !reel_opened_ && !ui::window_open()) {
    // This flag is what keeps the reel from opening twice; the -1 written below would still pass
    // the enemycol <= 0 test.
    reel_opened_ = true;
    plat::instance_create<obj_gui_slotmachin>(x, y);
    enemycol = -1;
  }
}

// Timer 1 ends the pause after a tap: the hero's stop and go are cleared, and pth returns to 0 so
// that the next tap can compute a path again.
void maze_ctrl::on_timer(int n) {
  if (n != 1) return;
  if (player* hero = plat::find<player>(hero_id)) {
    hero->stop = 0;
    hero->go = 0;
  }
  pth = 0;
}

void maze_ctrl::on_global_press() {
  // A press on a window, the one that closed it included, is the window's:
  // it neither walks nor casts.
  window_press = ui::window_takes_press();
  if (window_press) return;
  movement_press();
  // Movement acts only with nothing armed, so one press never walks and casts.
  casting_press();
}

// With go at 1 the tap is used up by clearing it, and the walk has to wait for another tap.
// Otherwise a path is computed only while pth is 0.
void maze_ctrl::walk_or_clear() {
  player* hero = plat::find<player>(hero_id);
  if (!hero) return;
  if (hero->go == 1) {
    hero->go = 0;
    return;
  }
  if (hero->boy != 0) hero->boy = hero->hod = hero->attack = 0;
  if (pth == 0) {
    // The goal cell must be in place before compute runs. If compute fails, pth stays 0 and a
    // later tap may try again.
    cell_replace(plat::mouse_x(), plat::mouse_y());
    if (compute()) pth = 1;
  }
  // Armed only when idle (below 0), so quick repeated taps cannot keep pushing the release back.
  if (alarm[1] < 0) alarm[1] = tap_rearm_steps;
}

void maze_ctrl::movement_press() {
  player* hero = plat::find<player>(hero_id);
  if (!hero || hero->spell != 0 || a > 0 || ui::dimmer_exists()) return;
  if (plat::view(0).follow != hero->id) return;
  const double mx = plat::mouse_x(), my = plat::mouse_y();
  auto under = [&](plat::KindId k) { return plat::instance_position(mx, my, k); };
  const bool on_panel = under(obj_slot::kind_id()) || under(obj_GUI::kind_id());
  plat::Instance* enemy = under(combat::obj_enemy::kind_id());

  // This branch needs no enemy under the pointer and the next one needs one, so a press runs at
  // most one of them.
  if (hero->press == 0 && !on_panel && !enemy && !under(player::kind_id()) &&
      !under(wall::kind_id())) {
    if (plat::Instance* feature = under(obj_obj::kind_id())) {
      obj = static_cast<double>(feature->id);
      // The grid is opened around the feature before walk_or_clear, so that the path can lead up
      // to it.
      grid_free_around(feature->x, feature->y, 40);
      feature->alarm[0] = 1;
    }
    walk_or_clear();
  }
  if (!on_panel && enemy) {
    obj = static_cast<double>(enemy->id);
    // An enemy one tile away in a straight line is 84 px off and starts no walk; a diagonal
    // neighbour, about 119 px off, does. The enemy is recorded in obj either way.
    if (plat::point_distance(enemy->x, enemy->y, hero->x, hero->y) > approach_distance) {
      grid_free_around(enemy->x, enemy->y, 40);
      enemy->alarm[5] = 1;  // the enemy's re-block timer
      walk_or_clear();
    }
  }
}

void maze_ctrl::on_destroy() {
  // Cleared only while it still names this controller, so a newer one that has registered itself
  // keeps its id.
  if (ctrl_id == id) ctrl_id = plat::noone;
}

void maze_ctrl::list_fields(std::vector<Field>& out) {
  out.insert(out.end(), {{"pth", &pth},
                         {"a", &a},
                         {"obj", &obj},
                         {"obj2", &obj2},
                         {"level", &level},
                         {"col", &col},
                         {"npc", &npc},
                         {"key", &key},
                         {"enemycol", &enemycol}});
}

}  // namespace dungeon
