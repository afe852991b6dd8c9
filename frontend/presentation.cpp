#include "frontend/presentation.h"

#include "frontend/globals.h"
#include "frontend/media.h"
#include "platform/platform.h"

namespace frontend {

using namespace platform;

namespace {

// A pad that reports a button held for ever ends the wait after this long.
constexpr int kMaxReleaseWaitMillis = 3000;

// Leaves the drawing state and the input counts as every screen expects
// them after a blocking animation.
void end_animation() {
    SetDrawAlpha(1.0f);
    SetDrawTransform(0, 1, 1);
    ClearKeyStates();
    ClearMouseStates();
}

// Busy-waits while the pad's button is held or pressed.
void wait_button_release(int button, int started) {
    while (IsPadButtonHeld(button, 0) == 1 || PadButtonPressCount(button, 0) != 0) {
        if (MillisecondClock() - started >= kMaxReleaseWaitMillis) return;
    }
}

// A close request during the logo splash, also one the inactive-window
// pause took (it notes it in quit_flag), ends the arcade at once, before
// anything of the arcade has been shown.
bool splash_closed() { return CloseRequested() != 0 || quit_flag != 0; }

}  // namespace

void play_sfx(const TSound& sound) {
    TChannel channel = TSound::Cue(sound);
    channel.SetVolume(settings.snd_vol);
    channel.SetPaused(0);
}

void play_music() {
    music_channel = TSound::Cue(music_sound);
    music_channel.SetVolume(settings.mus_vol);
    music_channel.SetPaused(0);
}

void stop_music() {
    if (music_channel.Playing() == 1) music_channel.Stop();
}

void draw_backdrop(int mode) {
    for (auto e = star_list.ObjectEnumerator(); e.HasNext();) e.NextObject()->update(mode);
}

void draw_shadow_text(const std::string& text, float x, float y, int r, int g, int b, int dark, int centre) {
    if (centre != 0) x = static_cast<float>(TruncateToInt(x - static_cast<float>(MeasureTextWidth(text) / 2)));
    SetBlendMode(kAlphaBlend);
    if (dark != 0) {
        SetDrawColour(20, 20, 20);
    } else {
        SetDrawColour(50, 5, 100);
    }
    for (int k = 4; k >= 0; --k) DrawTextAt(text, x + static_cast<float>(k), y + static_cast<float>(k));
    SetDrawColour(r, g, b);
    DrawTextAt(text, x, y);
    SetDrawColour(255, 255, 255);
}

void show_logo() {
    TImage logo = LoadImageResource(std::string("incbin::") + kLogoName, -1);
    CentreImageHandle(logo);
    float a = 0.0f;
    float s = 1.0f;

    play_sfx(intro_sound);
    SleepMillis(1000);

    // Fade-in, the backdrop with the logo.
    bool skipped = false;
    bool closed = false;
    do {
        ClearBackBuffer();
        SetBlendMode(kAlphaBlend);
        SetDrawAlpha(a);
        draw_backdrop(0);
        DrawImageFrame(logo, 320, 220, 0);
        SetDrawAlpha(1.0f);
        a += 0.01f;
        if (MouseClickCount(kMouseLeft) != 0) {
            skipped = true;
            break;
        }
        if (splash_closed()) {
            closed = true;
            break;
        }
        if (PadButtonPressCount(kPadSouth, 0) != 0) {
            skipped = true;
            break;
        }
        PresentFrame(kPresentVSync);
        pause_when_suspended(0);
    } while (a < 1.0f);
    if (closed || splash_closed()) EndProgram();
    a = 1.0f;

    // Hold, then shrink and fade.
    if (!skipped) {
        int n = 1;
        do {
            ClearBackBuffer();
            draw_backdrop(0);
            SetBlendMode(kAlphaBlend);
            SetDrawAlpha(a);
            SetDrawScale(s, s);
            DrawImageFrame(logo, 320, 220, 0);
            SetDrawAlpha(1.0f);
            SetDrawScale(1.0f, 1.0f);
            if (n < 200) {
                n += 1;
            } else {
                s -= 0.01f;
                a -= 0.01f;
            }
            pad_pointer();
            if (MouseClickCount(kMouseLeft) != 0 || PadButtonPressCount(kPadSouth, 0) != 0) break;
            if (splash_closed()) EndProgram();
            PresentFrame(kPresentVSync);
            pause_when_suspended(0);
        } while (a > 0.0f);
        // Also a close that came with the click that ended it, or in its last frame.
        if (splash_closed()) EndProgram();
    }
    end_animation();
}

void zoom_console(int zoom_in) {
    float a = zoom_in != 0 ? 0.2f : 1.0f;
    float s = zoom_in != 0 ? 4.0f : 1.0f;
    for (;;) {
        ClearBackBuffer();
        draw_backdrop(0);
        SetBlendMode(kAlphaBlend);
        SetDrawAlpha(a);
        SetDrawScale(s, s);
        DrawImageFrame(skin_image, 320, 240, 0);
        if (zoom_in != 0) {
            s -= 0.04f;
            a += 0.01f;
        } else {
            s += 0.04f;
            a -= 0.02f;
        }
        if (MouseClickCount(kMouseLeft) != 0 || MouseClickCount(kMouseRight) != 0) break;
        // Zooming out, the alpha stays: the next pass draws the backdrop at
        // the skin's alpha, so the backdrop fades a frame behind the skin.
        if (zoom_in != 0) SetDrawAlpha(1.0f);
        PresentFrame(kPresentVSync);
        if (zoom_in != 0 ? !(s > 1.0f) : !(a > 0.0f)) break;
    }
    end_animation();
}

void pad_pointer() {
    if (game_running == 1 || settings_page == kPageCalibrate || settings_page == kPagePadTest ||
        game_state == kStateInitials)
        return;
    // Without a pad every axis reads 0, which a calibration of 0 would take
    // for a held direction: only a pad that is there moves the pointer.
    if (CountGamePads() == 0) {
        pointer_step = 4.0f;
        return;
    }
    const float l = static_cast<float>(TruncateToInt(settings.gp_l));
    const float r = static_cast<float>(TruncateToInt(settings.gp_r));
    const float u = static_cast<float>(TruncateToInt(settings.gp_u));
    const float d = static_cast<float>(TruncateToInt(settings.gp_d));
    menu_x = PointerX();
    menu_y = PointerY();
    bool moved = false;
    if (PadAxisX(0) == l) {
        menu_x = TruncateToInt(static_cast<float>(menu_x) - pointer_step);
        TSystemDriver::MoveMouse(menu_x, menu_y);
        moved = true;
    }
    if (PadAxisX(0) == r) {
        menu_x = TruncateToInt(static_cast<float>(menu_x) + pointer_step);
        TSystemDriver::MoveMouse(menu_x, menu_y);
        moved = true;
    }
    if (PadAxisY(0) == u) {
        menu_y = TruncateToInt(static_cast<float>(menu_y) - pointer_step);
        TSystemDriver::MoveMouse(menu_x, menu_y);
        moved = true;
    }
    if (PadAxisY(0) == d) {
        menu_y = TruncateToInt(static_cast<float>(menu_y) + pointer_step);
        TSystemDriver::MoveMouse(menu_x, menu_y);
        moved = true;
    }
    if (moved) {
        pointer_step += 0.2f;
    } else {
        pointer_step = 4.0f;
    }
}

void wait_pad_release() {
    const int started = MillisecondClock();
    wait_button_release(kPadSouth, started);
    wait_button_release(kPadEast, started);
}

void pause_when_suspended(int restart_music) {
    // An arcade that is ending (OK on the exit question, "Save Settings And
    // Quit", a close request already taken) goes on to its exit whatever
    // the focus.
    if (game_running == 1 || quit_flag != 0 || close_requested != 0 || IsAppSuspended() == 0) return;
    TImage snapshot = CreateBlankImage(640, 480, 1, -1);
    GrabImageFromScreen(snapshot, 0, 0, 0);
    if (CloseRequested() == 1) {
        quit_flag = 1;
        return;
    }
    if (restart_music != 0) music_channel.Stop();
    while (IsAppSuspended() == 1 && IsClosePending() == 0) {
        ClearBackBuffer();
        SetDrawColour(100, 100, 100);
        DrawImageFrame(snapshot, 0, 0, 0);
        SetDrawColour(255, 255, 255);
        PresentFrame(kPresentVSync);
    }
    // A close request ended the wait: the loop ends after this frame, with
    // the music still stopped and nothing reloaded. The request stays
    // pending for the logo splash, which ends on it.
    if (IsClosePending() == 1) {
        quit_flag = 1;
        return;
    }
    if (restart_music != 0) play_music();
    if (reload_images == 1) {
        reload_custom_pictures();
        reload_images = 0;
        zoom_console(1);
    }
}

}  // namespace frontend
