/*
 * Ties this map site to the record's dungeon1 flag.
 */
#include "flow/obj_worldmap_dungeon1.hpp"

#include "state/obj_global_controll.hpp"

namespace flow {

double& obj_worldmap_dungeon1::open_flag(state::obj_global_controll& g) const { return g.dungeon1; }

}  // namespace flow
