/*
 * Hands the room registration function to the platform's runner and returns its answer as the exit
 * code.
 */
#include "flow/game_rooms.hpp"
#include "platform/app.hpp"

int main() { return plat::app_run(flow::register_rooms); }
