#include "state/obj_global_controll.hpp"

#include <cmath>

#include "platform/random.hpp"
#include "platform/runtime.hpp"
#include "state/record_hooks.hpp"
#include "state/save_slot.hpp"

namespace state {
namespace {

constexpr const char* dungeon_room = "mazeroom";
constexpr double orbs_depth = -300003;

// Ingredient ids of the four weapon and four potion recipes.
// clang-format off
constexpr double recipes[4][4] = {
    // craft1 craft2 craft1z craft2z
    {3,       5,     9,      11},
    {1,       5,     10,     11},
    {2,       5,     6,      9},
    {4,       5,     8,      10},
};
// clang-format on

template <class T, size_t N>
void fill(T (&a)[N], double v) {
  for (auto& e : a) e = v;
}
template <class T, size_t N, size_t M>
void fill(T (&a)[N][M], double v) {
  for (auto& row : a) fill(row, v);
}

using G = obj_global_controll;
// clang-format off
constexpr SharedPresetFields preset_fields[] = {
    {"prevrmain",        "prevr",        &G::prevrmain,        &G::prevr},
    {"smash1main",       "smash1",       &G::smash1main,       &G::smash1},
    {"smash2main",       "smash2",       &G::smash2main,       &G::smash2},
    {"oglushenmain",     "oglushen",     &G::oglushenmain,     &G::oglushen},
    {"poisonmain",       "poison",       &G::poisonmain,       &G::poison},
    {"fireballudarmain", "fireballudar", &G::fireballudarmain, &G::fireballudar},
    {"sundukmain",       "sunduk",       &G::sundukmain,       &G::sunduk},
    {"cubokhpmain",      "cubokhp",      &G::cubokhpmain,      &G::cubokhp},
    {"psmain",           "pt1",          &G::psmain,           &G::pt1},
    {"levelupmain",      "levelup",      &G::levelupmain,      &G::levelup},
    {"manaupmain",       "manaup",       &G::manaupmain,       &G::manaup},
    {"hpupmain",         "hpup",         &G::hpupmain,         &G::hpup},
    {"magshitmain",      "magshit",      &G::magshitmain,      &G::magshit},
    {"firebombmain",     "firebomb",     &G::firebombmain,     &G::firebomb},
    {"strahmain",        "strah",        &G::strahmain,        &G::strah},
    {"fireballmain",     "fireball",     &G::fireballmain,     &G::fireball},
    {"coldudarmain",     "coldudar",     &G::coldudarmain,     &G::coldudar},
    {"zamorozmain",      "zamoroz",      &G::zamorozmain,      &G::zamoroz},
    {"bossmain",         "boss",         &G::bossmain,         &G::boss},
    {"vihrmain",         "vihr",         &G::vihrmain,         &G::vihr},
    {"luchmain",         "luch",         &G::luchmain,         &G::luch},
};
// clang-format on

}  // namespace

std::span<const SharedPresetFields> shared_preset_fields() { return preset_fields; }

RecordHooks& record_hooks() {
  static RecordHooks hooks;
  return hooks;
}

void obj_global_controll::on_create() {
  persistent = true;
  plat::randomize();
  char_ = 0;
  dunge = 1;
  killer = 0;
  fill(spell, 0);
  fill(spellcena, 0);
  fill(spelllevel, 0);

  if (record_hooks().seed_tree) record_hooks().seed_tree(*this);

  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 3; ++c) {
      inv[r][c] = -1;
      invtype[r][c] = 0;
      invcol[r][c] = 0;
      invspr[r][c] = -1;
    }
  for (int n = 1; n <= 3; ++n) {
    invset[n] = -1;
    invsettype[n] = 0;
    invsetcol[n] = 0;
    invsetspr[n] = -1;
  }
  for (int n = 1; n <= 6; ++n) {
    invekip[n] = -1;
    invetype[n] = 0;
    invespr[n] = -1;
  }

  atk = brn = 0;
  at = df = en = in = ag = re = 0;
  atp = dfp = enp = inp = agp = rep = 0;
  ateff = dfeff = eneff = ineff = ageff = reeff = 0;
  fill(spec, 0);
  gold = hp = maxhp = mana = maxmana = level = point = ex = exup = 0;
  uron = rashod = 0;
  lang = 0;

  for (int n = 0; n < 4; ++n) {
    craft1[n] = recipes[n][0];
    craft2[n] = recipes[n][1];
    craft1z[n] = recipes[n][2];
    craft2z[n] = recipes[n][3];
  }

  if (record_hooks().setup_presets) record_hooks().setup_presets(*this);

  dungeon1 = 0;
  dungeon2 = 1;
  dungeon3 = 0;
  dungeongame = -1;
  key = 0;
  fill(chall, 0);
}

