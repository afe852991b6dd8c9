// The console's button bar in the game select: the "Game Select" arrows and
// the ends of the carousel, the first pad's buttons, right clicks, the Menu
// button, the help texts and the labels' colours; and what happens to
// presses made on another screen or while a message box is up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frontend/button_bar.h"
#include "frontend/directory.h"
#include "frontend/globals.h"
#include "game_folders.h"
#include "harness.h"
#include "platform/platform.h"

using namespace frontend;
namespace pt = platform::testing;

namespace {

// Places on the screen (all hot areas include their edges).
constexpr int kBarY = 440;
int button_x(int i) { return 299 + 71 * i; }  // the centre of button i's label
constexpr int kScreenshotX = 320, kScreenshotY = 262;
constexpr int kArrowY = 420;
constexpr int kLeftArrowX = 50, kRightArrowX = 210;

// The arcade with `count` games (folders G0, G1 ...) and `selected` at the centre.
void start_with_games(FrontendHarness& h, int count, int selected) {
    h.copy_sounds();
    for (int i = 0; i < count; ++i) game_folders::add_game(h, "G" + std::to_string(i), "Game " + std::to_string(i));
    auto fields = FrontendHarness::default_fields();
    fields[6] = selected;
    h.write_settings(fields);
    h.start_quick();
    ASSERT_EQ(game_count, count);
    ASSERT_EQ(cur_folder, "G" + std::to_string(selected));
}

// The folder of the game that stands at the carousel's centre, or "" when none does.
std::string at_centre() {
    for (auto it = game_list.ObjectEnumerator(); it.HasNext();) {
        auto g = it.NextObject();
        if (g->x == 320) return g->folder;
    }
    return "";
}

void click(int button, int x, int y) {
    pt::MoveMouseTo(x, y);
    pt::ClickMouse(button);
}

// A press and release of the pad's button: the press is counted at once
// (an input query takes the pad's events in), the release comes with the
// next frame.
void pad_press(int pad, int button) {
    pt::SetPadButton(pad, button, true);
    platform::IsPadButtonHeld(button, pad);
    pt::SetPadButton(pad, button, false);
}

// The inputs of the bar that move the carousel.
enum class Input { kLeftKey, kRightKey, kPad6, kPad7, kLeftArrow, kRightArrow, kPad0OnLeftArrow };

const char* name(Input in) {
    switch (in) {
        case Input::kLeftKey: return "Left";
        case Input::kRightKey: return "Right";
        case Input::kPad6: return "pad button 6";
        case Input::kPad7: return "pad button 7";
        case Input::kLeftArrow: return "click on the left arrow";
        case Input::kRightArrow: return "click on the right arrow";
        case Input::kPad0OnLeftArrow: return "pad button 0 on the left arrow";
    }
    return "";
}

void give(Input in, int pad) {
    switch (in) {
        case Input::kLeftKey: pt::TapKey(platform::kKeyLeft); break;
        case Input::kRightKey: pt::TapKey(platform::kKeyRight); break;
        case Input::kPad6: pad_press(pad, platform::kPadBack); break;
        case Input::kPad7: pad_press(pad, platform::kPadStart); break;
        case Input::kLeftArrow: click(platform::kMouseLeft, kLeftArrowX, kArrowY); break;
        case Input::kRightArrow: click(platform::kMouseLeft, kRightArrowX, kArrowY); break;
        case Input::kPad0OnLeftArrow:
            pt::MoveMouseTo(kLeftArrowX, kArrowY);
            pad_press(pad, platform::kPadSouth);
            break;
    }
}

// Game starts so far: each waits 500 ms before the program runs (a start
// the arcade refuses comes back within a frame or two).
long game_starts() { return std::count(pt::SleepLog().begin(), pt::SleepLog().end(), 500); }

// Counts exact colours in a box of the back buffer.
int count_colour(unsigned colour, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (pt::ReadPixel(x, y) == colour) ++n;
    return n;
}

}  // namespace

