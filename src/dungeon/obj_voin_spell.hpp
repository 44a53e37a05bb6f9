// Spell button of the warrior.
#pragma once

#include "dungeon/spell_button.hpp"
#include "state/code_tables.hpp"

namespace dungeon {

class obj_voin_spell : public plat::Kind<obj_voin_spell, spell_button> {
 public:
  static constexpr const char* kind_name = "obj_voin_spell";
  void on_create() override { button_setup("spr_voin_spell", state::class_warrior); }
};

}  // namespace dungeon
