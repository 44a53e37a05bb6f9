// Spending a skill point on a tree node: stat nodes raise a base stat,
// skill nodes fill or level a spell slot by the class skill rule table.
#pragma once

namespace state {
class obj_global_controll;
}

namespace progression {

enum class Grant {
  none,      // the thief's start node: never bought
  one_time,  // takes an empty slot once; the node level becomes -1
  levelled,  // takes an empty slot or its own, one level a purchase
};
enum class CostRule { set, add, twice };

// A record field raised at every purchase; `amount` by_level adds the
// slot's new level.
struct StatGain {
  double state::obj_global_controll::*field = nullptr;
  int amount = 0;
};
constexpr int by_level = -1;

struct SkillRule {
  int hero_class;  // 1..4
  int type;        // node type 7..16; the skill code is type - 6
  Grant grant;
  CostRule cost;
  int amount;             // the cost set, or added at each purchase
  bool keeps_slot_level;  // the slot level stays 0
  StatGain gain[2];
};

// The rule of a class and node type, nullptr for a class outside 1..4 or a stat node.
const SkillRule* skill_rule(int hero_class, int type);

// What a purchase calls above progression; the dungeon sets it at start-up.
struct PurchaseHooks {
  // Destroys the hero class's spell buttons on the HUD and makes one for
  // each filled spell slot, in slot order.
  void (*rebuild_spell_buttons)() = nullptr;
};
PurchaseHooks& purchase_hooks();

// One purchase of node [row, col]: the node's grant, the node opened, its
// neighbours available, one point spent, and after a skill node the spell
// buttons rebuilt. The point count is the caller's to check; a node that
// is not openable changes nothing and answers false.
bool node_purchase(state::obj_global_controll& g, int row, int col);

}  // namespace progression
