// What the soak looks at after every step: the modal convention, the
// game's sanity, and which screens are up (for the coverage counts).
#pragma once

#include <string>
#include <vector>

namespace soak {

// The screens a run can reach, in the order the report lists them.
enum Screen {
  title,
  hero_selection,
  world_map,
  info_panel,
  dungeon,
  inventory,
  skill_tree,
  location_map,
  message_box,
  reward_reel,
  shop,
  crafting,
  card_game,
  level_descent,
  game_over,
  restart,
  screen_count
};
const char* screen_name(Screen s);

// Screens up after the last step; level descent and restart are moments,
// told by comparing with the step before.
struct Seen {
  bool up[screen_count] = {};
  double dunge = 0;
  std::string room;
};
Seen look();

// The first broken rule after the last step, empty when all hold.
std::string check();

// Kind names of the windows of the modal convention, the message box last.
const std::vector<const char*>& window_kinds();

}  // namespace soak
