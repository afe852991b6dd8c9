// Test fixture for Skyraid game tests: headless test mode, a temporary
// arcade folder with the game's folder made current, the game's globals
// back at their start values, and the real frame loop run one frame at a
// time.
//
//   SkyraidHarness h(true);          // with a settings file asking for a window
//   h.copy_game_sounds();            // the real sounds in the test's data folder
//   h.start_past_splash();           // start-up, the splash cut short
//   h.start_game();                  // "Start Game" clicked
//   h.past_warp_in();                // the formation's warp-in played out
//   h.frames(10);                    // ten passes of the frame loop
//   EXPECT_TRUE(h.run_to_exit());    // frames until quit_flag, then the exit
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/testing.h"
#include "skyraid/blocker.h"
#include "skyraid/game.h"
#include "skyraid/globals.h"
#include "skyraid/invader.h"
#include "skyraid/particles.h"
#include "skyraid/player.h"
#include "skyraid/ufo.h"

class SkyraidHarness {
public:
    explicit SkyraidHarness(bool settings = false) {
        platform::testing::EnableTestMode();
        platform::testing::SetLimits(60000, 50000000);
        platform::testing::SetFrameHook(nullptr);
        platform::testing::SetPollHook(nullptr);
        std::string tmpl = (std::filesystem::temp_directory_path() / "skyraid-test-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
        root = tmpl;
        game_dir = root / "Skyraid";
        std::filesystem::create_directories(game_dir / "data");
        std::filesystem::create_directories(root / "Config");
        if (settings) write_settings(settings_fields());
        reset_globals();
        old_dir_ = std::filesystem::current_path();
        std::filesystem::current_path(game_dir);
    }
    ~SkyraidHarness() {
        platform::testing::SetFrameHook(nullptr);
        platform::testing::SetPollHook(nullptr);
        std::error_code ec;
        std::filesystem::current_path(old_dir_, ec);
        std::filesystem::permissions(game_dir / "data", std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(root, ec);
    }
    SkyraidHarness(const SkyraidHarness&) = delete;
    SkyraidHarness& operator=(const SkyraidHarness&) = delete;

    // The game's and the shell's globals back at their start values, and the
    // random numbers at their fixed starting state, for tests that start the
    // game more than once in one process.
    static void reset_globals() {
        using namespace skyraid;
        shell::reset_state();
        configure_shell();
        game_state = 0;
        music_level = sfx_level = 10;
        inv_dx = inv_speed = 0;
        inv_alive = 0;
        warp_scale = warp_depth = 0;
        player.reset();
        blocker.reset();
        ufo.reset();
        platform::SeedRandom(0);
        platform::testing::ClearSoundLog();
        platform::ClearKeyStates();
        platform::ClearMouseStates();
    }

    // The 18 fields of the front-end's settings file: a window (field 3),
    // default pad calibration, 32-bit colour code.
    static std::vector<int> settings_fields(int windowed = 1) {
        return {0, 0, windowed, 0, 10, 10, 0, 0, -1, 1, -1, 1, -1, 1, -1, 1, 1, 255};
    }
    void write_settings(const std::vector<int>& fields) { write_ints(root / "Config" / "settings.cfg", fields); }

    // Files as sequences of little-endian 32-bit integers; relative paths
    // are taken from the game's folder.
    void write_ints(const std::filesystem::path& path, const std::vector<int>& values) {
        std::string bytes;
        for (int v : values) {
            auto u = static_cast<std::uint32_t>(v);
            for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((u >> (8 * i)) & 0xff));
        }
        std::ofstream out(in_game(path), std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    std::vector<int> read_ints(const std::filesystem::path& path) const {
        std::ifstream in(in_game(path), std::ios::binary);
        const std::string b((std::istreambuf_iterator<char>(in)), {});
        std::vector<int> out;
        for (std::size_t i = 0; i + 4 <= b.size(); i += 4) {
            std::uint32_t u = 0;
            for (int k = 0; k < 4; ++k) u |= static_cast<std::uint32_t>(static_cast<unsigned char>(b[i + k])) << (8 * k);
            out.push_back(static_cast<int>(u));
        }
        return out;
    }
    bool exists(const std::filesystem::path& path) const { return std::filesystem::exists(in_game(path)); }

    // The game's sounds, as the build made them, in the test's data folder.
    void copy_game_sounds() {
        namespace fs = std::filesystem;
        const fs::path from = fs::path(BRINDLE_BINARY_DIR) / "generated" / "skyraid" / "data";
        std::error_code ec;
        int n = 0;
        for (const auto& e : fs::directory_iterator(from, ec))
            if (e.path().extension() == ".ogg") {
                fs::copy_file(e.path(), game_dir / "data" / e.path().filename(), ec);
                ++n;
            }
        ASSERT_GE(n, 11) << "the build's sounds are missing in " << from;
    }

    // How many sound events of a kind ("cue", "stop"...) name a file ending
    // in `file_end`, or any file when it is empty.
    static int sound_events(const std::string& what, const std::string& file_end) {
        int n = 0;
        for (const auto& e : platform::testing::SoundLog())
            if (e.what == what && e.sound.size() >= file_end.size() &&
                e.sound.compare(e.sound.size() - file_end.size(), file_end.size(), file_end) == 0)
                ++n;
        return n;
    }
    static int cues_of(const std::string& file_end) { return sound_events("cue", file_end); }

    // Pad 0, attached when the process has none yet (pads stay attached
    // for the whole process).
    static int first_pad() {
        if (platform::CountGamePads() == 0) platform::testing::AttachPad();
        return 0;
    }

    void on_frame(std::function<void(long)> hook) { platform::testing::SetFrameHook(std::move(hook)); }

    void start() { skyraid::start_up(); }
    // Start-up with the logo splash cut short by a Space press in its first
    // frame; the frame hook set before stays in force afterwards.
    void start_past_splash() {
        bool tapped = false;
        platform::testing::SetFrameHook([&](long) {
            if (!tapped) platform::testing::TapKey(platform::kKeySpace);
            tapped = true;
        });
        skyraid::start_up();
        platform::testing::SetFrameHook(nullptr);
    }
    // Clicks "Start Game" on the title menu (a frame to move the pointer,
    // one to click).
    void start_game() {
        platform::testing::MoveMouseTo(320, 245);
        frame();
        platform::testing::ClickMouse(platform::kMouseLeft);
        frame();
    }
    // Frames until the warp-in has ended and the formation moves.
    void past_warp_in() {
        for (int i = 0; i < 200 && skyraid::warp_scale < 1.0f; ++i) frame();
    }
    void frame() { skyraid::run_frame(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) skyraid::run_frame();
    }
    // Frames until quit_flag is set (at most max_frames passes; the loop
    // body runs at least once), then the exit sequence. True when the
    // program ended through EndProgram.
    bool run_to_exit(long max_frames = 20000) {
        long n = 0;
        do {
            skyraid::run_frame();
        } while (skyraid::quit_flag == 0 && ++n < max_frames);
        if (skyraid::quit_flag == 0) {
            ADD_FAILURE() << "the game did not quit within " << max_frames << " frames";
            return false;
        }
        return finish();
    }
    // The exit sequence alone.
    bool finish() {
        try {
            skyraid::shut_down();
        } catch (const platform::testing::ProgramEnded& e) {
            return e.code == 0;
        }
    }

    std::filesystem::path root;
    std::filesystem::path game_dir;

private:
    std::filesystem::path in_game(const std::filesystem::path& p) const { return p.is_absolute() ? p : game_dir / p; }
    std::filesystem::path old_dir_;
};
