// The dungeon merchant: one of the level's features. Its frame is its kind
// (shop_rules.hpp). At its creation it rolls its kind and its three wares,
// and opens the walls around its tile; near the hero it marks the location
// map; it halts the hero who walks into it; a press from a neighbouring
// tile opens the screen of its kind. Sold wares stay sold for the level.
#pragma once

#include "merchants/shop_rules.hpp"
#include "platform/instance.hpp"

namespace merchants {

class obj_gui_magazin;

class obj_shop : public plat::Kind<obj_shop> {
 public:
  static constexpr const char* kind_name = "obj_shop";
  // The level controller's taps find it among the features.
  static constexpr const char* parent_name = "obj_obj";

  // Ware type code and item id of ware slots 1..3; 0 for kinds 2..4.
  double type1 = 0, type2 = 0, type3 = 0;
  double itm1 = 0, itm2 = 0, itm3 = 0;

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_press() override;
  void on_outside_view() override;
  void list_fields(std::vector<Field>& out) override;

  int merchant_kind() const;
  // Ware slot k (1..3).
  double& ware_type(int k);
  double& ware_id(int k);

  // The four opening conditions, in their order: the hero on an orthogonal
  // neighbour tile, no dimmer, no fight, the hero within reach.
  bool can_open() const;
  // Opens the screen of its kind at its own position.
  void open_screen();

 private:
  void roll_kind();
  void roll_wares();
  void mark_map() const;
  // The wares, their sheets, this merchant and the visit's price.
  void hand_wares(obj_gui_magazin& window);
};

}  // namespace merchants
