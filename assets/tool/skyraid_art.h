// Skyraid's pictures and sounds, made by the asset tool.
#pragma once
#include <string>
#include <vector>
#include "canvas.h"
#include "grid.h"

namespace assets::skyraid {

// The sprite sheet the game draws and cuts its frames from by grabs; each
// position is the top-left corner of a frame's rectangle.
constexpr int kSheetW = 614, kSheetH = 249;
constexpr int kSpriteW = 50, kSpriteH = 26, kSprites = 11;
inline int sprite_x(int i) { return 1 + 51 * i; }
constexpr int kSpriteY = 1;
constexpr int kShotW = 12, kShotH = 28, kShots = 6;
inline int shot_x(int i) { return 1 + 13 * i; }
constexpr int kShotY = 30;
constexpr int kSmallW = 13, kSmallH = 13, kSmalls = 2;
inline int small_x(int i) { return 81 + 14 * i; }
constexpr int kSmallY = 30;
constexpr int kShieldW = 100, kShieldH = 70;
constexpr int kShieldX = 1, kShieldY = 61;
constexpr int kTitleTextW = 454, kTitleTextH = 128;
constexpr int kTitleTextX = 115, kTitleTextY = 38;
// The 2D title picture and the backdrop, separate files.
constexpr int kTitleW = 414, kTitleH = 173;

// Frames of the sprite strip: the cannon, the three invader kinds in two
// steps each (rows 3-4, rows 1-2, row 0) and the UFO's four steps.
enum SpriteFrame { kCannon = 0, kLowInvader = 1, kMidInvader = 3, kTopInvader = 5, kUfo = 7 };
// Frames of the shot strip: the player's bolt in four steps, the invaders'
// in two.
enum ShotFrame { kPlayerShot = 0, kInvaderShot = 4 };

// The visible size of each picture, which the game's pixel-exact collisions
// and the shield holes depend on.
struct Size {
    int w, h;
};
constexpr Size kCannonSize{37, 25};
constexpr Size kTopInvaderSize{25, 25};
constexpr Size kMidInvaderSize{34, 25};
constexpr Size kLowInvaderSize{37, 25};
constexpr Size kUfoSize{49, 21};
constexpr Size kInvaderShotSize{10, 24};
constexpr Size kStarSize{13, 13};
constexpr Size kParticleSize{11, 11};
constexpr Size kShieldSize{82, 68};

struct Sprites {
    std::vector<Canvas> sprites;  // 11 frames, each its visible size
    std::vector<Canvas> shots;    // 6 frames
    std::vector<Canvas> smalls;   // star, particle
    Canvas shield;
    Canvas title_text;            // 454x128, the title for the 3D modes
};

// `letters` holds the title's letter strokes (letters.grid).
Sprites make_sprites(const SpriteSet& letters);
// Every frame centred in its rectangle on the 614x249 sheet.
Canvas make_sheet(const Sprites& s);
Canvas make_backdrop();
Canvas make_title(const SpriteSet& letters, const Sprites& s);
Canvas make_icon(const Sprites& s);
Canvas make_screenshot(const Sprites& s, const Canvas& backdrop);

// The title word drawn from the letter grids: each grid cell becomes a
// cell x cell block, bevel-shaded between the two colours, with a dark rim.
Canvas title_word(const SpriteSet& letters, int cell, Rgba top, Rgba bottom, Rgba rim);

void make_sounds(const std::string& data_dir);

}  // namespace assets::skyraid
