// Reading and writing the files of one game's data folder:
//   data\info.dat        title, web page path, program file name (LF or CR LF)
//   data\screenshot.png  the carousel's picture
//   data\hiscore.dat     the best score the game wrote (optional)
//   data\initials.dat    whoever set it (optional; "???" until entered)
#pragma once
#include <memory>
#include <string>

#include "frontend/globals.h"

namespace frontend {

// The carousel shows each screenshot at most this large; a larger picture is
// scaled down to fit when it is read, so every game's picture costs no more
// than one of this size, whatever its file holds.
inline constexpr int kScreenshotWidth = 200;
inline constexpr int kScreenshotHeight = 150;

// Reads the game in sub-folder `folder` of the current folder. Null when the
// folder is not a game: its data\info.dat and data\screenshot.png must both
// be files, and info.dat must open. A best-score file that is present gets an
// initials file ("???") when it has none; anything else is only read.
std::shared_ptr<game_tag> read_game(const std::string& folder);

// The line under the selected game: "Top Score Unavailable" for 0, else
// "Top Score: 4711 ... ABC".
std::string top_score_line(int score, const std::string& initials);

// Writes `initials` as one CR LF line to `folder`\data\initials.dat (relative
// to the current folder). A folder that cannot be written loses them quietly.
void write_initials(const std::string& folder, const std::string& initials);

}  // namespace frontend
