// The crafting screen of the weaponsmith (frame 0) and the alchemist
// (frame 1): four recipes, each turning the same amount of two ingredient
// stacks of the bag into one crafted weapon or potion, over a dimmer. A
// press picks a row, crafts or closes it; a craft pops its result.
#pragma once

#include "platform/instance.hpp"
#include "state/sizes.hpp"

namespace merchants {

constexpr int crafter_weaponsmith = 0, crafter_alchemist = 1;
constexpr int recipe_rows = state::recipe_count;

class obj_gui_craft : public plat::Kind<obj_gui_craft> {
 public:
  static constexpr const char* kind_name = "obj_gui_craft";
  static constexpr double depth_over_dimmer = -350001;

  double select = 0;                      // result id of the selected row (2 row + 1), 0 none
  double select2 = -1;                    // selected row 0..3, -1 none
  double slot[recipe_rows] = {};          // 1: the row's ingredients are held, as last drawn
  double cena = 0;                        // amount of each ingredient one craft takes
  double cr1 = 0, cr2 = 0;                // held counts of the row being drawn
  double go = 0;                          // result pop-up: 0 idle, 1 growing, 2 shrinking
  double xs1 = 1;                         // the pop-up's scale
  double i1 = 0, j1 = 0, i2 = 0, j2 = 0;  // cells of the ingredients a craft takes

  void on_create() override;
  void on_step() override;
  void on_press() override;
  void on_draw() override;
  void on_destroy() override;
  void list_fields(std::vector<Field>& out) override;

  int crafter() const;

 private:
  void place();
  void create();
  void draw_row(int n);
  void draw_description() const;

  int pop_tenths_ = 10;  // xs1 in tenths, so that it moves by exact steps
};

// The amount of each ingredient a craft takes: the weaponsmith 5 (3 for the
// warrior with Master smith), the alchemist 1.
double craft_amount(int crafter);

// The held count of an ingredient: the count of the last bag cell holding
// it, row by row; 0 and no cell when none does.
struct Held {
  double count = 0;
  int row = 0, col = 0;  // 0: no cell
};
Held held_ingredient(double ingredient_id);

}  // namespace merchants
