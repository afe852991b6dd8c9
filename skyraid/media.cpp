/*
 * Loads Skyraid's font, pictures and sounds, and draws the play field and score line each frame.
 * load_media lays the sprite sheet out and grabs every frame back from the screen. The grabs
 * therefore follow lay_out_sheet, and the shield strip is built only once img_shield exists.
 * draw_playfield clears the screen, punches any pending shield hole first, then draws the
 * backdrop, stars and strip. draw_hud then draws the text flat on top by switching mode_3d off
 * while it works.
 */
#include "skyraid/media.h"

#include "platform/platform.h"
#include "shell/shell.h"
#include "skyraid/blocker.h"
#include "skyraid/globals.h"
#include "skyraid/player.h"
#include "skyraid/sheet.h"
#include "skyraid/stars.h"
#include "shell/score.h"
#include "shell/sheet.h"

namespace skyraid {

using namespace platform;

namespace {

// The pictures and sounds load_media reads.
const std::string kBackdropFile = "incbin::graphx\\skcl_bkdrop.png";
const std::string kTitleFile = "incbin::graphx\\skcl_title.png";
const std::string kSheetFile = "incbin::graphx\\sk3D_sprites.png";
const std::string kShootFile = "data\\shoot.ogg";
const std::string kWarpinFile = "data\\warpin.ogg";
const std::string kAlienhitFile = "data\\alienhit.ogg";
const std::string kThudFile = "data\\thud.ogg";
const std::string kExplodeFile = "data\\explode.ogg";
const std::string kHiscoreFile = "data\\hiscore.ogg";
const std::string kUfoloopFile = "data\\ufoloop.ogg";
const std::string kUfohitFile = "data\\ufohit.ogg";
const std::string kBlockhitFile = "data\\blockhit.ogg";
const std::string kRebirthFile = "data\\rebirth.ogg";

}  // namespace

void prefetch_media() {
    // The font is not in this list; load_media loads it directly.
    PrefetchMedia({kBackdropFile, kTitleFile, kSheetFile, shell::kLogoFile, kShootFile, kWarpinFile, kAlienhitFile,
                   kThudFile, kExplodeFile, kHiscoreFile, kUfoloopFile, kUfohitFile, kBlockhitFile, kRebirthFile});
}

int load_media() {
    font = TImageFont::Load("incbin::fonts\\astronbv.ttf", 24, kFontSmooth);
    SelectImageFont(font);

    img_bkdrop = LoadImageResource(kBackdropFile, kDefaultImageFlags);
    img_title = LoadImageResource(kTitleFile, kDefaultImageFlags);
    TImage sheet = LoadImageResource(kSheetFile, kDefaultImageFlags);

    // The grabs below cut frames from the screen at sheet:: coordinates, so they must come after
    // lay_out_sheet.
    shell::lay_out_sheet(sheet);
    GrabImageFromScreen(img_shield, sheet::kShieldX, sheet::kShieldY, 0);
    GrabImageFromScreen(img_title_text, sheet::kTitleTextX, sheet::kTitleTextY, 0);
    for (int i = 0; i < sheet::kSpriteFrames; ++i) GrabImageFromScreen(img_sprites, sheet::sprite_x(i), sheet::kSpriteY, i);
    for (int i = 0; i < sheet::kSmallFrames; ++i) GrabImageFromScreen(img_small, sheet::small_x(i), sheet::kSmallY, i);
    for (int i = 0; i < sheet::kShotFrames; ++i) GrabImageFromScreen(img_shots, sheet::shot_x(i), sheet::kShotY, i);
    // Centred handles let title_menu draw both title pictures at (320, 128) as their middle.
    CentreImageHandle(img_title_text);
    CentreImageHandle(img_title);

    // reset clears the back buffer and draws img_shield three times, so it must follow the
    // img_shield grab. It also wipes what lay_out_sheet left on screen.
    blocker_tag::reset();

    snd_shoot = TSound::Load(kShootFile, kSoundOnce);
    snd_warpin = TSound::Load(kWarpinFile, kSoundOnce);
    snd_alienhit = TSound::Load(kAlienhitFile, kSoundOnce);
    snd_thud = TSound::Load(kThudFile, kSoundOnce);
    snd_explode = TSound::Load(kExplodeFile, kSoundOnce);
    snd_hiscore = TSound::Load(kHiscoreFile, kSoundOnce);
    // The shell's snd_ufoloop, loaded looped, which play_loop cues on ufo_channel.
    snd_ufoloop = TSound::Load(kUfoloopFile, kSoundLooped);
    snd_ufohit = TSound::Load(kUfohitFile, kSoundOnce);
    snd_blockhit = TSound::Load(kBlockhitFile, kSoundOnce);
    snd_rebirth = TSound::Load(kRebirthFile, kSoundOnce);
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
    // update_hit draws and grabs on the freshly cleared buffer, so it must run before the backdrop
    // is drawn.
    if (blocker->hit != 0) blocker->update_hit();
    draw->sip(kMaskBlend, 1.0f, 0, 1.0f, 1.0f);
    draw->i3d(img_bkdrop, 0, 0, 0, -6.0f, 0, 2);
    SetDrawColour(150, 150, 200);
    star_tag::update_all();
    SetDrawColour(255, 255, 255);
    // The strip is drawn only while enable is non-zero; drop_all clears enable once invaders get
    // low.
    blocker->update(blocker->enable);
    return 0;
}

int draw_hud() {
    const int saved_mode = mode_3d;
    // The score line is drawn flat even in 3D mode; the saved value is restored at the end.
    mode_3d = 0;
    draw->sip(kAlphaBlend, 1.0f, 0, 1.0f, 1.0f);
    SetDrawColour(200, 200, 255);
    draw->t3d(shell::score_text("Score: ", player->score), 2, 0, 0, 0);
    draw->t3d(shell::score_text("Best: ", player->best_sc), 320, 12, 0, 1);
    const std::string stage = shell::score_text("Stage: ", player->level);
    // Right-aligned to x = 638. A text 100 px wide starts at 538.
    draw->t3d(stage, static_cast<float>(638 - MeasureTextWidth(stage)), 0, 0, 0);
    SetDrawColour(255, 255, 255);
    // Spare cannons are drawn at half scale.
    draw->sip(kMaskBlend, 1.0f, 0, 0.5f, 0.5f);
    if (game_state == kStatePlay && player->lives > 1) {
        // One icon per life beyond the ship in play. Three lives give icons at x = 15 and 40.
        for (int k = 0; k < player->lives - 1; ++k) DrawImageFrame(img_sprites, static_cast<float>(15 + 25 * k), 470, kCannonFrame);
    }
    draw->sip(kMaskBlend, 1.0f, 0, 1.0f, 1.0f);
    mode_3d = saved_mode;
    return 0;
}

}  // namespace skyraid