void clamp_health(obj_global_controll& g) {
  if (g.hp > g.maxhp) g.hp = g.maxhp;
  if (g.mana > g.maxmana) g.mana = g.maxmana;
}

void obj_global_controll::on_step() {
  if (plat::room_name() == dungeon_room) clamp_health(*this);
}

void letterbox(obj_global_controll& g) {
  plat::View& play = plat::view(0);
  plat::View& outer = plat::view(1);
  const double vw = play.w, vh = play.h;
  g.K = static_cast<double>(plat::display_width()) / plat::display_height() - vw / vh + 1;
  if (g.K > 1) {
    g.XX = vw * (g.K - 1);
    g.YY = 0;
  } else {
    g.XX = 0;
    g.YY = vh * (1 - g.K);
  }
  outer.x = outer.y = 0;
  outer.w = outer.h = 0;
  outer.port_x = outer.port_y = 0;
  outer.port_w = static_cast<int>(std::lround(vw + g.XX));
  outer.port_h = static_cast<int>(std::lround(vh + g.YY));
  play.port_x = static_cast<int>(std::lround(g.XX / 2));
  play.port_y = static_cast<int>(std::lround(g.YY / 2));
  play.port_w = play.w;
  play.port_h = play.h;
}

void obj_global_controll::on_room_start() {
  letterbox(*this);
  // The orbs lie over the HUD panels (-300001). The shared presets were
  // counted from the depth the record had when it was made.
  depth = plat::room_name() == dungeon_room ? orbs_depth : 0;
  if (plat::room_name() != dungeon_room) return;
  if (record_hooks().dungeon_start) record_hooks().dungeon_start();
  save_slot_write(*this);
}

void obj_global_controll::on_draw() {
  if (plat::room_name() == dungeon_room && record_hooks().dungeon_draw)
    record_hooks().dungeon_draw(*this);
}

void obj_global_controll::on_destroy() {
  if (record_hooks().release_presets) record_hooks().release_presets(*this);
}

void obj_global_controll::list_fields(std::vector<Field>& out) {
  auto one = [&](const char* name, double& v) { out.push_back({name, &v}); };
  auto arr = [&](const char* name, auto& a) {
    using A = std::remove_reference_t<decltype(a)>;
    if constexpr (std::rank_v<A> == 2)
      out.push_back({name, &a[0][0], static_cast<int>(std::extent_v<A, 0>),
                     static_cast<int>(std::extent_v<A, 1>)});
    else
      out.push_back({name, &a[0], static_cast<int>(std::extent_v<A, 0>), 1});
  };
  one("char", char_);
  one("dunge", dunge);
  one("killer", killer);
  one("level", level);
  one("ex", ex);
  one("exup", exup);
  one("point", point);
  one("gold", gold);
  one("key", key);
  one("hp", hp);
  one("maxhp", maxhp);
  one("mana", mana);
  one("maxmana", maxmana);
  one("at", at);
  one("df", df);
  one("en", en);
  one("in", in);
  one("ag", ag);
  one("re", re);
  one("atp", atp);
  one("dfp", dfp);
  one("enp", enp);
  one("inp", inp);
  one("agp", agp);
  one("rep", rep);
  one("ateff", ateff);
  one("dfeff", dfeff);
  one("eneff", eneff);
  one("ineff", ineff);
  one("ageff", ageff);
  one("reeff", reeff);
  one("atk", atk);
  one("brn", brn);
  arr("inv", inv);
  arr("invtype", invtype);
  arr("invcol", invcol);
  arr("invspr", invspr);
  arr("invset", invset);
  arr("invsettype", invsettype);
  arr("invsetcol", invsetcol);
  arr("invsetspr", invsetspr);
  arr("invekip", invekip);
  arr("invetype", invetype);
  arr("invespr", invespr);
  arr("spec", spec);
  arr("spell", spell);
  arr("spellcena", spellcena);
  arr("spelllevel", spelllevel);
  arr("pro", pro);
  arr("protype", protype);
  arr("proopen", proopen);
  arr("prolevel", prolevel);
  arr("prolevelmax", prolevelmax);
  arr("craft1", craft1);
  arr("craft2", craft2);
  arr("craft1z", craft1z);
  arr("craft2z", craft2z);
  one("dungeon1", dungeon1);
  one("dungeon2", dungeon2);
  one("dungeon3", dungeon3);
  one("dungeongame", dungeongame);
  arr("chall", chall);
  one("lang", lang);
  one("uron", uron);
  one("rashod", rashod);
  one("K", K);
  one("XX", XX);
  one("YY", YY);
  for (const SharedPresetFields& p : shared_preset_fields()) {
    one(p.system_name, this->*p.system);
    one(p.type_name, this->*p.type);
  }
}

obj_global_controll* create_record() { return plat::instance_create<obj_global_controll>(0, 0); }

obj_global_controll* record() { return plat::instance_first<obj_global_controll>(); }

}  // namespace state
