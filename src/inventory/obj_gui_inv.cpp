/*
 * Runs the inventory panel from opening to closing: it slides in from the left, then builds icons
 * out of the record, which is where the items really live. The icons are views of that record,
 * destroyed and remade when the page turns. The field c separates the slide from the settled
 * screen, and alarm 0 starts each build. Drawing and presses are measured from the panel's corner,
 * so place() runs before either. An icon being held writes its type into drop, and the lights
 * follow from that.
 */
#include "inventory/obj_gui_inv.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "inventory/inventory_layout.hpp"
#include "inventory/obj_inv.hpp"
#include "inventory/obj_zeliy_inv.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/fonts.hpp"
#include "platform/runtime.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"
#include "ui/hero_stats.hpp"
#include "ui/modal.hpp"
#include "ui/obj_message.hpp"
#include "ui/screen_kit.hpp"

namespace inventory {

namespace {

using state::obj_global_controll;

// The slide takes 480 / 24 = 20 steps.
constexpr double slide_step = 24, slide_start = 480;

// Heights of the stat column's lines (ST, DR, EN, IN, AG, RS).
constexpr std::array<double, 6> stat_line_y = {234, 296, 358, 420, 482, 544};

}  // namespace

void inventory_open() {
  if (!plat::instance_exists<obj_gui_inv>())
    plat::instance_create<obj_gui_inv>(plat::view(0).x, plat::view(0).y);
}

void obj_gui_inv::on_create() {
  sprite_index = plat::sprite_find("spr_gui_inv");
  ui::modal_open(*this, dimmer_depth);
  // Quick slot icons from before the opening go too; build_icons makes them again after the slide,
  // and on_destroy when the screen closes.
  icons_destroy_all();
  page = 1, page2 = 1, drop = 0, sdvig = slide_start, c = 0;
  set_box(0, 0, plat::view_width, plat::view_height);
  depth = panel_depth;
  place();
}

void obj_gui_inv::place() {
  x = plat::view(0).x - sdvig;
  y = plat::view(0).y;
}

// With the 20 steps of the slide done, the 21st finds sdvig at 0, latches c and sets the alarm.
// Without the latch every later step would ask for another build, which would destroy an icon in
// mid-drag.
void obj_gui_inv::on_step() {
  if (sdvig > 0) {
    sdvig = std::max(0.0, sdvig - slide_step);
  } else if (c == 0) {
    c = 1;
    alarm[0] = 1;
  }
  place();
}

void obj_gui_inv::on_timer(int n) {
  if (n == 0) build_icons();
}

void obj_gui_inv::build_icons() {
  icons_destroy_all();
  place();
  obj_global_controll* g = state::record();
  if (!g) return;
  const int p = static_cast<int>(page);
  // A null icon, from a key that shows nothing, leaves obj at the icon made before it.
  auto made = [&](obj_inv* icon) {
    if (icon) obj = static_cast<double>(icon->id);
  };
  for (int r = p; r <= p + 1; ++r)
    for (int m = 1; m <= grid_columns; ++m) {
      if (g->inv[r][m] == -1) continue;
      // On page 3, row 4 and column 2 give x = 108 * 2 - 25 = 191 and y = 417 + 108 * 2 = 633 from
      // the panel's corner.
      const Point cell = cell_centre(r, m, p);
      made(icon_create(g->invtype[r][m], x + cell.x, y + cell.y, g->inv[r][m], g->invspr[r][m],
                       g->invcol[r][m], r, m));
    }
  made(quick_slot_icons_create());
  for (int k = 1; k <= state::equipment_slot_count; ++k) {
    // Only the kind worn in slot k stands there.
    if (g->invekip[k] == -1 || state::equipment_slot_of(g->invetype[k]) != k) continue;
    const Point slot = slot_centres[k];
    made(
        icon_create(g->invetype[k], x + slot.x, y + slot.y, g->invekip[k], g->invespr[k], 0, k, 0));
  }
}

// Takes by as +1 or -1 and keeps page and page2 in step, wrapping at both ends: from page 9 a step
// forward gives 11, which becomes 1 with page2 1; from page 1 a step back gives -1, which becomes
// 9 with page2 5.
void obj_gui_inv::turn_page(int by) {
  page += 2 * by;
  page2 += by;
  if (page > last_page_row) page = first_page_row, page2 = 1;
  if (page < first_page_row) page = last_page_row, page2 = page_count;
  ui::click_sound();
  // While the panel slides in, the build at its end shows the new page.
  if (c == 0) return;
  icons_destroy_all();
  alarm[0] = 1;
}

void obj_gui_inv::on_press() {
  if (ui::message_box_exists()) return;
  place();
  if (ui::pressed_in(*this, next_page_button)) {
    turn_page(+1);
  } else if (ui::pressed_in(*this, previous_page_button)) {
    turn_page(-1);
  } else if (ui::pressed_in(*this, close_button)) {
    ui::click_sound();
    // The icons go before the panel does, so the quick slot icons that on_destroy makes are not
    // swept away with them.
    icons_destroy_all();
    plat::instance_destroy(this);
  }
}

void obj_gui_inv::on_destroy() {
  quick_slot_icons_create();
  ui::modal_close(*this);
}

void obj_gui_inv::on_draw() {
  place();
  plat::draw_sprite(sprite_index, 0, x, y);
  // Page numbers start at 1 and sprite frames at 0: page2 = 3 draws frame 2 at x 54 + 40 * 3 =
  // 174.
  const int p2 = state::whole_in(page2, 1, page_count);
  if (p2 > 0)
    plat::draw_sprite(plat::sprite_find("spr_gui_number"), p2 - 1, x + page_mark(p2).x,
                      y + page_mark(p2).y);
  draw_stats();
  if (const obj_global_controll* g = state::record()) {
    const int plate = plat::sprite_find("spr_zagluchka");
    for (int k = 1; k <= state::equipment_slot_count; ++k)
      if (g->invekip[k] != -1)
        plat::draw_sprite(plate, 0, x + slot_corner(k).x, y + slot_corner(k).y);
  }
  draw_highlights();
}

void obj_gui_inv::draw_stats() const { ui::draw_hero_stats(x + stat_x, y, stat_line_y); }

// Both the panel and the resting icons draw from this list, so a place added here is lit by
// whichever of them lies in front.
std::vector<DropLight> obj_gui_inv::drop_lights() const {
  std::vector<DropLight> out;
  if (!(drop > 0)) return out;
  if (drop == state::type_potion) {
    // The quick slots lie on the top HUD panel, at the view's corner.
    const double vx = plat::view(0).x, vy = plat::view(0).y;
    for (int k = 1; k <= quick_slot_count; ++k)
      out.push_back({{vx + quick_centre(k).x, vy + quick_centre(k).y},
                     {vx + quick_corner(k).x, vy + quick_corner(k).y}});
  }
  if (const int slot = state::equipment_slot_of(drop); slot > 0)
    out.push_back({{x + slot_centres[slot].x, y + slot_centres[slot].y},
                   {x + slot_corner(slot).x, y + slot_corner(slot).y}});
  // The trash takes a held item of whatever type, so its light is added outside the type tests.
  out.push_back(
      {{x + trash_centre.x, y + trash_centre.y}, {x + trash_corner.x, y + trash_corner.y}});
  return out;
}

void obj_gui_inv::draw_highlights() const {
  const int cell = plat::sprite_find("spr_gui_inv_cell");
  // An icon resting on a lit place draws the light over its own opaque plate.
  for (const DropLight& light : drop_lights())
    if (!icon_resting_at(light.centre.x, light.centre.y))
      plat::draw_sprite(cell, 0, light.corner.x, light.corner.y);
}

void obj_gui_inv::list_fields(std::vector<Field>& out) {
  out.insert(out.end(), {{"page", &page},
                         {"page2", &page2},
                         {"drop", &drop},
                         {"sdvig", &sdvig},
                         {"c", &c},
                         {"obj", &obj}});
}

}  // namespace inventory
