// Saves that do not reach the disk are told to the player: always one line
// on standard error, and a warning box where the player is there to read it.
#pragma once
#include <string>

#include "platform/file.h"

namespace shell {

// The reason told for a file that was there at start-up but could not be
// read, and so is kept as it is rather than replaced.
inline constexpr const char* kKeptUnread = "it could not be read at start-up, so it is kept as it was";

// The file at `path` (relative to the current folder) as the player knows
// it: relative to the arcade folder, that is, below the current folder's
// own name ("Rockburst/data/hiscore.dat" for "data\hiscore.dat" in a game's
// folder), with the names as they are spelled on disk.
std::string name_in_arcade(const std::string& path);

// Tells that the file the player knows as `name` was not saved, and why:
// at once the line "<program>: <name> was not saved: <reason>" on standard
// error; with `box`, the same words are kept for the box of
// tell_failed_saves.
void note_failed_save(const std::string& name, const std::string& reason, bool box = true);

// Notes the write of the file the player knows as `name` when it failed and
// something is lost (not when the file already held what was written).
// False when it noted a failure.
bool check_save(const std::string& name, const platform::WriteResult& result, bool box = true);

// Shows the failures noted for a box since the last call in one warning
// box, unless no one may be there to answer it (the program is ending on a
// signal or a lost display), and forgets them. The status a program ending
// now ends with: platform::kExitSaveFailed when any was noted, else 0.
int tell_failed_saves();

// Forgets the failures noted (part of reset_state).
void forget_failed_saves();

}  // namespace shell
