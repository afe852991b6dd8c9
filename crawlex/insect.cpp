#include "crawlex/insect.h"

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

enum Kind { kSpider = 0, kScorpion = 1, kFlea = 2, kMosquito = 3 };

// Per kind: the first stage it takes part in, the points per stage when shot
// (the scorpion gives a life instead), its wait range and its frames of
// img_insects (first layer; the second layer is the next two).
struct KindInfo {
    int from_stage;
    int points;
    float wait_lo;
    float wait_hi;  // exclusive: waits are wait_lo .. wait_hi - 1
    int frame;
};
constexpr KindInfo kKinds[kInsectCount] = {
    {1, 200, 100, 600, 0},  // spider
    {2, 0, 200, 1000, 6},   // scorpion
    {4, 300, 50, 500, 3},   // flea
    {6, 400, 50, 500, 9},   // mosquito
};

// An insect is hit as a 10x10 box, the left border edge's tile.
constexpr int kBoxTile = sheet::kEdgeLeft;

constexpr int kMaxLives = 12;

int next_wait(int typ) { return TruncateToInt(RandomBetween(kKinds[typ].wait_lo, kKinds[typ].wait_hi)); }

int new_dist() { return TruncateToInt(RandomBetween(10.0f, 50.0f)); }

void draw_insect(const insect_tag& in) {
    const auto ix = static_cast<float>(TruncateToInt(in.x));
    const auto iy = static_cast<float>(TruncateToInt(in.y));
    const auto eye = static_cast<float>(holo);
    const int frame = kKinds[in.typ].frame;
    set_colour(insect_col_a);
    draw->i3d(img_insects, ix, iy, frame, eye, 0, 1);
    set_colour(insect_col_b);
    draw->i3d(img_insects, ix, iy, frame + 1 + in.fctr, eye, 0, 1);
}

void enter(insect_tag& in) {
    switch (in.typ) {
        case kSpider: {
            const int side = TruncateToInt(RandomBetween(2.0f, 0.0f));
            in.state = 1;
            if (side == 0) {
                in.x = 175;
                in.xstp = static_cast<float>(crawl_speed > 3 ? 3 : crawl_speed);
            } else {
                in.x = 465;
                in.xstp = static_cast<float>(-crawl_speed < -3 ? -3 : -crawl_speed);
            }
            in.ystp = 2;
            in.y = RandomBetween(330.0f, 430.0f);
            in.dist = new_dist();
            in.tmr = next_wait(in.typ);
            play_sfx(snd_spider);
            break;
        }
        case kScorpion:
            in.state = 1;
            in.x = 455;
            in.y = 35;
            in.xstp = -1;
            in.tmr = next_wait(in.typ);
            play_sfx(snd_scorpion);
            break;
        case kFlea:
            in.state = 1;
            in.y = 30;
            in.ystp = 1;
            in.x = RandomBetween(195.0f, 445.0f);
            in.tmr = next_wait(in.typ);
            play_sfx(snd_flea);
            break;
        case kMosquito: {
            const int side = TruncateToInt(RandomBetween(2.0f, 0.0f));
            in.state = 1;
            if (side == 0) {
                // Heading up and right, turning clockwise.
                in.x = 185;
                in.rot = 45;
                in.ystp = RandomBetween(2.0f, 8.0f);
            } else {
                // Heading up and left, turning anticlockwise.
                in.x = 455;
                in.rot = 315;
                in.ystp = RandomBetween(-8.0f, -2.0f);
            }
            in.y = 200;
            in.xstp = RandomBetween(1.0f, 5.0f);
            in.tmr = next_wait(in.typ);
            play_sfx(snd_mosquito);
            break;
        }
        default: break;
    }
}

