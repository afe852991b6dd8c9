// The game directory and the carousel: the scan of the sub-folders, the game
// records and the game select screen.
#pragma once

namespace frontend {

// Rebuilds game_list from the sub-folders of the current folder (the
// front-end's folder) and places the carousel for settings.cur_game.
void load_games();
// Shifts every game so that the one at cur_game stands at x = 320.
void align_games();
// The game select screen (state 0), once per frame.
void draw_game_select();

}  // namespace frontend
