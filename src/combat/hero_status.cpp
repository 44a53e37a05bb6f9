#include "combat/hero_status.hpp"

#include "combat/hero_fight.hpp"
#include "platform/assets.hpp"

namespace combat {

namespace {

// Places above the hero, tried in order: centre, left, right.
constexpr double places[3][2] = {{0, -55}, {-42, -50}, {42, -50}};

}  // namespace

void hero_status::status_setup(const char* sheet, double animation) {
  sprite_index = plat::sprite_find(sheet);
  image_speed = animation;
  // The badge's size: the places above the hero test it.
  set_box(-box_half, -box_half, box_half, box_half);
}

void hero_status::on_end_step() {
  depth = -y - 5;
  if (hero_fight* h = hero()) {
    int n = 0;
    while (n < 2 && plat::instance_position(h->x + places[n][0], h->y + places[n][1],
                                            hero_status::kind_id(), this))
      ++n;
    x = h->x + places[n][0];
    y = h->y + places[n][1];
  }
  if (step <= 0) plat::instance_destroy(this);
}

void hero_status::list_fields(std::vector<Field>& out) { out.push_back({"step", &step}); }

void hero_status_kill_countdown() {
  for (plat::Instance* s : plat::instances_of(hero_status::kind_id()))
    static_cast<hero_status*>(s)->step -= 1;
}

}  // namespace combat
