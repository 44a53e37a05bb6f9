/*
 * Hands creation and steps to the shared title decoration, with offset 100.
 */
#include "flow/obj_achiv_game.hpp"

#include "flow/title_decoration.hpp"

namespace flow {

void obj_achiv_game::on_create() { decoration_create(*this, "spr_achiv_game", 100); }
void obj_achiv_game::on_step() { decoration_step(*this); }

}  // namespace flow
