// Test fixture for Crawlex game tests: headless test mode, a temporary
// arcade folder with the game's folder made current, and the real frame loop
// run one frame at a time.
//
//   CrawlexHarness h;                 // <tmp>/Crawlex/data is the current folder
//   h.write_settings(CrawlexHarness::settings_fields());  // optional
//   h.on_frame([&](long f) { ... });  // runs at every PresentFrame
//   h.start();                        // start-up, splash included
//   h.start_past_splash();            // or with the splash cut short
//   h.frames(10);                     // ten passes of the frame loop
//   h.frame_with_key(27);             // one pass, Escape pressed in it
//   EXPECT_TRUE(h.run_to_exit());     // frames until quit_flag, then the exit
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "crawlex/game.h"
#include "crawlex/globals.h"
#include "platform/testing.h"

class CrawlexHarness {
public:
    // With `settings`, the parent folder gets Config/settings.cfg with
    // settings_fields() (a window at 32 bits).
    explicit CrawlexHarness(bool settings = false) {
        platform::testing::EnableTestMode();
        platform::testing::SetLimits(50000, 50000000);
        std::string tmpl = (std::filesystem::temp_directory_path() / "crawlex-test-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
        root = tmpl;
        game_dir = root / "Crawlex";
        std::filesystem::create_directories(game_dir / "data");
        std::filesystem::create_directories(root / "Config");
        if (settings) write_settings(settings_fields());
        reset_globals();
        old_dir_ = std::filesystem::current_path();
        std::filesystem::current_path(game_dir);
    }
    ~CrawlexHarness() {
        platform::testing::SetFrameHook(nullptr);
        platform::testing::SetPollHook(nullptr);
        std::error_code ec;
        std::filesystem::current_path(old_dir_, ec);
        std::filesystem::remove_all(root, ec);
    }
    CrawlexHarness(const CrawlexHarness&) = delete;

    // The game's flow, option and settings globals back at their start
    // values, for tests that start the game more than once in one process.
    static void reset_globals() {
        using namespace crawlex;
        shell::reset_state();
        configure_shell();
        game_state = play_phase = stage = seg_count = crawl_speed = 0;
        bonus_index = bonus_tick = gameover_tmr = versus = num_pads = 0;
        music_level = sfx_level = 10;
    }
    CrawlexHarness& operator=(const CrawlexHarness&) = delete;

    // The 18 fields of the front-end's settings file: window (field 3),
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
        write_bytes(path, bytes);
    }
    void write_bytes(const std::filesystem::path& path, const std::string& bytes) {
        std::ofstream out(in_game(path), std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    std::string read_bytes(const std::filesystem::path& path) const {
        std::ifstream in(in_game(path), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<int> read_ints(const std::filesystem::path& path) const {
        std::string b = read_bytes(path);
        std::vector<int> out;
        for (std::size_t i = 0; i + 4 <= b.size(); i += 4) {
            std::uint32_t u = 0;
            for (int k = 0; k < 4; ++k) u |= static_cast<std::uint32_t>(static_cast<unsigned char>(b[i + k])) << (8 * k);
            out.push_back(static_cast<int>(u));
        }
        return out;
    }
    bool exists(const std::filesystem::path& path) const { return std::filesystem::exists(in_game(path)); }

    // Called at the end of every presented frame (splash frames included)
    // with the number of frames so far.
    // The game's sounds, as the build made them, in the test's data folder.
    void copy_game_sounds() {
        namespace fs = std::filesystem;
        const fs::path from = fs::path(BRINDLE_BINARY_DIR) / "generated" / "crawlex" / "data";
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(from, ec))
            if (e.path().extension() == ".ogg") fs::copy_file(e.path(), game_dir / "data" / e.path().filename(), ec);
    }

    // How many times a sound whose file name ends in `file_end` was cued.
    static int cues_of(const std::string& file_end) {
        int n = 0;
        for (const auto& e : platform::testing::SoundLog())
            if (e.what == "cue" && e.sound.size() >= file_end.size() &&
                e.sound.compare(e.sound.size() - file_end.size(), file_end.size(), file_end) == 0)
                ++n;
        return n;
    }

    void on_frame(std::function<void(long)> hook) { platform::testing::SetFrameHook(std::move(hook)); }

    void start() { crawlex::start_up(); }
    // Start-up with the logo splash cut short by a Space press in its first
    // frame; the frame hook set before stays in force afterwards.
    void start_past_splash() {
        bool tapped = false;
        platform::testing::SetFrameHook([&](long) {
            if (!tapped) platform::testing::TapKey(32);
            tapped = true;
        });
        crawlex::start_up();
        platform::testing::SetFrameHook(nullptr);
    }
    void frame() { crawlex::run_frame(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) crawlex::run_frame();
    }
    // One frame with a key tapped when it is presented: check_keys sees it
    // in this same frame. Any frame hook set before is removed.
    void frame_with_key(int vk) {
        platform::testing::SetFrameHook([vk](long) { platform::testing::TapKey(vk); });
        crawlex::run_frame();
        platform::testing::SetFrameHook(nullptr);
    }
    // Frames until quit_flag is set (at most max_frames passes; the loop
    // body runs at least once), then the exit sequence. True when the
    // program ended through EndProgram.
    bool run_to_exit(long max_frames = 20000) {
        long n = 0;
        do {
            crawlex::run_frame();
        } while (crawlex::quit_flag == 0 && ++n < max_frames);
        if (crawlex::quit_flag == 0) {
            ADD_FAILURE() << "the game did not quit within " << max_frames << " frames";
            return false;
        }
        return finish();
    }
    // The exit sequence alone.
    bool finish() {
        try {
            crawlex::shut_down();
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
