/*
 * Binds both button events to the shared start-set code, class 2.
 */
#include "state/obj_char2.hpp"

#include "state/class_defaults.hpp"

namespace state {

void obj_char2::on_create() { start_set_button_create(*this, 2); }
void obj_char2::on_press() { start_set_button_press(2); }

}  // namespace state
