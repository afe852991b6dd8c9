// The 3D mode and best score a game saves at its exit: a save that does not
// reach the disk is told (a line on standard error, a box when the player
// closed the game, status 2), unless the file already holds what it would
// have written.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "harness.h"

using namespace rockburst;
namespace pt = platform::testing;

namespace {

struct Exit {
    std::string lines;               // standard error
    std::vector<std::string> boxes;  // the message boxes shown
    int code = -1;
};

// A game started with 3D mode R\G and best score 500 on disk; `close`
// asks it to close, then its exit runs on a full disk.
Exit close_on_a_full_disk(RockburstHarness& h, int best, int mode, void (*close)()) {
    h.write_ints("data/anaglyph3d.dat", {2});
    h.write_ints("data/hiscore.dat", {500});
    h.start_past_splash();
    player->best_sc = best;
    mode_3d = mode;
    close();
    h.frame();
    EXPECT_EQ(quit_flag, 1);
    Exit e;
    const std::size_t boxes_before = pt::NotifyLog().size();
    pt::FillDisk(true);
    ::testing::internal::CaptureStderr();
    try {
        shut_down();
    } catch (const pt::ProgramEnded& ended) {
        e.code = ended.code;
    }
    e.lines = ::testing::internal::GetCapturedStderr();
    pt::FillDisk(false);
    e.boxes.assign(pt::NotifyLog().begin() + static_cast<long>(boxes_before), pt::NotifyLog().end());
    EXPECT_EQ(h.read_ints("data/anaglyph3d.dat"), std::vector<int>{2});
    EXPECT_EQ(h.read_ints("data/hiscore.dat"), std::vector<int>{500});
    return e;
}

const std::string kMode = "Rockburst/data/anaglyph3d.dat was not saved: No space left on device";
const std::string kBest = "Rockburst/data/hiscore.dat was not saved: No space left on device";

}  // namespace

// Closed by the player: both files named in one box, each on its line on
// standard error, and status 2.
TEST(SaveFailure, AGameClosedByThePlayerTellsWhatItCouldNotSave) {
    RockburstHarness h;
    const Exit e = close_on_a_full_disk(h, 1100, 3, [] { pt::RequestClose(); });
    EXPECT_EQ(e.lines, "Rockburst 3D: " + kMode + "\nRockburst 3D: " + kBest + "\n");
    EXPECT_EQ(e.boxes, std::vector<std::string>{kMode + ".\n" + kBest + "."});
    EXPECT_EQ(e.code, platform::kExitSaveFailed);
}

// Closed by a signal: the lines and the status, no box.
TEST(SaveFailure, AGameClosedByASignalTellsOnlyOnStandardError) {
    RockburstHarness h;
    const Exit e = close_on_a_full_disk(h, 1100, 3, [] { pt::RequestCloseBySignal(SIGTERM); });
    EXPECT_EQ(e.lines, "Rockburst 3D: " + kMode + "\nRockburst 3D: " + kBest + "\n");
    EXPECT_TRUE(e.boxes.empty());
    EXPECT_EQ(e.code, platform::kExitSaveFailed);
}

// Nothing lost, nothing said: a file that already holds what would be
// written, or a best score on disk above this run's (another copy of the
// game wrote it), which is never replaced.
TEST(SaveFailure, AGameThatLosesNothingSaysNothing) {
    struct Case {
        const char* name;
        int best, mode;
        std::string lines;
    };
    const std::vector<Case> cases = {
        {"both as on disk", 500, 2, ""},
        {"a lower best score", 300, 2, ""},
        {"only the mode changed", 500, 4, "Rockburst 3D: " + kMode + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RockburstHarness h;
        const Exit e = close_on_a_full_disk(h, c.best, c.mode, [] { pt::RequestClose(); });
        EXPECT_EQ(e.lines, c.lines);
        EXPECT_EQ(e.boxes.size(), c.lines.empty() ? 0u : 1u);
        EXPECT_EQ(e.code, c.lines.empty() ? 0 : platform::kExitSaveFailed);
    }
}
