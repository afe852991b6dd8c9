/*
 * Loads Crawlex's font, pictures and sounds, then draws the two layers around each frame: the
 * playfield behind play and the score line in front of it. load_media must run before either draw
 * function, because both draw from the images it fills. It lays the sprite sheet out through the
 * shell and grabs the logo, tile frames and insect frames into img_logo, img_tiles and
 * img_insects. draw_hud dereferences p1 and p2 and reads hiscore, versus and game_state, so the
 * players must exist before the first frame.
 */
#include "crawlex/media.h"

#include "crawlex/colours.h"
#include "crawlex/globals.h"
#include "crawlex/player.h"
#include "crawlex/sheet.h"
#include "platform/platform.h"
#include "shell/bndraw.h"
#include "shell/score.h"
#include "shell/sheet.h"

namespace crawlex {

using namespace platform;

namespace {

// Text colour of the score line and of the menus.
void text_colour() { SetDrawColour(200, 200, 10); }

// lives - 1 spare ships from x0 on, step pixels apart, first layer in
// `own` and second layer in `other`.
void draw_spare_ships(int lives, int x0, int step, int own, int other) {
    // With 3 lives and a step of -12 from x 465, ships are drawn at 465 and 453; with 0 or 1 lives
    // the loop does not run.
    for (int i = 0; i < lives - 1; ++i) {
        float x = static_cast<float>(x0 + step * i);
        set_colour(own);
        // Row 472 lies just below the bottom border tiles at y 460.
        draw->i3d(img_tiles, x, 472, sheet::kShip, static_cast<float>(holo), 0, 1);
        set_colour(other);
        draw->i3d(img_tiles, x, 472, sheet::kShipTrim, static_cast<float>(holo), 0, 1);
    }
}

}  // namespace

int load_media() {
    font = TImageFont::Load("incbin::fonts\\joystix.ttf", 12, kFontSmooth);
    SelectImageFont(font);

    img_bg = LoadImageResource("incbin::graphx\\crawlex_bg.png", kDefaultImageFlags);
    img_pointer = LoadImageResource("incbin::graphx\\pointer.png", kDefaultImageFlags);
    // The sheet is a local and does not outlive this call; only the frames grabbed after
    // lay_out_sheet are kept, taken by screen position (tile_x(i), kTileY) rather than from the
    // image itself.
    TImage sheet = LoadImageResource("incbin::graphx\\crawlex_01.png", kDefaultImageFlags);

    shell::lay_out_sheet(sheet);
    GrabImageFromScreen(img_logo, sheet::kLogoX, sheet::kLogoY, 0);
    // Frame i of img_tiles is the sheet's i-th tile, so constants such as sheet::kShip and
    // sheet::kEdgeLeft index straight into it.
    for (int i = 0; i < sheet::kTileFrames; ++i) GrabImageFromScreen(img_tiles, sheet::tile_x(i), sheet::kTileY, i);
    for (int i = 0; i < sheet::kInsectFrames; ++i)
        GrabImageFromScreen(img_insects, sheet::insect_x(i), sheet::kInsectY, i);

    // The sounds load from the data folder as plain files, unlike the font and pictures, which
    // come from incbin:: resources.
    snd_flea = TSound::Load("data\\flea.ogg", kSoundOnce);
    snd_p1shot = TSound::Load("data\\p1shot.ogg", kSoundOnce);
    snd_p2shot = TSound::Load("data\\p2shot.ogg", kSoundOnce);
    snd_bonus = TSound::Load("data\\bonus.ogg", kSoundOnce);
    snd_shroom = TSound::Load("data\\shroom.ogg", kSoundOnce);
    snd_thump = TSound::Load("data\\thump.ogg", kSoundOnce);
    snd_explode = TSound::Load("data\\explode.ogg", kSoundOnce);
    snd_spider = TSound::Load("data\\spider.ogg", kSoundOnce);
    snd_x1life = TSound::Load("data\\x1life.ogg", kSoundOnce);
    snd_scorpion = TSound::Load("data\\scorpion.ogg", kSoundOnce);
    snd_stage = TSound::Load("data\\stage.ogg", kSoundOnce);
    snd_mosquito = TSound::Load("data\\mosquito.ogg", kSoundOnce);
    return 0;
}

int draw_playfield() {
    ClearBackBuffer();
    const float eye = static_cast<float>(holo);
    if (game_state == kStatePause) {
        // The grabbed picture of play, darkened and tinted blue, plainly.
        SetDrawColour(50, 50, 100);
        SetBlendMode(kMaskBlend);
        DrawImageFrame(img_screen, 0, 0, 0);
    } else {
        SetDrawColour(255, 255, 255);
        if (mode_3d != 0) {
            // Two additive eye pairs, 4 pixels less deep than the sprites.
            draw->sip(kLightBlend, 1.0f, 0, 1.0f, 1.0f);
            draw->i3d(img_bg, 0, 0, 0, eye - 4, 0, 2);
        } else {
            // In flat mode the background is drawn once at 60% alpha.
            draw->sip(kAlphaBlend, 0.6f, 0, 1.0f, 1.0f);
            DrawImageFrame(img_bg, 0, 0, 0);
        }
    }

    SetDrawColour(255, 255, 255);
    draw->sip(kMaskBlend, 1.0f, 0, 1.0f, 1.0f);
    // Border tiles sit every 10 pixels: 43 per side column (y 30..450) at x 165 and 475, and 30
    // per row (x 175..465) at y 20 and 460. The four corner tiles below fill the gaps, which
    // leaves the inner field x 175..465 that the spider's bounds in insect.cpp use.
    for (int y = 30; y <= 450; y += 10) {
        draw->i3d(img_tiles, 165, static_cast<float>(y), sheet::kEdgeLeft, eye, 0, 2);
        draw->i3d(img_tiles, 475, static_cast<float>(y), sheet::kEdgeRight, eye, 0, 2);
    }
    for (int x = 175; x <= 465; x += 10) {
        draw->i3d(img_tiles, static_cast<float>(x), 20, sheet::kEdgeTop, eye, 0, 2);
        draw->i3d(img_tiles, static_cast<float>(x), 460, sheet::kEdgeBottom, eye, 0, 2);
    }
    draw->i3d(img_tiles, 165, 20, sheet::kCornerTopLeft, eye, 0, 2);
    draw->i3d(img_tiles, 475, 20, sheet::kCornerTopRight, eye, 0, 2);
    draw->i3d(img_tiles, 165, 460, sheet::kCornerBottomLeft, eye, 0, 2);
    draw->i3d(img_tiles, 475, 460, sheet::kCornerBottomRight, eye, 0, 2);
    return 0;
}

int draw_hud() {
    const float eye = static_cast<float>(holo);
    text_colour();
    draw->sip(kAlphaBlend, 1.0f, 0, 1.0f, 1.0f);

    // 1up starts at x 172, the best score is centred on 320 by subtracting half its width (a width
    // of 100 puts it at 270), and 2up is right-aligned to end at 468.
    draw->t3d(shell::score_text("1up ", p1->score), 172, 0, eye, 0, 2);

    std::string best = shell::score_text("", hiscore);
    draw->t3d(best, static_cast<float>(320 - MeasureTextWidth(best) / 2), 0, eye, 0, 2);

    std::string second = shell::score_text("2up ", p2->score);
    draw->t3d(second, static_cast<float>(468 - MeasureTextWidth(second)), 0, eye, 0, 2);

    // Outside play, only the three scores are drawn.
    if (game_state != kStatePlay) return 0;

    draw->sip(kMaskBlend, 1.0f, 0, 1.0f, 1.0f);
    draw_spare_ships(p1->lives, 175, 12, p1_col, p2_col);
    if (versus != 0) {
        // Player 2's spare ships run leftwards from 465, with the two layer colours swapped.
        draw_spare_ships(p2->lives, 465, -12, p2_col, p1_col);
        text_colour();
        draw->sip(kAlphaBlend, 1.0f, 0, 1.0f, 1.0f);
        // In versus, a player left with 0 lives gets "Game Over" in their own bottom corner while
        // the other plays on.
        if (p1->lives == 0) draw->t3d("Game Over", 175, 466, eye, 0, 1);
        if (p2->lives == 0) {
            draw->t3d("Game Over", static_cast<float>(465 - MeasureTextWidth("Game Over")), 466, eye, 0, 1);
        }
    }
    return 0;
}

}  // namespace crawlex
