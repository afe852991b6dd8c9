/*
 * Runs the UFO. warp_in starts a crossing from the left or right edge at a random height. update
 * moves and draws the UFO and resolves player shots and ramming. shot_update moves and draws its
 * single shot and tests that shot against the ship. ufo_active, shot_on and ufo_channel are shared
 * with the rocks and the menus, and leave ends a crossing by clearing ufo_active and stopping the
 * loop.
 */
#include "rockburst/ufo.h"

#include "platform/platform.h"
#include "rockburst/globals.h"
#include "rockburst/particles.h"
#include "rockburst/player.h"
#include "rockburst/rocks.h"

namespace rockburst {

using namespace platform;

int ufo_tag::half_width(float scale) {
    return TruncateToInt(static_cast<double>(GetImageWidth(img_ufo)) * static_cast<double>(scale) / 2);
}

int ufo_tag::half_height(float scale) {
    return TruncateToInt(static_cast<double>(GetImageHeight(img_ufo)) * static_cast<double>(scale) / 2);
}

void ufo_tag::leave() {
    ufo_active = 0;
    ufo_channel.Stop();
}

int ufo_tag::warp_in() {
    // Equal chances of entering at x -20 heading 90 (rightward) or at x 660 heading 270
    // (leftward).
    if (TruncateToInt(RandomBetween(0, 4)) < 2) {
        x = -20;
        angle = 90;
    } else {
        x = 660;
        angle = 270;
    }
    ufo_active = 1;
    // The crossing keeps at least 100 pixels from the top and bottom edges.
    y = RandomBetween(100, 380);
    shot_on = 0;
    // A UFO that comes in the frame in which the game was paused stays
    // silent until the game is resumed, which starts its loop.
    if (game_paused == 0) play_loop();
    return 0;
}

int ufo_tag::update() {
    // At 2 pixels a frame, a crossing from -20 to past 661 takes about 341 frames.
    x += SinDegrees(angle) * 2.0f;
    y -= CosDegrees(angle) * 2.0f;

    // Drawn 0.1 narrower than its scale, but every hit test uses the full scale.
    SetDrawScale(scale - 0.1f, scale);
    SetBlendMode(kMaskBlend);
    SetDrawColour(255, 255, 255);
    DrawImageFrame(img_ufo, x, y, 0);
    SetDrawScale(1.0f, 1.0f);

    // The limits lie one pixel past the start positions -20 and 660, so a UFO that has just warped
    // in is not removed at once.
    if (x < -21 || x > 661) {
        leave();
        return 0;
    }

    const int hw = half_width(scale);
    const int hh = half_height(scale);
    for (auto e = shot_list.ObjectEnumerator(); e.HasNext();) {
        auto shot = e.NextObject();
        if (inside_box(shot->x, shot->y, x, y, hw, hh)) {
            shot_list.Remove(shot);
            play_sfx(snd_astrohit);
            leave();
            // Worth 200 per level: at level 3 a hit scores 600.
            player->score += 200 * player->level;
            particle_tag::create_new(4, x, y);
            return 0;
        }
    }

    // Ramming, only in play (see the rocks' ship test).
    if (game_state == kStatePlay && player->cloak_ctr == 0 &&
        TransformedImagesOverlap(img_ship, static_cast<float>(TruncateToInt(player->x)),
                                 static_cast<float>(TruncateToInt(player->y)), 0, player->rotation, 0.9f, 0.7f, img_ufo,
                                 static_cast<float>(TruncateToInt(x)), static_cast<float>(TruncateToInt(y)), 0, 0,
                                 scale, scale) != 0) {
        play_sfx(snd_astrohit);
        // Ramming throws 8 fragments, starts the lost-ship pause and ends the crossing.
        particle_tag::create_new(8, x, y);
        game_state = kStateShipLost;
        leave();
        return 0;
    }

    // Only one UFO shot flies at a time. A new one leaves from the UFO's centre on a random
    // whole-degree heading as soon as the last has ended.
    if (shot_on == 0) {
        shot_on = 1;
        shot_x = x;
        shot_y = y;
        shot_ang = TruncateToInt(RandomBetween(0, 359));
    }
    return 0;
}

int ufo_tag::shot_update() {
    // 6 pixels a frame, faster than the ship's shots at 4.
    shot_x += SinDegrees(static_cast<float>(shot_ang)) * 6.0f;
    shot_y -= CosDegrees(static_cast<float>(shot_ang)) * 6.0f;

    // A white dot with a translucent green fringe on its right, red on its left.
    SetBlendMode(kAlphaBlend);
    SetDrawAlpha(0.6f);
    SetDrawColour(60, 250, 60);
    FillOval(shot_x + 2, shot_y, 3, 3);
    SetDrawColour(250, 60, 60);
    FillOval(shot_x - 2, shot_y, 3, 3);
    SetDrawAlpha(1.0f);
    SetBlendMode(kMaskBlend);
    SetDrawColour(255, 255, 255);
    FillOval(shot_x, shot_y, 3, 3);

    if (game_state == kStatePlay && player->cloak_ctr == 0) {
        // The box uses the 0.9 and 0.7 scales the ship is drawn with, truncated. The shot must be
        // strictly inside it to hit.
        const int hw = TruncateToInt(static_cast<double>(GetImageWidth(img_ship)) * 0.9 / 2);
        const int hh = TruncateToInt(static_cast<double>(GetImageHeight(img_ship)) * 0.7 / 2);
        if (inside_box(shot_x, shot_y, player->x, player->y, hw, hh)) {
            shot_on = 0;
            game_state = kStateShipLost;
            play_sfx(snd_astrohit);
            particle_tag::create_new(8, player->x, player->y);
        }
    }

    // Unlike the ship's shots, this one does not wrap. It ends at any edge, and the UFO's next
    // update fires a new one.
    if (shot_x < 0 || shot_x > 640) shot_on = 0;
    if (shot_y < 0 || shot_y > 480) shot_on = 0;
    return 0;
}

}  // namespace rockburst
