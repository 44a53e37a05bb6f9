/*
 * Routes creation and press into the shared start-set code with class 4.
 */
#include "state/obj_char4.hpp"

#include "state/class_defaults.hpp"

namespace state {

void obj_char4::on_create() { start_set_button_create(*this, 4); }
void obj_char4::on_press() { start_set_button_press(4); }

}  // namespace state
