/*
 * Spawns bursts of shards into the shared particle_list, then each frame moves, ages, culls and
 * draws every one of them; erase_all empties the list. Each shard starts on a random velocity,
 * falls under gravity and has its sideways speed pulled toward a rightward drift.
 */
#include "skyraid/particles.h"

#include "platform/platform.h"
#include "skyraid/globals.h"
#include "skyraid/sheet.h"

namespace skyraid {

using namespace platform;

int particle_tag::create_it(float x, float y, float life, int count) {
    for (int i = 0; i < count; ++i) {
        auto p = CreateObject<particle_tag>();
        p->x = x;
        p->y = y;
        p->scale = life;
        p->xstp = RandomBetween(-4, 4);
        p->ystp = RandomBetween(-4, 4);
        p->rotation = TruncateToInt(RandomBetween(0, 359));
        particle_list.AddLast(p);
    }
    return 0;
}

int particle_tag::update_all() {
    for (auto e = particle_list.ObjectEnumerator(); e.HasNext();) e.NextObject()->update();
    return 0;
}

int particle_tag::erase_all() {
    particle_list.Clear();
    return 0;
}

int particle_tag::update() {
    rotation += 15;
    scale -= 0.002f;
    x += xstp;
    y += ystp;
    ystp += 0.06f;
    // A rightward drift slows; a leftward or still one is pushed right.
    if (xstp > 0) {
        xstp -= 0.01f;
    } else {
        xstp += 0.02f;
    }
    // A shard leaves the list when it is past a side or the bottom, or its life runs out: a life
    // of 0.5 lasts 250 frames at 0.002 a frame.
    if (x < 0 || x > 640 || y > 480 || scale <= 0) {
        particle_list.Remove(this);
        return 0;
    }
    draw->sip(kMaskBlend, 1.0f, static_cast<float>(rotation), 0.8f, 0.8f);
    DrawImageFrame(img_small, x, y, sheet::kParticle);
    // The blend state goes back to unrotated and full scale, so later draws do not inherit the
    // shard's rotation.
    draw->sip(kMaskBlend, 1.0f, 0, 1.0f, 1.0f);
    return 0;
}

}  // namespace skyraid
