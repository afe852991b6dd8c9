#include "skyraid/media.h"

#include "platform/platform.h"
#include "skyraid/blocker.h"
#include "skyraid/globals.h"
#include "skyraid/player.h"
#include "skyraid/sheet.h"
#include "skyraid/stars.h"
#include "shell/score.h"
#include "shell/sheet.h"

namespace skyraid {

using namespace platform;

int load_media() {
    font = TImageFont::Load("incbin::fonts\\astronbv.ttf", 24, kFontSmooth);
    SelectImageFont(font);

    img_bkdrop = LoadImageResource("incbin::graphx\\skcl_bkdrop.png", kDefaultImageFlags);
    img_title = LoadImageResource("incbin::graphx\\skcl_title.png", kDefaultImageFlags);
    TImage sheet = LoadImageResource("incbin::graphx\\sk3D_sprites.png", kDefaultImageFlags);

    shell::lay_out_sheet(sheet);
    GrabImageFromScreen(img_shield, sheet::kShieldX, sheet::kShieldY, 0);
    GrabImageFromScreen(img_title_text, sheet::kTitleTextX, sheet::kTitleTextY, 0);
    for (int i = 0; i < sheet::kSpriteFrames; ++i) GrabImageFromScreen(img_sprites, sheet::sprite_x(i), sheet::kSpriteY, i);
    for (int i = 0; i < sheet::kSmallFrames; ++i) GrabImageFromScreen(img_small, sheet::small_x(i), sheet::kSmallY, i);
    for (int i = 0; i < sheet::kShotFrames; ++i) GrabImageFromScreen(img_shots, sheet::shot_x(i), sheet::kShotY, i);
    CentreImageHandle(img_title_text);
    CentreImageHandle(img_title);

    blocker_tag::reset();

    snd_shoot = TSound::Load("data\\shoot.ogg", kSoundOnce);
    snd_warpin = TSound::Load("data\\warpin.ogg", kSoundOnce);
    snd_alienhit = TSound::Load("data\\alienhit.ogg", kSoundOnce);
    snd_thud = TSound::Load("data\\thud.ogg", kSoundOnce);
    snd_explode = TSound::Load("data\\explode.ogg", kSoundOnce);
    snd_hiscore = TSound::Load("data\\hiscore.ogg", kSoundOnce);
    snd_ufoloop = TSound::Load("data\\ufoloop.ogg", kSoundLooped);
    snd_ufohit = TSound::Load("data\\ufohit.ogg", kSoundOnce);
    snd_blockhit = TSound::Load("data\\blockhit.ogg", kSoundOnce);
    snd_rebirth = TSound::Load("data\\rebirth.ogg", kSoundOnce);
    return 0;
}

int draw_playfield(int dark) {
    ClearBackBuffer();
    if (dark != 0) {
        SetDrawColour(70, 70, 120);
    } else {
        SetDrawColour(150, 150, 200);
    }
    // The pause menu draws its own frozen picture.
    if (game_state == kStatePause) return 0;
    if (blocker->hit != 0) blocker->update_hit();
    draw->sip(kMaskBlend, 1.0f, 0, 1.0f, 1.0f);
    draw->i3d(img_bkdrop, 0, 0, 0, -6.0f, 0, 2);
    SetDrawColour(150, 150, 200);
    star_tag::update_all();
    SetDrawColour(255, 255, 255);
    blocker->update(blocker->enable);
    return 0;
}

int draw_hud() {
    const int saved_mode = mode_3d;
    mode_3d = 0;
    draw->sip(kAlphaBlend, 1.0f, 0, 1.0f, 1.0f);
    SetDrawColour(200, 200, 255);
    draw->t3d(shell::score_text("Score: ", player->score), 2, 0, 0, 0);
    draw->t3d(shell::score_text("Best: ", player->best_sc), 320, 12, 0, 1);
    const std::string stage = shell::score_text("Stage: ", player->level);
    draw->t3d(stage, static_cast<float>(638 - MeasureTextWidth(stage)), 0, 0, 0);
    SetDrawColour(255, 255, 255);
    draw->sip(kMaskBlend, 1.0f, 0, 0.5f, 0.5f);
    if (game_state == kStatePlay && player->lives > 1) {
        for (int k = 0; k < player->lives - 1; ++k) DrawImageFrame(img_sprites, static_cast<float>(15 + 25 * k), 470, kCannonFrame);
    }
    draw->sip(kMaskBlend, 1.0f, 0, 1.0f, 1.0f);
    mode_3d = saved_mode;
    return 0;
}

}  // namespace skyraid
