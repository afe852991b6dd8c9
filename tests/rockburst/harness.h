// Test fixture for Rockburst: headless test mode, a temporary arcade folder
// with the game's folder made current, the game's sounds copied in, and the
// real frame loop run one pass at a time.
//
//   RockburstHarness h;               // <tmp>/Rockburst/data is the current folder
//   h.start_past_splash();            // start-up with the logo splash cut short
//   h.frames(10);                     // ten passes of the frame loop
//   EXPECT_TRUE(h.run_to_exit());     // passes until quit_flag, then the exit
//
// RockburstTest (below) is a started game in the title menu with nothing in
// play, for tests that set up objects and call their updates directly.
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
#include "rockburst/backdrop.h"
#include "rockburst/game.h"
#include "rockburst/globals.h"
#include "rockburst/particles.h"
#include "rockburst/player.h"
#include "rockburst/rocks.h"
#include "rockburst/ufo.h"

class RockburstHarness {
public:
    // With `settings`, the parent folder gets Config/settings.cfg asking for
    // a window at 32 bits.
    explicit RockburstHarness(bool settings = true) {
        platform::testing::EnableTestMode();
        platform::testing::SetLimits(200000, 200000000);
        platform::testing::ClearSoundLog();
        std::string tmpl = (std::filesystem::temp_directory_path() / "rockburst-test-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
        root = tmpl;
        game_dir = root / "Rockburst";
        std::filesystem::create_directories(game_dir / "data");
        std::filesystem::create_directories(root / "Config");
        if (settings) write_ints(root / "Config" / "settings.cfg", {0, 0, 1, 0, 10, 10, 0, 0, -1, 1, -1, 1, -1, 1, -1, 1, 1, 255});
        copy_game_sounds();
        reset_globals();
        old_dir_ = std::filesystem::current_path();
        std::filesystem::current_path(game_dir);
    }
    ~RockburstHarness() {
        platform::testing::SetFrameHook(nullptr);
        platform::testing::SetPollHook(nullptr);
        std::error_code ec;
        std::filesystem::current_path(old_dir_, ec);
        std::filesystem::remove_all(root, ec);
    }
    RockburstHarness(const RockburstHarness&) = delete;
    RockburstHarness& operator=(const RockburstHarness&) = delete;

    // The game's and the shell's globals back at their start values, for
    // tests that start the game more than once in one process.
    static void reset_globals() {
        using namespace rockburst;
        shell::reset_state();
        configure_shell();
        game_state = game_paused = wave_size = rock_count = ufo_active = ufo_timer = 0;
        music_level = sfx_level = 10;
        bonus_text.clear();
        bonus_alpha = bonus_scale = 0.0f;
        bonus_depth = 0;
    }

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
        std::string b(std::istreambuf_iterator<char>(in), {});
        std::vector<int> out;
        for (std::size_t i = 0; i + 4 <= b.size(); i += 4) {
            std::uint32_t u = 0;
            for (int k = 0; k < 4; ++k) u |= static_cast<std::uint32_t>(static_cast<unsigned char>(b[i + k])) << (8 * k);
            out.push_back(static_cast<int>(u));
        }
        return out;
    }

    // The game's sounds, as the build made them, in the test's data folder.
    void copy_game_sounds() {
        namespace fs = std::filesystem;
        const fs::path from = fs::path(BRINDLE_BINARY_DIR) / "generated" / "rockburst" / "data";
        for (const auto& e : fs::directory_iterator(from))
            if (e.path().extension() == ".ogg") fs::copy_file(e.path(), game_dir / "data" / e.path().filename());
    }

    // How many times a sound whose file name ends in `file_end` was cued.
    static int cues_of(const std::string& file_end) {
        int n = 0;
        for (const auto& e : platform::testing::SoundLog())
            if (e.what == "cue" && ends_with(e.sound, file_end)) ++n;
        return n;
    }
    static bool ends_with(const std::string& s, const std::string& end) {
        return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
    }

    void on_frame(std::function<void(long)> hook) { platform::testing::SetFrameHook(std::move(hook)); }

    void start() { rockburst::start_up(); }
    // Start-up with the logo splash cut short by a Space press in its first
    // frame.
    void start_past_splash() {
        bool tapped = false;
        platform::testing::SetFrameHook([&](long) {
            if (!tapped) platform::testing::TapKey(platform::kKeySpace);
            tapped = true;
        });
        rockburst::start_up();
        platform::testing::SetFrameHook(nullptr);
    }
    void frame() { rockburst::run_frame(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rockburst::run_frame();
    }
    // Clicks the menu item at row `item` (0 to 4).
    void click_item(int item) {
        platform::testing::MoveMouseTo(320, 210 + 40 * item + 5);
        platform::testing::ClickMouse(platform::kMouseLeft);
        frame();
    }
    // Passes until quit_flag is set, then the exit sequence. True when the
    // program ended through EndProgram.
    bool run_to_exit(long max_frames = 20000) {
        long n = 0;
        do {
            rockburst::run_frame();
        } while (rockburst::quit_flag == 0 && ++n < max_frames);
        if (rockburst::quit_flag == 0) {
            ADD_FAILURE() << "the game did not quit within " << max_frames << " frames";
            return false;
        }
        return finish();
    }
    bool finish() {
        try {
            rockburst::shut_down();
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

// A started game (splash skipped) in a game of play with nothing on screen:
// no rocks, shots, particles or UFO, the ship still at (320, 220). Tests set
// up the objects they need and call the updates themselves.
class RockburstTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.start_past_splash();
        clear_play();
    }

    static void clear_play() {
        using namespace rockburst;
        game_state = kStatePlay;
        game_paused = 0;
        player_tag::reset(1);
        clear_all_objects();
        player->cloak_ctr = 0;
        ufo_active = 0;
        ufo->shot_on = 0;
        ufo_timer = 100000;
        rock_count = 0;
        platform::testing::ClearSoundLog();
    }

    static std::shared_ptr<rockburst::astro_tag> add_rock(float x, float y, float scale, int rotation = 0,
                                                          float angle = 90, float speed = 0) {
        auto r = std::make_shared<rockburst::astro_tag>();
        r->x = x, r->y = y, r->scale = scale, r->rotation = rotation, r->angle = angle, r->speed = speed;
        rockburst::rock_list.AddLast(r);
        return r;
    }
    static std::shared_ptr<rockburst::shot_tag> add_shot(float x, float y, float angle = 0) {
        auto s = std::make_shared<rockburst::shot_tag>();
        s->x = x, s->y = y, s->angle = angle;
        rockburst::shot_list.AddLast(s);
        return s;
    }
    // One pass over the rocks, as the play frame makes it.
    static void update_rocks() {
        for (auto e = rockburst::rock_list.ObjectEnumerator(); e.HasNext();) {
            auto r = e.NextObject();
            r->update();
        }
    }

    RockburstHarness h;
};
