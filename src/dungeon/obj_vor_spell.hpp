// Spell button of the thief.
#pragma once

#include "dungeon/spell_button.hpp"
#include "state/code_tables.hpp"

namespace dungeon {

class obj_vor_spell : public plat::Kind<obj_vor_spell, spell_button> {
 public:
  static constexpr const char* kind_name = "obj_vor_spell";
  void on_create() override { button_setup("spr_vor_spell", state::class_thief); }
};

}  // namespace dungeon
