// The title and pause menu (states 4 and 3) and the game-over screen (state 5).
#pragma once

namespace crawlex {

int title_menu();
int game_over();

}  // namespace crawlex
