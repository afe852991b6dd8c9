#include "crawlex/mushroom.h"

#include "crawlex/colours.h"
#include "crawlex/globals.h"
#include "crawlex/particles.h"
#include "crawlex/player.h"
#include "crawlex/sheet.h"
#include "platform/platform.h"
#include "shell/bndraw.h"
#include "shell/shell.h"

namespace crawlex {

using namespace platform;

namespace {

// A shot of `p` that overlaps the mushroom's silhouette damages it one step
// and is used up. The shot is tested 5 pixels above its recorded position.
void apply_shot(mushroom_tag& m, player_tag& p) {
    if (p.shoot == 0) return;
    if (!ImagesOverlap(img_tiles, static_cast<float>(p.shotx), static_cast<float>(p.shoty - 5), sheet::kShot, img_tiles,
                       static_cast<float>(m.x), static_cast<float>(m.y), sheet::kMushShape))
        return;
    m.img += 1;
    m.hit += 1;
    p.shoot = 0;
    play_sfx(snd_thump);
    p.score += 2 * stage;
    particle_tag::explode(static_cast<float>(m.x), static_cast<float>(m.y), RandomBetween(0.2f, 0.4f), mush_col_b, 10);
}

}  // namespace

int mushroom_tag::init() {
    for (auto& m : mushrooms) m = CreateObject<mushroom_tag>();
    return 0;
}

int mushroom_tag::new_patch() {
    for (auto& m : mushrooms) {
        // Column first, then row: columns 1..28 (x 185..455), rows 0..35 (y 50..400).
        int c = TruncateToInt(RandomBetween(1.0f, 29.0f));
        int r = TruncateToInt(RandomBetween(36.0f, 0.0f));
        m->hit = 0;
        m->img = sheet::kMushA;
        m->x = 175 + 10 * c;
        m->y = 50 + 10 * r;
    }
    // The lowest index on a cell keeps it; every later one there is removed.
    for (int i = 0; i < kMushroomCount; ++i) {
        const int cx = mushrooms[i]->x;
        const int cy = mushrooms[i]->y;
        for (int j = 0; j < kMushroomCount; ++j) {
            if (j == i) continue;
            auto& m = *mushrooms[j];
            if (m.x == cx && m.y == cy) {
                m.img = 0;
                m.x = 0;
                m.y = 0;
            }
        }
    }
    return 0;
}

int mushroom_tag::update() {
    if (!sheet::mushroom_stands(img)) return 0;
    const auto fx = static_cast<float>(x);
    const auto fy = static_cast<float>(y);
    const auto eye = static_cast<float>(holo);
    draw->sip(kMaskBlend, 1.0f, 0.0f, 1.0f, 1.0f);
    set_colour(mush_col_a);
    draw->i3d(img_tiles, fx, fy, img, eye, 0, 1);
    set_colour(mush_col_b);
    draw->i3d(img_tiles, fx, fy, img + (sheet::kMushB - sheet::kMushA), eye, 0, 1);
    apply_shot(*this, *p1);
    apply_shot(*this, *p2);
    return 0;
}

int mushroom_tag::update_all() {
    for (auto& m : mushrooms) m->update();
    return 0;
}

}  // namespace crawlex
