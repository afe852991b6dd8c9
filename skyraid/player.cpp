#include "skyraid/player.h"

#include "platform/platform.h"
#include "skyraid/blocker.h"
#include "skyraid/game.h"
#include "skyraid/globals.h"
#include "skyraid/particles.h"
#include "skyraid/ufo.h"

namespace skyraid {

using namespace platform;

int player_tag::reset(int full) {
    ClearBackBuffer();
    if (full != 0) {
        player->score = 0;
        player->level = 1;
        player->lives = 3;
        player->new_bs = 0;
        blocker_tag::reset();
    }
    player->x = 320.0f;
    player->y = kCannonY;
    player->shot_tmr = 0;
    // The UFO vanishes; its loop was stopped by whatever ended play.
    ufo->limbo = 1;
    TSystemDriver::MoveMouse(320, 440);
    clear_all_objects();
    return 0;
}

int player_tag::update() {
    draw->sip(kMaskBlend, 1.0f, 0, 1.0f, 1.0f);
    DrawImageFrame(img_sprites, x, y, kCannonFrame);
    return 0;
}

int player_tag::get_inputs() {
    // Any sideways difference snaps the cannon to the pointer; each step
    // puts the pointer back on the cannon, so mouse, keys and pad mix.
    if (static_cast<float>(PointerX()) != x) {
        x = static_cast<float>(PointerX());
        TSystemDriver::MoveMouse(TruncateToInt(x), 440);
    }
    // The pad's directions count only while the pad is there.
    const bool pad = shell::pad_connected(0);
    if (IsKeyHeld(kKeyLeft) != 0 || (pad && PadAxisX(0) == gp_l)) {
        x -= 4.0f;
        TSystemDriver::MoveMouse(TruncateToInt(x), 440);
    }
    if (IsKeyHeld(kKeyRight) != 0 || (pad && PadAxisX(0) == gp_r)) {
        x += 4.0f;
        TSystemDriver::MoveMouse(TruncateToInt(x), 440);
    }
    if (shot_tmr == 0) {
        // A press made during the cooldown stays counted and fires as soon
        // as the cooldown allows.
        if (MouseClickCount(kMouseLeft) != 0 || PadButtonPressCount(kPadSouth, 0) != 0 ||
            KeyPressCount(kKeyLeftControl) != 0) {
            play_sfx(snd_shoot);
            shot_tmr = 10;
            pshot_tag::create_it();
        }
    } else {
        shot_tmr -= 1;
    }
    return 0;
}

int pshot_tag::create_it() {
    auto s = CreateObject<pshot_tag>();
    s->x = TruncateToInt(player->x);
    s->y = TruncateToInt(player->y);
    pshot_list.AddLast(s);
    return 0;
}

int pshot_tag::update_all() {
    for (auto e = pshot_list.ObjectEnumerator(); e.HasNext();) e.NextObject()->update();
    return 0;
}

int pshot_tag::erase_all() {
    pshot_list.Clear();
    return 0;
}

int pshot_tag::update() {
    fr_tmr += 1;
    if (fr_tmr > 5) {
        fr_tmr = 0;
        fr_ctr = (fr_ctr + 1) % 4;
    }
    draw->sip(kMaskBlend, 1.0f, 0, 1.0f, 1.0f);
    DrawImageFrame(img_shots, static_cast<float>(x), static_cast<float>(y), fr_ctr);
    if (blocker->enable != 0 &&
        ImagesOverlap(img_shots, static_cast<float>(x), static_cast<float>(y), 0, img_strip, 320, 360, 0) != 0) {
        // The hole is punched at the start of the next frame, a little
        // above, where the shot would have gone.
        blocker->bhit_x = static_cast<float>(x);
        blocker->bhit_y = static_cast<float>(y - 4);
        blocker->hit = 1;
        play_sfx(snd_thud);
        blocker->bh_frame = fr_ctr;
        particle_tag::create_it(static_cast<float>(x), static_cast<float>(y), RandomBetween(0.4f, 0.6f), 5);
        pshot_list.Remove(this);
    }
    y -= 4;
    if (y < 20) pshot_list.Remove(this);
    return 0;
}

int ishot_tag::create_it(float x, float y) {
    auto s = CreateObject<ishot_tag>();
    s->x = x;
    s->y = y;
    ishot_list.AddLast(s);
    return 0;
}

int ishot_tag::update_all() {
    for (auto e = ishot_list.ObjectEnumerator(); e.HasNext();) e.NextObject()->update();
    return 0;
}

int ishot_tag::erase_all() {
    ishot_list.Clear();
    return 0;
}

int ishot_tag::update() {
    fr_tmr += 1;
    if (fr_tmr > 5) {
        fr_tmr = 0;
        fr_ctr = 1 - fr_ctr;
    }
    draw->sip(kMaskBlend, 1.0f, 0, 1.0f, 1.0f);
    DrawImageFrame(img_shots, x, y, kInvaderShotFrame + fr_ctr);
    const int ix = TruncateToInt(x), iy = TruncateToInt(y);
    if (blocker->enable != 0 &&
        ImagesOverlap(img_shots, static_cast<float>(ix), static_cast<float>(iy), kInvaderShotFrame, img_strip, 320, 360, 0) != 0) {
        blocker->bhit_x = x;
        blocker->bhit_y = y + 6.0f;
        blocker->hit = 1;
        play_sfx(snd_thud);
        blocker->bh_frame = fr_ctr + kInvaderShotFrame;
        particle_tag::create_it(x, y, RandomBetween(0.4f, 0.6f), 5);
        ishot_list.Remove(this);
    }
    if (game_state == kStatePlay &&
        ImagesOverlap(img_sprites, static_cast<float>(TruncateToInt(player->x)), static_cast<float>(TruncateToInt(player->y)),
                      kCannonFrame, img_shots, static_cast<float>(ix), static_cast<float>(iy), kInvaderShotFrame) != 0) {
        // The cannon is lost; the shot stays for the frozen scene.
        game_state = kStateCannonLost;
        play_sfx(snd_explode);
        if (ufo->limbo == 0) ufo_channel.Stop();
        particle_tag::create_it(player->x, player->y, RandomBetween(0.6f, 1.0f), 15);
    }
    y += 4.0f;
    if (y > 480) ishot_list.Remove(this);
    return 0;
}

}  // namespace skyraid
