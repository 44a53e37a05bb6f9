/*
 * Runs a modal window that slides in, turns the skill tree's pages and buys nodes from it. A press
 * arms the swipe, selects the node under it, then tries the buy button and last the close area; i1
 * and j1 carry the chosen node from there to purchase, timer and drawing. Other classes buy at
 * once through node_purchase, while the mage's purchase waits on alarm 0 as animate() walks go
 * through its phases. on_draw also places the panel, so presses are measured from where it was
 * last placed. The page knob is a separate instance, created once the slide is over and destroyed
 * on closing.
 */
#include "progression/obj_gui_prokach.hpp"

#include <array>
#include <cmath>
#include <string>

#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/fonts.hpp"
#include "platform/runtime.hpp"
#include "progression/obj_gui_prikach_scroll.hpp"
#include "progression/skill_purchase.hpp"
#include "progression/skill_texts.hpp"
#include "progression/skill_tree.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"
#include "ui/hero_stats.hpp"
#include "ui/modal.hpp"
#include "ui/obj_message.hpp"
#include "ui/screen_kit.hpp"
#include "ui/text_style.hpp"
#include "ui/under_copy.hpp"

namespace progression {

namespace {

using G = state::obj_global_controll;
using ui::Area;
using ui::obj_message;

// Press areas from the panel's corner; the buy button is drawn at the
// buy area's corner.
constexpr Area buy_area{128, 666, 248, 718};
constexpr Area close_area{316, 0, 380, 62};

// Places from the panel's corner, which lies 16 px into the view and 50
// down, less the slide-in offset.
constexpr double panel_x = 16, panel_y = 50;
constexpr int panel_w = 448, panel_h = 736;
// The offset starts at 480, so the slide takes 20 steps and lands on exactly 0.
constexpr double slide_step = 24;
// Columns centre on 76, 184 and 292, the four nodes of a column on 140, 248, 356 and 464.
constexpr double node_step = 108, node_dx = -32, node_dy = 32;  // centre (108c - 32, 108j + 32)
constexpr double node_half = 50, mark_half = 40;
// Less than half of node_step, so the circles of two nodes cannot overlap and a press matches one
// node at most.
constexpr double press_radius = 30;
constexpr double label_dy = -16, more_dx = 24, more_dy = 20;
constexpr double info_x = 182, title_y = 590, description_y = 620, line_sep = 16;
constexpr double side_x = 414, level_y = 84, points_y = 114, point_count_y = 130;
constexpr double stat_x = 400;
constexpr double track_x = 54;
constexpr double swipe_distance = 100, swipe_back = 20;
// Shorter than the animation's 45 steps, so the purchase lands while the flashes are fading.
constexpr int purchase_delay = 30;

constexpr int points_colour = plat::make_colour(49, 15, 1);
constexpr int point_count_colour = plat::make_colour(3, 87, 11);
constexpr int level_colour = plat::make_colour(102, 14, 20);
constexpr int label_dark = plat::make_colour(10, 10, 10);
constexpr int label_grey = plat::make_colour(109, 109, 109);
constexpr int label_ink = plat::make_colour(3, 3, 3);

// Node picture frames.
constexpr int frame_opened = 0, frame_available = 1, frame_bezel = 3, frame_flash = 4;

// The large lining figures, drawn smaller, so the label fills its plate.
constexpr const char* label_font = "font3";
constexpr double label_scale = 0.7;
// Indexed by stat node type 1..6; the order must match stat_of_type in skill_purchase.cpp, or a
// node would name another stat than the one it raises.
constexpr const char* stat_labels[] = {"", "ST+", "DR+", "EN+", "IN+", "AG+", "RS+"};
// Skill icons by hero class 1..4.
constexpr const char* icon_sheets[] = {"", "spr_spell_vor", "spr_spell_mag", "spr_spell_voin",
                                       "spr_spell_paladin"};

// Heights of the stat column's lines (ST, DR, EN, IN, AG, RS).
constexpr std::array<double, 6> stat_line_y = {213, 272, 334, 396, 458, 520};

// Hero class 1..4 of the record, 0 for any other.
int hero_class(const G& g) {
  // A negative answer becomes 0, which draw_nodes and draw_info test before they use the class as
  // an index.
  const int c = state::whole_in(g.char_, state::class_thief, state::class_paladin);
  return c < 0 ? 0 : c;
}

// Steps of the animation move by tenths and twentieths; kept on that grid
// so the phase changes fall on the steps they are counted for.
double on_grid(double v) { return std::round(v * 100) / 100; }

// A stat node's label, as it reads on an available or an opened node.
void draw_label(const std::string& text, double x, double y, bool opened, double grow = 1) {
  // grow scales the text and its vertical offsets together, so the relief keeps its proportions
  // while the node swells.
  const double scale = label_scale * grow;
  ui::TextStyle style(label_font, plat::HAlign::center);
  auto put = [&](double dy, int colour) {
    style.colour(colour);
    plat::draw_text_transformed(x, y + dy * grow, text, scale);
  };
  // Copies 2 px above and below make the relief; an opened node swaps their two colours. The face
  // goes last, so that it lies over them.
  put(-2, label_dark);
  put(2, label_grey);
  if (opened) {
    put(-2, label_grey);
    put(2, label_dark);
    put(0, plat::c_white);
  } else {
    put(0, label_ink);
  }
}

// The number is the pro cell that node_purchase hands to buy_stat, so the label shows just what
// the purchase adds.
std::string label_of(const G& g, int row, int col, int type) {
  return stat_labels[type] + ui::whole_number_text(g.pro[row][col]);
}

}  // namespace

// Counts the marks that lie strictly before the offset: 60 is past 29 and 58 but not 87, so k is 2
// and the page starts at row 7.
int page_at_knob(double offset_on_track) {
  int k = 0;
  for (int m = 1; m < page_count; ++m)
    if (offset_on_track > track_mark * m) ++k;
  return 1 + rows_per_page * k;
}

// The multiplication comes first and is in double, so nothing is cut off: row 7 gives 29 * 6 / 3 =
// 58.
double knob_offset_of(int first_row) { return track_mark * (first_row - 1) / rows_per_page; }

void obj_gui_prokach::on_create() {
  sprite_index = plat::sprite_find("spr_gui_prokach");
  // Paired with modal_close in on_destroy.
  ui::modal_open(*this, ui::dimmer_depth_window);
  set_box(0, 0, panel_w, panel_h);
  depth = prokach_depth;
  // With sdvig still at 480 the panel starts at 464 px left of the view's edge.
  place();
}

// Works from the view's present position, so calling it at every draw keeps the panel fixed on the
// screen when the view moves.
void obj_gui_prokach::place() {
  x = plat::view(0).x + panel_x - sdvig;
  y = plat::view(0).y + panel_y;
}

double obj_gui_prokach::track_left() const { return x + track_x; }

// Clearing selectdraw also disarms the buy button, since on_press asks for a selection. i1 and j1
// stay, because a mage's pending purchase and its animation still need them.
void obj_gui_prokach::show_page(int first_row) {
  page = first_row;
  selectdraw = 0;
}

// An open message box blocks presses for every class. The mage's lock also keeps i1 and j1
// unchanged until on_timer reads them.
bool obj_gui_prokach::takes_presses() const {
  if (ui::message_box_exists()) return false;
  const G* g = state::record();
  // The mage's presses wait for his purchase and its animation.
  if (g && hero_class(*g) == state::class_mage) return alarm[0] < 0 && go == 0;
  return true;
}

void obj_gui_prokach::on_press() {
  if (!takes_presses()) return;
  // Node centres and press areas are measured from the panel's corner, but the swipe's start is
  // kept in room coordinates.
  const double px = plat::mouse_x() - x, py = plat::mouse_y() - y;
  x1 = plat::mouse_x();
  y1 = plat::mouse_y();
  const G* g = state::record();
  // Classes without skills only page and close.
  if (g && hero_class(*g) != 0) {
    // Selection comes first, so that the buy test below sees the node and type of this press.
    select_at(px, py);
    if (buy_area.holds(px, py) && selectdraw > 0 && buy_press()) return;
  }
  if (close_area.holds(px, py)) close();
}

// A closed node still becomes i1, j1 but leaves selectdraw alone; draw_info then finds the closed
// state and draws neither text nor mark. The caller must have checked that a record exists.
void obj_gui_prokach::select_at(double px, double py) {
  const G& g = *state::record();
  for (int c = 1; c <= rows_per_page; ++c)
    for (int j = 1; j <= tree_cols; ++j) {
      const double cx = node_step * c + node_dx, cy = node_step * j + node_dy;
      if (plat::point_distance(px, py, cx, cy) >= press_radius) continue;
      // Turns the column on the page into a tree row: on page 4 the second column is row 5.
      i1 = page + c - 1;
      j1 = j;
      if (node_state(g, static_cast<int>(i1), j) != node_closed)
        selectdraw = node_type(g, static_cast<int>(i1), j);
    }
}

// Works on the node in i1, j1. A false answer lets on_press go on to the close area. For the mage,
// true means only that the purchase has been scheduled: no point is spent and no node opened yet.
bool obj_gui_prokach::buy_press() {
  G& g = *state::record();
  const int i = static_cast<int>(i1), j = static_cast<int>(j1);
  const bool available = node_state(g, i, j) == node_available;
  if (g.point <= 0) {
    if (available) {
      // Only an available node brings up the message; without points, a press for any other node
      // ends silently.
      ui::ok_box_open(x, y, "No available points.");
    }
    return false;
  }
  if (!openable(g, i, j)) return false;
  if (hero_class(g) != state::class_mage) return node_purchase(g, i, j);
  // The mage's purchase lands when the delay runs out, under the animation;
  // the flashes mark the closed neighbours on this page that it will reveal.
  alarm[0] = purchase_delay;
  // The flags are taken now because the purchase will turn these neighbours from closed to
  // available. With page 4, first is 4 and last is 6, so a node in row 4 gets no left flash and
  // one in row 6 no right flash.
  const int first = static_cast<int>(page), last = first + rows_per_page - 1;
  b1 = i > first && node_state(g, i - 1, j) == node_closed;
  b2 = i < last && node_state(g, i + 1, j) == node_closed;
  b3 = j > 1 && node_state(g, i, j - 1) == node_closed;
  b4 = j < tree_cols && node_state(g, i, j + 1) == node_closed;
  go = 1;
  return true;
}

// node_purchase tests openable again, so a node that can no longer be opened by the time the delay
// runs out changes nothing.
void obj_gui_prokach::on_timer(int n) {
  if (n != 0) return;
  if (G* g = state::record()) node_purchase(*g, static_cast<int>(i1), static_cast<int>(j1));
}

// Turns one page per press once the pointer is more than 100 px from where it went down. x1 at 0
// means no swipe is armed.
void obj_gui_prokach::on_hold() {
  if (ui::message_box_exists() || x1 <= 0) return;
  const double mx = plat::mouse_x(), my = plat::mouse_y();
  if (plat::point_distance(mx, my, x1, y1) <= swipe_distance) return;
  // Both directions wrap round: forward from 28 comes to 1, and back from 1 comes to 28.
  const int last_page = tree_rows - rows_per_page + 1;
  const int p = static_cast<int>(page);
  // Leftward drags go forward, and so do mainly vertical ones that end less than 20 px to the
  // right of the start.
  if (mx < x1 + swipe_back)
    show_page(p == last_page ? 1 : p + rows_per_page);
  else
    show_page(p == 1 ? last_page : p - rows_per_page);
  // Disarms the swipe, or holding on would turn another page at each call.
  x1 = 0;
  // The knob keeps its own place and must be told of the new page; during the slide-in there may
  // be no knob yet.
  if (auto* knob = plat::instance_first<obj_gui_prikach_scroll>())
    knob->x1 = track_left() + knob_offset_of(static_cast<int>(page));
}

void obj_gui_prokach::on_global_release() { x1 = y1 = 0; }

void obj_gui_prokach::on_step() {
  // The knob waits for the step after the slide ends, as its place comes from x, which still moves
  // until then.
  if (sdvig > 0)
    sdvig -= slide_step;
  else if (!plat::instance_exists<obj_gui_prikach_scroll>())
    plat::instance_create<obj_gui_prikach_scroll>(track_left(), y);
  animate();
}

// The tests run in sequence, so one step can end a phase and begin the next. Growing passes 2 on
// step 11 at 2.1 and shrinks to 1.9 at once; step 17 restores 1 and starts the fade at 0.1; step
// 26 reaches 1 and drops to 0.95; step 45 reaches 0 and returns to idle.
void obj_gui_prokach::animate() {
  // Ten additions must give exactly 2, which does not yet pass the test below; an unrounded sum
  // could end just above it and shorten the phase.
  if (go == 1) xsc = on_grid(xsc + 0.1);
  if (xsc > 2) go = 2;
  if (go == 2) {
    if (xsc > 1) {
      xsc = on_grid(xsc - 0.2);
    } else {
      xsc = 1;
      go = 3;
    }
  }
  if (go == 3) a = on_grid(a + 0.1);
  if (go == 3 && a >= 1) go = 4;
  if (go == 4 && a > 0) a = on_grid(a - 0.05);
  if (go == 4 && a <= 0) {
    a = 0;
    go = 0;
    b1 = b2 = b3 = b4 = 0;
  }
}

// The knob is an instance of its own and would stay on the screen if only the window were
// destroyed.
void obj_gui_prokach::close() {
  ui::click_sound();
  plat::instance_destroy_all<obj_gui_prikach_scroll>();
  plat::instance_destroy(this);
}

// Done here and not in close(), so that the modal state ends with the window however it is
// destroyed.
void obj_gui_prokach::on_destroy() { ui::modal_close(*this); }

void obj_gui_prokach::on_draw() {
  place();
  plat::draw_sprite(sprite_index, 0, x, y);
  // Without a record only the empty panel appears; the draw methods below dereference the record
  // unchecked and rely on this return.
  const G* g = state::record();
  if (!g) return;
  draw_nodes();
  draw_info();
  draw_side();
  draw_animation();
}

void obj_gui_prokach::draw_nodes() const {
  const G& g = *state::record();
  const int cls = hero_class(g);
  const int nodes = plat::sprite_find("spr_gui_prokach_open");
  const int icons = cls ? plat::sprite_find(icon_sheets[cls]) : -1;
  const int more = plat::sprite_find("spr_spell_up");
  for (int c = 1; c <= rows_per_page; ++c)
    for (int j = 1; j <= tree_cols; ++j) {
      const int i = static_cast<int>(page) + c - 1;
      const int state = node_state(g, i, j), type = node_type(g, i, j);
      // Closed nodes stay invisible until a neighbour's purchase makes them available.
      if (state == node_closed || type == 0) continue;
      const double cx = x + node_step * c + node_dx, cy = y + node_step * j + node_dy;
      const bool opened = state == node_opened;
      plat::draw_sprite(nodes, opened ? frame_opened : frame_available, cx - node_half,
                        cy - node_half);
      if (is_skill_node(type)) {
        // Icon frames follow the node types in order, with type node_start at frame 0.
        if (icons >= 0) plat::draw_sprite(icons, type - node_start, cx, cy);
        if (opened) plat::draw_sprite(nodes, frame_bezel, cx - node_half, cy - node_half);
        if (more_levels(g, i, j)) plat::draw_sprite(more, 0, cx + more_dx, cy + more_dy);
      } else {
        draw_label(label_of(g, i, j, type), cx, cy + label_dy, opened);
      }
    }
}

void obj_gui_prokach::draw_info() const {
  const G& g = *state::record();
  const int cls = hero_class(g);
  if (selectdraw <= 0 || cls == 0) return;
  const int i = static_cast<int>(i1), j = static_cast<int>(j1);
  const int state = node_state(g, i, j);
  // The button shows whenever the node can be opened; its frame tells whether there is a point to
  // pay with, 0 for yes and 1 for no.
  if (openable(g, i, j))
    plat::draw_sprite(plat::sprite_find("spr_gui_accept"), g.point > 0 ? 0 : 1, x + buy_area.left,
                      y + buy_area.top);
  if (state != node_closed) {
    SkillText text;
    if (skill_text(cls, static_cast<int>(selectdraw), node_level(g, i, j), text)) {
      ui::draw_name_and_stats(x + info_x, y + title_y, y + description_y, text.title,
                              text.description, line_sep);
    }
  }
  // The mark follows the page; on an opened node its bezel lies over it.
  const double c = i - page + 1;
  // show_page hides the selection, so a mark is drawn only for a node on the page where it was
  // chosen.
  const double cx = x + node_step * c + node_dx, cy = y + node_step * j + node_dy;
  if (state == node_closed) return;
  plat::draw_sprite(plat::sprite_find("spr_gui_inv_cell"), 0, cx - mark_half, cy - mark_half);
  if (state == node_opened)
    plat::draw_sprite(plat::sprite_find("spr_gui_prokach_open"), frame_bezel, cx - node_half,
                      cy - node_half);
}

void obj_gui_prokach::draw_side() const {
  const G& g = *state::record();
  ui::TextStyle style("font2", plat::HAlign::center);
  plat::draw_text_colour(x + side_x, y + points_y, "Points", points_colour, 1);
  style.font("font3");
  plat::draw_text_colour(x + side_x, y + point_count_y, ui::whole_number_text(g.point),
                         point_count_colour, 1);
  style.font("font1");
  plat::draw_text_colour(x + side_x, y + level_y, "LV " + ui::whole_number_text(g.level),
                         level_colour, 1);
  ui::draw_hero_stats(x + stat_x, y, stat_line_y);
}

// Drawn last, over nodes and info. Phases 1 and 2 show the bought node swelling and shrinking; 3
// and 4 show the flashes over the neighbours flagged in buy_press.
void obj_gui_prokach::draw_animation() const {
  if (go == 0) return;
  const G& g = *state::record();
  const int i = static_cast<int>(i1), j = static_cast<int>(j1);
  const int nodes = plat::sprite_find("spr_gui_prokach_open");
  auto centre_x = [&](int row) { return x + node_step * (row - page + 1) + node_dx; };
  const double cy = y + node_step * j + node_dy;
  if (go == 1 || go == 2) {
    const double cx = centre_x(i);
    // The corner offset grows with the scale, so the node swells about its centre: at scale 2 the
    // corner lies 100 px from it instead of 50.
    plat::draw_sprite_ext(nodes, frame_available, cx - node_half * xsc, cy - node_half * xsc, xsc,
                          xsc, 0, plat::c_white, 1);
    const int type = node_type(g, i, j);
    if (is_skill_node(type)) {
      plat::draw_sprite_ext(plat::sprite_find(icon_sheets[state::class_mage]), type - node_start,
                            cx, cy, xsc, xsc, 0, plat::c_white, 1);
    } else if (type != 0) {
      draw_label(label_of(g, i, j, type), cx, cy + label_dy, true, xsc);
    }
    return;
  }
  struct Flash {
    double flag;
    int row, col;
  };
  // Rows run across the screen and columns down it, so a change of row is left or right and a
  // change of column above or below.
  const Flash flashes[] = {{b1, i - 1, j}, {b2, i + 1, j}, {b3, i, j - 1}, {b4, i, j + 1}};
  for (const Flash& f : flashes)
    if (f.flag != 0)
      plat::draw_sprite_ext(nodes, frame_flash, centre_x(f.row) - node_half,
                            y + node_step * f.col + node_dy - node_half, 1, 1, 0, plat::c_white, a);
}

void obj_gui_prokach::list_fields(std::vector<Field>& out) {
  out.insert(out.end(), {{"page", &page},
                         {"sdvig", &sdvig},
                         {"selectdraw", &selectdraw},
                         {"i1", &i1},
                         {"j1", &j1},
                         {"x1", &x1},
                         {"y1", &y1},
                         {"go", &go},
                         {"xsc", &xsc},
                         {"a", &a},
                         {"b1", &b1},
                         {"b2", &b2},
                         {"b3", &b3},
                         {"b4", &b4}});
}

}  // namespace progression
