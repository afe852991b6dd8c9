// A game whose desktop goes away under it, the same for every game: at each
// moment the window system may go, the game's files then hold what a close
// at that moment writes, and it ends at once with code 1 and one line.
//
//   TEST(CrawlexSessionEnd, ALostWindowSystemKeepsWhatACloseKeeps) {
//       brindle_test::lost_window_system_cases([] { return std::make_unique<CrawlexHarness>(); }, play);
//   }
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "platform/testing.h"
#include "shell/shell.h"
#include "support/game_bad_files.h"
#include "support/harness.h"

namespace brindle_test {

enum class LossMoment {
    WindowShown,  // before the files are read
    Splash,       // the logo splash, the files read
    Play,         // in play, with a new best score and another 3D mode
};

struct LossEnd {
    int code = -1;        // ProgramEnded's code; -1 when the game went on
    std::string errors;   // standard error meanwhile
    std::string best, mode;  // the two files' bytes afterwards
    bool rewritten = false;  // both files were replaced (a rename gives a new inode)
};

inline unsigned long inode_of(const fs::path& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? static_cast<unsigned long>(st.st_ino) : 0;
}

constexpr int kNewBest = kGoodBest + 4321;

// Runs a game with its two files in place to `moment`; there its window
// system goes away (`lose`) or its window is closed.
inline LossEnd end_at(GameHarness& h, const GamePlay& play, LossMoment moment, bool lose) {
    namespace pt = platform::testing;
    h.write_ints("data/hiscore.dat", {kGoodBest});
    h.write_ints("data/anaglyph3d.dat", good_mode_file());
    const fs::path best_file = h.game_dir / "data" / "hiscore.dat";
    const fs::path mode_file = h.game_dir / "data" / "anaglyph3d.dat";
    const unsigned long best_inode = inode_of(best_file), mode_inode = inode_of(mode_file);
    LossEnd end;
    const auto go = [lose] {
        if (lose) pt::LoseWindowSystem();
        pt::RequestClose();
    };
    ::testing::internal::CaptureStderr();
    try {
        switch (moment) {
            case LossMoment::WindowShown:
                pt::SetWindowShownHook(go);
                h.start();
                break;
            case LossMoment::Splash:
                h.on_frame([&](long) { go(); });
                h.start();
                h.on_frame(nullptr);
                break;
            case LossMoment::Play:
                h.start_past_splash();
                h.frames(30);
                play.enter(h);
                EXPECT_TRUE(play.in_play()) << "the game did not start";
                best_score() = kNewBest;
                shell::mode_3d = 3;
                shell::holo = 9;
                h.frames(5);
                go();
                h.frame();
                break;
        }
        if (h.run_to_exit()) end.code = 0;
    } catch (const platform::testing::ProgramEnded& e) {
        end.code = e.code;
    }
    end.errors = ::testing::internal::GetCapturedStderr();
    end.best = h.read_bytes("data/hiscore.dat");
    end.mode = h.read_bytes("data/anaglyph3d.dat");
    end.rewritten = inode_of(best_file) != best_inode && inode_of(mode_file) != mode_inode;
    return end;
}

inline void lost_window_system_cases(const std::function<std::unique_ptr<GameHarness>()>& make, const GamePlay& play) {
    struct Case {
        const char* name;
        LossMoment moment;
        bool played;   // a close writes the values of play, not those read
        bool written;  // the loss writes the files (anew)
    };
    const Case cases[] = {
        {"before the files are read", LossMoment::WindowShown, false, false},
        {"in the splash", LossMoment::Splash, false, true},
        {"in play with a new best score", LossMoment::Play, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each run as a program of its own: nothing of a loss before stays.
        const auto fresh = [&make] {
            platform::testing::ResetPlatform();
            return make();
        };
        const LossEnd closed = end_at(*fresh(), play, c.moment, false);
        // The game's configuration is in force from here.
        const auto h = fresh();
        const bool holo = shell::config().holo_in_mode_file;
        const std::string best = ArcadeHarness::ints_to_bytes({c.played ? kNewBest : kGoodBest});
        const std::string mode = ArcadeHarness::ints_to_bytes(c.played ? (holo ? std::vector<int>{9, 3} : std::vector<int>{3})
                                                                        : good_mode_file());
        const LossEnd lost = end_at(*h, play, c.moment, true);

        EXPECT_EQ(closed.code, 0);
        EXPECT_EQ(closed.best, best);
        EXPECT_EQ(closed.mode, mode);

        EXPECT_EQ(lost.code, 1);
        EXPECT_EQ(lost.best, best);
        EXPECT_EQ(lost.mode, mode);
        EXPECT_EQ(lost.rewritten, c.written);
        EXPECT_NE(lost.errors.find("the window system on display"), std::string::npos) << lost.errors;
        EXPECT_EQ(std::count(lost.errors.begin(), lost.errors.end(), '\n'), 1) << lost.errors;
    }
}

}  // namespace brindle_test
