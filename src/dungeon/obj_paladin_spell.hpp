// Spell button of the paladin.
#pragma once

#include "dungeon/spell_button.hpp"
#include "state/code_tables.hpp"

namespace dungeon {

// Sets up a spell_button with the paladin's sprite sheet and class code; how the button behaves is
// left to the base.
class obj_paladin_spell : public plat::Kind<obj_paladin_spell, spell_button> {
 public:
  static constexpr const char* kind_name = "obj_paladin_spell";
  void on_create() override { button_setup("spr_paladin_spell", state::class_paladin); }
};

}  // namespace dungeon
