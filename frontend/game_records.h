// Reading and writing the files of one game's data folder:
//   data\info.dat        title, web page path, program file name (LF or CR LF)
//   data\screenshot.png  the carousel's picture
//   data\hiscore.dat     the best score the game wrote (optional)
//   data\initials.dat    whoever set it (optional; "???" until entered): one
//                        CR LF line, then, written by this front-end, the
//                        line "score N" naming the best score they go with
#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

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
// Initials noted for another best score than the file now holds (the game
// was played outside the arcade, or the arcade closed while it ran) are
// shown as "???"; a file without that note (one line, as older arcades
// write it) is shown as it is.
// Its picture is read as read_screenshots reads it.
std::shared_ptr<game_tag> read_game(const std::string& folder);
// read_game without the picture: `image` stays null.
std::shared_ptr<game_tag> read_game_files(const std::string& folder);
// Gives each game the picture of its data\screenshot.png, scaled to fit the
// carousel. A file that is new or changed (another size, time, or file)
// since a scan last read it is decoded, all such files at once; the others
// keep the picture read then, shared with the records of that scan.
void read_screenshots(const std::vector<std::shared_ptr<game_tag>>& games);
// Ends a scan: the pictures of files that read_game did not read since the
// last end (games gone, or no longer games) are let go.
void end_screenshot_scan();
// Lets every kept picture go; the next read decodes anew.
void forget_screenshots();
// How many pictures are kept for the next scan (for tests and tools).
std::size_t kept_screenshot_count();

// The line under the selected game: "Top Score Unavailable" for 0, else
// "Top Score: 4711 ... ABC".
std::string top_score_line(int score, const std::string& initials);

// Writes `initials` as one CR LF line to `folder`\data\initials.dat (relative
// to the current folder), followed by the line "score " + `score`, the best
// score they were entered for. A write that fails (the file already holding
// these lines aside) is told on standard error and, with `box` (the player
// has just entered them), in a warning box as well.
void write_initials(const std::string& folder, const std::string& initials, int score, bool box = false);

// A file of the arcade, given relative to the current folder or by a path
// below `start_dir`, as the player knows it: relative to the arcade folder,
// with the names as they are spelled on disk ("Crawlex/data/initials.dat").
std::string arcade_file_name(const std::string& path);

// Before the game in `folder` runs: initials without a note of their score
// get the note `score`, the best score shown with them, so that a score the
// game sets without the arcade seeing it is not shown with them. Initials
// that already have one, and a missing file, are left alone.
void note_initials_score(const std::string& folder, int score);

}  // namespace frontend
