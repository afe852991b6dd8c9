// The checks between the game directory and what the front-end does to other
// programs' files: which folder a delete may remove, and which program file a
// game start may run.
#pragma once
#include <string>

namespace frontend {

// A name that can only mean a direct child of the folder it is joined to:
// not empty, not "." or "..", no '/' or '\', no control characters.
bool is_plain_name(const std::string& name);

// The program of a game, checked against its folder before it is started.
struct GameProgram {
    std::string file;     // the name to start from the game's folder; empty when refused
    std::string problem;  // why it cannot start, for the player; empty when it can
};

// `app_file` is the third line of the game's info.dat: one file name inside
// `game_folder` (a path relative to the current folder), taken whole, with
// no arguments and never given to a shell. A name ending in ".exe" that does
// not exist there is also tried without the suffix. `title` names the game
// in the problem text.
GameProgram find_game_program(const std::string& game_folder, const std::string& app_file, const std::string& title);

}  // namespace frontend
