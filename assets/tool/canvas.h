// An RGBA picture in memory with the few drawing operations the asset
// makers need. Alpha 0 is transparent; the PNG writer turns every
// transparent pixel into pure black and nudges opaque pure black to
// (1,1,1), because the games treat black as the see-through colour.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace assets {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

inline Rgba rgb(int r, int g, int b) {
    auto c = [](int v) { return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); };
    return Rgba{c(r), c(g), c(b), 255};
}
inline Rgba grey(int v) { return rgb(v, v, v); }
// Linear mix of two colours, t in 0..1.
Rgba mix(Rgba a, Rgba b, float t);
// Multiplies the colour channels by k (clamped), keeping alpha.
Rgba scale(Rgba c, float k);

class Canvas {
public:
    Canvas() = default;
    Canvas(int w, int h, Rgba fill = Rgba{});
    int width() const { return w_; }
    int height() const { return h_; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
    Rgba get(int x, int y) const { return inside(x, y) ? px_[idx(x, y)] : Rgba{}; }
    void set(int x, int y, Rgba c) { if (inside(x, y)) px_[idx(x, y)] = c; }
    // Alpha-composites c (with its alpha times `alpha`) over the pixel.
    void blend(int x, int y, Rgba c, float alpha = 1.0f);
    // Adds c times k to the pixel (light), keeping it opaque.
    void add(int x, int y, Rgba c, float k);
    void fill_rect(int x, int y, int w, int h, Rgba c);
    void fill_circle(float cx, float cy, float r, Rgba c);
    // Soft disc: alpha falls off towards the rim; for glows and stars.
    void glow(float cx, float cy, float r, Rgba c, float strength);
    void line(int x0, int y0, int x1, int y1, Rgba c);
    // Copies another canvas in, skipping its transparent pixels.
    void paste(const Canvas& src, int x, int y);
    // Same, with every colour multiplied by tint (as the games tint sprites).
    void paste_tinted(const Canvas& src, int x, int y, Rgba tint);
    // Nearest-neighbour copy scaled to a new size.
    Canvas resized(int w, int h) const;
    // Shrunk by `step`, which need not be whole: each pixel of the result
    // averages a step x step square of this picture, every pixel weighted by
    // how much of it the square covers and by its opacity, and is as opaque
    // as the square on average. Only whole squares are kept: 640x480 by 3.2
    // gives 200x150, 74x73 by 2 gives 37x36.
    Canvas shrunk(float step) const;
    const std::vector<Rgba>& pixels() const { return px_; }
private:
    std::size_t idx(int x, int y) const { return static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x); }
    int w_ = 0, h_ = 0;
    std::vector<Rgba> px_;
};

// Mirror images and quarter turns, for tiles drawn once and reused.
Canvas flipped_h(const Canvas& c);
Canvas flipped_v(const Canvas& c);
Canvas transposed(const Canvas& c);
Canvas rotated_cw(const Canvas& c);  // a quarter turn clockwise

// A small deterministic generator so every build makes the same pictures.
class Rng {
public:
    explicit Rng(uint32_t seed) : s_(seed ? seed : 1) {}
    uint32_t next() { s_ ^= s_ << 13; s_ ^= s_ >> 17; s_ ^= s_ << 5; return s_; }
    float uniform() { return static_cast<float>(next() >> 8) / 16777216.0f; }
    float range(float a, float b) { return a + (b - a) * uniform(); }
    int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }
private:
    uint32_t s_;
};

}  // namespace assets