// Each input, from rest, at each place of the carousel: the previous game
// (everything moves right), the next game, or nothing and no sound at the
// first and last game and with one game.
TEST(GameSelectArrows, EachInputMovesOneGameWithinTheEnds) {
    struct Case {
        Input input;
        int step;  // the scroll started: 10 previous, -10 next, 0 none
    };
    struct Place {
        int games, selected;
        std::vector<Case> cases;
    };
    const std::vector<Place> places = {
        {3, 1,
         {{Input::kLeftKey, 10},
          {Input::kRightKey, -10},
          {Input::kPad6, 10},
          {Input::kPad7, -10},
          {Input::kLeftArrow, 10},
          {Input::kRightArrow, -10},
          {Input::kPad0OnLeftArrow, 10}}},
        {3, 0, {{Input::kLeftKey, 0}, {Input::kPad6, 0}, {Input::kLeftArrow, 0}, {Input::kRightKey, -10}}},
        {3, 2, {{Input::kRightKey, 0}, {Input::kPad7, 0}, {Input::kRightArrow, 0}, {Input::kLeftKey, 10}}},
        {1, 0,
         {{Input::kLeftKey, 0},
          {Input::kRightKey, 0},
          {Input::kPad6, 0},
          {Input::kPad7, 0},
          {Input::kLeftArrow, 0},
          {Input::kRightArrow, 0}}},
    };
    for (const Place& p : places) {
        FrontendHarness h;
        start_with_games(h, p.games, p.selected);
        const int pad = pt::AttachPad();
        h.frame();
        for (const Case& c : p.cases) {
            SCOPED_TRACE(std::to_string(p.games) + " games, at " + std::to_string(p.selected) + ": " + name(c.input));
            pt::ClearSoundLog();
            give(c.input, pad);
            h.frame();
            if (c.step == 0) {
                EXPECT_EQ(scroll_frames, 0);
                EXPECT_EQ(FrontendHarness::cues_of("game_select.ogg"), 0);
            } else {
                EXPECT_EQ(scroll_frames, 26);
                EXPECT_EQ(scroll_step, c.step);
                EXPECT_EQ(FrontendHarness::cues_of("game_select.ogg"), 1);
            }
            EXPECT_EQ(game_state, kStateGameSelect);
            load_games();  // back at rest where it was
            h.frame();
        }
        pt::DetachPad(pad);
    }
}

