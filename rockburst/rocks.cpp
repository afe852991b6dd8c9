/*
 * Moves, draws and resolves hits for the rocks and the ship's shots, each kept in its own list.
 * create_new adds rocks either at a given point or just above the top edge. Each frame
 * astro_tag::update moves a rock, draws and wraps it, then tests it in turn against the shots, the
 * UFO's shot, the ship and the UFO, stopping after the first hit. A hit splits the rock into
 * smaller rocks and fragments. shot_tag::update moves a shot and removes it once its lifetime is
 * over.
 */
#include "rockburst/rocks.h"

#include "platform/platform.h"
#include "rockburst/globals.h"
#include "rockburst/particles.h"
#include "rockburst/player.h"
#include "rockburst/ufo.h"

namespace rockburst {

using namespace platform;

namespace {

// A heading that is never within 15 degrees of straight up.
float random_heading() {
    // Half the time the heading is 15 to 285, otherwise -285 to -15. Taken modulo 360, neither
    // range reaches 345 to 15.
    if (TruncateToInt(RandomBetween(0, 4)) < 2) return RandomBetween(15, 285);
    return RandomBetween(-285, -15);
}

// One step along a heading, summed in double precision and kept as float.
float along(float v, float trig, float speed) {
    return static_cast<float>(static_cast<double>(v) + static_cast<double>(trig) * static_cast<double>(speed));
}

}  // namespace

bool inside_box(float px, float py, float cx, float cy, int hw, int hh) {
    return cx - static_cast<float>(hw) < px && px < cx + static_cast<float>(hw) && cy - static_cast<float>(hh) < py &&
           py < cy + static_cast<float>(hh);
}

int astro_tag::half_width(float scale) {
    // Truncated: a 64-pixel-wide picture at scale 0.7 gives 22.4, so 22.
    return TruncateToInt(static_cast<double>(GetImageWidth(img_rock)) * static_cast<double>(scale) / 2);
}

int astro_tag::half_height(float scale) {
    return TruncateToInt(static_cast<double>(GetImageHeight(img_rock)) * static_cast<double>(scale) / 2);
}

int astro_tag::points(float scale) {
    // A medium rock is worth less than a large or a small one.
    return scale == 0.7f ? 100 : 150;
}

int astro_tag::create_new(int flag, int count, float x, float y, float scale, float speed) {
    for (int i = 0; i < count; ++i) {
        auto rock = CreateObject<astro_tag>();
        const float t = RandomBetween(0, 360);
        const int r = TruncateToInt(RandomBetween(0, 300));
        rock->scale = scale;
        rock->speed = speed;
        rock->angle = random_heading();
        rock->rotation = TruncateToInt(RandomBetween(0, 359));
        if (flag == 1) {
            rock->x = x;
            rock->y = y;
        } else {
            // With flag 0 the rock starts at y -40 and x = 320 + r sin t, somewhere between about
            // 20 and 620. For example, r 150 and t 90 give x 470.
            rock->x = along(320, SinDegrees(t), static_cast<float>(r));
            rock->y = -40;
        }
        rock_list.AddLast(rock);
    }
    return 0;
}

// Only the heading and y change. x, scale and speed stay, so each rock restarts at the top in its
// current column.
int astro_tag::reset_all() {
    for (auto e = rock_list.ObjectEnumerator(); e.HasNext();) {
        auto rock = e.NextObject();
        rock->angle = random_heading();
        rock->y = -14;
    }
    return 0;
}

int astro_tag::erase_all() {
    for (auto e = rock_list.ObjectEnumerator(); e.HasNext();) rock_list.Remove(e.NextObject());
    return 0;
}

// Small rocks (0.4) give 4 fragments and vanish. Medium rocks give 5 fragments and three small
// rocks at speed 1.5. Large rocks give 6 fragments and two medium rocks at 1.0. A scale matching
// none of these exactly gives nothing, but the rock is still removed.
void astro_tag::split() {
    if (scale == 0.4f) {
        particle_tag::create_new(4, x, y);
    } else if (scale == 0.7f) {
        particle_tag::create_new(5, x, y);
        create_new(1, 3, x, y, 0.4f, 1.5f);
    } else if (scale == 1.0f) {
        particle_tag::create_new(6, x, y);
        create_new(1, 2, x, y, 0.7f, 1.0f);
    }
    rock_list.Remove(this);
}

int astro_tag::update() {
    x = along(x, SinDegrees(angle), speed);
    y = along(y, -CosDegrees(angle), speed);
    rotation += 1;
    // Counted before any hit test, so a rock that is hit later in this call still counts.
    rock_count += 1;

    SetDrawTransform(static_cast<float>(rotation), scale, scale);
    SetBlendMode(kMaskBlend);
    SetDrawColour(255, 255, 255);
    DrawImageFrame(img_rock, x, y, 0);
    SetDrawTransform(0, 1.0f, 1.0f);

    // Rocks wrap 40 pixels past each edge, twice the ship's margin.
    if (x < -40) {
        x = 680;
    } else if (x > 680) {
        x = -40;
    }
    if (y < -40) {
        y = 520;
    } else if (y > 520) {
        y = -40;
    }

    const int hw = half_width(scale);
    const int hh = half_height(scale);

    // The earliest-fired shot inside the box splits the rock; others fly on.
    for (auto e = shot_list.ObjectEnumerator(); e.HasNext();) {
        auto shot = e.NextObject();
        if (inside_box(shot->x, shot->y, x, y, hw, hh)) {
            shot_list.Remove(shot);
            play_sfx(snd_astrohit);
            player->score += points(scale);
            split();
            // The rock has left rock_list, so it is tested no further.
            return 0;
        }
    }

    // The UFO's shot splits rocks as well but scores nothing.
    if (ufo->shot_on == 1 && inside_box(ufo->shot_x, ufo->shot_y, x, y, hw, hh)) {
        ufo->shot_on = 0;
        play_sfx(snd_astrohit);
        split();
        return 0;
    }

    // The ship is tested only in play: not in the lost-ship pause, and not
    // once the game was paused in this frame, so that a pause and a loss
    // never both happen.
    if (game_state == kStatePlay && player->cloak_ctr == 0 &&
        TransformedImagesOverlap(img_ship, static_cast<float>(TruncateToInt(player->x)),
                                 static_cast<float>(TruncateToInt(player->y)), 0, player->rotation, 0.9f, 0.7f,
                                 img_rock, static_cast<float>(TruncateToInt(x)), static_cast<float>(TruncateToInt(y)),
                                 0, static_cast<float>(rotation), scale, scale) != 0) {
        // A ship hit splits the rock with 4 extra fragments and starts the lost-ship pause. A UFO
        // in flight leaves and its loop stops.
        play_sfx(snd_astrohit);
        particle_tag::create_new(4, x, y);
        split();
        game_state = kStateShipLost;
        if (ufo_active == 1) {
            ufo_active = 0;
            ufo_channel.Stop();
        }
        return 0;
    }

    // A rock that meets the UFO splits and removes the UFO, without score.
    if (ufo_active == 1 &&
        TransformedImagesOverlap(img_rock, static_cast<float>(TruncateToInt(x)), static_cast<float>(TruncateToInt(y)),
                                 0, static_cast<float>(rotation), scale, scale, img_ufo,
                                 static_cast<float>(TruncateToInt(ufo->x)), static_cast<float>(TruncateToInt(ufo->y)),
                                 0, 0, ufo->scale, ufo->scale) != 0) {
        play_sfx(snd_astrohit);
        particle_tag::create_new(4, x, y);
        split();
        ufo_active = 0;
        ufo_channel.Stop();
    }
    return 0;
}

int shot_tag::create_new(float x, float y, float angle) {
    auto shot = CreateObject<shot_tag>();
    shot->x = x - 1;
    shot->y = y - 1;
    shot->angle = angle;
    shot_list.AddLast(shot);
    return 0;
}

int shot_tag::erase_all() {
    for (auto e = shot_list.ObjectEnumerator(); e.HasNext();) shot_list.Remove(e.NextObject());
    return 0;
}

int shot_tag::update() {
    // 4 pixels a frame for 111 updates gives about 444 pixels of travel.
    x += SinDegrees(angle) * 4.0f;
    y -= CosDegrees(angle) * 4.0f;
    SetBlendMode(kMaskBlend);
    SetDrawColour(255, 255, 255);
    FillOval(x, y, 3, 3);
    // Shots wrap exactly at the screen edges, with no margin.
    if (x < 0) {
        x = 640;
    } else if (x > 640) {
        x = 0;
    }
    if (y < 0) {
        y = 480;
    } else if (y > 480) {
        y = 0;
    }
    distance += 1;
    // distance reaches 111 on the shot's 111th update, after it has been drawn in that update.
    if (distance > kLifetime - 1) shot_list.Remove(this);
    return 0;
}

}  // namespace rockburst
