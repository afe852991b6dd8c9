#include "crawlex/crawler.h"

#include "crawlex/colours.h"
#include "crawlex/globals.h"
#include "crawlex/mushroom.h"
#include "crawlex/particles.h"
#include "crawlex/player.h"
#include "crawlex/sheet.h"
#include "platform/platform.h"
#include "shell/bndraw.h"
#include "shell/shell.h"

namespace crawlex {

using namespace platform;

namespace {


// Walls and the rows where the crawler turns between descending and climbing.
constexpr int kLeftWall = 175;
constexpr int kRightWall = 465;
constexpr int kBottomRow = 450;
constexpr int kShipZoneTop = 410;

constexpr int kMaxSegments = 18;

bool overlap(int x1, int y1, int frame1, int x2, int y2, int frame2) {
    return ImagesOverlap(img_tiles, static_cast<float>(x1), static_cast<float>(y1), frame1, img_tiles,
                         static_cast<float>(x2), static_cast<float>(y2), frame2) != 0;
}

// Whole-pixel steps of the four headings (0 up, 90 right, 180 down, 270
// left), so a move is exactly crawl_speed pixels with no rounding.
void heading_step(int rot, int& dx, int& dy) {
    switch (rot) {
        case 0: dx = 0, dy = -1; break;
        case 90: dx = 1, dy = 0; break;
        case 180: dx = 0, dy = 1; break;
        case 270: dx = -1, dy = 0; break;
        default: dx = 0, dy = 0; break;
    }
}

}  // namespace

int crawlex_tag::new_spawn() {
    const int side = TruncateToInt(RandomBetween(2.0f, 0.0f));
    int cx = side == 0 ? kLeftWall : kRightWall;
    for (int i = 1; i <= seg_count; ++i) {
        auto s = CreateObject<crawlex_tag>();
        s->pvdir = 180;
        s->head = i == 1 ? 1 : 0;
        s->x = cx;
        s->y = 40;
        // The segments behind the head wait in a line outside the field.
        if (side == 0) {
            s->phdir = 90;
            cx -= 10;
        } else {
            s->phdir = 270;
            cx += 10;
        }
        s->rot = s->phdir;
        crawler_list.AddLast(s);
    }
    return 0;
}

// Turning at a grid step: walls, the bottom row, the top of the ships' zone
// and the live mushrooms ahead and below.
static void grid_step(crawlex_tag& s) {
    s.dst = 0;
    // A vertical move always lasts exactly one row.
    if (s.rot == 180 || s.rot == 0) s.rot = s.phdir;
    if (s.pvdir == 180) {
        if (s.x == kRightWall && s.phdir == 90) {
            s.phdir = 270;
            s.rot = 180;
        } else if (s.x == kLeftWall && s.phdir == 270) {
            s.phdir = 90;
            s.rot = 180;
        }
        if (s.x == kRightWall && s.y == kBottomRow) {
            s.rot = 270, s.phdir = 270, s.pvdir = 0;
        }
        if (s.x == kLeftWall && s.y == kBottomRow) {
            s.rot = 90, s.phdir = 90, s.pvdir = 0;
        }
    } else if (s.pvdir == 0) {
        if (s.x == kRightWall && s.phdir == 90) {
            s.phdir = 270;
            s.rot = 0;
        } else if (s.x == kLeftWall && s.phdir == 270) {
            s.phdir = 90;
            s.rot = 0;
        }
        if (s.x == kRightWall && s.y == kShipZoneTop) {
            s.rot = 270, s.phdir = 270, s.pvdir = 180;
        }
        if (s.x == kLeftWall && s.y == kShipZoneTop) {
            s.rot = 90, s.phdir = 90, s.pvdir = 180;
        }
    }
    // Mushrooms in index order, each seeing the heading the earlier ones left.
    for (const auto& mp : mushrooms) {
        const mushroom_tag& m = *mp;
        if (!sheet::mushroom_stands(m.img)) continue;
        if (s.rot != 180) {
            if (s.rot == 90 && overlap(s.x + 10, s.y, sheet::kBody, m.x, m.y, sheet::kMushShape)) {
                s.rot = 180;
                s.phdir = 270;
            } else if (s.rot == 270 && overlap(s.x - 10, s.y, sheet::kBody, m.x, m.y, sheet::kMushShape)) {
                s.rot = 180;
                s.phdir = 90;
            }
        }
        // About to drop onto a mushroom: run on sideways instead.
        if (s.rot == 180 && overlap(s.x, s.y + 10, sheet::kBody, m.x, m.y, sheet::kMushShape)) s.rot = s.phdir;
    }
}

// A shot of `p` that overlaps the segment removes it and is used up.
static void shot_hit(crawlex_tag& s, player_tag& p) {
    if (p.shoot == 0) return;
    if (!overlap(s.x, s.y, sheet::kBody, p.shotx, p.shoty, sheet::kShot)) return;
    p.shoot = 0;
    p.score += (s.head ? 100 : 25) * stage;
    play_sfx(snd_thump);
    particle_tag::explode(static_cast<float>(s.x), static_cast<float>(s.y), RandomBetween(0.2f, 0.5f), crawl_col_a, 15);
    crawler_list.Remove(&s);
}

// A segment in the ships' rows that touches a ship in play destroys it.
static void ship_hit(crawlex_tag& s, player_tag& p) {
    if (p.state != 1 || s.y < kShipZoneTop) return;
    const int px = TruncateToInt(p.x);
    const int py = TruncateToInt(p.y);
    if (!overlap(s.x, s.y, sheet::kBody, px, py, sheet::kShip)) return;
    p.lives -= 1;
    p.state = 0;
    play_sfx(snd_explode);
    particle_tag::explode(static_cast<float>(s.x), static_cast<float>(s.y), RandomBetween(0.2f, 0.5f), crawl_col_a, 15);
    particle_tag::explode(static_cast<float>(px), static_cast<float>(py), RandomBetween(0.2f, 0.5f), p1_col, 30);
    play_phase = 2;
}

int crawlex_tag::update() {
    ftmr += 1;
    dst += 1;
    if (ftmr > 10) {
        ftmr = 0;
        fctr += 1;
    }
    if (fctr > 1) fctr = 0;

    int dx = 0, dy = 0;
    heading_step(rot, dx, dy);
    x += dx * crawl_speed;
    y += dy * crawl_speed;

    if (x >= kLeftWall && x <= kRightWall) {
        const auto fx = static_cast<float>(x);
        const auto fy = static_cast<float>(y);
        const auto eye = static_cast<float>(holo);
        set_colour(crawl_col_a);
        draw->sip(kMaskBlend, 1.0f, static_cast<float>(rot), 1.0f, 1.0f);
        draw->i3d(img_tiles, fx, fy, head ? sheet::kHeadA : sheet::kBody, eye, 0, 1);
        set_colour(crawl_col_b);
        draw->i3d(img_tiles, fx, fy, head ? sheet::kHeadB : sheet::kLegs1 + fctr, eye, 0, 1);
        draw->sip(kMaskBlend, 1.0f, 0.0f, 1.0f, 1.0f);
    }

    // A grid step comes after exactly 10 pixels: every 10, 5, 2 or 1 frames.
    if (crawl_speed > 0 && dst == 10 / crawl_speed) grid_step(*this);

    shot_hit(*this, *p1);
    shot_hit(*this, *p2);
    ship_hit(*this, *p1);
    ship_hit(*this, *p2);
    return 0;
}

int crawlex_tag::update_all() {
    int count = 0;
    for (auto e = crawler_list.ObjectEnumerator(); e.HasNext();) {
        // Held while it runs: a shot segment removes itself.
        auto s = e.NextObject();
        s->update();
        ++count;
    }
    if (count == 0) {
        // Cleared: the next crawler is longer and, at stages 5, 10 and 20, faster.
        stage += 1;
        seg_count += 1;
        if (seg_count > kMaxSegments) seg_count = kMaxSegments;
        if (stage == 5) crawl_speed = 2;
        if (stage == 10) crawl_speed = 5;
        if (stage == 20) crawl_speed = 10;
        play_phase = 2;
        play_sfx(snd_stage);
    }
    return 0;
}

int crawlex_tag::destroy_all() {
    for (auto e = crawler_list.ObjectEnumerator(); e.HasNext();) crawler_list.Remove(e.NextObject());
    return 0;
}

}  // namespace crawlex
