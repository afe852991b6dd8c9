// Rockburst's busiest scene of play, which rockburst_bench times and the
// drawing tests compare: ten large rocks, each split into two medium and
// those into three small ones (sixty small rocks), with the 6 + 2 x 5
// fragments of each large rock's splits; eleven shots fanned out from the
// ship; the UFO crossing with its shot in flight; the ship under a long
// cloak, so nothing ends the scene. Added to whatever play holds already.
#pragma once

#include "rockburst/globals.h"
#include "rockburst/particles.h"
#include "rockburst/player.h"
#include "rockburst/rocks.h"
#include "rockburst/ufo.h"

namespace rockburst {

inline void add_busy_scene() {
    for (int i = 0; i < 10; ++i) {
        const float x = 40.0f + 60.0f * static_cast<float>(i), y = 60.0f + 36.0f * static_cast<float>(i);
        particle_tag::create_new(6, x, y);
        for (int m = 0; m < 2; ++m) {
            particle_tag::create_new(5, x, y);
            astro_tag::create_new(1, 3, x + 30.0f * static_cast<float>(m), y + 200, 0.4f, 1.5f);
        }
    }
    for (int s = 0; s < 11; ++s) shot_tag::create_new(320, 220, 33.0f * static_cast<float>(s));
    ufo->scale = 1.0f;
    ufo_active = 1;
    ufo->x = 100, ufo->y = 380, ufo->angle = 90;
    ufo->shot_on = 1;
    ufo->shot_x = 300, ufo->shot_y = 300, ufo->shot_ang = 135;
    ufo_timer = 1000000;
    player->cloak_ctr = 1000000;
}

}  // namespace rockburst
