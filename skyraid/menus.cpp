/*
 * Runs the menu shared by the title and pause states, chosen by game_state. Each frame, title_menu
 * draws the title, the version line and five items, with menu_text choosing each label.
 * menu_selection maps the pointer's height to an item, and a click or pad press hands that item to
 * choose. choose starts or resumes play, steps the 3D mode or a volume, or quits to the title or
 * out of the program.
 */
#include "skyraid/menus.h"

#include "platform/platform.h"
#include "shell/menu.h"
#include "skyraid/blocker.h"
#include "skyraid/game.h"
#include "skyraid/globals.h"
#include "skyraid/invader.h"
#include "skyraid/player.h"
#include "skyraid/ufo.h"

namespace skyraid {

using namespace platform;

namespace {

// Item i is drawn at y = 240 + 40*i.
constexpr int kItemTop = 240;
constexpr int kItemStep = 40;

// A value no label exists for shows as its number.
constexpr shell::Unlabelled kUnlabelled = shell::Unlabelled::Number;

void choose(int sel) {
    const bool paused = game_state == kStatePause;
    switch (sel) {
        case 0:
            if (paused) {
                // The pause menu restarts a flying UFO's loop as it leaves.
                game_state = kStatePlay;
            } else {
                game_state = kStatePlay;
                // Starts a fresh game: the player is reset, and the formation is rebuilt with its
                // warp-in picture grabbed. The warp starts small (0.1) and deep.
                player_tag::reset(1);
                invader_tag::reset_all(1);
                warp_scale = 0.1f;
                warp_depth = -14.0f;
                // A pause press still counted from the menu would open the
                // new game straight into the pause menu; keys held stay held.
                drop_pending_presses();
            }
            break;
        case 1:
            shell::step_mode_3d();
            break;
        case 2:
            shell::step_volume(music_level, music_volume);
            // The new volume reaches the playing music at once.
            music_channel.SetVolume(music_volume);
            break;
        case 3:
            shell::step_volume(sfx_level, sfx_volume);
            // Plays a sample at the new level. The UFO's loop, if running, is adjusted too.
            play_sfx(snd_hiscore);
            ufo_channel.SetVolume(sfx_volume);
            break;
        case 4:
            if (paused) {
                // From the pause menu this item leaves for the title; from the title it ends the
                // program.
                quit_to_title();
            } else {
                quit_flag = 1;
                play_sfx(snd_hiscore);
            }
            break;
        default: break;
    }
}

}  // namespace

std::string menu_text(int item) {
    const bool paused = game_state == kStatePause;
    switch (item) {
        case 0: return paused ? "Resume Game" : menu_items[0];
        case 1: return menu_items[1] + shell::label(mode_labels, mode_3d, kUnlabelled);
        case 2: return menu_items[2] + shell::label(volume_labels, music_level, kUnlabelled);
        case 3: return menu_items[3] + shell::label(volume_labels, sfx_level, kUnlabelled);
        case 4: return paused ? "Quit This Game" : menu_items[4];
        default: return "";
    }
}

// Integer division truncates toward zero. y 240–279 gives 0 and 280–319 gives 1, but 201–239 also
// gives 0. Heights below the items give negative numbers and y 440 or more gives 5 or above;
// choose ignores these.
int menu_selection(int pointer_y) { return (pointer_y - kItemTop) / kItemStep; }

int title_menu() {
    pad_pointer();

    SetDrawColour(255, 255, 255);
    draw->sip(kMaskBlend, 1.0f, 0, 1.0f, 1.0f);
    // In 3D mode the title text is drawn with depth; otherwise the flat title picture is shown.
    if (mode_3d != 0) {
        draw->i3d(img_title_text, 320, 128, 0, 4.0f, 0, 3);
    } else {
        DrawImageFrame(img_title, 320, 128, 0);
    }

    draw->sip(kAlphaBlend, 1.0f, 0, 1.0f, 1.0f);
    const int saved_mode = mode_3d;
    mode_3d = 0;
    SetDrawColour(200, 200, 255);
    draw->t3d(version_line, 320, 468, 0, 1);
    mode_3d = saved_mode;

    const int sel = menu_selection(PointerY());
    for (int i = 0; i < 5; ++i) {
        const float y = static_cast<float>(kItemTop + kItemStep * i);
        // The item under the pointer is drawn yellow, at 1.5 scale and with more depth.
        if (i == sel) {
            SetDrawColour(200, 200, 50);
            draw->sip(kAlphaBlend, 1.0f, 0, 1.5f, 1.5f);
            draw->t3d(menu_text(i), 320, y, 3.0f, 1);
        } else {
            SetDrawColour(180, 100, 210);
            draw->sip(kAlphaBlend, 1.0f, 0, 1.0f, 1.0f);
            draw->t3d(menu_text(i), 320, y, 2.0f, 1);
        }
    }

    if (MouseClickCount(kMouseLeft) != 0 || PadButtonPressCount(kPadSouth, 0) != 0) choose(sel);

    // Escape quits only from the title, not from the pause menu.
    if (game_state == kStateTitle && KeyPressCount(kKeyEscape) != 0) {
        play_sfx(snd_hiscore);
        quit_flag = 1;
    }

    SetDrawColour(255, 255, 255);
    draw->sip(kMaskBlend, 1.0f, 0, 0.5f, 0.5f);
    // The pointer is shown as a half-size cannon.
    draw->i3d(img_sprites, static_cast<float>(PointerX()), static_cast<float>(PointerY()), kCannonFrame, 4.0f, 0, 2);
    draw->sip(kMaskBlend, 1.0f, 0, 1.0f, 1.0f);
    return 0;
}

}  // namespace skyraid