TEST(GameSelectArrows, TheHotAreasOfTheArrows) {
    FrontendHarness h;
    start_with_games(h, 3, 1);
    struct Case {
        int x, y;
        int step;
    };
    const std::vector<Case> cases = {
        {22, 404, 10},  {84, 434, 10},  {22, 434, 10},  {84, 404, 10},  {180, 404, -10}, {242, 434, -10},
        {21, 420, 0},   {85, 420, 0},   {179, 420, 0},  {243, 420, 0},  {50, 403, 0},    {50, 435, 0},
        {210, 403, 0},  {210, 435, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        click(platform::kMouseLeft, c.x, c.y);
        h.frame();
        EXPECT_EQ(scroll_frames, c.step == 0 ? 0 : 26);
        if (c.step != 0) {
            EXPECT_EQ(scroll_step, c.step);
        }
        load_games();  // back at rest on the middle game
    }
}

// The carousel always comes to rest on a game: a Left or Right read in the
// frame in which a scroll ends is bounded by the game that stands at the
// centre then, and a second click on an arrow during a scroll is dropped.
TEST(GameSelectArrows, TheCarouselAlwaysRestsOnAGame) {
    struct Case {
        const char* what;
        int games, selected;
        Input first, second;
        int second_after;  // frames after the first press; 26 is the frame the scroll ends in
        const char* rests_on;
    };
    const std::vector<Case> cases = {
        {"Right again as the scroll ends", 2, 0, Input::kRightKey, Input::kRightKey, 26, "G1"},
        {"pad button 7 again as the scroll ends", 2, 0, Input::kPad7, Input::kPad7, 26, "G1"},
        {"Left again as the scroll ends", 2, 1, Input::kLeftKey, Input::kLeftKey, 26, "G0"},
        {"pad button 6 again as the scroll ends", 2, 1, Input::kPad6, Input::kPad6, 26, "G0"},
        {"a double click on the right arrow", 3, 0, Input::kRightArrow, Input::kRightArrow, 6, "G1"},
        {"a double click on the left arrow", 3, 2, Input::kLeftArrow, Input::kLeftArrow, 6, "G1"},
        {"a second click on the arrow late in the scroll", 2, 0, Input::kRightArrow, Input::kRightArrow, 25, "G1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrontendHarness h;
        start_with_games(h, c.games, c.selected);
        const int pad = pt::AttachPad();
        h.frame();
        pt::ClearSoundLog();
        give(c.first, pad);
        h.frame();
        ASSERT_EQ(scroll_frames, 26);
        h.frames(c.second_after - 1);
        give(c.second, pad);
        h.frame();
        h.frames(60);
        EXPECT_EQ(scroll_frames, 0);
        EXPECT_EQ(at_centre(), c.rests_on);
        EXPECT_EQ(cur_folder, c.rests_on);
        EXPECT_EQ(FrontendHarness::cues_of("game_select.ogg"), 1);
        pt::DetachPad(pad);
    }
}

// A right click (or the first pad's button 1) opens the reset question only
// on Play itself or on the screenshot; anywhere else it does nothing.
TEST(ButtonBar, ARightClickOrPadButtonOneResetsOnlyOnPlayOrTheScreenshot) {
    FrontendHarness h;
    start_with_games(h, 1, 0);
    const int pad = pt::AttachPad();
    struct Place {
        const char* what;
        int x, y;
        bool resets;
    };
    const std::vector<Place> places = {
        {"Play", button_x(0), kBarY, true},          {"Play's left edge", 268, 402, true},
        {"Play's right edge", 338, 460, true},        {"the screenshot", kScreenshotX, kScreenshotY, true},
        {"the screenshot's corner", 218, 184, true},  {"the screenshot's other corner", 422, 338, true},
        {"Games", button_x(1), kBarY, false},         {"Info", button_x(2), kBarY, false},
        {"Delete", button_x(3), kBarY, false},        {"Menu", button_x(4), kBarY, false},
        {"left of the bar", 267, kBarY, false},       {"below Play", 300, 461, false},
        {"Game Select", 130, kArrowY, false},         {"beside the screenshot", 423, 262, false},
    };
    for (bool with_pad : {false, true}) {
        for (const Place& p : places) {
            SCOPED_TRACE(std::string(p.what) + (with_pad ? ", pad button 1" : ", right click"));
            pt::MoveMouseTo(p.x, p.y);
            if (with_pad) {
                pad_press(pad, platform::kPadEast);
            } else {
                pt::ClickMouse(platform::kMouseRight);
            }
            pt::ClearSoundLog();
            h.frame();
            EXPECT_EQ(game_state, p.resets ? kStateResetConfirm : kStateGameSelect);
            EXPECT_EQ(FrontendHarness::cues_of("click_button.ogg"), p.resets ? 1 : 0);
            game_state = kStateGameSelect;
            h.frame();
        }
    }
    pt::DetachPad(pad);
}

TEST(ButtonBar, TheMenuButtonOpensTheMainMenu) {
    FrontendHarness h;
    start_with_games(h, 1, 0);
    const int pad = pt::AttachPad();
    struct Case {
        const char* what;
        int x;
        bool pad_button;
        bool opens;
    };
    const std::vector<Case> cases = {
        {"a click on Menu", button_x(4), false, true},  {"a click at its left edge", 552, false, true},
        {"a click at its right edge", 614, false, true}, {"pad button 0 on Menu", button_x(4), true, true},
        {"a click right of the bar", 615, false, false}, {"a click on Delete's last pixel", 551, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pt::MoveMouseTo(c.x, kBarY);
        if (c.pad_button) {
            pad_press(pad, platform::kPadSouth);
        } else {
            pt::ClickMouse(platform::kMouseLeft);
        }
        pt::ClearSoundLog();
        h.frame();
        if (c.opens) {
            EXPECT_EQ(game_state, kStateMainMenu);
            EXPECT_EQ(FrontendHarness::cues_of("click_button.ogg"), 1);
        } else {
            EXPECT_NE(game_state, kStateMainMenu);
        }
        game_state = kStateGameSelect;
        h.frame();
    }
    pt::DetachPad(pad);
}

// The help text of what the pointer is over: 1 to 5 the bar's buttons,
// 1 the screenshot too, 6 the "Game Select" caption and its arrows; none
// elsewhere, and none from an inactive bar.
TEST(ButtonBar, TheHelpTextFollowsThePointer) {
    FrontendHarness h;
    start_with_games(h, 1, 0);
    struct Case {
        int x, y;
        int status;
    };
    const std::vector<Case> cases = {
        {268, 402, 1}, {338, 460, 1}, {339, 430, 2}, {409, 430, 2}, {410, 430, 3}, {481, 430, 4},
        {552, 430, 5}, {614, 460, 5}, {615, 430, 0}, {267, 430, 0}, {300, 401, 0}, {300, 461, 0},
        {218, 184, 1}, {422, 338, 1}, {217, 262, 0}, {320, 339, 0}, {22, 404, 6},  {130, 420, 6},
        {242, 434, 6}, {21, 420, 0},  {243, 420, 0}, {130, 403, 0}, {130, 435, 0}, {600, 200, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        pt::MoveMouseTo(c.x, c.y);
        h.frame();
        EXPECT_EQ(status_index, c.status);
    }
    // Inactive (here under the main menu, beside its column) the bar sets
    // no help text.
    game_state = kStateMainMenu;
    pt::MoveMouseTo(button_x(3), kBarY);
    h.frame();
    EXPECT_EQ(status_index, 0);
}

// Active, the hovered label is red (250, 0, 0) and the others yellow
// (250, 250, 0); the "Game Select" caption is red while the pointer is in
// its hot area. Inactive, every label is grey (100, 100, 100).
TEST(ButtonBar, LabelColoursHoveredNormalAndInactive) {
    FrontendHarness h;
    start_with_games(h, 1, 0);
    constexpr unsigned kRed = 0xfa0000, kYellow = 0xfafa00, kGrey = 0x646464;
    // Each label's box: button i from its cell's edges, the caption from (82, 445).
    auto label_box = [](int i, int& x0, int& y0, int& x1, int& y1) {
        if (i < 0) {
            x0 = 82, y0 = 440, x1 = 260, y1 = 475;
        } else {
            x0 = 268 + 71 * i, y0 = 436, x1 = 268 + 71 * i + 70, y1 = 470;
        }
    };
    auto colours_of = [&](int i, int& red, int& yellow, int& grey) {
        int x0, y0, x1, y1;
        label_box(i, x0, y0, x1, y1);
        red = count_colour(kRed, x0, y0, x1, y1);
        yellow = count_colour(kYellow, x0, y0, x1, y1);
        grey = count_colour(kGrey, x0, y0, x1, y1);
    };
    struct Hover {
        const char* what;
        int x, y;
        int hot;  // the label drawn red: -1 the caption, 0..4 a button, 9 none
    };
    const std::vector<Hover> hovers = {
        {"Play", button_x(0), kBarY, 0}, {"Info", button_x(2), kBarY, 2},  {"Menu", button_x(4), kBarY, 4},
        {"an arrow", 30, kArrowY, -1},   {"nothing", 600, 200, 9},         {"the screenshot", kScreenshotX, kScreenshotY, 9},
    };
    for (const Hover& hv : hovers) {
        SCOPED_TRACE(hv.what);
        pt::MoveMouseTo(hv.x, hv.y);
        platform::PointerX();
        platform::ClearBackBuffer();
        draw_console_buttons(1);
        for (int i = -1; i < 5; ++i) {
            SCOPED_TRACE(i);
            int red, yellow, grey;
            colours_of(i, red, yellow, grey);
            if (i == hv.hot) {
                EXPECT_GT(red, 0);
                EXPECT_EQ(yellow, 0);
            } else {
                EXPECT_EQ(red, 0);
                EXPECT_GT(yellow, 0);
            }
            EXPECT_EQ(grey, 0);
        }
    }
    pt::MoveMouseTo(button_x(2), kBarY);
    platform::PointerX();
    platform::ClearBackBuffer();
    draw_console_buttons(0);
    for (int i = -1; i < 5; ++i) {
        SCOPED_TRACE(i);
        int red, yellow, grey;
        colours_of(i, red, yellow, grey);
        EXPECT_EQ(red, 0);
        EXPECT_EQ(yellow, 0);
        EXPECT_GT(grey, 0);
    }
}

// Keys, clicks and pad presses made on another screen, still counted when
// the game select comes back, are dropped: no game starts, the carousel
// stays. Presses made on the game select itself then act as ever.
TEST(PendingPresses, NothingPressedOnAnotherScreenActsOnTheGameSelect) {
    struct Case {
        const char* what;
        void (*open)();
        std::vector<std::pair<int, int>> way_back;  // clicks that lead back to the game select
    };
    const std::vector<Case> cases = {
        {"the main menu", [] { game_state = kStateMainMenu; }, {{320, 175}}},
        {"a settings page",
         [] {
             game_state = kStateSettings;
             settings_page = kPageDisplay;
             panel_y = 150;
             panel_title = "Customize Display Settings";
         },
         {{320, 345}, {320, 175}}},
        {"the delete question", [] { game_state = kStateDeleteConfirm; }, {{345, 260}}},
        {"the reset question", [] { game_state = kStateResetConfirm; }, {{345, 260}}},
        {"the update question", [] { game_state = kStateUpdateConfirm; }, {{345, 260}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrontendHarness h;
        start_with_games(h, 3, 1);
        const int pad = pt::AttachPad();
        c.open();
        h.frame();
        pt::ClearSoundLog();
        const long starts = game_starts();
        // Pressed there: Enter, Right, Left and the pad's Start and Back.
        pt::TapKey(platform::kKeyEnter);
        pt::TapKey(platform::kKeyRight);
        pt::TapKey(platform::kKeyLeft);
        pad_press(pad, platform::kPadStart);
        pad_press(pad, platform::kPadBack);
        h.frame();
        for (auto [x, y] : c.way_back) {
            ASSERT_NE(game_state, kStateGameSelect);
            click(platform::kMouseLeft, x, y);
            h.frame();
        }
        ASSERT_EQ(game_state, kStateGameSelect);
        // The second click of a double click on the way back.
        pt::ClickMouse(platform::kMouseLeft);
        pt::TapKey(platform::kKeySpace);
        h.frames(3);
        EXPECT_EQ(game_starts(), starts);
        EXPECT_EQ(game_state, kStateGameSelect);
        EXPECT_EQ(scroll_frames, 0);
        EXPECT_EQ(at_centre(), "G1");
        EXPECT_EQ(FrontendHarness::cues_of("game_select.ogg"), 0);
        EXPECT_EQ(FrontendHarness::cues_of("alert_open.ogg"), 0);
        // On the game select itself a press acts.
        h.frame_with_key(platform::kKeyRight);
        EXPECT_EQ(scroll_frames, 26);
        pt::DetachPad(pad);
    }
}

// Whatever was pressed while "Exit Brindle Arcade?" was up was meant for
// the question: after either answer it starts nothing.
TEST(PendingPresses, NothingPressedWhileTheExitQuestionIsUpActsAfterIt) {
    for (int answer : {0, 1}) {
        SCOPED_TRACE(answer == 1 ? "OK" : "Cancel");
        FrontendHarness h;
        start_with_games(h, 3, 1);
        pt::ScriptConfirmAnswers({answer});
        pt::MoveMouseTo(kScreenshotX, kScreenshotY);
        const long starts = game_starts();
        // Pending when the question has been answered: Enter, Right and a
        // click on the screenshot (the box's own time is not scripted).
        pt::TapKey(platform::kKeyEscape);
        pt::TapKey(platform::kKeyEnter);
        pt::TapKey(platform::kKeyRight);
        pt::ClickMouse(platform::kMouseLeft);
        h.frame();
        EXPECT_EQ(quit_flag, answer);
        EXPECT_EQ(game_starts(), starts);
        EXPECT_EQ(scroll_frames, 0);
    }
}

// Presses that reach the window while a message box is up wait in the queue
// until it is answered (here they are queued from inside the box). Then none
// of them acts on the screen below: Escape asks nothing again, Right and
// Space or Enter neither scroll nor start, a click on the action or on the
// screenshot does nothing, a typed letter is no initial; and a key still held
// stays held. For the exit question with Cancel over the game select, the
// delete and reset questions and the initials entry, and for a warning box
// on its way back to the game select.
TEST(PendingPresses, NothingPressedWhileAMessageBoxIsUpActsAfterIt) {
    struct Case {
        const char* what;
        // Brings the arcade to its screen and makes the box come up: returns
        // after the frame in which it was answered.
        void (*open_box)(FrontendHarness& h);
        int state_after;      // the screen below the box
        const char* kept;     // a file the presses would have removed, or null
    };
    const std::vector<Case> cases = {
        {"the exit question over the game select",
         [](FrontendHarness& h) {
             pt::MoveMouseTo(kScreenshotX, kScreenshotY);
             pt::ScriptConfirmAnswers({0});
             h.frame_with_key(platform::kKeyEscape);
         },
         kStateGameSelect, nullptr},
        {"the exit question over the delete question",
         [](FrontendHarness& h) {
             game_state = kStateDeleteConfirm;
             h.frame();
             pt::MoveMouseTo(245, 260);  // on "Delete"
             pt::ScriptConfirmAnswers({0});
             h.frame_with_key(platform::kKeyEscape);
         },
         kStateDeleteConfirm, "G1/data/info.dat"},
        {"the exit question over the reset question",
         [](FrontendHarness& h) {
             game_state = kStateResetConfirm;
             h.frame();
             pt::MoveMouseTo(245, 260);  // on "Reset"
             pt::ScriptConfirmAnswers({0});
             h.frame_with_key(platform::kKeyEscape);
         },
         kStateResetConfirm, "G1/data/hiscore.dat"},
        {"the exit question over the initials entry",
         [](FrontendHarness& h) {
             game_state = kStateInitials;
             initials.clear();
             h.frame();
             pt::ScriptConfirmAnswers({0});
             h.frame_with_key(platform::kKeyEscape);
         },
         kStateInitials, nullptr},
        {"the warning of a delete that found its folder gone",
         [](FrontendHarness& h) {
             game_state = kStateDeleteConfirm;
             h.frame();
             std::filesystem::remove_all(h.root / "G1");
             pt::MoveMouseTo(245, 260);  // on "Delete", and on the screenshot below
             pt::ClickMouse(platform::kMouseLeft);
             h.frame();
         },
         kStateGameSelect, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrontendHarness h;
        h.copy_sounds();
        for (int i = 0; i < 3; ++i) game_folders::add_game(h, "G" + std::to_string(i), "Game " + std::to_string(i));
        h.write_ints("G1/data/hiscore.dat", {300});
        auto fields = FrontendHarness::default_fields();
        fields[6] = 1;
        h.write_settings(fields);
        h.start_quick();
        h.frame();
        const std::string initials_before = h.read_bytes("G1/data/initials.dat");
        const std::size_t asked = pt::ConfirmLog().size();
        const std::size_t warned = pt::NotifyLog().size();
        const long starts = game_starts();
        int boxes = 0;
        pt::SetMessageBoxHook([&](const std::string&) {
            ++boxes;
            pt::TapKey(platform::kKeyEscape);
            pt::TapKey(platform::kKeyRight);
            pt::TapKey(platform::kKeySpace);
            pt::TapKey(platform::kKeyEnter);
            pt::TypeChar('q');
            pt::ClickMouse(platform::kMouseLeft);
            pt::PressKey(platform::kKeyLeft);  // and held
        });
        c.open_box(h);
        pt::ClearSoundLog();
        h.frames(3);
        pt::SetMessageBoxHook(nullptr);
        EXPECT_EQ(boxes, 1);
        EXPECT_EQ(pt::ConfirmLog().size() + pt::NotifyLog().size(), asked + warned + 1) << "one box, no other";
        EXPECT_EQ(quit_flag, 0);
        EXPECT_EQ(game_state, c.state_after);
        EXPECT_EQ(game_starts(), starts);
        EXPECT_EQ(scroll_frames, 0);
        EXPECT_EQ(FrontendHarness::cues_of("click_button.ogg"), 0);
        if (c.kept) {
            EXPECT_TRUE(h.exists(c.kept)) << c.kept;
        }
        if (c.state_after == kStateInitials) {
            EXPECT_EQ(initials, "");
            EXPECT_EQ(h.read_bytes("G1/data/initials.dat"), initials_before) << "nothing written";
        }
        EXPECT_EQ(platform::IsKeyHeld(platform::kKeyLeft), 1) << "a key held through the box stays held";
        pt::ReleaseKey(platform::kKeyLeft);
        // The screen below reads its own presses as ever.
        if (c.state_after == kStateGameSelect) {
            h.frame_with_key(platform::kKeyLeft);
            EXPECT_EQ(scroll_frames, 26);
            EXPECT_EQ(scroll_step, 10);
        } else {
            pt::MoveMouseTo(345, 260);  // "Cancel", or a click that ends the entry
            pt::ClickMouse(platform::kMouseLeft);
            h.frame();
            EXPECT_EQ(game_state, kStateGameSelect);
            h.frames(3);
            EXPECT_EQ(game_starts(), starts);
            EXPECT_EQ(scroll_frames, 0);
        }
    }
}
