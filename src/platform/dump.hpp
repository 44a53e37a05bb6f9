// A text picture of the game's state for tools and tests: the room, the
// step, every listed field of every live instance, the global grids game
// code registers here, and one line per instance. One `name value` a line.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace plat {

struct DumpLine {
  std::string name;
  double value;
};

using DumpFn = std::function<void(std::vector<DumpLine>&)>;

// Registers (or replaces) a source of lines under `name`; sources are
// written in the order they were first registered.
void dump_register(const std::string& name, DumpFn fn);
void dump_unregister(const std::string& name);
void dump_clear();

// Adds `name[i,j] value` for each cell of a row-major rows x cols grid
// (`name[i] value` when cols is 1), indices as stored.
void dump_grid(std::vector<DumpLine>& out, const std::string& name, const double* values, int rows,
               int cols);

// Shortest text that reads back as the same double ("5", "0.1", "-1").
std::string dump_number(double value);

// The whole dump:
//   room NAME / step N
//   the fields of the game-state record as `name value`
//   the fields of every other instance as `KIND.ID.name value`
//   the registered grids
//   instance KIND ID X Y DEPTH FRAME ACTIVE   (one per live instance)
std::string dump_text(const std::string& record_kind = "obj_global_controll");

}  // namespace plat
