#include "dungeon/hud_cover.hpp"

#include <algorithm>
#include <cmath>

#include "dungeon/obj_GUI.hpp"
#include "dungeon/obj_slot.hpp"
#include "platform/runtime.hpp"

namespace dungeon {

namespace {

bool inside(const plat::Box& inner, const plat::Box& outer) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
         inner.bottom <= outer.bottom;
}

}  // namespace

bool hud_hides(const plat::Box& picture) {
  const plat::View& v = plat::view(0);
  const int vx = static_cast<int>(std::floor(v.x)), vy = static_cast<int>(std::floor(v.y));
  const plat::Box seen{std::max(picture.left, vx), std::max(picture.top, vy),
                       std::min(picture.right, vx + v.w), std::min(picture.bottom, vy + v.h)};
  if (seen.empty()) return false;
  // The panels' own places may lag the view by a step; their boxes are
  // taken where they are drawn this frame.
  if (obj_slot* top = plat::instance_first<obj_slot>())
    if (inside(seen, top->bbox_at(v.x, v.y))) return true;
  if (obj_GUI* bottom = plat::instance_first<obj_GUI>())
    if (inside(seen, bottom->bbox_at(v.x, v.y + gui_offset_y))) return true;
  return false;
}

}  // namespace dungeon
