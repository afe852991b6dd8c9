// The CPU compositor: maps pictures onto the back buffer (plain offset blits
// as a fast path, inverse-mapped spans for rotation and scale), samples them
// (nearest or bilinear) in the blenders of kernels.h, through the table of
// blend.h.
#include "platform/src/raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/src/blend.h"

namespace platform::detail {
namespace {

// floor(x / d) for d > 0, with the remainder in 0..d-1.
void FloorDivide(std::int64_t x, std::int64_t d, std::int64_t& q, std::int64_t& r) {
    // C++ division truncates toward zero, so a negative remainder is moved up by one divisor. For
    // example, x = -7 and d = 4 give q = -1 and r = -3 at first, then q = -2 and r = 1.
    q = x / d;
    r = x % d;
    if (r < 0) {
        r += d;
        --q;
    }
}

// Converts to 16.16 fixed point, rounding to nearest. For example, 1.5 becomes 98304.
std::int64_t Fixed(double v) { return std::llround(v * 65536.0); }

// Row buffer for solid runs.
std::vector<std::uint32_t>& Scratch(int n) {
    // There is one buffer per thread. It only grows, and its old contents remain, so callers fill
    // the n pixels before reading them.
    thread_local std::vector<std::uint32_t> row;
    if (static_cast<int>(row.size()) < n) row.resize(static_cast<std::size_t>(n));
    return row;
}

}  // namespace

void SinCosDegrees(float degrees, double& s, double& c) {
    // fmod keeps the sign of its argument, so -90 stays -90 until the next line lifts it to 270.
    // That case then yields exactly s = -1 and c = 0.
    double d = std::fmod(static_cast<double>(degrees), 360.0);
    if (d < 0) d += 360.0;
    if (d == 0) { s = 0; c = 1; return; }
    if (d == 90) { s = 1; c = 0; return; }
    if (d == 180) { s = 0; c = -1; return; }
    if (d == 270) { s = -1; c = 0; return; }
    double r = d * (3.14159265358979323846 / 180.0);
    s = std::sin(r);
    c = std::cos(r);
}

Mapping MapPicture(double w, double h, const Placement& place, int clip_w, int clip_h) {
    Mapping m;
    double sx = place.xscale, sy = place.yscale;
    // The !(w > 0) form also rejects NaN sizes. Any rejected input returns the default mapping,
    // which is empty.
    if (!(w > 0) || !(h > 0) || sx == 0 || sy == 0 || !std::isfinite(sx) || !std::isfinite(sy) ||
        !std::isfinite(place.x) || !std::isfinite(place.y) || !std::isfinite(place.rotation)) {
        return m;
    }
    double s, c;
    SinCosDegrees(place.rotation, s, c);
    // Inverse of screen = P + R S (uv - H).
    double ux = c / sx, uy = s / sx, vx = -s / sy, vy = c / sy;
    // Pictures scaled to a sliver of a pixel draw nothing.
    if (std::max({std::fabs(ux), std::fabs(uy), std::fabs(vx), std::fabs(vy)}) > 16384) return m;
    // Bounding the placement keeps the int casts below defined and the fixed-point products within
    // 64 bits.
    if (std::fabs(place.x) > 1e8 || std::fabs(place.y) > 1e8) return m;
    m.anchor_x = static_cast<int>(std::floor(place.x));
    m.anchor_y = static_cast<int>(std::floor(place.y));
    // This is the offset from the placement point to the centre of its anchor pixel. For example,
    // x = 10.25 gives anchor_x = 10 and ax = 0.25.
    double ax = m.anchor_x + 0.5 - place.x, ay = m.anchor_y + 0.5 - place.y;
    // u at the anchor pixel's centre is the handle plus the inverse-mapped offset. With no turn or
    // scale and handle_x = 3, x = 10.25 gives u = 3.25, which is 212992.
    m.u_anchor = Fixed(place.handle_x + ux * ax + uy * ay);
    m.v_anchor = Fixed(place.handle_y + vx * ax + vy * ay);
    m.du_x = Fixed(ux);
    m.du_y = Fixed(uy);
    m.dv_x = Fixed(vx);
    m.dv_y = Fixed(vy);
    m.u_end = Fixed(w);
    m.v_end = Fixed(h);
    // This test only holds because SinCosDegrees gives exact values at multiples of 90.
    m.axis_aligned = (s == 0 && c == 1 && sx == 1 && sy == 1);
    double minx, maxx, miny, maxy;
    if (m.axis_aligned) {
        // Pixel centre px + 0.5 takes texel floor(px + 0.5 - x + handle).
        double ox = std::ceil(place.x - place.handle_x - 0.5);
        double oy = std::ceil(place.y - place.handle_y - 0.5);
        if (std::fabs(ox) > 1e8 || std::fabs(oy) > 1e8) return m;
        // For example, x = 10.25 and handle_x = 3 give ox = ceil(6.75) = 7. Pixel 7's centre, 7.5,
        // maps to u = 0.25, which is texel 0.
        m.offset_x = static_cast<int>(ox);
        m.offset_y = static_cast<int>(oy);
        minx = ox;
        miny = oy;
        maxx = ox + std::ceil(w);
        maxy = oy + std::ceil(h);
    } else {
        // The screen box here is the four picture corners mapped forward, widened by one pixel on
        // each side to cover rounding.
        minx = miny = 1e300;
        maxx = maxy = -1e300;
        const double cu[4] = {0, w, 0, w}, cv[4] = {0, 0, h, h};
        for (int i = 0; i < 4; ++i) {
            double du = (cu[i] - place.handle_x) * sx, dv = (cv[i] - place.handle_y) * sy;
            double X = place.x + c * du - s * dv, Y = place.y + s * du + c * dv;
            minx = std::min(minx, X);
            maxx = std::max(maxx, X);
            miny = std::min(miny, Y);
            maxy = std::max(maxy, Y);
        }
        minx = std::floor(minx) - 1;
        miny = std::floor(miny) - 1;
        maxx = std::ceil(maxx) + 1;
        maxy = std::ceil(maxy) + 1;
    }
    // Clamping before the cast keeps each int conversion within the screen's range.
    m.x0 = static_cast<int>(std::clamp(minx, 0.0, static_cast<double>(clip_w)));
    m.y0 = static_cast<int>(std::clamp(miny, 0.0, static_cast<double>(clip_h)));
    m.x1 = static_cast<int>(std::clamp(maxx, 0.0, static_cast<double>(clip_w)));
    m.y1 = static_cast<int>(std::clamp(maxy, 0.0, static_cast<double>(clip_h)));
    m.empty = m.x0 >= m.x1 || m.y0 >= m.y1;
    return m;
}

void RowWalker::Quotient::Init(std::int64_t x, std::int64_t delta, std::int64_t divisor) {
    d = divisor;
    FloorDivide(x, d, q, r);
    FloorDivide(delta, d, dq, dr);
}

// The k of the run solve the condition 0 <= t + k * step <= max. Each ceiling is taken as floor((a
// + d - 1) / d). For step > 0 the lower bound's numerator is -t, which changes by -dt per row, so
// delta is negated. For example, t = -5, step = 2 and max = 10 give lo = 3 and hi = 7.
void RowWalker::Axis::Init(std::int64_t start, std::int64_t per_row, std::int64_t per_pixel, std::int64_t last) {
    t = start;
    dt = per_row;
    step = per_pixel;
    max = last;
    if (step == 0) return;
    // step > 0: ceil(-t / step) <= k <= floor((max - t) / step);
    // step < 0: ceil((t - max) / -step) <= k <= floor(t / -step).
    std::int64_t d = step > 0 ? step : -step, delta = step > 0 ? -dt : dt;
    lo.Init((step > 0 ? -t : t - max) + d - 1, delta, d);
    hi.Init(step > 0 ? max - t : t, delta, d);
}

void RowWalker::Axis::Limit(std::int64_t& kmin, std::int64_t& kmax) const {
    if (step == 0) {
        // With a zero step the coordinate is the same along the whole row. Setting kmax below kmin
        // then empties the run when that coordinate lies outside the picture.
        if (t < 0 || t > max) kmax = kmin - 1;
        return;
    }
    kmin = std::max(kmin, lo.q);
    kmax = std::min(kmax, hi.q);
}

RowWalker::RowWalker(const Mapping& m, int y) : x0_(m.x0), n_(m.x1 - m.x0) {
    std::int64_t row = y - m.anchor_y, col = m.x0 - m.anchor_x;
    u_.Init(m.u_anchor + col * m.du_x + row * m.du_y, m.du_y, m.du_x, m.u_end - 1);
    // max is end - 1, so a coordinate is inside only while it is below the picture's fixed-point
    // size.
    v_.Init(m.v_anchor + col * m.dv_x + row * m.dv_y, m.dv_y, m.dv_x, m.v_end - 1);
}

bool RowWalker::Next(RowSpan& span) {
    // k counts pixels from x0_ and starts as the whole clipped row, which each axis then narrows.
    std::int64_t kmin = 0, kmax = n_ - 1;
    u_.Limit(kmin, kmax);
    v_.Limit(kmin, kmax);
    bool hit = kmin <= kmax;
    if (hit) {
        span.first = x0_ + static_cast<int>(kmin);
        span.last = x0_ + static_cast<int>(kmax) + 1;
        span.u = static_cast<std::int32_t>(u_.t + kmin * u_.step);
        span.v = static_cast<std::int32_t>(v_.t + kmin * v_.step);
        span.du = static_cast<std::int32_t>(u_.step);
        span.dv = static_cast<std::int32_t>(v_.step);
    }
    // Both axes step even on a miss, so the walker stays in step with the row number.
    u_.Step();
    v_.Step();
    return hit;
}

// A fresh walker is made for each call, so every call pays the divisions.
bool PictureRow(const Mapping& m, int y, RowSpan& span) { return RowWalker(m, y).Next(span); }

void DrawPixels(const std::uint32_t* pixels, int w, int h, bool filtered, const Placement& place,
                const Paint& paint) {
    // Taking only the size here leaves a pending clear undone, so it can still be dropped below.
    int bw = 0, bh = 0;
    BackBufferSize(bw, bh);
    if (bw <= 0 || !pixels || w <= 0 || h <= 0) return;
    Mapping m = MapPicture(w, h, place, bw, bh);
    if (m.empty) return;
    Prepared p = Prepare(paint);
    if (DrawsNothing(paint, p)) return;
    // A solid backdrop over the whole screen leaves nothing of a clear before it.
    if (paint.blend == 2 && m.axis_aligned && m.offset_x <= 0 && m.offset_y <= 0 && m.offset_x + w >= bw &&
        m.offset_y + h >= bh) {
        DropPendingClear();
    }
    // The back buffer is fetched only after a possible DropPendingClear, so a dropped clear is
    // never done.
    Surface bb = BackBuffer();
    // The AND equals 255 only when each channel is 255. For example, 255 & 255 & 128 is 128, which
    // means tint.
    bool tint = (p.r & p.g & p.b) != 255;
    if (m.axis_aligned) {
        int x0 = std::max(0, m.offset_x), x1 = std::min(bb.width, m.offset_x + w);
        int y0 = std::max(0, m.offset_y), y1 = std::min(bb.height, m.offset_y + h);
        if (x0 >= x1 || y0 >= y1) return;
        // The source starts at the texel that lands on the clipped corner, and its rows are w
        // pixels apart.
        const std::uint32_t* src = pixels + static_cast<std::ptrdiff_t>(y0 - m.offset_y) * w + (x0 - m.offset_x);
        PickRow(paint.blend, tint)(bb.pixels + static_cast<std::ptrdiff_t>(y0) * bb.width + x0, bb.width, src, w,
                                   x1 - x0, y1 - y0, p);
        return;
    }
    thread_local std::vector<RowSpan> runs;
    runs.resize(static_cast<std::size_t>(m.y1 - m.y0));
    RowWalker rows(m, m.y0);
    for (RowSpan& s : runs) {
        // A row that misses the picture gets an empty run, first == last.
        if (!rows.Next(s)) s.first = s.last = 0;
    }
    PickSpan(paint.blend, tint, filtered)(bb, m.y0, runs.data(), m.y1 - m.y0, pixels, w, h, p);
}

namespace {

void SolidRun(std::uint32_t* dst, int n, const Paint& paint, const Prepared& p) {
    if (n <= 0) return;
    std::uint32_t colour = (p.r << 16) | (p.g << 8) | p.b;
    // Mask, solid, and alpha at full opacity write the colour as is. The other blends run an
    // opaque row of the colour through the row blender, as one row with stride 0.
    if (paint.blend == 2 || paint.blend == 1 || (paint.blend == 3 && p.alpha == 255)) {
        std::fill(dst, dst + n, colour);
        return;
    }
    std::uint32_t* tmp = Scratch(n).data();
    std::fill(tmp, tmp + n, 0xFF000000u | colour);
    PickRow(paint.blend, false)(dst, 0, tmp, 0, n, 1, p);
}

}  // namespace

void BlendSolidRun(std::uint32_t* dst, int n, const Paint& paint) {
    Prepared p = Prepare(paint);
    if (!DrawsNothing(paint, p)) SolidRun(dst, n, paint, p);
}

void FillShape(double w, double h, bool oval, const Placement& place, const Paint& paint) {
    Surface bb = BackBuffer();
    if (!bb.pixels) return;
    Mapping m = MapPicture(w, h, place, bb.width, bb.height);
    if (m.empty) return;
    Prepared p = Prepare(paint);
    if (DrawsNothing(paint, p)) return;
    // The ellipse inside the box: ((u - w/2) / (w/2))^2 + ((v - h/2) / (h/2))^2 <= 1.
    auto inside = [&](std::int64_t u, std::int64_t v) {
        // The fixed-point u and v are scaled to the box, so the centre maps to 0 and the edges map
        // to -1 and 1.
        double du = (static_cast<double>(u) / 65536.0) / (w * 0.5) - 1.0;
        double dv = (static_cast<double>(v) / 65536.0) / (h * 0.5) - 1.0;
        return du * du + dv * dv <= 1.0;
    };
    RowWalker rows(m, m.y0);
    for (int y = m.y0; y < m.y1; ++y) {
        RowSpan s;
        if (!rows.Next(s)) continue;
        if (oval) {
            // The ellipse meets a row in one run: trim both ends to it.
            std::int64_t u = s.u, v = s.v;
            while (s.first < s.last && !inside(u, v)) {
                ++s.first;
                u += s.du;
                v += s.dv;
            }
            // k is the last pixel's index counted from the trimmed first. The trimmed u and v are
            // at first, so pixel first + k lies at u + k * du.
            std::int64_t k = s.last - 1 - s.first;
            while (s.last > s.first && !inside(u + k * s.du, v + k * s.dv)) {
                --s.last;
                --k;
            }
        }
        // A run trimmed to nothing has n = 0, which SolidRun ignores.
        SolidRun(bb.pixels + static_cast<std::ptrdiff_t>(y) * bb.width + s.first, s.last - s.first, paint, p);
    }
}

}  // namespace platform::detail
