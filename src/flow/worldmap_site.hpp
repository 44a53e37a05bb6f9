// What the two open-able dungeon sites of the world map share: the pressed
// frame while held, and the info panel on a release over an open site.
#pragma once

#include "platform/instance.hpp"

namespace state {
class obj_global_controll;
}

namespace flow {

class WorldmapSite : public plat::Instance {
 public:
  void on_hold() override;
  void on_global_release() override;
  void on_release() override;

 protected:
  // The site's open flag in the record and the art set it chooses.
  virtual double& open_flag(state::obj_global_controll& g) const = 0;
  virtual double art_set() const = 0;
  void site_create(const char* sheet);
};

}  // namespace flow
