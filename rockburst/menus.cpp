/*
 * Draws one frame of the title menu and acts on its clicks: the title, the version line, five
 * items 40 pixels apart from y 210, and a pointer that follows the mouse or pad. While game_paused
 * is 1 the same menu is the pause menu, where item 0 resumes and item 4 leaves the current game
 * instead of quitting. choose applies an item by changing game_state, the 3D mode, a volume or
 * quit_flag, and the frame loop acts on the new values.
 */
#include "rockburst/menus.h"

#include "platform/platform.h"
#include "rockburst/globals.h"
#include "rockburst/player.h"
#include "shell/menu.h"

namespace rockburst {

using namespace platform;

namespace {

constexpr int kItemTop = 210;
constexpr int kItemStep = 40;

// A value no label exists for shows the first label, "Off".
constexpr shell::Unlabelled kUnlabelled = shell::Unlabelled::FirstLabel;

// Ends the pause: the title track is stopped and track 2, the play track, starts again.
void resume_game() {
    game_paused = 0;
    game_state = kStatePlay;
    music_channel.Stop();
    play_music(2);
}

// item comes from menu_item_at, so a click outside the items arrives as -1, falls to default and
// does nothing.
void choose(int item) {
    switch (item) {
        case 0:
            if (game_paused == 1) {
                resume_game();
                // The UFO loop was stopped when the game paused, so it restarts only if a UFO is
                // still flying.
                if (ufo_active != 0) play_loop();
            } else {
                // reset(1) restores waves, score, lives and objects before the state switches to
                // play.
                player_tag::reset(1);
                game_state = kStatePlay;
                music_channel.Stop();
                play_music(2);
                play_sfx(snd_stage);
            }
            break;
        case 1:
            shell::step_mode_3d();
            break;
        case 2:
            shell::step_volume(sfx_level, sfx_volume);
            play_sfx(snd_shoot);
            break;
        case 3:
            shell::step_volume(music_level, music_volume);
            music_channel.SetVolume(music_volume);
            break;
        case 4:
            if (game_paused == 1) {
                game_paused = 0;
                // Leaving the current game keeps game_state at 3, so the title menu follows. The
                // pointer goes back mid-screen and pending inputs are dropped, so the click is not
                // read again.
                TSystemDriver::MoveMouse(310, 220);
                ClearKeyStates();
                ClearMouseStates();
            } else {
                quit_flag = 1;
            }
            break;
        default: break;
    }
}

// A text with its shadow, centred on x by its scaled width.
void shadowed(const std::string& text, float scale, int shadow_x, int x, float y, int level) {
    // w is half the scaled width, which centres the shadow on shadow_x and the text on x. level
    // sets red and green, so the selected item (250) is a brighter yellow than the others (180).
    SetDrawScale(scale, scale);
    const float w = static_cast<float>(MeasureTextWidth(text)) * scale / 2;
    SetDrawColour(60, 60, 100);
    DrawTextAt(text, static_cast<float>(shadow_x) - w, y);
    SetDrawColour(level, level, 60);
    DrawTextAt(text, static_cast<float>(x) - w, y);
}

}  // namespace

int menu_item_at(int y) {
    // The division truncates toward zero, so rows 171 to 209 also give item 0.
    const int item = (y - kItemTop) / kItemStep;
    // y 170 gives -40 and is rejected; y 409 still gives item 4, while y 410 gives 5, past the
    // last item, and also -1.
    if (y - kItemTop <= -kItemStep || item >= kMenuItems) return -1;
    return item;
}

std::string menu_item_text(int i) {
    switch (i) {
        case 0: return game_paused == 1 ? "Resume Current Game" : menu_items[0];
        case 1: return menu_items[1] + shell::label(mode_labels, mode_3d, kUnlabelled);
        case 2: return menu_items[2] + shell::label(volume_labels, sfx_level, kUnlabelled);
        case 3: return menu_items[3] + shell::label(volume_labels, music_level, kUnlabelled);
        case 4: return game_paused == 1 ? "Quit Current Game" : menu_items[4];
        default: return "";
    }
}

int title_menu() {
    pad_pointer();

    const std::string title = mode_3d != 0 ? "Rockburst 3d" : "Rockburst";
    const float title_y = mode_3d != 0 ? 80.0f : 65.0f;
    SetBlendMode(kMaskBlend);
    SetDrawScale(2.6f, 3.0f);
    // Measured at scale 1 and multiplied by the x scale 2.6 to get the drawn width, then halved so
    // the title is centred on 325. The shadow sits 3 pixels to its right.
    const float tw = static_cast<float>(MeasureTextWidth(title)) * 2.6f / 2;
    SetDrawColour(60, 60, 200);
    DrawTextAt(title, 328 - tw, title_y);
    SetDrawColour(250, 250, 60);
    DrawTextAt(title, 325 - tw, title_y);

    SetDrawScale(1.2f, 1.2f);
    const float vw = static_cast<float>(MeasureTextWidth(version_line)) * 1.2f / 2;
    SetDrawColour(10, 10, 10);
    DrawTextAt(version_line, 322 - vw, 440);
    SetDrawColour(255, 255, 255);
    DrawTextAt(version_line, 320 - vw, 440);

    const int sel = menu_item_at(PointerY());
    for (int i = 0; i < kMenuItems; ++i) {
        const float y = static_cast<float>(kItemTop + kItemStep * i);
        if (i == sel) {
            shadowed(menu_item_text(i), 1.4f, 327, 325, y - 3, 250);
        } else {
            shadowed(menu_item_text(i), 1.2f, 327, 325, y, 180);
        }
    }

    SetDrawScale(1, 1);
    SetDrawColour(220, 220, 220);
    draw->sip(kLightBlend, 1.0f, 0, 1.0f, 1.0f);
    for (int i = 0; i < 2; ++i) {
        draw->i3d(img_pointer, static_cast<float>(PointerX()), static_cast<float>(PointerY()), 0, 2.0f, 0, 2);
    }

    // A left click or the pad's south button chooses the item under the pointer. States are
    // cleared afterwards so the chosen state does not see the same press.
    if (MouseClickCount(kMouseLeft) != 0 || PadButtonPressCount(kPadSouth, 0) != 0) {
        choose(sel);
        ClearMouseStates();
        ClearKeyStates();
    }

    // Space and the pad's third button are taken in every frame, so a press
    // made in the title menu cannot pause a new game in its first frame.
    const bool space = KeyPressCount(kKeySpace) != 0;
    const bool pad = PadButtonPressCount(kPadWest, 0) != 0;
    if (game_paused == 1 && (space || pad)) {
        resume_game();
        ClearKeyStates();
        ClearMouseStates();
        if (ufo_active != 0) play_loop();
    }

    // Escape quits the program from both the title menu and the pause menu.
    if (KeyPressCount(kKeyEscape) != 0) quit_flag = 1;
    return 0;
}

}  // namespace rockburst
