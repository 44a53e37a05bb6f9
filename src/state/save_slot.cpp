#include "state/save_slot.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/ini.hpp"
#include "state/obj_global_controll.hpp"

namespace state {
namespace {

constexpr double missing = -1;

std::string numbered(const char* name, int n) { return name + std::to_string(n); }

}  // namespace

std::string save_slot_name(double hero_class) {
  long long n = std::isfinite(hero_class) ? std::llround(hero_class) : 0;
  return "save_slot" + std::to_string(n) + ".ini";
}

bool save_slot_exists(double hero_class) {
  return plat::save_file_exists(save_slot_name(hero_class));
}

void save_slot_delete(double hero_class) { plat::save_file_delete(save_slot_name(hero_class)); }

namespace {

// One saved key: its field's line in the record's list and the element.
struct SavedKey {
  const FieldInfo* field;
  const char* section;
  std::string key;
  int element;  // offset from the field's first cell
  double obj_global_controll::*buff;
};

// Every saved key in writing order: by the field's order number, then
// element by element, then in the order of the list's lines.
const std::vector<SavedKey>& saved_keys() {
  static const std::vector<SavedKey> keys = [] {
    struct Sortable {
      int order, number, line;
      SavedKey key;
    };
    std::vector<Sortable> all;
    int line = 0;
    for (const FieldInfo& f : record_fields()) {
      ++line;
      if (!f.save.section) continue;
      each_element(f, [&](int number, int element) {
        std::string key = f.shape.rows == 0 ? f.save.key : numbered(f.save.key, number);
        all.push_back({f.save.order,
                       number,
                       line,
                       {&f, f.save.section, std::move(key), element, f.save.buff}});
      });
    }
    std::stable_sort(all.begin(), all.end(), [](const Sortable& a, const Sortable& b) {
      if (a.order != b.order) return a.order < b.order;
      if (a.number != b.number) return a.number < b.number;
      return a.line < b.line;
    });
    std::vector<SavedKey> out;
    for (Sortable& k : all) out.push_back(std::move(k.key));
    return out;
  }();
  return keys;
}

}  // namespace

void save_slot_keys(obj_global_controll& g, const SaveKeyVisitor& visit) {
  for (const SavedKey& k : saved_keys())
    visit(k.section, k.key, k.field->first(g)[k.element], k.buff ? &(g.*k.buff) : nullptr);
}

bool save_slot_write(const obj_global_controll& g) {
  plat::IniFile file;
  file.open(save_slot_name(g.char_));
  // Only read: the keys are walked through the record's writable fields.
  save_slot_keys(
      const_cast<obj_global_controll&>(g),
      [&](const char* section, const std::string& key, double& field, const double* buff) {
        // A buff is taken back at the next kill; saved into the
        // base stat it would become permanent.
        file.write_real(section, key, buff ? field - *buff : field);
      });
  return file.close();
}

bool save_slot_load(obj_global_controll& g) {
  if (!save_slot_exists(g.char_)) return false;
  plat::IniFile file;
  file.open(save_slot_name(g.char_));
  save_slot_keys(
      g, [&](const char* section, const std::string& key, double& field, const double* buff) {
        field = file.read_real(section, key, missing);
        (void)buff;
      });
  // The loaded base stats hold no buff, so none may be taken back from them.
  g.ateff = g.dfeff = g.eneff = g.ineff = g.ageff = g.reeff = 0;
  file.close();
  return true;
}

double save_slot_level_label(double hero_class) {
  if (!save_slot_exists(hero_class)) return 1;
  plat::IniFile file;
  file.open(save_slot_name(hero_class));
  double level = file.read_real("characteristics", "level", missing);
  file.close();
  return level;
}

}  // namespace state
