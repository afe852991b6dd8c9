/*
 * Checks a program name taken from a game's info.dat before anything is started. is_plain_name
 * refuses any name that could point outside the folder it is joined to. find_game_program calls it
 * first, then asks the disk with GetPathType, dropping a trailing ".exe" when only the bare name
 * exists. It returns either the name to start or a problem text for the player.
 */
#include "frontend/game_safety.h"

#include <algorithm>
#include <cctype>

#include "platform/file.h"

namespace frontend {

using namespace platform;

bool is_plain_name(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // The unsigned cast keeps bytes above 127, such as parts of UTF-8 names, from reading as
        // negative and counting as control characters.
        return c == '/' || c == '\\' || u < 32 || u == 127;
    });
}

namespace {

bool ends_with_exe(const std::string& name) {
    // A name of four characters or fewer, ".exe" itself included, never matches, so removing the
    // suffix always leaves at least one character.
    if (name.size() <= 4) return false;
    std::string tail = name.substr(name.size() - 4);
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
    return tail == ".exe";
}

}  // namespace

GameProgram find_game_program(const std::string& game_folder, const std::string& app_file, const std::string& title) {
    GameProgram p;
    const std::string game = title.empty() ? std::string("this game") : title;
    if (app_file.empty()) {
        p.problem = "Can't start " + game + " - its info.dat names no program.";
        return p;
    }
    // Only a file of the game's own folder: a path, a parent reference or
    // control characters are refused before anything touches the disk.
    if (!is_plain_name(app_file)) {
        p.problem = "Can't start " + game + " - '" + app_file + "' is not a program in its folder.";
        return p;
    }
    std::string name = app_file;
    // The suffix test ignores case. Example: "Game.EXE" is missing and "Game" exists, so name
    // becomes "Game".
    if (GetPathType(game_folder + "/" + name) != PathType::File && ends_with_exe(name))
        name.resize(name.size() - 4);
    if (GetPathType(game_folder + "/" + name) != PathType::File) {
        p.problem = "Can't start " + game + " - its program '" + app_file + "' is missing.";
        return p;
    }
    // The name returned may differ from app_file, while every problem text quotes app_file as
    // info.dat gave it.
    p.file = name;
    return p;
}

}  // namespace frontend
