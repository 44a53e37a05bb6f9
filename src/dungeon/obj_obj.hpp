// A feature: a fixed object of the level used from one of the four tiles
// next to it. The level controller's tap arms it through its timer 0.
#pragma once

#include "platform/instance.hpp"

namespace dungeon {

class obj_obj : public plat::Kind<obj_obj> {
 public:
  static constexpr const char* kind_name = "obj_obj";
  double activ = 0;

  void on_timer(int n) override;
  void on_global_press() override;
  void on_press() override;
  void list_fields(std::vector<Field>& out) override;

  // One of the four points a tile away lies inside the hero's box.
  bool next_to_hero() const;
  bool touching_hero() const;
  // A burst of `n` particles of a shared preset, each at a random point
  // within +-w, +-h of the centre.
  void burst_around(double system, double type, int n, double w, double h) const;
  // A container fading out is destroyed once nothing of it shows; true then.
  bool faded_away();
  // A container gone from its tile: floor on the map, the tile free for paths.
  void leave_tile() const;

 protected:
  // Creation common to every feature: depth, still frame, one-tile box,
  // and the path-grid cell when the feature blocks it.
  void feature_setup();
  // Every step: the map mark, the touch halt, then the armed test.
  void feature_step();
  // After a container's or the hatch's use: taps wait 10 steps.
  static void tap_lock();

  virtual bool blocks() const { return true; }
  virtual bool halts() const { return true; }
  virtual bool can_use() const { return false; }
  virtual void use(bool /*armed*/) {}
  // Map cell code written while the hero is near; 0 writes nothing.
  virtual int map_code() const { return 0; }
};

}  // namespace dungeon
