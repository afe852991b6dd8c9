// Skyraid's sprite sheet graphx\sk3D_sprites.png, written once for the
// game, which grabs its frames out of the drawn sheet, and for the asset
// tool, which draws the sheet. Each position is the top-left corner of a
// frame's rectangle. Constants only: nothing here needs the platform.
#pragma once

namespace skyraid::sheet {

constexpr int kWidth = 614, kHeight = 249;

// 11 sprites of 50x26 in a row at (1 + 51 i, 1): the cannon, the invaders
// of rows 3-4, of rows 1-2 and of row 0 in two steps each, the UFO in four.
constexpr int kSpriteFrames = 11, kSpriteW = 50, kSpriteH = 26;
constexpr int kSpriteY = 1;
constexpr int sprite_x(int i) { return 1 + 51 * i; }
enum Sprite { kCannon = 0, kLowInvader = 1, kMidInvader = 3, kTopInvader = 5, kUfo = 7 };

// 6 shots of 12x28 at (1 + 13 i, 30): the player's bolt in four steps, the
// invaders' spark in two.
constexpr int kShotFrames = 6, kShotW = 12, kShotH = 28;
constexpr int kShotY = 30;
constexpr int shot_x(int i) { return 1 + 13 * i; }
enum Shot { kPlayerShot = 0, kInvaderShot = 4 };

// The star and the particle, 13x13, at (81 + 14 i, 30).
constexpr int kSmallFrames = 2, kSmallSize = 13;
constexpr int kSmallY = 30;
constexpr int small_x(int i) { return 81 + 14 * i; }
enum Small { kStar = 0, kParticle = 1 };

// One shield, 100x70, at (1, 61).
constexpr int kShieldX = 1, kShieldY = 61, kShieldW = 100, kShieldH = 70;

// The title for the 3D modes, 454x128, at (115, 38).
constexpr int kTitleTextX = 115, kTitleTextY = 38, kTitleTextW = 454, kTitleTextH = 128;

}  // namespace skyraid::sheet
