/*
 * Ties this map site to the record's dungeon2 flag.
 */
#include "flow/obj_worldmap_dungeon2.hpp"

#include "state/obj_global_controll.hpp"

namespace flow {

double& obj_worldmap_dungeon2::open_flag(state::obj_global_controll& g) const { return g.dungeon2; }

}  // namespace flow
