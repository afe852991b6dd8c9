// The CPU compositor shared by the drawing areas: image data, the back
// buffer, and the routines that put transformed pixels onto it.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/image.h"

namespace platform {

// One image: equal-sized frames of 0xAARRGGBB pixels (straight alpha).
struct ImageData {
    int width = 0;
    int height = 0;
    int flags = 0;
    float handle_x = 0;
    float handle_y = 0;
    std::vector<std::vector<std::uint32_t>> frames;
};

}  // namespace platform

namespace platform::detail {

// A block of 32-bit pixels. The back buffer's pixels are 0x00RRGGBB.
struct Surface {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;  // rows are `width` pixels apart
};

// display.cpp: the back buffer (empty before OpenDisplay). A clear of it is
// done when it is next asked for, unless dropped first.
Surface BackBuffer();
// Its size, without doing a pending clear (0 x 0 before OpenDisplay).
void BackBufferSize(int& width, int& height);
// For a drawing about to cover every pixel without reading any: a pending
// clear is not done.
void DropPendingClear();

// Where and how a picture lands: the picture's point (handle_x, handle_y)
// goes to (x, y); it is scaled, then turned clockwise by `rotation` degrees
// about that point.
struct Placement {
    double x = 0, y = 0;
    double handle_x = 0, handle_y = 0;
    float rotation = 0;
    float xscale = 1, yscale = 1;
    bool operator==(const Placement&) const = default;
};

// How source pixels are combined with the back buffer.
struct Paint {
    int blend = 1;               // 1 mask, 2 solid, 3 alpha, 4 light, 5 shade
    int r = 255, g = 255, b = 255;  // multiplies the source
    float alpha = 1;             // multiplies the source alpha
    // Light blend: the pixels of this many drawings of the source, one
    // after another (1 to kMostTimes; the other blends draw once).
    int times = 1;
    bool operator==(const Paint&) const = default;
};
// Light added by one drawing is at most 255 a channel: 255 of them still
// add up within the blenders' 16-bit lanes.
inline constexpr int kMostTimes = 255;

// The affine map of a placement, from screen pixel centres to picture
// coordinates (u, v), and the screen rectangle the picture can touch.
struct Mapping {
    bool empty = true;
    // In 16.16 fixed point: u at the centre of screen pixel (X, Y) is
    // u_anchor + (X - anchor_x) * du_x + (Y - anchor_y) * du_y; v likewise.
    // The anchor is the pixel under the placement point, so the same
    // placement moved by whole pixels maps to the very same texels.
    int anchor_x = 0, anchor_y = 0;
    std::int64_t u_anchor = 0, v_anchor = 0;
    std::int64_t du_x = 0, du_y = 0, dv_x = 0, dv_y = 0;
    std::int64_t u_end = 0, v_end = 0;  // the picture's size in 16.16
    bool axis_aligned = false;  // rotation 0 and scale 1: a plain offset
    int offset_x = 0, offset_y = 0;  // then picture (0,0) lands on this pixel
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // screen pixels [x0, x1) x [y0, y1)
};
// The mapping of a w x h picture under a placement, clipped to a clip_w x
// clip_h screen.
Mapping MapPicture(double w, double h, const Placement& place, int clip_w, int clip_h);

// The run of screen pixels of row `y` whose centres fall inside the w x h
// picture: [first, last), with the picture coordinates of `first` in 16.16
// fixed point and the step per pixel. False when the row misses it.
struct RowSpan {
    int first = 0, last = 0;
    std::int32_t u = 0, v = 0, du = 0, dv = 0;
};
bool PictureRow(const Mapping& m, int y, RowSpan& span);

// The rows of a mapped picture one after another, each with its run as
// PictureRow gives it. The ends of a run are quotients that change by a
// fixed amount from row to row: they are carried as quotient and remainder,
// with no division after the first row.
class RowWalker {
public:
    RowWalker(const Mapping& m, int y);  // starting at row y
    // The current row's run (false when the row misses the picture); then
    // steps to the next row.
    bool Next(RowSpan& span);

private:
    // floor(x / d) of an x that changes by a fixed amount each row.
    struct Quotient {
        std::int64_t q = 0, r = 0, d = 1, dq = 0, dr = 0;
        void Init(std::int64_t x, std::int64_t delta, std::int64_t divisor);
        void Step() {  // without a branch: the carry is hard to predict
            r += dr;
            std::int64_t carry = r >= d;
            q += dq + carry;
            r -= d & -carry;
        }
    };
    // One picture coordinate along the row: 0 <= t + k * step <= max holds
    // for the k of lo.q..hi.q.
    struct Axis {
        std::int64_t t = 0, dt = 0, step = 0, max = 0;
        Quotient lo, hi;
        void Init(std::int64_t start, std::int64_t per_row, std::int64_t per_pixel, std::int64_t last);
        void Limit(std::int64_t& kmin, std::int64_t& kmax) const;
        void Step() {
            t += dt;
            if (step != 0) {
                lo.Step();
                hi.Step();
            }
        }
    };
    Axis u_, v_;
    int x0_ = 0, n_ = 0;
};

// Draws w x h pixels (0xAARRGGBB) onto the back buffer.
void DrawPixels(const std::uint32_t* pixels, int w, int h, bool filtered,
                const Placement& place, const Paint& paint);
// Fills a w x h rectangle or the ellipse inside it, placed like a picture.
void FillShape(double w, double h, bool oval, const Placement& place, const Paint& paint);
// Blends a run of n pixels of one colour onto dst.
void BlendSolidRun(std::uint32_t* dst, int n, const Paint& paint);

// draw.cpp: light-blend drawings of pictures that are still to be done (see
// DrawImageFrame). DrawWaitingLight does them: the back buffer calls it
// before anything uses its pixels. ForgetWaitingLight drops them, for a back
// buffer about to be cleared or made anew.
void DrawWaitingLight();
void ForgetWaitingLight();
// For tests that compare the two ways: false does every light drawing at
// once. Back to true with ResetDrawState.
void SetLightWaiting(bool wait);

// draw.cpp: the drawing state, kept until changed.
struct DrawState {
    int r = 255, g = 255, b = 255;
    float alpha = 1;
    int blend = 1;
    float rotation = 0;
    float xscale = 1, yscale = 1;
    std::uint32_t mask_colour = 0;  // 0x00RRGGBB
};
DrawState& State();
// The paint of the current state.
Paint CurrentPaint();

// Exact sine and cosine of degrees at the multiples of 90.
void SinCosDegrees(float degrees, double& s, double& c);

}  // namespace platform::detail
