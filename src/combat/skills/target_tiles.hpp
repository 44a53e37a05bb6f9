// The spell target highlight: whether a floor tile lights for the armed
// skill. Its segments start at the tile's centre and reach a little
// differently from the casts' own tests; it is a guide only.
#pragma once

#include "combat/skills/skill_table.hpp"

namespace combat {

enum class TileMark { keep, lit, unlit };

// The test of a floor tile standing at (left, top): lit, unlit (only the
// undead reach puts a tile out) or left as it is.
TileMark tile_mark(TileTest test, double left, double top);

}  // namespace combat
