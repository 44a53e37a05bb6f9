/*
 * Supplies 5 as the class number to both shared start-set functions.
 */
#include "state/obj_char5.hpp"

#include "state/class_defaults.hpp"

namespace state {

void obj_char5::on_create() { start_set_button_create(*this, 5); }
void obj_char5::on_press() { start_set_button_press(5); }

}  // namespace state
