/*
 * Hands creation and press to the shared start-set functions as class 3.
 */
#include "state/obj_char3.hpp"

#include "state/class_defaults.hpp"

namespace state {

void obj_char3::on_create() { start_set_button_create(*this, 3); }
void obj_char3::on_press() { start_set_button_press(3); }

}  // namespace state
