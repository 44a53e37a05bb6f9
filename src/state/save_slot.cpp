#include "state/save_slot.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/ini.hpp"
#include "state/obj_global_controll.hpp"

namespace state {
namespace {

constexpr double missing = -1;

std::string numbered(const char* name, int n) { return name + std::to_string(n); }

// What each saved key may hold, by its name without the number. A value on
// file outside its range is brought to the nearer end when it is loaded,
// so a damaged or edited slot never reaches play with a number the game
// cannot use. A missing key still reads -1.
struct KeyRange {
  const char* stem;
  double lo, hi;
};
constexpr double amount = 1e9;    // health, mana, gold, experience
constexpr double stat_max = 1e6;  // attributes, attack, armor
constexpr double id_max = 999;    // item ids
constexpr double count_max = 999999;
constexpr double level_max = 9999;  // hero and dungeon levels
// clang-format off
constexpr KeyRange key_ranges[] = {
    // stem          lo          hi
    {"itm",          -1,         id_max},
    {"itmtype",      -1,         8},
    {"itmcol",       0,          count_max},
    {"itmspr",       -1,         16},
    {"sp",           0,          10},
    {"spcena",       0,          stat_max},
    {"spelllevel",   0,          5},
    {"pro",          1,          3},
    {"protype",      1,          16},
    {"proopen",      0,          2},
    {"prolevel",     -1,         5},
    {"prolevelmax",  -1,         5},
    {"invset",       -1,         id_max},
    {"invsettype",   -1,         8},
    {"invsetcol",    0,          count_max},
    {"invsetspr",    -1,         16},
    {"invekip",      -1,         id_max},
    {"invetype",     -1,         8},
    {"invespr",      -1,         16},
    {"atk",          -stat_max,  stat_max},
    {"brn",          -stat_max,  stat_max},
    {"at",           -stat_max,  stat_max},
    {"atp",          -stat_max,  stat_max},
    {"df",           -stat_max,  stat_max},
    {"dfp",          -stat_max,  stat_max},
    {"en",           -stat_max,  stat_max},
    {"enp",          -stat_max,  stat_max},
    {"in",           -stat_max,  stat_max},
    {"inp",          -stat_max,  stat_max},
    {"ag",           -stat_max,  stat_max},
    {"agp",          -stat_max,  stat_max},
    {"re",           -stat_max,  stat_max},
    {"rep",          -stat_max,  stat_max},
    {"spec",         0,          30},
    {"chall",        0,          1},
    {"gold",         0,          amount},
    {"hp",           -amount,    amount},
    {"maxhp",        -amount,    amount},
    {"mana",         -amount,    amount},
    {"maxmana",      -amount,    amount},
    {"level",        1,          level_max},
    {"point",        0,          stat_max},
    {"ex",           0,          amount},
    {"exup",         1,          amount},
    {"dunge",        1,          level_max},
    {"killer",       0,          amount},
};
// clang-format on

// A slot lacking any of these holds no hero: the game writes them all at
// every level start, so only an empty or cut-off file misses one.
constexpr std::string_view hero_section = "characteristics";

const KeyRange* key_range(std::string_view key) {
  while (!key.empty() && std::isdigit(static_cast<unsigned char>(key.back()))) key.remove_suffix(1);
  for (const KeyRange& r : key_ranges)
    if (key == r.stem) return &r;
  return nullptr;
}

// A key's number, NaN when the key is missing or holds no number.
double read_number(const plat::IniFile& file, std::string_view section, const std::string& key) {
  return file.read_real(std::string(section), key, std::nan(""));
}

// The value of a key as the game may use it: -1 when missing, else within
// the key's range.
double read_in_range(const plat::IniFile& file, const char* section, const std::string& key) {
  const double v = read_number(file, section, key);
  if (std::isnan(v)) return missing;
  const KeyRange* r = key_range(key);
  return r ? std::clamp(v, r->lo, r->hi) : v;
}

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

// Walks every saved key in writing order; G is the record, const or not.
template <class G, class Visit>
void each_key(G& g, Visit&& visit) {
  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 3; ++c) {
      int n = (r - 1) * 3 + c;
      visit("inventory", numbered("itm", n), g.inv[r][c], nullptr);
      visit("inventory", numbered("itmtype", n), g.invtype[r][c], nullptr);
      visit("inventory", numbered("itmcol", n), g.invcol[r][c], nullptr);
      visit("inventory", numbered("itmspr", n), g.invspr[r][c], nullptr);
    }
  for (int n = 1; n <= 6; ++n) {
    visit("spell", numbered("sp", n), g.spell[n], nullptr);
    visit("spell", numbered("spcena", n), g.spellcena[n], nullptr);
    visit("spell", numbered("spelllevel", n), g.spelllevel[n], nullptr);
  }
  for (int r = 1; r <= 30; ++r)
    for (int c = 1; c <= 4; ++c) {
      int n = (r - 1) * 4 + c;
      visit("prokachka", numbered("pro", n), g.pro[r][c], nullptr);
      visit("prokachka", numbered("protype", n), g.protype[r][c], nullptr);
      visit("prokachka", numbered("proopen", n), g.proopen[r][c], nullptr);
      visit("prokachka", numbered("prolevel", n), g.prolevel[r][c], nullptr);
      visit("prokachka", numbered("prolevelmax", n), g.prolevelmax[r][c], nullptr);
    }
  for (int n = 1; n <= 3; ++n) {
    visit("inventory_set", numbered("invset", n), g.invset[n], nullptr);
    visit("inventory_set", numbered("invsettype", n), g.invsettype[n], nullptr);
    visit("inventory_set", numbered("invsetcol", n), g.invsetcol[n], nullptr);
    visit("inventory_set", numbered("invsetspr", n), g.invsetspr[n], nullptr);
  }
  for (int n = 1; n <= 6; ++n) {
    visit("inventory_ekip", numbered("invekip", n), g.invekip[n], nullptr);
    visit("inventory_ekip", numbered("invetype", n), g.invetype[n], nullptr);
    visit("inventory_ekip", numbered("invespr", n), g.invespr[n], nullptr);
  }
  using D = std::remove_reference_t<decltype((g.at))>;
  struct Stat {
    const char* key;
    D& field;
    const double* buff;
  };
  const Stat stats[] = {
      {"atk", g.atk, nullptr}, {"brn", g.brn, nullptr}, {"at", g.at, &g.ateff},
      {"atp", g.atp, nullptr}, {"df", g.df, &g.dfeff},  {"dfp", g.dfp, nullptr},
      {"en", g.en, &g.eneff},  {"enp", g.enp, nullptr}, {"in", g.in, &g.ineff},
      {"inp", g.inp, nullptr}, {"ag", g.ag, &g.ageff},  {"agp", g.agp, nullptr},
      {"re", g.re, &g.reeff},  {"rep", g.rep, nullptr},
  };
  for (const Stat& s : stats) visit("characteristics", s.key, s.field, s.buff);
  for (int n = 1; n <= 6; ++n) visit("special", numbered("spec", n), g.spec[n], nullptr);
  for (int n = 1; n <= 15; ++n) visit("challenge", numbered("chall", n), g.chall[n], nullptr);
  const Stat progress[] = {
      {"gold", g.gold, nullptr},   {"hp", g.hp, nullptr},           {"maxhp", g.maxhp, nullptr},
      {"mana", g.mana, nullptr},   {"maxmana", g.maxmana, nullptr}, {"level", g.level, nullptr},
      {"point", g.point, nullptr}, {"ex", g.ex, nullptr},           {"exup", g.exup, nullptr},
  };
  for (const Stat& s : progress) visit("characteristics", s.key, s.field, nullptr);
  visit("progress", "dunge", g.dunge, nullptr);
  visit("progress", "killer", g.killer, nullptr);
}

}  // namespace

void save_slot_keys(obj_global_controll& g, const SaveKeyVisitor& visit) { each_key(g, visit); }

bool save_slot_key_range(const std::string& key, double& lo, double& hi) {
  const KeyRange* r = key_range(key);
  if (!r) return false;
  lo = r->lo;
  hi = r->hi;
  return true;
}

bool save_slot_write(const obj_global_controll& g) {
  // Only what the game knows goes in; nothing of the old file is kept.
  plat::IniFile file;
  file.create(save_slot_name(g.char_));
  each_key(
      g, [&](const char* section, const std::string& key, const double& field, const double* buff) {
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
  bool hero = true;
  each_key(std::as_const(g),
           [&](const char* section, const std::string& key, const double&, const double*) {
             if (section == hero_section && std::isnan(read_number(file, section, key)))
               hero = false;
           });
  if (!hero) {
    file.close();
    save_slot_aside(g.char_);
    return false;
  }
  save_slot_keys(g, [&](const char* section, const std::string& key, double& field, const double*) {
    field = read_in_range(file, section, key);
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
  double level = read_in_range(file, "characteristics", "level");
  file.close();
  return level;
}

}  // namespace state
