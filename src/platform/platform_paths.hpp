// Where the program runs from and where it keeps its files.
#pragma once

#include <string>

namespace plat {

// Folder of the running executable ("." when it cannot be told).
std::string executable_dir();
// The folder save files go to: $GAME_SAVE_DIR, else the user's data folder
// (SDL's preference path). Writing a save makes it when it is missing.
std::string save_dir();
void save_dir_override(const std::string& dir);  // tests; "" restores the default

}  // namespace plat
