#include "crawlex/particles.h"

#include "crawlex/colours.h"
#include "crawlex/globals.h"
#include "crawlex/sheet.h"
#include "platform/platform.h"
#include "shell/bndraw.h"

namespace crawlex {

using namespace platform;

int particle_tag::explode(float x, float y, float sc, int clrid, int count) {
    for (int i = 1; i <= count; ++i) {
        auto p = CreateObject<particle_tag>();
        p->sc = sc;
        p->clrid = clrid;
        p->x = x;
        p->y = y;
        p->xstp = RandomBetween(-4.5f, 4.5f);
        // Always upward: [-4.5, -1.5).
        p->ystp = RandomBetween(-1.5f, -4.5f);
        particle_list.AddLast(p);
    }
    return 0;
}

int particle_tag::update() {
    set_colour(clrid);
    draw->sip(kLightBlend, 1.0f, 0, sc, sc);
    // Above the top border a particle keeps flying but is not drawn.
    if (y > 30) draw->i3d(img_tiles, x, y, sheet::kBody, static_cast<float>(holo), 0, 2);
    x += xstp;
    y += ystp;
    ystp += 0.1f;
    // Drag towards zero; a step of exactly 0 swings to 0.02.
    if (xstp > 0) {
        xstp -= 0.02f;
    } else {
        xstp += 0.02f;
    }
    if (x < 175 || x > 475 || y > 460) particle_list.Remove(this);
    return 0;
}

int particle_tag::update_all() {
    for (auto e = particle_list.ObjectEnumerator(); e.HasNext();) {
        // Hold the particle while it runs: it may remove itself.
        auto p = e.NextObject();
        p->update();
    }
    return 0;
}

int particle_tag::destroy_all() {
    for (auto e = particle_list.ObjectEnumerator(); e.HasNext();) particle_list.Remove(e.NextObject());
    return 0;
}

int points_tag::init(int x, int y, int points) {
    auto p = CreateObject<points_tag>();
    p->x = x;
    p->y = y;
    p->pnt = points == 1 ? std::string("1up") : StringFromInt(points);
    points_list.AddLast(p);
    return 0;
}

int points_tag::update() {
    // A colour 0 to 4 drawn anew each frame: 2 is white, 0 keeps whatever
    // colour was set last, the others are tint ids.
    int c = TruncateToInt(RandomBetween(5.0f, 0.0f));
    tmr += 1;
    draw->sip(kAlphaBlend, 1.0f, 0, 1.0f, 1.0f);
    if (c == 2) {
        SetDrawColour(255, 255, 255);
    } else {
        set_colour(c);
    }
    draw->t3d(pnt, static_cast<float>(x), static_cast<float>(y), static_cast<float>(holo), 1, 2);
    if (tmr >= 100) points_list.Remove(this);
    return 0;
}

int points_tag::update_all() {
    for (auto e = points_list.ObjectEnumerator(); e.HasNext();) {
        auto p = e.NextObject();
        p->update();
    }
    return 0;
}

int points_tag::destroy_all() {
    for (auto e = points_list.ObjectEnumerator(); e.HasNext();) points_list.Remove(e.NextObject());
    return 0;
}

}  // namespace crawlex