// One frame of an active insect: move, draw, and leave the field at its end.
void move(insect_tag& in) {
    switch (in.typ) {
        case kSpider: {
            in.dist -= 1;
            in.x += in.xstp;
            in.y += in.ystp;
            if (in.dist <= 0) {
                in.dist = new_dist();
                in.ystp = -in.ystp;
            }
            if (in.y < 330) {
                in.y = 330;
                in.ystp = 2;
                in.dist = new_dist();
            }
            if (in.y > 440) {
                in.y = 440;
                in.ystp = -2;
                in.dist = new_dist();
            }
            const int ix = TruncateToInt(in.x);
            if (ix > 175 && ix < 465) draw_insect(in);
            if ((in.xstp > 0 && ix > 465) || (in.xstp <= 0 && ix < 175)) in.state = 0;
            break;
        }
        case kScorpion:
            in.x += in.xstp;
            draw_insect(in);
            if (in.x < 185) in.state = 0;
            break;
        case kFlea:
            in.y += in.ystp;
            in.ystp += 0.1f;
            draw_insect(in);
            if (in.y > 450) in.state = 0;
            break;
        case kMosquito: {
            const float r = in.rot;
            in.x += SinDegrees(r) * in.xstp;
            in.y -= CosDegrees(r) * in.xstp;
            in.rot += in.ystp;
            // Once it has curved round to heading straight down it holds
            // that heading and speeds up every frame.
            if ((in.ystp >= 0 && in.rot > 180) || (in.ystp < 0 && in.rot < 180)) {
                in.rot = 180;
                in.xstp += 0.04f;
            }
            // Drawn turned to the heading it moved with.
            draw->sip(kMaskBlend, 1.0f, r, 1.0f, 1.0f);
            draw_insect(in);
            draw->sip(kMaskBlend, 1.0f, 0.0f, 1.0f, 1.0f);
            if (in.y > 450) in.state = 0;
            break;
        }
        default: break;
    }
}

bool box_overlaps(int px, int py, int frame, int ix, int iy) {
    return ImagesOverlap(img_tiles, static_cast<float>(px), static_cast<float>(py), frame, img_tiles,
                         static_cast<float>(ix), static_cast<float>(iy), kBoxTile) != 0;
}

// A shot that hits the insect ends its run and rewards the player; the shot
// itself flies on.
void shot_hit(insect_tag& in, player_tag& p, int ix, int iy) {
    if (p.shoot == 0 || !box_overlaps(p.shotx, p.shoty, sheet::kShot, ix, iy)) return;
    in.state = 0;
    if (in.typ == kScorpion) {
        p.lives += 1;
        play_sfx(snd_x1life);
        points_tag::init(ix, iy, 1);
        if (p.lives > kMaxLives) p.lives = kMaxLives;
    } else {
        const int points = kKinds[in.typ].points * stage;
        play_sfx(snd_bonus);
        p.score += points;
        points_tag::init(ix, iy, points);
    }
    particle_tag::explode(static_cast<float>(ix), static_cast<float>(iy), RandomBetween(0.2f, 0.5f), insect_col_a, 20);
}

// An insect in the ships' rows that touches a ship in play destroys it.
void ship_hit(insect_tag& in, player_tag& p, int ix, int iy) {
    if (p.state != 1 || iy < 410) return;
    const int px = TruncateToInt(p.x);
    const int py = TruncateToInt(p.y);
    if (!box_overlaps(px, py, sheet::kShip, ix, iy)) return;
    p.lives -= 1;
    p.state = 0;
    play_sfx(snd_explode);
    in.state = 0;
    particle_tag::explode(static_cast<float>(ix), static_cast<float>(iy), RandomBetween(0.2f, 0.5f), insect_col_a, 20);
    particle_tag::explode(static_cast<float>(px), static_cast<float>(py), RandomBetween(0.2f, 0.5f), p1_col, 30);
    play_phase = 2;
}

}  // namespace

int insect_tag::init() {
    for (int i = 0; i < kInsectCount; ++i) {
        insects[i] = CreateObject<insect_tag>();
        insects[i]->typ = i;
        insects[i]->state = 0;
    }
    return 0;
}

int insect_tag::reset_all() {
    for (auto& in : insects) {
        in->state = 0;
        in->tmr = next_wait(in->typ);
    }
    return 0;
}

int insect_tag::update_all() {
    draw->sip(kMaskBlend, 1.0f, 0.0f, 1.0f, 1.0f);
    for (auto& ip : insects) {
        insect_tag& in = *ip;
        // The second layer's animation runs also while the insect waits.
        in.ftmr += 1;
        if (in.ftmr >= 8) {
            in.ftmr = 0;
            in.fctr += 1;
        }
        if (in.fctr > 1) in.fctr = 0;

        // Below its stage an insect neither waits nor enters.
        if (stage >= kKinds[in.typ].from_stage) {
            if (in.state == 0) {
                // The frame of entry only places it; it moves from the next.
                in.tmr -= 1;
                if (in.tmr <= 0) enter(in);
            } else {
                move(in);
            }
        }

        if (in.state != 1) continue;
        const int ix = TruncateToInt(in.x);
        const int iy = TruncateToInt(in.y);
        shot_hit(in, *p1, ix, iy);
        shot_hit(in, *p2, ix, iy);
        ship_hit(in, *p1, ix, iy);
        ship_hit(in, *p2, ix, iy);
    }
    return 0;
}

}  // namespace crawlex
