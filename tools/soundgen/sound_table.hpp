// data/sounds.tsv: the source table of every effect and music loop.
#pragma once

#include <string>
#include <vector>

#include "soundgen/synth.hpp"

namespace soundgen {

struct SoundRow {
  std::string name;
  bool music = false;
  double level_db = -3;
  Effect effect;     // effects: its layers in table order
  std::string song;  // music: the composition's name
};

// Tab-separated, '#' starts a comment line. Rows with the same name are the
// layers of one effect; its level comes from its first row.
//   name  sound  level_db  at  wave  freq  slide  accel  vib  vib_hz  arp  arp_at  duty
//         attack  sustain  punch  decay  lpf  lpf_slide  res  hpf  chop  gain
//   name  music  level_db  song
// `error` names the line of the first bad row.
bool sound_table_parse(const std::string& text, std::vector<SoundRow>& out, std::string& error);
bool sound_table_load(const std::string& path, std::vector<SoundRow>& out, std::string& error);

}  // namespace soundgen
