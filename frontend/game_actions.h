// What the delete and reset confirms do to a game's files. Both act only on
// the game standing at the carousel's centre after the latest scan, by full
// paths under the front-end's folder.
#pragma once
#include <string>

namespace frontend {

// Results of delete_current_game.
inline constexpr int kDeleteNothing = -1;  // no game at the centre: nothing was touched
inline constexpr int kDeleteFailed = 0;    // the folder is still there, whole or in part
inline constexpr int kDeleted = 1;
inline constexpr int kDeleteGone = 2;      // the folder was no longer there: nothing was touched

// Removes the centred game's folder, the one the scan listed under that
// exact name, with everything in it: symbolic links inside are removed,
// never followed, and nothing on another file system (a mount inside the
// folder) is touched. When it is gone, rescans with the first game selected.
// When the folder is no longer there, or is still there after the attempt,
// rescans keeping the selection, so the carousel shows what there is.
// `folder`, when given, receives the name of the folder acted on.
int delete_current_game(std::string* folder = nullptr);
// Results of reset_current_game.
inline constexpr int kResetNothing = -1;  // no game at the centre: nothing was touched
inline constexpr int kReset = 1;
inline constexpr int kResetGone = 2;      // the folder was no longer there: nothing was touched

// Removes data\hiscore.dat and data\initials.dat (a missing one is no
// error) of the centred game's folder, the one the scan listed under that
// exact name, then rescans. `folder`, when given, receives the name of the
// folder acted on.
int reset_current_game(std::string* folder = nullptr);

}  // namespace frontend
