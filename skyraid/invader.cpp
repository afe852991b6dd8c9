/*
 * Runs the invader formation. reset_all lays out fifty invaders in a ten-by-five grid and can also
 * draw them and grab the warp-in picture. Each frame, update_all moves, draws and hit-tests every
 * living invader and counts them into inv_alive, then turns the whole formation at the side
 * margins through drop_all. The invaders share inv_dx (the march step) and inv_speed (raised by
 * kills), and they read and change the player, the shield strip, the UFO's loop and the shot
 * lists.
 */
#include "skyraid/invader.h"

#include "platform/platform.h"
#include "skyraid/blocker.h"
#include "skyraid/globals.h"
#include "skyraid/particles.h"
#include "skyraid/player.h"
#include "skyraid/ufo.h"

namespace skyraid {

using namespace platform;

int invader_points(int frame) {
    switch (frame) {
        case kTopInvaderFrame: return 40;
        case kMidInvaderFrame: return 20;
        default: return 10;
    }
}

int invader_tag::create_all() {
    for (auto& i : invaders) i = CreateObject<invader_tag>();
    return 0;
}

int invader_tag::reset_all(int grab) {
    if (grab != 0) ClearBackBuffer();
    inv_speed = 0.2f;
    inv_dx = 0.2f;
    blocker->enable = 1;
    for (int i = 0; i < kInvaderCount; ++i) {
        invader_tag& v = *invaders[static_cast<std::size_t>(i)];
        // Column is i % 10 and row is i / 10. For example, i = 23 gives x = 70 + 55*3 = 235 and y
        // = 90 + 30*2 = 150.
        v.x = static_cast<float>(70 + 55 * (i % 10));
        v.y = static_cast<float>(90 + 30 * (i / 10));
        v.alive = 1;
        v.frame = i < 10 ? kTopInvaderFrame : i < 30 ? kMidInvaderFrame : kLowInvaderFrame;
        v.fr_tmr = 10.0f;
        v.fr_ctr = 0;
        // A random wait of roughly 300 to 1300 frames, so the invaders do not fire together.
        v.shot_tmr = TruncateToInt(300.0f + RandomBetween(0, 1000));
        if (grab != 0) {
            SetDrawAlpha(1.0f);
            SetDrawColour(255, 255, 255);
            SetBlendMode(kMaskBlend);
            DrawImageFrame(img_sprites, v.x, v.y, v.frame);
        }
    }
    if (grab != 0) {
        // The band from kFormationTop now holds the whole formation as img_formation. The clear
        // keeps that drawing off the next frame.
        GrabImageFromScreen(img_formation, 0, kFormationTop, 0);
        ClearBackBuffer();
    }
    play_sfx(snd_warpin);
    return 0;
}

int invader_tag::update_all() {
    inv_alive = 0;
    for (auto& v : invaders) {
        if (v->alive == 0) continue;
        v->update();
        // Counted also when this update shot it down: the stage clears one
        // frame after the last kill.
        inv_alive += 1;
    }
    // The first living invader past a margin turns the formation, and the break makes it drop only
    // once per frame. A kill raises inv_speed, but inv_dx takes up the new speed only at the next
    // turn.
    for (auto& v : invaders) {
        if (v->alive == 0) continue;
        if (v->x - 4.0f < 26.0f) {
            drop_all();
            inv_dx = inv_speed;
            break;
        }
        if (v->x + 4.0f > 614.0f) {
            drop_all();
            inv_dx = -inv_speed;
            break;
        }
    }
    return 0;
}

int invader_tag::drop_all() {
    bool loop_stopped = false;
    for (auto& v : invaders) {
        // Dead invaders are lowered too, before the alive test, so the grid keeps its spacing.
        v->y += 5.0f;
        if (v->alive == 0) continue;
        if (v->y > 400.0f) {
            // The invasion: every invader below the line adds its blast, but
            // the UFO's loop is stopped once.
            player->lives = 1;
            game_state = kStateCannonLost;
            play_sfx(snd_explode);
            if (ufo->limbo == 0 && !loop_stopped) {
                ufo_channel.Stop();
                loop_stopped = true;
            }
            particle_tag::create_it(player->x, player->y, RandomBetween(0.6f, 1.0f), 15);
        }
        // Clearing enable makes the strip's removal and its sound happen once.
        if (v->y > 310.0f && blocker->enable != 0) {
            blocker->enable = 0;
            play_sfx(snd_blockhit);
        }
    }
    return 0;
}

int invader_tag::update() {
    x += inv_dx;
    fr_tmr -= 1.0f;
    shot_tmr -= 1;
    // With fr_tmr starting at 10, fr_ctr flips every 10 frames, alternating between the base frame
    // and the one after it.
    if (!(fr_tmr > 0)) {
        fr_tmr = 10.0f;
        fr_ctr = 1 - fr_ctr;
    }
    draw->sip(kMaskBlend, 1.0f, 0, 1.0f, 1.0f);
    DrawImageFrame(img_sprites, x, y, frame + fr_ctr);
    // Hits are tested at the truncated position and against the base frame, not the animated one.
    const float ix = static_cast<float>(TruncateToInt(x)), iy = static_cast<float>(TruncateToInt(y));
    for (auto e = pshot_list.ObjectEnumerator(); e.HasNext();) {
        auto s = e.NextObject();
        if (ImagesOverlap(img_shots, static_cast<float>(s->x), static_cast<float>(s->y), 0, img_sprites, ix, iy, frame) == 0) continue;
        alive = 0;
        // Each kill speeds the march by 0.1. At 0.2 to start, ten kills make it 1.2.
        inv_speed += 0.1f;
        // Returning straight after Remove means the enumeration never continues past the removed
        // shot.
        pshot_list.Remove(s);
        play_sfx(snd_alienhit);
        particle_tag::create_it(x, y, RandomBetween(0.6f, 1.0f), 10);
        player->score += invader_points(frame);
        // Shot down: no further shot is tested and it does not fire.
        return 0;
    }
    if (!(shot_tmr > 0)) {
        shot_tmr = TruncateToInt(300.0f + RandomBetween(0, 1000));
        // The shot starts 13 px below the invader's centre.
        ishot_tag::create_it(x, y + 13.0f);
    }
    return 0;
}

}  // namespace skyraid
