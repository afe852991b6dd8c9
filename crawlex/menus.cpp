/*
 * Runs the menu shown on the title screen and, with two labels changed, on the pause screen: items
 * stacked from y 260 in steps of 20, pointed at with the mouse or a pad-driven pointer. A press of
 * the left button or pad 0's south button picks the item under the pointer. title_menu draws the
 * logo, version line, items and pointer each frame, maps the pointer's y to an item through
 * menu_item_at, and passes a pick to choose. choose changes game_state, the 3D, eye-offset,
 * scan-line, versus and volume settings, or quit_flag. game_over shows the result and returns to
 * the title once its frame counter reaches 500.
 */
#include "crawlex/menus.h"

#include "crawlex/globals.h"
#include "crawlex/player.h"
#include "platform/platform.h"
#include "shell/bndraw.h"
#include "shell/menu.h"
#include "shell/shell.h"

namespace crawlex {

using namespace platform;

namespace {

constexpr int kItemTop = 260;
constexpr int kItemStep = 20;

// A value no label exists for (a 3D mode from a foreign 3D-mode file, say)
// shows as its number.
constexpr shell::Unlabelled kUnlabelled = shell::Unlabelled::Number;

// (320, 260) is the centre of item 0, so the pointer lands on Start or Resume.
void pointer_to_start_item() { TSystemDriver::MoveMouse(320, 260); }

void choose(int item) {
    // The same items serve both menus: when paused, item 0 resumes without resetting, item 4 is
    // locked, and item 7 goes back to the title instead of quitting.
    const bool paused = game_state == kStatePause;
    switch (item) {
        case 0:
            game_state = kStatePlay;
            if (!paused) player_tag::reset(1);
            break;
        case 1:
            shell::step_mode_3d();
            play_sfx(snd_thump);
            break;
        case 2:
            // The eye offset steps 5, 10 ... 50 and wraps from 55 back to 5.
            holo += 5;
            if (holo > 50) holo = 5;
            play_sfx(snd_thump);
            break;
        case 3:
            retro_fx += 1;
            if (retro_fx > 1) retro_fx = 0;
            play_sfx(snd_thump);
            break;
        case 4:
            // Versus is chosen before a game only, and only with two pads.
            if (!paused && num_pads >= 2) {
                versus += 1;
                if (versus > 1) versus = 0;
                play_sfx(snd_thump);
            }
            break;
        case 5:
            // The shot sound plays straight after the step, so the new effects level is heard at
            // once.
            shell::step_volume(sfx_level, sfx_volume);
            play_sfx(snd_p1shot);
            break;
        case 6:
            shell::step_volume(music_level, music_volume);
            // The music already playing gets the new volume immediately.
            music_channel.SetVolume(music_volume);
            break;
        case 7:
            if (paused) {
                game_state = kStateTitle;
                pointer_to_start_item();
                music_channel.Stop();
            } else {
                quit_flag = 1;
            }
            break;
        default:
            break;
    }
}

}  // namespace

int menu_item_at(int y) {
    // Items are centred at 260 + 20i, so item i covers y 250+20i .. 269+20i. Integer division
    // truncates toward zero, so y 241..249 also gives item 0 (y 245 gives -5/20 = 0), and y 270
    // gives item 1.
    if (y <= 240) return -1;
    int item = (y - 250) / kItemStep;
    return item < kMenuItems ? item : -1;
}

std::string menu_item_text(int i) {
    const bool paused = game_state == kStatePause;
    switch (i) {
        case 0: return paused ? "Resume Game" : menu_items[0];
        case 1: return menu_items[1] + shell::label(mode_labels, mode_3d, kUnlabelled);
        case 2: return menu_items[2] + StringFromInt(holo);
        case 3: return menu_items[3] + shell::label(onoff_labels, retro_fx, kUnlabelled);
        case 4: return menu_items[4] + shell::label(onoff_labels, versus, kUnlabelled);
        case 5: return menu_items[5] + shell::label(volume_labels, sfx_level, kUnlabelled);
        case 6: return menu_items[6] + shell::label(volume_labels, music_level, kUnlabelled);
        case 7: return paused ? "Quit This Game" : menu_items[7];
        default: return "";
    }
}

int title_menu() {
    pad_pointer();
    num_pads = CountGamePads();
    const int mx = PointerX();
    const int my = PointerY();
    const float eye = static_cast<float>(holo);
    const bool paused = game_state == kStatePause;

    SetDrawColour(180, 180, 180);
    draw->sip(kAlphaBlend, 1.0f, 0, 1.0f, 1.0f);
    draw->i3d(img_logo, 320, 140, 0, eye, 0, 2);

    SetDrawColour(200, 200, 10);
    draw->sip(kAlphaBlend, 1.0f, 0, 0.8f, 1.0f);
    draw->t3d(version_line, 320, 472, eye, 1, 2);

    const int selected = menu_item_at(my);
    for (int i = 0; i < kMenuItems; ++i) {
        const std::string text = menu_item_text(i);
        const float scale = i == selected ? 1.2f : 1.0f;
        const float offset = i == selected ? eye + 1 : eye;
        // Item 4 turns red when it cannot change: during pause, or before a game with fewer than
        // two pads, in which case versus is also forced back to 0 every frame.
        if (i == 4 && paused) {
            SetDrawColour(200, 10, 10);
        } else {
            SetDrawColour(200, 200, 10);
        }
        if (i == 4 && !paused && num_pads < 2) {
            versus = 0;
            SetDrawColour(200, 10, 10);
        }
        draw->sip(kAlphaBlend, 1.0f, 0, scale, scale);
        draw->t3d(text, 320, static_cast<float>(kItemTop + kItemStep * i), offset, 1, 2);
    }

    // A press with the pointer on no item passes -1 to choose, which does nothing; key and mouse
    // states are cleared either way.
    if (MouseClickCount(kMouseLeft) != 0 || PadButtonPressCount(kPadSouth, 0) != 0) {
        choose(selected);
        ClearKeyStates();
        ClearMouseStates();
    }

    SetDrawColour(255, 255, 255);
    draw->sip(kMaskBlend, 1.0f, 0, 1.0f, 1.0f);
    // The pointer is drawn last, 2 deeper than the items, so it appears on top of them.
    draw->i3d(img_pointer, static_cast<float>(mx), static_cast<float>(my), 0, eye + 2, 0, 2);
    return 0;
}

int game_over() {
    gameover_tmr += 1;
    const float eye = static_cast<float>(holo);
    draw->sip(kAlphaBlend, 1.0f, 0, 2.0f, 2.0f);
    SetDrawColour(200, 200, 10);
    if (versus == 0) {
        draw->t3d("Game Over", 320, 240, eye, 1, 2);
    } else {
        draw->t3d("Game Over", 320, 220, eye, 1, 2);
        draw->sip(kAlphaBlend, 1.0f, 0, 1.0f, 1.0f);
        // Equal scores get the tie message, not a win for either player.
        const char* verdict = p1->score > p2->score    ? "Player 1 Score Wins!"
                              : p1->score == p2->score ? "Scores Tied - No One Wins!"
                                                       : "Player 2 Score Wins!";
        draw->t3d(verdict, 320, 260, eye, 1, 2);
    }

    // Input is ignored for the first 100 frames. After that, a press jumps the counter to 500;
    // otherwise it reaches 500 by counting. This code only increments the counter and tests it for
    // exactly 500, so the counter must be at 0 when the game-over state begins.
    if (gameover_tmr > 100) {
        if (KeyPressCount(kKeyLeftControl) != 0 || MouseClickCount(kMouseLeft) != 0 ||
            PadButtonPressCount(kPadSouth, 0) != 0 || PadButtonPressCount(kPadSouth, 1) != 0) {
            gameover_tmr = 500;
        }
    }
    if (gameover_tmr == 500) {
        game_state = kStateTitle;
        pointer_to_start_item();
    }
    return 0;
}

}  // namespace crawlex
