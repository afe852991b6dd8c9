/*
 * Creates, moves, draws and removes explosion fragments, all kept in particle_list. create_new
 * appends them with a random speed, heading and spin. Each frame, update moves a fragment along
 * its heading and draws it. It then drops the fragment once it leaves the screen or its scale
 * passes 3 or falls below 0.1.
 */
#include "rockburst/particles.h"

#include "platform/platform.h"
#include "rockburst/globals.h"

namespace rockburst {

using namespace platform;

int particle_tag::create_new(int count, float x, float y) {
    for (int i = 0; i < count; ++i) {
        auto p = CreateObject<particle_tag>();
        p->x = x;
        p->y = y;
        p->speed = RandomBetween(0.1f, 4.0f);
        p->angle = RandomBetween(0, 359);
        p->rotation = TruncateToInt(RandomBetween(0, 359));
        p->scale = 0.8f;
        // Growing, steady or shrinking, with equal chances.
        switch (TruncateToInt(RandomBetween(0, 3))) {
            case 0:
                // Starting from 0.8, a growing fragment passes 3.0 after about 220 frames and a
                // shrinking one falls below 0.1 after about 70. A steady one leaves only by a
                // screen edge.
                p->ostp = 0.04f;
                p->sc_stp = 0.01f;
                break;
            case 2:
                p->ostp = -0.04f;
                p->sc_stp = -0.01f;
                break;
            default: break;
        }
        particle_list.AddLast(p);
    }
    return 0;
}

int particle_tag::erase_all() {
    for (auto e = particle_list.ObjectEnumerator(); e.HasNext();) particle_list.Remove(e.NextObject());
    return 0;
}

int particle_tag::update() {
    // Heading 0 moves up the screen, because y falls by the cosine; heading 90 moves right.
    x = static_cast<float>(static_cast<double>(x) + static_cast<double>(SinDegrees(angle)) * speed);
    y = static_cast<float>(static_cast<double>(y) - static_cast<double>(CosDegrees(angle)) * speed);

    SetDrawColour(250, 250, 250);
    draw->sip(kMaskBlend, 1.0f, static_cast<float>(rotation), scale, scale);
    draw->i3d(img_frag, x, y, 0, offs, 0, 2);
    draw->sip(kMaskBlend, 1.0f, 0, 1.0f, 1.0f);

    if (x < 0 || x > 640 || y < 0 || y > 480 || scale > 3.0f || scale < 0.1f) particle_list.Remove(this);

    offs += ostp;
    rotation += 6;
    scale += sc_stp;
    return 0;
}

}  // namespace rockburst
