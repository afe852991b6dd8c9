// Game folders for front-end tests, laid out in a FrontendHarness's arcade:
// plain games with the build's Crawlex screenshot, and games whose program
// is the stand-in game built with the tests (fake_game.cpp), with helpers
// to read what it recorded.
#pragma once

#include "support/build_paths.h"
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "frontend/globals.h"
#include "harness.h"

namespace game_folders {

inline std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline std::string screenshot_bytes() { return read_file(FrontendHarness::generated("crawlex/data/screenshot.png")); }

// data/info.dat with the three lines (CR LF) and a real screenshot.
inline void add_game(FrontendHarness& h, const std::string& folder, const std::string& title,
                     const std::string& app = "game") {
    h.write_bytes(folder + "/data/info.dat", title + "\r\ngames/" + folder + ".html\r\n" + app + "\r\n");
    h.write_bytes(folder + "/data/screenshot.png", screenshot_bytes());
}

// A game whose program file `program` is the stand-in game; info.dat names
// it as `app` (for example with ".exe"). `plan` is "SCORE MILLISECONDS".
inline void add_fake_game(FrontendHarness& h, const std::string& folder, const std::string& title,
                          const std::string& program, const std::string& app, const std::string& plan) {
    add_game(h, folder, title, app);
    namespace fs = std::filesystem;
    fs::copy_file(brindle_test::fake_game_path(), h.root / folder / program, fs::copy_options::overwrite_existing);
    h.write_bytes(folder + "/data/plan.txt", plan);
}

// The lines the stand-in game logged in `folder`/data/run.log.
inline std::vector<std::string> run_log(const FrontendHarness& h, const std::string& folder) {
    std::istringstream in(h.read_bytes(folder + "/data/run.log"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Frames of the watch until the game has ended and the arcade is back. The
// stand-in game runs in real time, so the frames (which do not wait in test
// mode) are spaced out; the bound only keeps a broken start from hanging.
inline bool play_until_game_ends(FrontendHarness& h, int max_frames = 5000) {
    for (int i = 0; i < max_frames; ++i) {
        h.frame();
        if (frontend::game_running == 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

}  // namespace game_folders
