/*
 * Runs the bonus UFO each play frame. A countdown launches it from the left edge with its loop
 * restarted, and it flies right while it animates. It vanishes, with its loop stopped, when a
 * player's shot hits it or it passes the right edge. A hit removes the shot, bursts particles and
 * adds 100 to 1000 points to the score.
 */
#include "skyraid/ufo.h"

#include "platform/platform.h"
#include "skyraid/globals.h"
#include "skyraid/particles.h"
#include "skyraid/player.h"

namespace skyraid {

using namespace platform;

void restart_ufo_loop() {
    ufo_channel.Stop();
    play_loop();
}

int ufo_tag::update() {
    // A launch needs both the countdown spent and the UFO absent. While one flies, rel_ctr can
    // fall below zero, so the next UFO launches as soon as this one leaves.
    if (rel_ctr <= 0 && limbo != 0) {
        limbo = 0;
        rel_ctr = TruncateToInt(RandomBetween(600, 1800));
        x = -25.0f;
        fr_ctr = 0;
        fr_tmr = 0;
        restart_ufo_loop();
    } else {
        // Counts on while the UFO flies, so the next one starts 600 to 1799
        // frames after this one's launch.
        rel_ctr -= 1;
    }
    if (limbo != 0) return 0;

    x += 2.0f;
    fr_tmr += 1;
    if (fr_tmr == 6) {
        fr_tmr = 0;
        fr_ctr = (fr_ctr + 1) % 4;
    }
    draw->sip(kMaskBlend, 1.0f, 0, 1.0f, 1.0f);
    DrawImageFrame(img_sprites, x, kUfoY, kUfoFrame + fr_ctr);
    // Only the first shot that overlaps counts; the method returns before the enumeration goes on
    // past the removed shot.
    for (auto e = pshot_list.ObjectEnumerator(); e.HasNext();) {
        auto s = e.NextObject();
        if (ImagesOverlap(img_shots, static_cast<float>(s->x), static_cast<float>(s->y), 0, img_sprites,
                          static_cast<float>(TruncateToInt(x)), kUfoY, kUfoFrame) == 0)
            continue;
        limbo = 1;
        pshot_list.Remove(s);
        play_sfx(snd_ufohit);
        ufo_channel.Stop();
        particle_tag::create_it(x, kUfoY, RandomBetween(0.6f, 1.0f), 15);
        player->score = TruncateToInt(static_cast<float>(player->score) + RandomBetween(100, 1000));
        return 0;
    }
    if (x > 665.0f) {
        limbo = 1;
        ufo_channel.Stop();
    }
    return 0;
}

}  // namespace skyraid
