// Spell button of the mage.
#pragma once

#include "dungeon/spell_button.hpp"
#include "state/code_tables.hpp"

namespace dungeon {

class obj_mag_spell : public plat::Kind<obj_mag_spell, spell_button> {
 public:
  static constexpr const char* kind_name = "obj_mag_spell";
  void on_create() override { button_setup("spr_mag_spell", state::class_mage); }
};

}  // namespace dungeon
