// Rockburst's pictures and sounds, made by the asset tool. Sizes and shapes
// are the ones the game draws and tests collisions with.
#pragma once
#include <functional>
#include <string>
#include <vector>
#include "canvas.h"
#include "grid.h"

namespace assets::rockburst {

// Picture sizes.
constexpr int kBkgrW = 640, kBkgrH = 480;
constexpr int kShipW = 31, kShipH = 33;
constexpr int kFireW = 9, kFireH = 14;
constexpr int kStarW = 28, kStarH = 26;
constexpr int kFragW = 34, kFragH = 26;
constexpr int kUfoW = 31, kUfoH = 14;
constexpr int kPlanetW = 304, kPlanetH = 178;
constexpr int kMoonW = 511, kMoonH = 52;
constexpr int kRockW = 74, kRockH = 73;
constexpr int kTitleW = 371, kTitleH = 31;
constexpr int kPointerW = 49, kPointerH = 46;

// A picture drawn by a function of the pixel position (in pixels, sampled
// `ss` x `ss` times per pixel); the function gives a colour with alpha 255
// inside the shape and alpha 0 outside. Edges:
//   Crisp: a pixel is opaque when at least half its samples are inside, in
//          the mean colour of those samples (for masked sprites, whose
//          collision shape is what is drawn);
//   Dark:  the mean colour faded towards black by the share outside (for
//          pictures added with light blending, where black adds nothing).
enum class Edge { Crisp, Dark };
Canvas render(int w, int h, int ss, Edge edge, const std::function<Rgba(float, float)>& shade);

Canvas make_ship();
Canvas make_fire();
Canvas make_star();
Canvas make_frag();
Canvas make_ufo();
Canvas make_rock();
Canvas make_pointer();
Canvas make_icon();

Canvas make_backdrop();
Canvas make_planet();
Canvas make_moon();
Canvas make_title(const SpriteSet& font);

// The UFO's loop, mono at kSampleRate: whole cycles of every part of it, so
// it repeats without a click.
std::vector<float> render_ufo_loop();

void make_sounds(const std::string& data_dir);

}  // namespace assets::rockburst
