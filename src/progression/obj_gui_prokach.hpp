// The skill-tree screen: a modal window showing three tree rows at a time
// as columns of four nodes, an info block for the selected node with its
// buy button, the hero's level, points and stats, and the page knob.
#pragma once

#include "platform/instance.hpp"

namespace progression {

class obj_gui_prokach : public plat::Kind<obj_gui_prokach> {
 public:
  static constexpr const char* kind_name = "obj_gui_prokach";

  double page = 1;        // first tree row shown: 1, 4, ..., 28
  double sdvig = 480;     // slide-in offset
  double selectdraw = 0;  // node type of the shown selection, 0 none
  double i1 = 0, j1 = 0;  // tree row and column of the last node pressed
  double x1 = 0, y1 = 0;  // press point of the swipe; x1 0: none armed
  double go = 0;          // purchase animation: 0 idle, 1 grow, 2 shrink, 3 fade-in, 4 fade-out
  double xsc = 1;         // scale of the animated node
  double a = 0;           // opacity of the reveal flashes
  double b1 = 0, b2 = 0, b3 = 0, b4 = 0;  // flash left, right, above, below the selection

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_press() override;
  void on_hold() override;
  void on_global_release() override;
  void on_draw() override;
  void on_destroy() override;
  void list_fields(std::vector<Field>& out) override;

  // The left end of the knob's track, in the room.
  double track_left() const;
  // Turns to page `first_row` (1, 4, ..., 28) and hides the selection.
  void show_page(int first_row);

 private:
  void place();
  bool takes_presses() const;
  void select_at(double px, double py);
  // The buy button's press; true when it ends the press's handling.
  bool buy_press();
  void animate();
  void close();

  void draw_nodes() const;
  void draw_info() const;
  void draw_side() const;
  void draw_animation() const;
};

constexpr double prokach_depth = -350001;  // over its dimmer

// Page knob places: the track runs 262 px from its left end, one mark each
// 29 px; page 1 + 3k from the k-th mark on.
constexpr double track_length = 262, track_mark = 29;
constexpr int page_count = 10, rows_per_page = 3;
int page_at_knob(double offset_on_track);  // 1, 4, ..., 28
double knob_offset_of(int first_row);      // 29 per page

}  // namespace progression
