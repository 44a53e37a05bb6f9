#include "state/save_slot.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "platform/ini.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"
#include "state/sizes.hpp"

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

const SavedKey* saved_key(std::string_view key) {
  for (const SavedKey& k : saved_keys())
    if (k.key == key) return &k;
  return nullptr;
}

// A slot lacking any of these holds no hero: the game writes them all at
// every level start, so only an empty or cut-off file misses one.
constexpr std::string_view hero_section = "characteristics";

// A key's number, NaN when the key is missing or holds no number.
double read_number(const plat::IniFile& file, const SavedKey& k) {
  return file.read_real(k.section, k.key, std::nan(""));
}

// The value of a key as the game may use it: -1 when missing, else within
// its field's range, and whole where the game writes only whole numbers.
double read_in_range(const plat::IniFile& file, const SavedKey& k) {
  const double v = read_number(file, k);
  if (std::isnan(v)) return missing;
  const range::Range& r = k.field->save.range;
  return std::clamp(r.whole ? std::round(v) : v, r.lo, r.hi);
}

// The loaded places whose item no icon can show: nothing could move or
// throw such an item away, so it would hold its place for good (a full
// bag that looks empty). Emptied as creation leaves a place.
void empty_unshown_items(obj_global_controll& g) {
  for (int r = 1; r <= inv_rows; ++r)
    for (int m = 1; m <= inv_cols; ++m)
      if (g.inv[r][m] != -1 && !item_shown(g.invtype[r][m], g.invspr[r][m], g.inv[r][m])) {
        g.inv[r][m] = g.invspr[r][m] = -1;
        g.invtype[r][m] = g.invcol[r][m] = 0;
      }
  // A quick slot shows potions only, an equipment slot only its own kind.
  for (int k = 1; k <= quick_slots; ++k)
    if (g.invset[k] != -1 && (g.invsettype[k] != type_potion ||
                              !item_shown(g.invsettype[k], g.invsetspr[k], g.invset[k]))) {
      g.invset[k] = g.invsetspr[k] = -1;
      g.invsettype[k] = g.invsetcol[k] = 0;
    }
  for (int s = 1; s <= equipment_slot_count; ++s)
    if (g.invekip[s] != -1 && (equipment_slot_of(g.invetype[s]) != s ||
                               !item_shown(g.invetype[s], g.invespr[s], g.invekip[s]))) {
      g.invekip[s] = g.invespr[s] = -1;
      g.invetype[s] = 0;
      // Taking an item off clears its special; so does its going here.
      g.spec[s] = 0;
    }
}

// The guard of a load, after every key is in its own range: what one field
// may hold by another, so the record is one that play could have made.
void bring_into_play(obj_global_controll& g) {
  for (const SavedKey& k : saved_keys())
    if (k.field->save.at_most) {
      double& v = k.field->first(g)[k.element];
      v = std::min(v, g.*k.field->save.at_most);
    }
  empty_unshown_items(g);
}

}  // namespace

void save_slot_keys(obj_global_controll& g, const SaveKeyVisitor& visit) {
  for (const SavedKey& k : saved_keys())
    visit(k.section, k.key, k.field->first(g)[k.element], k.buff ? &(g.*k.buff) : nullptr);
}

const range::Range* save_slot_key_range(const std::string& key) {
  const SavedKey* k = saved_key(key);
  return k ? &k->field->save.range : nullptr;
}

bool save_slot_write(const obj_global_controll& g) {
  // Only what the game knows goes in; nothing of the old file is kept.
  plat::IniFile file;
  file.create(save_slot_name(g.char_));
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

std::string save_slot_aside(double hero_class) {
  const std::string name = save_slot_name(hero_class);
  for (int n = 1; n < 1000; ++n) {
    std::string aside = name + ".damaged" + (n > 1 ? std::to_string(n) : "");
    if (plat::save_file_exists(aside)) continue;
    return plat::save_file_rename(name, aside) ? aside : "";
  }
  return "";
}

bool save_slot_load(obj_global_controll& g) {
  if (!save_slot_exists(g.char_)) return false;
  plat::IniFile file;
  file.open(save_slot_name(g.char_));
  const std::vector<SavedKey>& keys = saved_keys();
  const bool hero = std::none_of(keys.begin(), keys.end(), [&](const SavedKey& k) {
    return k.section == hero_section && std::isnan(read_number(file, k));
  });
  if (!hero) {
    file.close();
    save_slot_aside(g.char_);
    return false;
  }
  for (const SavedKey& k : keys) k.field->first(g)[k.element] = read_in_range(file, k);
  bring_into_play(g);
  // The loaded base stats hold no buff, so none may be taken back from them.
  g.ateff = g.dfeff = g.eneff = g.ineff = g.ageff = g.reeff = 0;
  file.close();
  return true;
}

double save_slot_level_label(double hero_class) {
  if (!save_slot_exists(hero_class)) return 1;
  plat::IniFile file;
  file.open(save_slot_name(hero_class));
  const SavedKey* k = saved_key("level");
  const double level = k ? read_in_range(file, *k) : missing;
  file.close();
  return level;
}

}  // namespace state
