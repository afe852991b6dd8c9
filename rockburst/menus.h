// The title menu, which is also the pause menu while a game is paused.
#pragma once
#include <string>

namespace rockburst {

// One frame of the menu (game state 3).
int title_menu();

// The item under a pointer at height y, or -1 for none.
int menu_item_at(int y);
// The text of item i as the menu shows it now.
std::string menu_item_text(int i);

inline constexpr int kMenuItems = 5;

}  // namespace rockburst
