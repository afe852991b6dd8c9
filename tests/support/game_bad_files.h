// The table of bad files every game meets the same way (the shell reads
// them): the settings file, the best-score and 3D-mode files, and damaged
// copies of the game's own sounds. Each case starts the real game, plays
// into a game and on for a few hundred frames, closes the window and ends:
// exit code 0, and nothing outside the game's folder changed.
//
//   INSTANTIATE_TEST_SUITE_P(Crawlex, CrawlexBadFiles, testing::ValuesIn(brindle_test::game_bad_file_cases()),
//                            brindle_test::GameBadFileName());
#pragma once

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/testing.h"
#include "shell/shell.h"
#include "support/bad_files.h"
#include "support/harness.h"

namespace brindle_test {

// The best score a program holds, where its configuration keeps it.
inline int& best_score() { return shell::config().best_score ? shell::config().best_score() : shell::hiscore; }

// The first integer of a file, read without reading the rest; 0 for none.
inline int first_int(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char b[4] = {};
    if (!in.read(reinterpret_cast<char*>(b), 4)) return 0;
    return static_cast<int>(std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16 |
                            std::uint32_t{b[3]} << 24);
}

constexpr int kGoodBest = 1234;

struct GameBadFile {
    std::string name;
    // Makes the bad file in a harness whose game sounds are in place.
    std::function<void(GameHarness&)> spoil;
    // Checks once the game has started (the files are read).
    std::function<void(GameHarness&)> after_start = [](GameHarness&) {};
    // Checks once the game has ended.
    std::function<void(GameHarness&)> after_end = [](GameHarness&) {};
};

// Failure messages and test listings name a case rather than dump its bytes.
inline void PrintTo(const GameBadFile& c, std::ostream* os) { *os << c.name; }

struct GameBadFileName {
    std::string operator()(const testing::TestParamInfo<GameBadFile>& info) const { return info.param.name; }
};

inline std::vector<int> good_mode_file() {
    return shell::config().holo_in_mode_file ? std::vector<int>{6, 2} : std::vector<int>{2};
}

inline std::vector<GameBadFile> game_bad_file_cases() {
    std::vector<GameBadFile> cases;
    for (BadInts kind : all_bad_ints()) {
        const std::string kind_name = name_of(kind);
        const bool folder = kind == BadInts::Folder;

        GameBadFile settings{"Settings" + kind_name, [kind](GameHarness& h) {
                                 make_bad_ints(h.root / "Config" / "settings.cfg", kind,
                                               ArcadeHarness::settings_fields());
                             }};
        settings.after_end = [folder](GameHarness& h) {
            if (folder) {
                EXPECT_TRUE(fs::is_directory(h.root / "Config" / "settings.cfg"));
            }
        };
        cases.push_back(settings);

        // A folder at a file's name: the exit cannot save it, and says so.
        GameBadFile best{"BestScore" + kind_name, [kind](GameHarness& h) {
                             make_bad_ints(h.game_dir / "data" / "hiscore.dat", kind, {kGoodBest});
                             if (kind == BadInts::Folder) h.expected_exit = platform::kExitSaveFailed;
                         }};
        best.after_start = [kind](GameHarness&) {
            if (kind == BadInts::Oversized) {
                EXPECT_EQ(best_score(), kGoodBest) << "the score at its head is read";
            }
            if (kind == BadInts::Folder) {
                EXPECT_EQ(best_score(), 0);
            }
        };
        best.after_end = [kind](GameHarness& h) {
            const fs::path file = h.game_dir / "data" / "hiscore.dat";
            if (kind == BadInts::Folder) {
                EXPECT_TRUE(fs::is_directory(file));
            }
            if (kind == BadInts::Oversized) {
                EXPECT_GE(first_int(file), kGoodBest) << "the best score is kept";
            }
        };
        cases.push_back(best);

        GameBadFile mode{"Mode3D" + kind_name, [kind](GameHarness& h) {
                             make_bad_ints(h.game_dir / "data" / "anaglyph3d.dat", kind, good_mode_file());
                             if (kind == BadInts::Folder) h.expected_exit = platform::kExitSaveFailed;
                         }};
        mode.after_start = [kind](GameHarness&) {
            EXPECT_GE(shell::mode_3d, 0);
            EXPECT_LE(shell::mode_3d, 4);
            EXPECT_GE(shell::holo, -640);
            EXPECT_LE(shell::holo, 640);
            if (kind == BadInts::Oversized) {
                EXPECT_EQ(shell::mode_3d, 2) << "the mode at its head is read";
            }
        };
        mode.after_end = [folder](GameHarness& h) {
            if (folder) {
                EXPECT_TRUE(fs::is_directory(h.game_dir / "data" / "anaglyph3d.dat"));
            }
        };
        cases.push_back(mode);
    }

    // Every sound of the game damaged the same way (the music tracks too).
    for (Damage kind : {Damage::Truncated, Damage::Garbled, Damage::Empty, Damage::Oversized, Damage::Folder}) {
        cases.push_back({std::string("Sounds") + name_of(kind), [kind](GameHarness& h) {
                             std::vector<fs::path> sounds;
                             for (const auto& e : fs::directory_iterator(h.game_dir / "data"))
                                 if (e.path().extension() == ".ogg") sounds.push_back(e.path());
                             ASSERT_FALSE(sounds.empty());
                             // A hole of 3 GB per file is cheap; a few make the point.
                             if (kind == Damage::Oversized || kind == Damage::Folder) sounds.resize(3);
                             for (const auto& s : sounds) make_damaged_copy(s, s, kind);
                         }});
    }
    return cases;
}

// A game's way into play, and how to tell it is there.
struct GamePlay {
    std::function<void(GameHarness&)> enter;
    std::function<bool()> in_play;
};

// The whole run of one case: a neighbouring game's folder and the arcade's
// Config beside the game, the bad file made, start-up with the splash cut
// short, a game played for a few hundred frames with the fire key, the
// window closed, and the exit.
inline void run_game_bad_file_case(GameHarness& h, const std::string& asset_set, const GameBadFile& c,
                                   const GamePlay& play) {
    namespace pt = platform::testing;
    h.copy_sounds(asset_set);
    h.write_ints("data/hiscore.dat", {kGoodBest});
    h.write_ints("data/anaglyph3d.dat", good_mode_file());
    h.write_bytes(h.root / "Neighbour" / "data" / "hiscore.dat", ArcadeHarness::ints_to_bytes({777}));
    h.write_bytes(h.root / "Neighbour" / "data" / "info.dat", "Neighbour\r\nn.html\r\nneighbour\r\n");
    h.write_bytes(h.root / "Config" / "keep.txt", "the arcade's own");
    c.spoil(h);
    if (testing::Test::HasFatalFailure()) return;
    const TreeSnapshot before = snapshot(h.root, {h.game_dir});

    h.start_past_splash();
    c.after_start(h);
    h.frames(30);
    play.enter(h);
    EXPECT_TRUE(play.in_play()) << "the game did not start";
    for (int i = 0; i < 300; ++i) {
        if (i % 4 == 0) pt::TapKey(platform::kKeyLeftControl);
        h.frame();
    }
    pt::RequestClose();
    EXPECT_TRUE(h.run_to_exit());
    c.after_end(h);
    EXPECT_EQ(changes(before, snapshot(h.root, {h.game_dir})), std::vector<std::string>{});
}

// A window closed while it is inactive during the logo splash: the splash
// ends, and the game goes through its exit sequence without waiting for the
// window to be active again. A wait that missed the request would pass the
// poll limit instead of hanging.
inline void close_while_inactive_in_splash(GameHarness& h) {
    namespace pt = platform::testing;
    bool inactive = false, asked = false;
    h.on_frame([&](long) {
        if (inactive) return;
        inactive = true;
        pt::SetFocus(false);
        const long from = pt::PollCount();
        pt::SetLimits(100000, from + 2000000);
        pt::SetPollHook([&asked, from](long poll) {
            if (!asked && poll - from >= 50) {
                asked = true;
                pt::RequestClose();
            }
        });
    });
    h.start();
    EXPECT_TRUE(asked);
    EXPECT_EQ(shell::quit_flag, 1);
    EXPECT_TRUE(h.run_to_exit());
    pt::SetPollHook(nullptr);
    pt::SetFocus(true);
}

}  // namespace brindle_test
