// What a fight shows as it goes: bursts of the shared particle presets and
// the floating damage and miss texts.
#pragma once

#include <string>

#include "platform/instance.hpp"
#include "state/obj_global_controll.hpp"
#include "ui/obj_text_up.hpp"

namespace combat {

// A shared preset by its two fields on the record.
using PresetField = double state::obj_global_controll::*;

// n particles of the preset at (x, y); nothing without a record.
void burst(PresetField system, PresetField type, double x, double y, int n);
// n particles, each at a random point up to `reach` px from (x, y) on both axes.
void scatter(PresetField system, PresetField type, double x, double y, int n, double reach = 24);

// "-N" rising over `over` with a white outline: maroon for a blow, green
// for poison, orange for a burn; a critical adds "KRIT" under the number.
void damage_text(const plat::Instance& over, double n, int fill = ui::text_maroon,
                 bool critical = false);
// A notice ("MISS", "LEVEL UP") rising over `over`: maroon outline, white fill.
void notice_text(const plat::Instance& over, const std::string& text);

}  // namespace combat
