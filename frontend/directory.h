// The game directory and the carousel: the scan of the sub-folders, the game
// records and the game select screen.
#pragma once
#include <memory>
#include <string>

#include "frontend/globals.h"

namespace frontend {

// Rebuilds game_list from the sub-folders of the current folder (the
// front-end's folder) and places the carousel for settings.cur_game, which
// is kept within the games found. Ends a scroll that was running.
void load_games();
// Shifts every game so that the one at cur_game stands at x = 320.
void align_games();
// The game select screen (state 0), once per frame.
void draw_game_select();

// The game standing at the carousel's centre in the current list; null
// while a scroll runs or when no game is there.
std::shared_ptr<game_tag> centred_game();
// The game that start, delete and reset act on: the centred game, noted as
// the current game (cur_game, cur_title, cur_folder ...). Null when there is
// none, so a stale or empty selection acts on nothing.
std::shared_ptr<game_tag> current_game();
// Notes `g` (at `index` in game_list) as the current game; null clears the
// current-game values.
void note_current_game(const game_tag* g, int index);
// The record of the game in `folder` after the latest scan; null when gone.
std::shared_ptr<game_tag> find_game(const std::string& folder);
// The position of a record in game_list; -1 when it is not there.
int index_of(const game_tag& game);

}  // namespace frontend
