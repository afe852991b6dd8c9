// The title and pause menus and the game-over screen, played through the
// real frame loop with a scripted mouse, keys and pads.
#include <string>
#include <vector>

#include "crawlex/globals.h"
#include "crawlex/menus.h"
#include "crawlex/player.h"
#include "harness.h"
#include "platform/platform.h"
#include "shell/bndraw.h"
#include "support/help_page.h"

using namespace crawlex;
namespace pt = platform::testing;

namespace {


void click_item(CrawlexHarness& h, int item) {
    pt::MoveMouseTo(320, 260 + 20 * item);
    pt::ClickMouse(platform::kMouseLeft);
    h.frame();
}

}  // namespace

TEST(Menu, ItemRowsUnderThePointer) {
    struct Case {
        int y, item;
    };
    const Case cases[] = {
        {0, -1},  {240, -1}, {241, 0}, {249, 0}, {250, 0}, {269, 0}, {270, 1},
        {289, 1}, {390, 7},  {409, 7}, {410, -1}, {429, -1}, {479, -1}, {600, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(menu_item_at(c.y), c.item) << "y " << c.y;
}

TEST(Menu, OptionsCycleThroughTheirValues) {
    CrawlexHarness h(true);
    h.copy_game_sounds();
    h.start();
    ASSERT_EQ(game_state, kStateTitle);

    // Hologram intensity 0, then 5 to 50 and round to 5.
    EXPECT_EQ(menu_item_text(2), "Hologram Intensity: 0");
    for (int want : {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 5}) {
        click_item(h, 2);
        EXPECT_EQ(holo, want);
    }
    // 3D modes 1 to 4 and back to off; each applies its eye colours.
    const char* modes[] = {"M\\G", "R\\G", "R\\C", "R\\B", "Off"};
    for (int i = 0; i < 5; ++i) {
        click_item(h, 1);
        EXPECT_EQ(mode_3d, (i + 1) % 5);
        EXPECT_EQ(menu_item_text(1), std::string("3D Graphics: ") + modes[i]);
    }
    EXPECT_EQ(draw->leye_r, 4);  // the colours of R\B stay while 3D is off
    EXPECT_EQ(draw->reye_b, 20);
    // A mode no colour pair exists for shows as its number; the next click
    // takes it to off.
    mode_3d = 7;
    EXPECT_EQ(menu_item_text(1), "3D Graphics: 7");
    click_item(h, 1);
    EXPECT_EQ(mode_3d, 0);

    click_item(h, 3);
    EXPECT_EQ(menu_item_text(3), "Retro line FX: On");
    click_item(h, 3);
    EXPECT_EQ(menu_item_text(3), "Retro line FX: Off");

    // Sound volume: Max wraps to Off, then 10%; each step plays the shot
    // sound at the new volume.
    pt::ClearSoundLog();
    click_item(h, 5);
    EXPECT_EQ(menu_item_text(5), "Sound Volume: Off");
    EXPECT_EQ(sfx_volume, 0.0f);
    click_item(h, 5);
    EXPECT_EQ(menu_item_text(5), "Sound Volume: 10%");
    EXPECT_FLOAT_EQ(sfx_volume, 0.1f);
    EXPECT_EQ(CrawlexHarness::cues_of("p1shot.ogg"), 2);
    std::vector<float> volumes;
    for (const auto& e : pt::SoundLog())
        if (e.what == "volume") volumes.push_back(e.value);
    ASSERT_EQ(volumes.size(), 2u);
    EXPECT_EQ(volumes[0], 0.0f);
    EXPECT_FLOAT_EQ(volumes[1], 0.1f);

    // Music volume: the same steps, no sound.
    click_item(h, 6);
    EXPECT_EQ(menu_item_text(6), "Music Volume: Off");
    EXPECT_EQ(music_volume, 0.0f);
    for (int i = 0; i < 10; ++i) click_item(h, 6);
    EXPECT_EQ(menu_item_text(6), "Music Volume: Max");
    EXPECT_EQ(music_level, 10);

    // A click where no item is changes nothing.
    pt::MoveMouseTo(320, 430);
    pt::ClickMouse(platform::kMouseLeft);
    h.frame();
    EXPECT_EQ(game_state, kStateTitle);
    EXPECT_EQ(quit_flag, 0);
}

TEST(Menu, VersusNeedsTwoPadsAndOnlyTheTitleMenuChangesIt) {
    CrawlexHarness h(true);
    h.copy_game_sounds();
    h.start();
    pt::ClearSoundLog();
    click_item(h, 4);
    EXPECT_EQ(versus, 0);
    EXPECT_EQ(CrawlexHarness::cues_of("thump.ogg"), 0);

    // One pad is not enough: the click still changes nothing, silently.
    const int pad_a = pt::AttachPad();
    ASSERT_GE(pad_a, 0);
    click_item(h, 4);
    EXPECT_EQ(num_pads, 1);
    EXPECT_EQ(versus, 0);
    EXPECT_EQ(CrawlexHarness::cues_of("thump.ogg"), 0);

    const int pad_b = pt::AttachPad();
    ASSERT_GE(pad_b, 0);
    click_item(h, 4);  // the pads are counted in the same frame, before the click
    EXPECT_EQ(num_pads, 2);
    EXPECT_EQ(versus, 1);
    EXPECT_EQ(CrawlexHarness::cues_of("thump.ogg"), 1);

    // A pad unplugged turns versus off in the next menu frame.
    pt::DetachPad(pad_b);
    h.frame();
    EXPECT_EQ(versus, 0);

    // In the pause menu the item ignores clicks, even with two pads.
    const int pad_c = pt::AttachPad();
    h.frame();
    click_item(h, 0);  // start a one-player game
    ASSERT_EQ(game_state, kStatePlay);
    pt::TapKey(platform::kKeySpace);
    h.frame();
    ASSERT_EQ(game_state, kStatePause);
    pt::ClearSoundLog();
    click_item(h, 4);
    EXPECT_EQ(versus, 0);
    EXPECT_EQ(CrawlexHarness::cues_of("thump.ogg"), 0);
    (void)pad_a;
    (void)pad_c;
}

TEST(Menu, StartPauseResumeQuitToTitleAndExit) {
    CrawlexHarness h(true);
    h.copy_game_sounds();
    h.start();
    click_item(h, 0);
    ASSERT_EQ(game_state, kStatePlay);
    EXPECT_EQ(p1->lives, 3);
    EXPECT_EQ(p1->score, 0);
    EXPECT_EQ(stage, 1);
    h.frames(3);
    EXPECT_EQ(p1->shoot, 0) << "the click that started the game fired a shot";

    pt::TapKey(platform::kKeyEscape);
    h.frame();
    ASSERT_EQ(game_state, kStatePause);
    EXPECT_EQ(menu_item_text(0), "Resume Game");
    EXPECT_EQ(menu_item_text(7), "Quit This Game");
    click_item(h, 0);
    EXPECT_EQ(game_state, kStatePlay);
    // The ship jumps to the pointer, still on "Resume Game" at y 260.
    h.frame();
    EXPECT_EQ(p1->x, 320);
    EXPECT_EQ(p1->y, 410);

    pt::TapKey(platform::kKeySpace);
    h.frame();
    ASSERT_EQ(game_state, kStatePause);
    pt::ClearSoundLog();
    click_item(h, 7);
    EXPECT_EQ(game_state, kStateTitle);
    EXPECT_EQ(platform::PointerX(), 320);
    EXPECT_EQ(platform::PointerY(), 260);
    bool stopped = false;
    for (const auto& e : pt::SoundLog()) stopped = stopped || e.what == "stop";
    EXPECT_TRUE(stopped);
    EXPECT_EQ(menu_item_text(7), "Exit Game");

    click_item(h, 7);
    EXPECT_EQ(quit_flag, 1);
    EXPECT_TRUE(h.run_to_exit());
}

TEST(GameOver, EndsAfterFiveHundredFramesOrOnFireFromFrame101) {
    // Each case: the frame (1-based, on the screen) at which an input comes,
    // the input, and the frame at which the title menu must be back.
    struct Case {
        int at;
        int input;  // 1 Ctrl, 2 left click, 3 Escape
        int ends;
    };
    const Case cases[] = {
        {10, 1, 101},   // pending from frame 10, read at frame 101
        {150, 2, 150},
        {150, 3, 500},  // Escape does nothing here: the screen runs its 500 frames
    };
    CrawlexHarness h(true);
    h.copy_game_sounds();
    h.start();
    for (const Case& c : cases) {
        game_state = kStateGameOver;
        gameover_tmr = 0;
        pt::MoveMouseTo(100, 100);
        int frame = 0;
        while (game_state == kStateGameOver && frame < 600) {
            ++frame;
            if (frame == c.at) {
                if (c.input == 1) pt::TapKey(platform::kKeyLeftControl);
                if (c.input == 2) pt::ClickMouse(platform::kMouseLeft);
                if (c.input == 3) pt::TapKey(platform::kKeyEscape);
            }
            h.frame();
        }
        EXPECT_EQ(frame, c.ends) << "input " << c.input << " at " << c.at;
        EXPECT_EQ(game_state, kStateTitle);
        EXPECT_EQ(platform::PointerY(), 260);
    }
}

// The shipped help page names every item of both menus and gives the
// version line the title menu shows.
TEST(Menu, TheHelpPageNamesEveryItemAndTheVersionLine) {
    CrawlexHarness h(true);
    h.start_past_splash();
    ASSERT_EQ(game_state, kStateTitle);
    std::vector<std::string> items;
    for (int state : {kStateTitle, kStatePause}) {
        game_state = state;
        for (int i = 0; i < 8; ++i) items.push_back(brindle_test::item_name(menu_item_text(i)));
    }
    EXPECT_EQ(items.back(), "Quit This Game");
    brindle_test::expect_help_names("crawlex", items);
    brindle_test::expect_help_version("Crawlex", version_line);
    game_state = kStateTitle;
}
