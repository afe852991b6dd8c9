// Rockburst's scan lines in real frames of its loops: grey 5 over the title
// menu and play, grey 10 over the lost-ship and game-over screens, and none
// at all while 3D is on.
#include <algorithm>
#include <string>
#include <vector>

#include "harness.h"

using namespace rockburst;
namespace pt = platform::testing;

namespace {

// The odd rows of the frame on show, whole width, leaving out the rows of
// the title picture (371x31 about (320, 160)), which the menu draws over
// the lines.
using Rows = std::vector<std::vector<unsigned>>;
Rows odd_rows() {
    Rows rows;
    for (int y = 1; y < 480; y += 2) {
        if (y >= 143 && y <= 177) continue;
        rows.emplace_back();
        for (int x = 0; x < 640; ++x) rows.back().push_back(pt::ReadPixel(x, y));
    }
    return rows;
}

// How many of the rows are a line in the grey of `level` from edge to edge.
int grey_lines(const Rows& rows, int level) {
    const unsigned grey = static_cast<unsigned>(level << 16 | level << 8 | level);
    int n = 0;
    for (const auto& row : rows) n += std::all_of(row.begin(), row.end(), [grey](unsigned p) { return p == grey; });
    return n;
}

// Runs one pass of the frame loop and keeps the odd rows of its `nth`
// presented frame (the lost-ship and game-over screens show many frames in
// one pass).
Rows rows_of_frame(RockburstHarness& h, int nth) {
    Rows rows;
    int shown = 0;
    h.on_frame([&](long) {
        if (++shown == nth) rows = odd_rows();
    });
    h.frame();
    h.on_frame(nullptr);
    EXPECT_GE(shown, nth);
    return rows;
}

}  // namespace

TEST(RockburstScanLines, GreyFiveInTheMainLoopGreyTenOnLostShipAndGameOverNoneIn3D) {
    for (int mode : {0, 3}) {
        SCOPED_TRACE("3D mode " + std::to_string(mode));
        RockburstHarness h;
        h.write_ints("data/anaglyph3d.dat", {mode});
        h.start_past_splash();
        ASSERT_EQ(game_state, kStateMenu);
        ASSERT_EQ(shell::mode_3d, mode);

        struct Screen {
            const char* name;
            Rows rows;
            int level;
        };
        std::vector<Screen> screens;
        screens.push_back({"title menu", rows_of_frame(h, 1), 5});

        h.click_item(0);
        ASSERT_EQ(game_state, kStatePlay);
        screens.push_back({"play", rows_of_frame(h, 1), 5});

        // A rock on the last ship: the ship is lost, then the game is over.
        clear_all_objects();
        player->lives = 1;
        player->cloak_ctr = 0;
        auto rock = std::make_shared<astro_tag>();
        rock->x = player->x, rock->y = player->y, rock->scale = 1.0f;
        rock_list.AddLast(rock);
        h.frame();
        ASSERT_EQ(game_state, kStateShipLost);
        screens.push_back({"lost ship", rows_of_frame(h, 100), 10});
        ASSERT_EQ(game_state, kStateGameOver);
        screens.push_back({"game over", rows_of_frame(h, 100), 10});
        EXPECT_EQ(game_state, kStateMenu);

        for (const Screen& s : screens) {
            SCOPED_TRACE(s.name);
            ASSERT_FALSE(s.rows.empty());
            if (mode == 0) {
                EXPECT_EQ(grey_lines(s.rows, s.level), static_cast<int>(s.rows.size()))
                    << "every odd row a line in grey " << s.level;
            } else {
                EXPECT_EQ(grey_lines(s.rows, 5) + grey_lines(s.rows, 10), 0) << "no scan lines while 3D is on";
            }
        }
    }
}
