/*
 * Loads the font, pictures and sounds into the shared globals, and draws the score line over each
 * frame. load_media must run before draw_hud or any drawing code, since they read what it fills
 * in. draw_hud also reads the player object, so that object must already exist. The pictures come
 * from embedded resources and the sounds from the data folder.
 */
#include "rockburst/media.h"

#include <string>

#include "platform/platform.h"
#include "rockburst/globals.h"
#include "rockburst/player.h"

namespace rockburst {

using namespace platform;

int load_media() {
    font = TImageFont::Load("incbin::fonts\\defect.ttf", 28, kFontSmooth);
    SelectImageFont(font);

    img_bkgr = LoadImageResource("incbin::graphx\\rk3d_bkgr.png", kDefaultImageFlags);
    img_ship = LoadImageResource("incbin::graphx\\rk3d_ship.png", kDefaultImageFlags);
    img_fire = LoadImageResource("incbin::graphx\\rk3d_fire.png", kDefaultImageFlags);
    img_star = LoadImageResource("incbin::graphx\\rk3d_star.png", kDefaultImageFlags);
    img_frag = LoadImageResource("incbin::graphx\\rk3d_frag.png", kDefaultImageFlags);
    img_ufo = LoadImageResource("incbin::graphx\\rk3d_ufo.png", kDefaultImageFlags);
    img_planet = LoadImageResource("incbin::graphx\\rk3d_planet.png", kDefaultImageFlags);
    img_moon = LoadImageResource("incbin::graphx\\rk3d_moon.png", kDefaultImageFlags);
    img_rock = LoadImageResource("incbin::graphx\\rk3d_asteroid.png", kDefaultImageFlags);
    img_title = LoadImageResource("incbin::graphx\\rb3d_classic.png", kDefaultImageFlags);
    img_pointer = LoadImageResource("incbin::graphx\\pointer_3d.png", kDefaultImageFlags);

    // Eight pictures get centred handles, so the x, y of ships, rocks, fragments and the UFO is
    // their middle and they rotate about it; the background, star and pointer keep their default
    // handle.
    for (const TImage& img : {img_moon, img_ship, img_fire, img_frag, img_rock, img_title, img_planet, img_ufo})
        CentreImageHandle(img);

    snd_shoot = TSound::Load("data\\shoot.ogg", kSoundOnce);
    snd_astrohit = TSound::Load("data\\astrohit.ogg", kSoundOnce);
    snd_stage = TSound::Load("data\\stage.ogg", kSoundOnce);
    snd_bonus = TSound::Load("data\\bonus.ogg", kSoundOnce);
    snd_cloak = TSound::Load("data\\cloak.ogg", kSoundOnce);
    snd_thrust = TSound::Load("data\\thrust.ogg", kSoundOnce);
    // This is the only looping sound, and it goes into the shell's snd_ufoloop rather than a
    // Rockburst global.
    snd_ufoloop = TSound::Load("data\\ufoloop.ogg", kSoundLooped);
    return 0;
}

namespace {

// A text of the score line: its shadow 2 px to the right, then the text.
void hud_text(const std::string& text, int x) {
    SetDrawColour(100, 100, 200);
    DrawTextAt(text, static_cast<float>(x + 2), 0);
    SetDrawColour(230, 230, 250);
    DrawTextAt(text, static_cast<float>(x), 0);
}

}  // namespace

int draw_hud() {
    SetBlendMode(kMaskBlend);
    hud_text("Score " + StringFromInt(player->score), 4);
    const std::string best = "Best " + StringFromInt(player->best_sc);
    // Centred on 320 by its measured width: a 100-pixel text starts at 270. The level text is
    // right-aligned so that it ends at x 637.
    hud_text(best, 320 - MeasureTextWidth(best) / 2);
    const std::string level = "Level " + StringFromInt(player->level);
    hud_text(level, 637 - MeasureTextWidth(level));
    SetDrawColour(255, 255, 255);

    // Only spare ships are shown: with 3 lives, two small ships at x 10 and 30, each with a blue
    // copy 2 pixels lower as its shadow. Nothing is drawn outside play.
    if (game_state == kStatePlay && player->lives > 1) {
        SetDrawScale(0.7f, 0.5f);
        for (int k = 1; k <= player->lives - 1; ++k) {
            const float x = static_cast<float>(10 + 20 * (k - 1));
            SetDrawColour(100, 100, 200);
            DrawImageFrame(img_ship, x, 472, 0);
            SetDrawColour(255, 255, 255);
            DrawImageFrame(img_ship, x, 470, 0);
        }
        SetDrawScale(1.0f, 1.0f);
    }
    return 0;
}

}  // namespace rockburst
