// The game's two music loops, composed on the sequencer.
#pragma once

#include <string>

#include "soundgen/music.hpp"

namespace soundgen {

// Title music: slow D minor, pad and bass under a plucked arpeggio and tune.
Song song_menu();
// Dungeon music: a steady A minor pulse with a dark Phrygian turn.
Song song_dungeon();

// By the name used in data/sounds.tsv ("menu", "dungeon"); false when unknown.
bool song_find(const std::string& name, Song& out);

}  // namespace soundgen
