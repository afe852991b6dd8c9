// The drawing state and the drawing of images and shapes.
#include "platform/draw.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/src/raster.h"
#include "platform/src/internal.h"

namespace platform {
namespace detail {

DrawState& State() {
    static DrawState state;
    return state;
}

Paint CurrentPaint() {
    const DrawState& s = State();
    return Paint{s.blend, s.r, s.g, s.b, s.alpha};
}

namespace {

// The light blend only adds to the back buffer, each channel capped at 255:
// light drawings done in any order come out the same, and a drawing done n
// times comes out as one with n times its light. So the last few light
// drawings of pictures wait here, each with the number of times it came,
// and are done only when something else is drawn or the back buffer is used:
// an anaglyph pair drawn twice over, left, right, left, right, costs two
// drawings instead of four.
struct WaitingLight {
    TImage image;  // kept alive; a grab into it uses the back buffer first
    int frame = 0;
    bool filtered = false;
    Placement place;
    Paint paint;
};

// One anaglyph pair.
constexpr std::size_t kMostWaiting = 2;

std::vector<WaitingLight>& Waiting() {
    static std::vector<WaitingLight> waiting;
    return waiting;
}

bool& LightWaits() {
    static bool wait = true;
    return wait;
}

void Draw(const WaitingLight& w) {
    const ImageData* img = w.image.get();
    DrawPixels(img->frames[static_cast<std::size_t>(w.frame)].data(), img->width, img->height, w.filtered, w.place,
               w.paint);
}

void WaitOrDraw(const TImage& image, int frame, bool filtered, const Placement& place, const Paint& paint) {
    std::vector<WaitingLight>& waiting = Waiting();
    for (WaitingLight& w : waiting) {
        Paint once = w.paint;
        once.times = 1;
        if (w.image == image && w.frame == frame && w.filtered == filtered && w.place == place && once == paint) {
            if (++w.paint.times == kMostTimes) DrawWaitingLight();
            return;
        }
    }
    if (waiting.size() == kMostWaiting) DrawWaitingLight();
    waiting.push_back(WaitingLight{image, frame, filtered, place, paint});
}

}  // namespace

void DrawWaitingLight() {
    std::vector<WaitingLight>& waiting = Waiting();
    if (waiting.empty()) return;
    // Taken out first: each drawing asks for the back buffer, which calls
    // back here.
    static std::vector<WaitingLight> doing;
    doing.swap(waiting);
    for (const WaitingLight& w : doing) Draw(w);
    doing.clear();
}

void ForgetWaitingLight() { Waiting().clear(); }

void SetLightWaiting(bool wait) {
    DrawWaitingLight();
    LightWaits() = wait;
}

void ResetDrawState() {
    State() = DrawState{};
    LightWaits() = true;
}

}  // namespace detail

using detail::State;

void SetDrawColour(int r, int g, int b) {
    State().r = std::clamp(r, 0, 255);
    State().g = std::clamp(g, 0, 255);
    State().b = std::clamp(b, 0, 255);
}

void GetDrawColour(int& r, int& g, int& b) {
    r = State().r;
    g = State().g;
    b = State().b;
}

void SetDrawAlpha(float alpha) { State().alpha = alpha; }
float GetDrawAlpha() { return State().alpha; }

// An unknown mode leaves the blend as it was.
void SetBlendMode(int mode) {
    if (mode >= kMaskBlend && mode <= kShadeBlend) State().blend = mode;
}
int GetBlendMode() { return State().blend; }

void SetDrawRotation(float degrees) { State().rotation = degrees; }
float GetDrawRotation() { return State().rotation; }

void SetDrawScale(float xscale, float yscale) {
    State().xscale = xscale;
    State().yscale = yscale;
}

void GetDrawScale(float& xscale, float& yscale) {
    xscale = State().xscale;
    yscale = State().yscale;
}

void SetDrawTransform(float degrees, float xscale, float yscale) {
    SetDrawRotation(degrees);
    SetDrawScale(xscale, yscale);
}

void SetMaskColour(int r, int g, int b) {
    State().mask_colour = (static_cast<std::uint32_t>(std::clamp(r, 0, 255)) << 16) |
                          (static_cast<std::uint32_t>(std::clamp(g, 0, 255)) << 8) |
                          static_cast<std::uint32_t>(std::clamp(b, 0, 255));
}

void DrawImageFrame(const TImage& image, float x, float y, int frame) {
    const ImageData* img = image.get();
    if (!img || frame < 0 || frame >= static_cast<int>(img->frames.size())) return;
    const detail::DrawState& s = State();
    detail::Placement place{x, y, img->handle_x, img->handle_y, s.rotation, s.xscale, s.yscale};
    const bool filtered = (img->flags & kFiltered) != 0;
    const detail::Paint paint = detail::CurrentPaint();
    if (paint.blend == kLightBlend && detail::LightWaits()) {
        detail::WaitOrDraw(image, frame, filtered, place, paint);
        return;
    }
    detail::DrawPixels(img->frames[static_cast<std::size_t>(frame)].data(), img->width, img->height, filtered, place,
                       paint);
}

void FillRectangle(float x, float y, float width, float height) {
    const detail::DrawState& s = State();
    detail::Placement place{x, y, 0, 0, s.rotation, s.xscale, s.yscale};
    detail::FillShape(width, height, false, place, detail::CurrentPaint());
}

void FillOval(float x, float y, float width, float height) {
    const detail::DrawState& s = State();
    detail::Placement place{x, y, 0, 0, s.rotation, s.xscale, s.yscale};
    detail::FillShape(width, height, true, place, detail::CurrentPaint());
}

// A one-pixel line from (x1, y1); the other end is (x2, y2) turned and scaled
// about (x1, y1) like everything else. Pixels are stepped Bresenham-style.
void DrawLineSegment(float x1, float y1, float x2, float y2, int last_pixel) {
    detail::Surface bb = detail::BackBuffer();
    if (!bb.pixels) return;
    const detail::DrawState& s = State();
    double sn, cs;
    detail::SinCosDegrees(s.rotation, sn, cs);
    double dx = (static_cast<double>(x2) - x1) * s.xscale, dy = (static_cast<double>(y2) - y1) * s.yscale;
    double ex = x1 + cs * dx - sn * dy, ey = y1 + sn * dx + cs * dy;
    if (!std::isfinite(ex) || !std::isfinite(ey) || !std::isfinite(x1) || !std::isfinite(y1)) return;
    const double lim = 1e6;  // far beyond any screen; keeps the integers sane
    long ax = std::lround(std::floor(std::clamp(static_cast<double>(x1), -lim, lim)));
    long ay = std::lround(std::floor(std::clamp(static_cast<double>(y1), -lim, lim)));
    long bx = std::lround(std::floor(std::clamp(ex, -lim, lim)));
    long by = std::lround(std::floor(std::clamp(ey, -lim, lim)));
    detail::Paint paint = detail::CurrentPaint();
    auto run = [&](long y, long xa, long xb) {  // pixels xa..xb of row y
        if (y < 0 || y >= bb.height) return;
        xa = std::max(xa, 0L);
        xb = std::min(xb, static_cast<long>(bb.width) - 1);
        if (xa > xb) return;
        detail::BlendSolidRun(bb.pixels + y * bb.width + xa, static_cast<int>(xb - xa + 1), paint);
    };
    if (ay == by) {  // the common horizontal line in one run
        if (ax <= bx) {
            run(ay, ax, last_pixel ? bx : bx - 1);
        } else {
            run(ay, last_pixel ? bx : bx + 1, ax);
        }
        return;
    }
    long ddx = std::labs(bx - ax), ddy = -std::labs(by - ay);
    long stepx = ax < bx ? 1 : -1, stepy = ay < by ? 1 : -1;
    long err = ddx + ddy;
    long x = ax, y = ay;
    // Long lines far off screen are cut to the part that can be seen.
    for (long guard = 0; guard < 4 * static_cast<long>(lim); ++guard) {
        bool last = (x == bx && y == by);
        if (!last || last_pixel) run(y, x, x);
        if (last) break;
        long e2 = 2 * err;
        if (e2 >= ddy) {
            err += ddy;
            x += stepx;
        }
        if (e2 <= ddx) {
            err += ddx;
            y += stepy;
        }
    }
}

}  // namespace platform
