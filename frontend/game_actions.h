// What the delete and reset confirms do to a game's files. Both act only on
// the game standing at the carousel's centre after the latest scan, by full
// paths under the front-end's folder.
#pragma once

namespace frontend {

// Results of delete_current_game.
inline constexpr int kDeleteNothing = -1;  // no game at the centre: nothing was touched
inline constexpr int kDeleteFailed = 0;
inline constexpr int kDeleted = 1;

// Removes the centred game's folder with everything in it (symbolic links
// inside are removed, never followed) and, when it is gone, rescans with the
// first game selected.
int delete_current_game();
// Removes the centred game's data\hiscore.dat and data\initials.dat, then
// rescans.
void reset_current_game();

}  // namespace frontend
