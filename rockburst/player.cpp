/*
 * Drives the ship in play and resets it for new games and new ships. get_inputs turns, thrusts,
 * fires, cloaks or pauses from keys and pad. update applies drift, draws the flame and ship, and
 * wraps them at the edges. reset with new_game set also restores the wave, score, lives and UFO
 * globals, clears every object and starts the first wave.
 */
#include "rockburst/player.h"

#include "platform/platform.h"
#include "rockburst/game.h"
#include "rockburst/globals.h"
#include "rockburst/rocks.h"
#include "rockburst/ufo.h"

namespace rockburst {

using namespace platform;

int player_tag::reset(int new_game) {
    // Works on the shared player object, so it must exist. reset(0) only recentres and stops the
    // ship, keeping score, lives and level.
    player_tag& p = *player;
    if (new_game != 0) {
        wave_size = 1;
        ufo->scale = 1.0f;
        p.score = 0;
        p.level = 1;
        p.lives = 3;
        ufo_active = 0;
        ufo->shot_on = 0;
        p.new_bs = 0;
        clear_all_objects();
        // The first UFO waits a random 100 to 1000 frames. One large rock at speed 0.4 starts wave
        // 1, entering from above the top edge.
        ufo_timer = TruncateToInt(RandomBetween(100, 1000));
        astro_tag::create_new(0, 1, 0, 0, 1.0f, 0.4f);
    }
    p.shot_tmr = 0;
    p.direction = 0;
    p.rotation = 0;
    p.speed = 0;
    p.thrust_on = 0;
    p.x = 320;
    p.y = 220;
    return 0;
}

int player_tag::get_inputs() {
    // The pad's directions count only while the pad is there.
    const bool pad = shell::pad_connected(0);
    // Each held frame turns 4 degrees. rotation is never wrapped, so it can grow past 360 or below
    // 0.
    if (IsKeyHeld(kKeyLeft) || (pad && PadAxisX(0) == gp_l)) rotation -= 4;
    if (IsKeyHeld(kKeyRight) || (pad && PadAxisX(0) == gp_r)) rotation += 4;

    if (IsKeyHeld(kKeyUp) || (pad && PadAxisY(0) == gp_u)) {
        if (thrust_on == 0) {
            play_sfx(snd_thrust);
            thrust_on = 1;
        }
        // Thrust far off the drift brakes first; the angles are compared as
        // they stand, so a full turn counts as 360 degrees away.
        if (speed > 0.2f && direction > rotation + 45) {
            speed -= 0.01f;
        } else if (speed > 0.2f && direction < rotation - 45) {
            speed -= 0.01f;
        } else {
            // Accelerating makes the facing the drift direction. For example, at speed 0.5 with
            // direction 0 and rotation 90, 0 is below 90 - 45, so thrust brakes instead.
            speed += 0.02f;
            direction = rotation;
        }
    } else {
        thrust_on = 0;
    }

    // Fire: the inputs are not asked during the cooldown, so a press made
    // then fires as soon as it has run down.
    if (shot_tmr == 0) {
        if (KeyPressCount(kKeyLeftControl) != 0 || PadButtonPressCount(kPadSouth, 0) != 0) {
            shot_tag::create_new(x, y, rotation);
            play_sfx(snd_shoot);
            // The cooldown counts down once per call, so holding fire shoots every 11 frames.
            shot_tmr = kShotCooldown;
        }
    } else {
        shot_tmr -= 1;
    }

    if (cloak_ctr == 0) {
        if (KeyPressCount(kKeyLeftAlt) != 0 || PadButtonPressCount(kPadEast, 0) != 0) {
            // While cloak_ctr is not 0, the ship is drawn grey and the rocks, the UFO and its shot
            // skip their ship tests. A new cloak is possible only once the count has reached 0.
            cloak_ctr = kCloakFrames;
            play_sfx(snd_cloak);
        }
    } else {
        cloak_ctr -= 1;
    }

    // Pausing switches to the menu with game_paused 1, plays track 1 and stops the UFO loop. The
    // mouse is moved mid-screen and states are cleared so the menu does not read the same press as
    // a resume.
    if (KeyPressCount(kKeySpace) != 0 || KeyPressCount(kKeyEscape) != 0 || PadButtonPressCount(kPadWest, 0) != 0) {
        music_channel.Stop();
        game_paused = 1;
        game_state = kStateMenu;
        play_music(1);
        TSystemDriver::MoveMouse(310, 220);
        ClearKeyStates();
        ClearMouseStates();
        if (ufo_active != 0) ufo_channel.Stop();
    }
    return 0;
}

int player_tag::update() {
    SetBlendMode(kMaskBlend);
    // Drift decays by 0.002 a frame, so a speed of 1.0 dies out after about 500 frames. It may end
    // just below 0, which stops the movement.
    if (speed > 0) {
        speed -= 0.002f;
        x += SinDegrees(direction) * speed;
        y -= CosDegrees(direction) * speed;
    }
    const bool cloaked = cloak_ctr != 0;
    if (thrust_on == 1) {
        const float s = RandomBetween(0.5f, 1.5f);
        // The flame sits 15 pixels behind the nose and is stretched by a random 0.5 to 1.5 each
        // frame.
        const int fx = TruncateToInt(x - SinDegrees(rotation) * 15);
        const int fy = TruncateToInt(y + CosDegrees(rotation) * 15);
        SetDrawTransform(rotation, 1, s);
        if (cloaked) {
            SetDrawColour(100, 100, 100);
        } else {
            SetDrawColour(255, 255, 255);
        }
        DrawImageFrame(img_fire, static_cast<float>(fx), static_cast<float>(fy), 0);
    }
    SetDrawTransform(rotation, 0.9f, 0.7f);
    if (cloaked) {
        SetDrawColour(100, 100, 100);
        // The cloak sound plays again when the counter reaches 1, marking the cloak's end.
        if (cloak_ctr == 1) play_sfx(snd_cloak);
    } else {
        SetDrawColour(255, 255, 255);
    }
    DrawImageFrame(img_ship, x, y, 0);
    SetDrawTransform(0, 1, 1);

    // The ship wraps 20 pixels past each edge, so it is fully off screen before it reappears on
    // the other side.
    if (x < -20) {
        x = 660;
    } else if (x > 660) {
        x = -20;
    }
    if (y < -20) {
        y = 500;
    } else if (y > 500) {
        y = -20;
    }
    return 0;
}

}  // namespace rockburst
