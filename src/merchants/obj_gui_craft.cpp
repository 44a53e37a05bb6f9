/*
 * Runs the crafting window, where a recipe row is chosen and its two ingredients are turned into a
 * result item. Each step refreshes the price, each draw compares it with the ingredients held and
 * stores in slot[] which rows are lit, and a press on the create button relies on both. A craft
 * adds the result to the bag, uses up the ingredients and starts the pop-up of the result picture.
 * The window follows the play view's corner and is modal from creation to destruction.
 */
#include "merchants/obj_gui_craft.hpp"

#include "inventory/add_item.hpp"
#include "merchants/craft_results.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/fonts.hpp"
#include "platform/runtime.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"
#include "state/record_queries.hpp"
#include "ui/modal.hpp"
#include "ui/obj_message.hpp"
#include "ui/screen_kit.hpp"
#include "ui/text_style.hpp"
#include "ui/under_copy.hpp"

namespace merchants {

namespace {

using ui::Area;

// Everything from the window's origin, the play view's corner.
constexpr Area close_button{324, 32, 386, 94};
constexpr double row_step = 106;
constexpr double row_line = 174;  // Y of row 0: the centre of its pictures
// The press area of row n, 78 px high and repeated every 106 px: row 0 spans 134 to 212 and row 1
// spans 240 to 318, so a press in the gap picks no row.
constexpr Area row_area(int n) { return {46, 134 + row_step * n, 122, 212 + row_step * n}; }
constexpr Area create_button{130, 730, 254, 882};

constexpr double result_x = 85, first_x = 192, second_x = 296;
constexpr double amount_dx = 30;  // the amount's top copy, right of its picture
constexpr double under_dx = 2;    // its under-copy lies 2 px right and 2 px down
constexpr int amount_colour = plat::make_colour(128, 0, 0);
constexpr double selection_x = 44, selection_y = 134;
constexpr Area description_plate{90, 660, 290, 710};
constexpr double text_x = 187, name_y = 640, stats_y = 670, line_sep = 16;

// The price is paid for each of the two ingredients, so a weaponsmith's craft at 5 uses 10 pieces
// in all.
constexpr double weaponsmith_amount = 5, master_smith_amount = 3, alchemist_amount = 1;

// The result pop-up in tenths of its scale.
constexpr int pop_rest = 10, pop_top = 30, pop_grow = 1, pop_shrink = 2;

constexpr const char* too_few = "Not enough components.";

// The two ingredient ids of a recipe row.
bool recipe(int crafter, int row, double& first, double& second) {
  // The outputs are written only when the answer is true. The alchemist's recipes come from arrays
  // of their own, with the same row numbers.
  const state::obj_global_controll* g = state::record();
  if (!g || row < 0 || row >= recipe_rows) return false;
  first = crafter == crafter_alchemist ? g->craft1z[row] : g->craft1[row];
  second = crafter == crafter_alchemist ? g->craft2z[row] : g->craft2[row];
  return true;
}

// Counts that are no number never reach an amount.
bool enough(double held, double amount) { return held >= amount; }

// Uses up part of a stack. With 5 held and a price of 3 the cell keeps 2; with exactly 3 it
// reaches 0 and is marked empty by id and type. The caller must have checked the count and the
// cell beforehand.
void take(state::obj_global_controll& g, const Held& h, double amount) {
  g.invcol[h.row][h.col] -= amount;
  if (g.invcol[h.row][h.col] <= 0) {
    g.inv[h.row][h.col] = -1;
    g.invtype[h.row][h.col] = state::type_empty;
  }
}

}  // namespace

// The alchemist is settled before the skill is looked at, so the master smith skill lowers only
// the weaponsmith's price.
double craft_amount(int crafter) {
  if (crafter == crafter_alchemist) return alchemist_amount;
  if (state::hero_has_skill(state::class_warrior, state::skill_master_smith))
    return master_smith_amount;
  return weaponsmith_amount;
}

// The search does not stop at the first match: if several cells hold the ingredient, the last one
// in row order is returned with its own count, not a sum. Real rows start at 1, so create takes
// row 0 as not found.
Held held_ingredient(double ingredient_id) {
  Held h;
  const state::obj_global_controll* g = state::record();
  if (!g) return h;
  for (int r = 1; r <= state::inv_rows; ++r)
    for (int c = 1; c <= state::inv_cols; ++c)
      if (g->invtype[r][c] == state::type_ingredient && g->inv[r][c] == ingredient_id)
        h = {g->invcol[r][c], r, c};
  return h;
}

// Any frame other than the alchemist's counts as the weaponsmith. The answer also serves as the
// frame of the window's picture.
int obj_gui_craft::crafter() const {
  return image_index == crafter_alchemist ? crafter_alchemist : crafter_weaponsmith;
}

void obj_gui_craft::on_create() {
  sprite_index = plat::sprite_find("spr_gui_craft");
  image_speed = 0;
  // No recipe is chosen yet: select 0 keeps the create button and description away, and select2 -1
  // the row's frame. All rows start unlit, so nothing can be crafted before a draw has counted the
  // ingredients.
  select = 0, select2 = -1;
  for (double& s : slot) s = 0;
  cr1 = cr2 = go = 0;
  pop_tenths_ = pop_rest, xs1 = 1;
  i1 = j1 = i2 = j2 = 0;
  ui::modal_open(*this, ui::dimmer_depth_window);
  set_box(0, 0, plat::view_width, plat::view_height);
  depth = depth_over_dimmer;
  place();
}

void obj_gui_craft::place() {
  x = plat::view(0).x;
  y = plat::view(0).y;
}

void obj_gui_craft::on_step() {
  // Worked out again at each step, so a change of crafter or skill takes effect while the window
  // is open.
  cena = craft_amount(crafter());
  // The scale is counted in whole tenths, which lets it meet its limits exactly. It grows by 1
  // from 10; on reaching 30 it turns and shrinks by 2 within the same step, so the largest scale
  // shown is 2.9. After 29 steps it is back at 10 and go is 0.
  if (go == 1) pop_tenths_ += pop_grow;
  if (go == 1 && pop_tenths_ >= pop_top) go = 2;
  if (go == 2) pop_tenths_ -= pop_shrink;
  if (go == 2 && pop_tenths_ <= pop_rest) pop_tenths_ = pop_rest, go = 0;
  xs1 = pop_tenths_ / 10.0;
}

void obj_gui_craft::on_press() {
  if (ui::message_box_exists()) return;
  // The view may have moved since the last draw, and the areas below are measured from the
  // window's corner.
  place();
  if (ui::pressed_in(*this, close_button)) {
    ui::click_sound();
    plat::instance_destroy(this);
    return;
  }
  for (int n = 0; n < recipe_rows; ++n)
    if (ui::pressed_in(*this, row_area(n))) {
      ui::click_sound();
      select2 = n;
      // The result's item id: rows 0, 1, 2 and 3 give 1, 3, 5 and 7. The even number just below
      // each is the picture of the unlit result.
      select = 2 * n + 1;
      return;
    }
  // Waiting for go to return to 0 means one craft at a time: presses during the pop-up are
  // ignored.
  if (ui::pressed_in(*this, create_button) && select > 0 && go == 0) {
    ui::click_sound();
    create();
  }
}

// Everything is checked before the record changes, so a refused craft costs nothing. The
// ingredients are looked up again here instead of trusting the lit flag alone, because the cells
// to take from are needed as well.
void obj_gui_craft::create() {
  state::obj_global_controll* g = state::record();
  const int row = state::whole_in(select2, 0, recipe_rows - 1);
  double first = 0, second = 0;
  Held a, b;
  if (row >= 0 && recipe(crafter(), row, first, second))
    a = held_ingredient(first), b = held_ingredient(second);
  // Only the cells the count rule finds are ever used: a row that is not
  // lit, or whose cells are gone, is refused as short.
  if (!g || row < 0 || slot[row] != 1 || a.row == 0 || b.row == 0 || !enough(a.count, cena) ||
      !enough(b.count, cena)) {
    ui::ok_box_open(x, y, too_few);
    return;
  }
  i1 = a.row, j1 = a.col, i2 = b.row, j2 = b.col;
  // The place is found before anything is used: a full bag refuses even a
  // craft that would empty an ingredient cell.
  if (inventory::add_item(*g, result_item_type(crafter()), select, result_sheet(crafter())) !=
      inventory::Added::placed) {
    ui::ok_box_open(x, y, inventory::bag_full_text);
    return;
  }
  take(*g, a, cena);
  take(*g, b, cena);
  go = 1;
}

void obj_gui_craft::on_draw() {
  place();
  plat::draw_sprite(sprite_index, crafter(), x, y);
  // The rows come first because draw_row refreshes slot[], which picks the create button's frame
  // just below.
  for (int n = 0; n < recipe_rows; ++n) draw_row(n);
  const int row = state::whole_in(select2, 0, recipe_rows - 1);
  if (select > 0 && row >= 0) {
    plat::draw_sprite(plat::sprite_find("spr_gui_create"), slot[row] == 1 ? 0 : 1,
                      x + create_button.left, y + create_button.top);
    ui::draw_description_plate(x + description_plate.left, y + description_plate.top,
                               x + description_plate.right, y + description_plate.bottom);
    draw_description();
  }
  if (row >= 0) {
    plat::draw_sprite(plat::sprite_find("spr_gui_inv_cell"), 0, x + selection_x,
                      y + selection_y + row_step * row);
    // Drawn last, so that the enlarged result lies over the rows and the selection frame.
    int sprite = -1, frame = 0;
    if (go > 0 && state::item_picture(result_sheet(crafter()), select, sprite, frame))
      plat::draw_sprite_ext(sprite, frame, x + result_x, y + row_line + row_step * row, xs1, xs1, 0,
                            plat::c_white, 1);
  }
}

// Draws one recipe and at the same time decides whether it can be crafted. A row is lit when both
// ingredients reach the price: at a price of 5, counts of 5 and 7 light it, 5 and 4 do not.
void obj_gui_craft::draw_row(int n) {
  double first = 0, second = 0;
  if (!recipe(crafter(), n, first, second)) return;
  const double Y = y + row_line + row_step * n;
  cr1 = held_ingredient(first).count;
  cr2 = held_ingredient(second).count;
  const int ingredients = state::sheet_sprite(state::sheet_craft);
  for (auto [id, px] : {std::pair{first, first_x}, std::pair{second, second_x}}) {
    if (ui::frame_ok(ingredients, id)) plat::draw_sprite(ingredients, id, x + px, Y);
    // The number shown is the price, not the count held, so it is the same under both ingredients.
    const std::string amount = ui::number_text(cena);
    ui::TextStyle style("font1", plat::HAlign::center);
    style.colour(ui::under_copy_colour);
    // The darker copy must be drawn first, or it would cover the number it is meant to set off.
    plat::draw_text(x + px + amount_dx + under_dx, Y + ui::under_copy_drop, amount);
    style.colour(amount_colour);
    plat::draw_text(x + px + amount_dx, Y, amount);
  }
  const bool lit = enough(cr1, cena) && enough(cr2, cena);
  slot[n] = lit ? 1 : 0;
  int sprite = -1, frame = 0;
  if (state::item_picture(result_sheet(crafter()), 2 * n + (lit ? 1 : 0), sprite, frame))
    plat::draw_sprite(sprite, frame, x + result_x, Y);
  cr1 = cr2 = 0;
}

// Without a record the text is English. An id that no recipe makes leaves the plate empty.
void obj_gui_craft::draw_description() const {
  const state::obj_global_controll* g = state::record();
  const auto text = craft_text(crafter(), select, g ? g->lang : 0);
  if (!text) return;
  ui::draw_name_and_stats(x + text_x, y + name_y, y + stats_y, std::string(text->name),
                          std::string(text->stats), line_sep);
}

// Undoes the modal_open of on_create, and sits here so that it runs however the window comes to be
// destroyed.
void obj_gui_craft::on_destroy() { ui::modal_close(*this); }

void obj_gui_craft::list_fields(std::vector<Field>& out) {
  out.insert(out.end(), {{"select", &select},
                         {"select2", &select2},
                         {"slot", slot, recipe_rows, 1},
                         {"cena", &cena},
                         {"cr1", &cr1},
                         {"cr2", &cr2},
                         {"go", &go},
                         {"xs1", &xs1},
                         {"i1", &i1},
                         {"j1", &j1},
                         {"i2", &i2},
                         {"j2", &j2}});
}

}  // namespace merchants
