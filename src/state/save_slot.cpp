#include "state/save_slot.hpp"

#include <cmath>
#include <type_traits>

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

bool save_slot_write(const obj_global_controll& g) {
  plat::IniFile file;
  file.open(save_slot_name(g.char_));
  each_key(
      g, [&](const char* section, const std::string& key, const double& field, const double* buff) {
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
