/*
 * Scans the live record's slot lists, used from index 1, afresh on each call; with no record the
 * lookups give false or 0.
 */
#include "state/record_queries.hpp"

#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"
#include "state/sizes.hpp"

namespace state {

// With en 12 and enp 3: (12 + 3) * 10 = 150.
double max_health(const obj_global_controll& g) { return (g.en + g.enp) * points_per_stat; }
double max_mana(const obj_global_controll& g) { return (g.in + g.inp) * points_per_stat; }

bool hero_has_skill(int hero_class, int code) {
  obj_global_controll* g = record();
  return g && record_int(g->char_) == hero_class && has_skill(code);
}

bool has_skill(int code) {
  obj_global_controll* g = record();
  if (!g) return false;
  // Slots start at 0, so code 0 matches an unfilled one.
  for (int i = 1; i <= spell_slots; ++i)
    if (g->spell[i] == code) return true;
  return false;
}

double skill_level(int code) {
  obj_global_controll* g = record();
  if (!g) return 0;
  for (int i = 1; i <= spell_slots; ++i)
    if (g->spell[i] == code) return g->spelllevel[i];
  // A matching slot at level 0 gives this same result.
  return 0;
}

int specials_worn(int code) {
  obj_global_controll* g = record();
  if (!g) return 0;
  int n = 0;
  // Each match adds 1; code 0 counts slots without a special.
  for (int i = 1; i <= equipment_slot_count; ++i) n += g->spec[i] == code;
  return n;
}

}  // namespace state
