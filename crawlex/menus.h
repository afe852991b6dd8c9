// The title and pause menu (states 4 and 3) and the game-over screen (state 5).
#pragma once
#include <string>

namespace crawlex {

inline constexpr int kMenuItems = 8;

// Draws and runs the title menu (state 4) or the pause menu (state 3).
int title_menu();
// Draws and runs the game-over screen.
int game_over();

// The menu item under a pointer at height y: (y - 250) / 20 below y 240,
// or -1 where no item is.
int menu_item_at(int y);
// The text the menu shows for item i in the current state, value included.
std::string menu_item_text(int i);

}  // namespace crawlex
