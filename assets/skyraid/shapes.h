// Shape masks for Skyraid's sprites: simple shapes filled with material ids,
// then rendered with a bevel lit from the upper left.
#pragma once
#include <cstdint>
#include <vector>
#include "canvas.h"

namespace assets::skyraid {

struct Pt {
    float x, y;
};

struct Material {
    Rgba base;
    float shine = 0.5f;  // strength of the highlight, 0..1
};
using Palette = std::vector<Material>;

// A grid of material ids, 0 empty. Every shape covers the pixels whose
// centres lie inside it, clipped to the grid; a later shape covers an
// earlier one. Id 0 cuts holes.
class Mask {
public:
    Mask(int w, int h) : w_(w), h_(h), id_(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0) {}
    int width() const { return w_; }
    int height() const { return h_; }
    uint8_t at(int x, int y) const { return x < 0 || y < 0 || x >= w_ || y >= h_ ? 0 : id_[idx(x, y)]; }

    void rect(float x, float y, float w, float h, uint8_t id);
    void ellipse(float cx, float cy, float rx, float ry, uint8_t id);
    // The upper half of an ellipse, down to its centre line.
    void half_ellipse_top(float cx, float cy, float rx, float ry, uint8_t id);
    void polygon(const std::vector<Pt>& pts, uint8_t id);
    // A segment with round ends, `r` pixels from its centre line.
    void line(float x0, float y0, float x1, float y1, float r, uint8_t id);

    // Each material lit as a bevelled surface (`lit`), or flat.
    Canvas render(const Palette& palette, bool lit) const;
    // Chrome letters: a gradient from `top` through a dark horizon to
    // `bottom` and back up, bevel lights, and a rim of `rim_width` pixels
    // in the colour `rim` around every shape.
    Canvas render_chrome(Rgba top, Rgba bottom, Rgba rim, int rim_width) const;

private:
    std::size_t idx(int x, int y) const { return static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x); }
    template <class Inside>
    void fill(float x0, float y0, float x1, float y1, uint8_t id, Inside inside);
    // Chamfer distance of each pixel to the nearest pixel of another id.
    std::vector<float> edge_distance() const;
    // Light on a bevel of `depth` pixels at (x, y): 0 in shadow .. about 1.2.
    float light(const std::vector<float>& dist, int x, int y, float depth, float& highlight) const;

    int w_, h_;
    std::vector<uint8_t> id_;
};

}  // namespace assets::skyraid
