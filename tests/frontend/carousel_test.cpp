// The game directory as the carousel shows it: the scan of the arcade, the
// places of the games, the scroll, and the selection kept within the games.
#include <gtest/gtest.h>

#include "frontend/directory.h"
#include "frontend/globals.h"
#include "game_folders.h"
#include "harness.h"
#include "platform/platform.h"

using namespace frontend;
namespace pt = platform::testing;

namespace {

std::vector<int> xs() {
    std::vector<int> v;
    for (auto it = game_list.ObjectEnumerator(); it.HasNext();) v.push_back(it.NextObject()->x);
    return v;
}

std::vector<std::string> folders() {
    std::vector<std::string> v;
    for (auto it = game_list.ObjectEnumerator(); it.HasNext();) v.push_back(it.NextObject()->folder);
    return v;
}

// Settings with the given selected game.
std::vector<int> with_cur_game(int cur_game) {
    auto f = FrontendHarness::default_fields();
    f[6] = cur_game;
    return f;
}

// Three games, a folder that is no game, a plain file, and Config.
void three_games(FrontendHarness& h) {
    game_folders::add_game(h, "Alpha", "Alpha Game");
    game_folders::add_game(h, "bravo", "Bravo Game");
    game_folders::add_game(h, "Charlie", "Charlie Game");
    h.write_bytes("NotAGame/data/info.dat", "x\r\n");
    h.write_bytes("readme.txt", "hello");
}

TEST(Carousel, ThreeGamesStandAtSixtyThreeTwentyAndFiveEightyWithTheMiddleOneSelected) {
    FrontendHarness h;
    h.write_settings(with_cur_game(1));
    three_games(h);
    h.start_quick();
    EXPECT_EQ(game_count, 3);
    EXPECT_EQ(folders(), (std::vector<std::string>{"Alpha", "bravo", "Charlie"}));  // the listing's order
    EXPECT_EQ(xs(), (std::vector<int>{60, 320, 580}));
    for (auto it = game_list.ObjectEnumerator(); it.HasNext();) EXPECT_EQ(it.NextObject()->y, 262);

    platform::ClearBackBuffer();
    draw_game_select();
    EXPECT_EQ(settings.cur_game, 1);
    EXPECT_EQ(cur_title, "Bravo Game");
    EXPECT_EQ(cur_folder, "bravo");
    EXPECT_EQ(cur_app_file, "game");
    EXPECT_EQ(cur_info_url, "games/bravo.html");
    // The frames' edges (the picture is 200x150 in a 204x154 frame): the
    // selected game's at full alpha, the neighbours' at half alpha over the
    // clear colour (2, 5, 10).
    EXPECT_EQ(pt::ReadPixel(320 - 101, 262), 0x320564u);
    EXPECT_EQ(pt::ReadPixel(320 + 101, 262), 0x320564u);
    EXPECT_EQ(pt::ReadPixel(60 + 101, 262), 0x1a0537u);
    EXPECT_EQ(pt::ReadPixel(580 - 101, 262), 0x1a0537u);
    // Between the frames the clear colour stays.
    EXPECT_EQ(pt::ReadPixel(190, 262), 0x02050au);
}

TEST(Carousel, AScrollTakesTwentySixFramesOfTenPixels) {
    FrontendHarness h;
    h.write_settings(with_cur_game(1));
    three_games(h);
    h.start_quick();
    scroll_step = -10;
    scroll_frames = 26;
    for (int f = 1; f <= 26; ++f) {
        draw_game_select();
        EXPECT_EQ(xs()[1], 320 - 10 * f) << f;
        EXPECT_EQ(settings.cur_game, 1) << f;  // nothing at the centre meanwhile
    }
    EXPECT_EQ(scroll_frames, 0);
    EXPECT_EQ(xs(), (std::vector<int>{-200, 60, 320}));
    draw_game_select();
    EXPECT_EQ(settings.cur_game, 2);
    EXPECT_EQ(cur_folder, "Charlie");
}

TEST(Carousel, LeftAndRightStopAtTheEndsAndWaitForTheScroll) {
    FrontendHarness h;
    h.copy_sounds();
    h.write_settings(with_cur_game(0));
    three_games(h);
    h.start_quick();
    pt::ClearSoundLog();
    h.frame_with_key(platform::kKeyLeft);  // first game: nothing
    EXPECT_EQ(scroll_frames, 0);
    EXPECT_EQ(FrontendHarness::cues_of("game_select.ogg"), 0);
    h.frame_with_key(platform::kKeyRight);
    EXPECT_EQ(scroll_frames, 26);
    EXPECT_EQ(FrontendHarness::cues_of("game_select.ogg"), 1);
    h.frame_with_key(platform::kKeyRight);  // ignored while the scroll runs
    h.frames(30);
    EXPECT_EQ(settings.cur_game, 1);
    EXPECT_EQ(xs(), (std::vector<int>{60, 320, 580}));
    h.frame_with_key(platform::kKeyRight);
    h.frames(30);
    h.frame_with_key(platform::kKeyRight);  // last game: nothing
    EXPECT_EQ(scroll_frames, 0);
    EXPECT_EQ(settings.cur_game, 2);
    EXPECT_EQ(FrontendHarness::cues_of("game_select.ogg"), 2);
}

TEST(Carousel, ASavedSelectionPastTheLastGameIsKeptWithinTheGames) {
    FrontendHarness h;
    h.write_settings(with_cur_game(7));
    three_games(h);
    h.start_quick();
    EXPECT_EQ(settings.cur_game, 2);
    EXPECT_EQ(xs(), (std::vector<int>{-200, 60, 320}));
    EXPECT_EQ(cur_folder, "Charlie");  // the centred game, before any frame is drawn
}

TEST(Carousel, ARescanEndsAScrollWithAGameAtTheCentre) {
    FrontendHarness h;
    h.write_settings(with_cur_game(0));
    three_games(h);
    h.start_quick();
    h.frame_with_key(platform::kKeyRight);
    h.frames(10);
    ASSERT_GT(scroll_frames, 0);
    load_games();
    EXPECT_EQ(scroll_frames, 0);
    EXPECT_EQ(xs(), (std::vector<int>{320, 580, 840}));
    h.frames(30);
    EXPECT_EQ(xs(), (std::vector<int>{320, 580, 840}));
    EXPECT_EQ(cur_folder, "Alpha");
}

TEST(Carousel, TheSelectedGameShowsItsScoreLineWithInitials) {
    FrontendHarness h;
    game_folders::add_game(h, "Crawlex", "Crawlex");
    h.write_ints("Crawlex/data/hiscore.dat", {4711});
    h.write_bytes("Crawlex/data/initials.dat", "ABC\r\n");
    h.start_quick();
    ASSERT_EQ(game_count, 1);
    EXPECT_EQ(game_list.ObjectEnumerator().NextObject()->b_sc, "Top Score: 4711 ... ABC");
    // The line is drawn: its yellow (200, 200, 25) appears around y 350.
    platform::ClearBackBuffer();
    draw_game_select();
    int yellow = 0;
    for (int y = 350; y < 375; ++y)
        for (int x = 100; x < 540; ++x)
            if (pt::ReadPixel(x, y) == 0xc8c819u) ++yellow;
    EXPECT_GT(yellow, 50);
}

TEST(Carousel, WithoutGamesTheNoticeAndItsLinkShowAndTheBarIsInactive) {
    FrontendHarness h;
    h.write_bytes("Empty/readme.txt", "no game here");
    h.start_quick();
    EXPECT_EQ(game_count, 0);
    EXPECT_EQ(cur_folder, "");
    // The link's hot area reaches 58 pixels past its text.
    const int right = 138 + platform::MeasureTextWidth("Click Here To Download Games To Brindle Arcade Now!");
    pt::MoveMouseTo(right + 1, 240);
    pt::ClickMouse(platform::kMouseLeft);
    h.frame();
    EXPECT_EQ(game_state, kStateGameSelect);
    pt::MoveMouseTo(right, 240);
    pt::ClickMouse(platform::kMouseLeft);
    h.frame();
    EXPECT_EQ(game_state, kStateUpdateConfirm);
}

}  // namespace
