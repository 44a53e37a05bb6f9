// Skill tests: the fight's small room with a hero who has mana, a skill in
// his first spell slot, and presses that arm and cast it.
#pragma once

#include "combat/skills/skill_table.hpp"
#include "fight_fixture.hpp"

namespace combat_test {

class SkillTest : public FightTest {
 public:
  void SetUp() override;

  // The hero is of class `hero_class` and has skill `code` at `level` in
  // spell slot 1, costing `cost`.
  void learn(int hero_class, int code, double level = 1, double cost = 10);
  // The learned skill armed as its button arms it.
  void arm();
  // A press at a room point, handled in the next step.
  void press_room(double x, double y) { press_at(x, y); }
  void press_hero() { press_at(hero()->x, hero()->y); }
  void press_on(const plat::Instance& i) { press_at(i.x, i.y); }
  // Room point of the centre of tile (c, r).
  static double cx(int c);
  static double cy(int r);
  // Instances of a kind alive now.
  template <class T>
  std::vector<T*> all() const {
    std::vector<T*> out;
    for (plat::Instance* i : h.all(T::kind_id())) out.push_back(static_cast<T*>(i));
    return out;
  }
  static constexpr double mana_start = 100;
};

}  // namespace combat_test
