/*
 * Builds a plain-text snapshot by walking the live instances and then calling the registered
 * callbacks. Instance fields and callback results both pass through DumpLine lists and one number
 * formatter, so equal values give equal text. The callbacks sit in one shared list and run anew in
 * each dump_text call, so whatever a callback refers to has to outlive its registration.
 */
#include "platform/dump.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/instance.hpp"
#include "platform/kind.hpp"
#include "platform/runtime.hpp"

namespace plat {
namespace {

struct Source {
  std::string name;
  DumpFn fn;
};

// Built on first use, so a registration made during another file's static initialisation finds a
// live list.
std::vector<Source>& sources() {
  static std::vector<Source> list;
  return list;
}

void add_line(std::string& out, const std::string& name, double value) {
  out += name;
  out += ' ';
  out += dump_number(value);
  out += '\n';
}

// A field with rows above 0 is written as a grid, with cols of 0 taken as one column; otherwise
// its pointer leads to a single number. Null pointers are skipped.
void add_fields(std::string& out, Instance& inst, const std::string& prefix) {
  std::vector<Instance::Field> fields;
  inst.list_fields(fields);
  std::vector<DumpLine> lines;
  for (const Instance::Field& f : fields) {
    if (!f.value) continue;
    if (f.rows > 0)
      dump_grid(lines, prefix + f.name, f.value, f.rows, f.cols > 0 ? f.cols : 1);
    else
      lines.push_back({prefix + f.name, *f.value});
  }
  for (const DumpLine& l : lines) add_line(out, l.name, l.value);
}

}  // namespace

void dump_register(const std::string& name, DumpFn fn) {
  auto& list = sources();
  auto found =
      std::find_if(list.begin(), list.end(), [&](const Source& s) { return s.name == name; });
  if (found != list.end())
    found->fn = std::move(fn);
  else
    list.push_back({name, std::move(fn)});
}

void dump_unregister(const std::string& name) {
  auto& list = sources();
  list.erase(
      std::remove_if(list.begin(), list.end(), [&](const Source& s) { return s.name == name; }),
      list.end());
}

void dump_clear() { sources().clear(); }

void dump_grid(std::vector<DumpLine>& out, const std::string& name, const double* values, int rows,
               int cols) {
  if (!values || rows <= 0 || cols <= 0) return;
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < cols; ++j) {
      // With cols 3, cell [1,2] reads values[1 * 3 + 2], the sixth number.
      std::string cell = cols == 1 ? name + "[" + std::to_string(i) + "]"
                                   : name + "[" + std::to_string(i) + "," + std::to_string(j) + "]";
      out.push_back({std::move(cell), values[i * cols + j]});
    }
}

std::string dump_number(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  if (value == 0) return "0";  // also -0
  char buf[64];
  // to_chars ignores the locale, so the decimal separator stays a point whatever the system
  // language.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  if (ec != std::errc()) return "nan";
  return std::string(buf, end);
}

std::string dump_text(const std::string& record_kind) {
  std::string out;
  out += "room " + room_name() + "\n";
  out += "step " + std::to_string(step_count()) + "\n";
  std::vector<Instance*> all = instances_all();
  // An unknown kind name gives no_kind: the first loop then writes nothing and the second writes
  // every instance with its prefix.
  KindId record = kind_find(record_kind);
  // The game-state record first and without a prefix: its fields are the
  // ones scripts compare most.
  for (Instance* inst : all)
    if (record != no_kind && inst->kind == record) add_fields(out, *inst, "");
  for (Instance* inst : all)
    if (record == no_kind || inst->kind != record)
      add_fields(out, *inst, kind_name(inst->kind) + "." + std::to_string(inst->id) + ".");
  // Callbacks run while this loop walks the list, so they must not register or unregister sources.
  // The pointers in `all` are read again below, so callbacks must not free instances either.
  for (const Source& s : sources()) {
    std::vector<DumpLine> lines;
    if (s.fn) s.fn(lines);
    for (const DumpLine& l : lines) add_line(out, l.name, l.value);
  }
  for (Instance* inst : all) {
    out += "instance " + kind_name(inst->kind) + " " + std::to_string(inst->id) + " " +
           dump_number(inst->x) + " " + dump_number(inst->y) + " " + dump_number(inst->depth) +
           " " + dump_number(inst->image_index) + " " + (inst->active ? "1" : "0") + "\n";
  }
  return out;
}

}  // namespace plat
