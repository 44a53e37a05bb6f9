// The shop window of the potion and equipment sellers: the merchant's three
// wares on plates, one price under each, the selected ware's description
// and the buy button, over a dimmer. It grows open, then fades its wares
// in; a release selects, buys or closes it.
#pragma once

#include "merchants/shop_rules.hpp"
#include "platform/instance.hpp"

namespace merchants {

class obj_gui_magazin : public plat::Kind<obj_gui_magazin> {
 public:
  static constexpr const char* kind_name = "obj_gui_magazin";
  static constexpr double depth_over_dimmer = -350001;

  // Ware slots 1..3, handed over by the merchant.
  double type[ware_slots + 1] = {};     // ware type code, -1 sold
  double typespr[ware_slots + 1] = {};  // sheet code of an equipment ware, 0 otherwise
  double itm[ware_slots + 1] = {};
  double cena = 0;    // the one price of this visit
  double torg = 0;    // the merchant's id
  double select = 0;  // selected ware slot, 0 none
  double a = 0;       // the wares' opacity while they fade in
  double scale = 0;   // the window grows open from 0 to 1

  void on_create() override;
  void on_step() override;
  void on_release() override;
  void on_draw() override;
  void on_destroy() override;
  void list_fields(std::vector<Field>& out) override;

  bool full_size() const { return scale >= 1; }

 private:
  void place();
  void buy();
  bool place_ware(int k);
  void draw_wares() const;
};

}  // namespace merchants
