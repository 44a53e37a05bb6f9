// The design's equipment sheets, each with its item kind and the ids it
// holds, and how many items each kind has: the one list that the item
// catalogue and the bonus table are both held to.
#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "state/code_tables.hpp"

namespace test {

struct EquipmentSheet {
  int item_type;
  int sheet;
  std::vector<int> ids;
};

inline const std::vector<EquipmentSheet>& equipment_sheets() {
  using namespace state;
  auto range = [](int n) {
    std::vector<int> v;
    for (int i = 0; i < n; ++i) v.push_back(i);
    return v;
  };
  static const std::vector<EquipmentSheet> sheets = {
      {type_weapon, sheet_weapon, range(30)},
      {type_weapon, sheet_weapon2, range(25)},
      {type_weapon, sheet_weapon_craft, {1, 3, 5, 7}},
      {type_armor, sheet_armor, range(30)},
      {type_armor, sheet_armor2, range(25)},
      {type_helmet, sheet_shlem, range(30)},
      {type_helmet, sheet_shlem2, range(25)},
      {type_amulet, sheet_ojerel, range(20)},
      {type_amulet, sheet_ojerel2, range(16)},
      {type_ring, sheet_ring, range(20)},
      {type_ring, sheet_ring2, range(16)},
      {type_gloves, sheet_perchat, range(20)},
      {type_gloves, sheet_perchat2, range(16)},
  };
  return sheets;
}

// Items of each equipment kind, over all its sheets.
inline const std::map<int, std::size_t>& equipment_per_kind() {
  using namespace state;
  static const std::map<int, std::size_t> totals = {{type_weapon, 59}, {type_armor, 55},
                                                    {type_helmet, 55}, {type_amulet, 36},
                                                    {type_ring, 36},   {type_gloves, 36}};
  return totals;
}

}  // namespace test
