// Game folders for front-end tests, laid out in a FrontendHarness's arcade:
// plain games with the build's Crawlex screenshot, and games whose program
// is the stand-in game built with the tests (fake_game.cpp), with helpers
// to read what it recorded.
#pragma once

#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/build_paths.h"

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

// The stand-in game runs in real time: while one runs, this first sleeps
// until it has ended (the child is left for the arcade to collect), then
// plays frames of the watch until the arcade is back. The bound on the
// frames only keeps a broken return from hanging.
inline bool play_until_game_ends(FrontendHarness& h, int max_frames = 100) {
    if (frontend::game_running != 0) {
        siginfo_t info{};
        while (waitid(P_ALL, 0, &info, WEXITED | WNOWAIT) < 0 && errno == EINTR) {
        }
    }
    for (int i = 0; i < max_frames; ++i) {
        h.frame();
        if (frontend::game_running == 0) return true;
    }
    return false;
}

// Sleeps until `folder`/data/run.log holds at least `lines` lines, woken by
// each change to the folder; false when `seconds` pass first.
inline bool wait_for_run_log(const FrontendHarness& h, const std::string& folder, std::size_t lines, int seconds = 60) {
    const int fd = inotify_init1(IN_CLOEXEC);
    if (fd < 0) return false;
    inotify_add_watch(fd, (h.root / folder / "data").c_str(), IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    bool seen = false;
    while (!(seen = h.exists(folder + "/data/run.log") && run_log(h, folder).size() >= lines)) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left.count())) > 0) {
            char events[4096];
            if (read(fd, events, sizeof events) < 0 && errno != EINTR) break;
        }
    }
    close(fd);
    return seen;
}

// A stand-in game that runs until it is ended, started from the game select
// and surely running (it has logged its start).
inline void start_endless_game(FrontendHarness& h) {
    add_fake_game(h, "Fake", "Fake Game", "fakegame", "fakegame", "0 -1");
    h.start_quick();
    h.frame_with_key(platform::kKeySpace);
    ASSERT_EQ(frontend::game_running, 1);
    ASSERT_TRUE(wait_for_run_log(h, "Fake", 6));
}

}  // namespace game_folders
