/*
 * Passes class 1 to the shared start-set code on both events.
 */
#include "state/obj_char1.hpp"

#include "state/class_defaults.hpp"

namespace state {

void obj_char1::on_create() { start_set_button_create(*this, 1); }
void obj_char1::on_press() { start_set_button_press(1); }

}  // namespace state
