// The CPU compositor: maps pictures onto the back buffer (plain offset blits
// as a fast path, inverse-mapped spans for rotation and scale), samples them
// (nearest or bilinear) and hands the rows to the blenders of blend.h.
#include "platform/src/raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/src/blend.h"

namespace platform::detail {
namespace {

// The nearest texel along a span of a mapped picture.
struct NearestSource {
    const std::uint32_t* px;
    int w;
    std::int32_t u, v, du, dv;
    std::uint32_t One() {
        std::uint32_t t = px[static_cast<std::ptrdiff_t>(v >> 16) * w + (u >> 16)];
        u += du;
        v += dv;
        return t;
    }
    U16x8 Two() {
        std::uint32_t a = One();
        return Widen(a, One());
    }
    U16x16 Four() {
        std::uint32_t a = One(), b = One(), c = One();
        return Widen4(a, b, c, One());
    }
};

// Bilinear between the four texels around each sample point, clamped to the
// picture's edges; the two texels of a row side by side in one vector.
template <bool Clamp>
struct BilinearSource {
    const std::uint32_t* px;
    int w, h;
    std::int32_t u, v, du, dv;  // the sample point, half a texel back
    U16x8 Pixel() {  // lanes 0..3
        int x0 = u >> 16, y0 = v >> 16;
        // Weights of 7 bits keep the signed products within 16-bit lanes.
        std::int16_t fx = static_cast<std::int16_t>((static_cast<std::uint32_t>(u) >> 9) & 127);
        std::int16_t fy = static_cast<std::int16_t>((static_cast<std::uint32_t>(v) >> 9) & 127);
        u += du;
        v += dv;
        I16x8 top, bottom;
        if constexpr (!Clamp) {  // all four texels inside the picture
            const std::uint32_t* r0 = px + static_cast<std::ptrdiff_t>(y0) * w + x0;
            top = reinterpret_cast<I16x8>(Load2(r0));
            bottom = reinterpret_cast<I16x8>(Load2(r0 + w));
        } else {
            int y1 = std::min(y0 + 1, h - 1);
            y0 = std::max(y0, 0);
            const std::uint32_t* r0 = px + static_cast<std::ptrdiff_t>(y0) * w;
            const std::uint32_t* r1 = px + static_cast<std::ptrdiff_t>(y1) * w;
            if (x0 >= 0 && x0 + 1 < w) {
                top = reinterpret_cast<I16x8>(Load2(r0 + x0));
                bottom = reinterpret_cast<I16x8>(Load2(r1 + x0));
            } else {
                int a = std::max(x0, 0), b = std::min(x0 + 1, w - 1);
                top = reinterpret_cast<I16x8>(Widen(r0[a], r0[b]));
                bottom = reinterpret_cast<I16x8>(Widen(r1[a], r1[b]));
            }
        }
        I16x8 col = top + (((bottom - top) * fy) >> 7);
        I16x8 right = __builtin_shufflevector(col, col, 4, 5, 6, 7, 0, 1, 2, 3);
        return reinterpret_cast<U16x8>(col + (((right - col) * fx) >> 7));
    }
    U16x8 Two() {
        U16x8 a = Pixel(), b = Pixel();
        return __builtin_shufflevector(a, b, 0, 1, 2, 3, 8, 9, 10, 11);
    }
    U16x16 Four() {
        U16x8 a = Two();
        return Join(a, Two());
    }
    std::uint32_t One() {
        std::uint32_t pair[2];
        Store2(pair, Pixel());
        return pair[0];
    }
};



// Narrows [kmin, kmax] to the k with 0 <= start + k * step <= hi. The bounds
// are estimated in floating point and then made exact with integer checks.
void Narrow(std::int64_t start, std::int64_t step, double inv_step, std::int64_t hi,
            std::int64_t& kmin, std::int64_t& kmax) {
    if (step == 0) {
        if (start < 0 || start > hi) kmax = kmin - 1;
        return;
    }
    auto in = [&](std::int64_t k) {
        std::int64_t t = start + k * step;
        return t >= 0 && t <= hi;
    };
    double ea = static_cast<double>((step > 0 ? 0 : hi) - start) * inv_step;
    double eb = static_cast<double>((step > 0 ? hi : 0) - start) * inv_step;
    // Outside the row altogether: nothing to refine.
    if (ea > static_cast<double>(kmax) + 2 || eb < static_cast<double>(kmin) - 2) {
        kmax = kmin - 1;
        return;
    }
    std::int64_t a = std::max(kmin, static_cast<std::int64_t>(std::ceil(ea)));
    std::int64_t b = std::min(kmax, static_cast<std::int64_t>(std::floor(eb)));
    while (a <= b && !in(a)) ++a;
    while (a > kmin && in(a - 1)) --a;
    while (b >= a && !in(b)) --b;
    while (b < kmax && in(b + 1)) ++b;
    kmin = a;
    kmax = b;
}

std::int64_t Fixed(double v) { return std::llround(v * 65536.0); }

// Row buffer for sampled pixels.
std::vector<std::uint32_t>& Scratch(int n) {
    thread_local std::vector<std::uint32_t> row;
    if (static_cast<int>(row.size()) < n) row.resize(static_cast<std::size_t>(n));
    return row;
}

NearestSource Nearest(const std::uint32_t* px, int w, const RowSpan& s) {
    return NearestSource{px, w, s.u, s.v, s.du, s.dv};
}

BilinearSource<true> Bilinear(const std::uint32_t* px, int w, int h, const RowSpan& s) {
    return BilinearSource<true>{px, w, h, s.u - 32768, s.v - 32768, s.du, s.dv};
}

// Filtered alpha or light: the middle of the span, where all four texels of
// every sample lie inside the picture, skips the edge clamping. The pixels
// come out the same either way.
template <int Blend, bool Tint>
void MixFiltered(std::uint32_t* d, const std::uint32_t* px, int w, int h, const RowSpan& s, const Prepared& p) {
    int n = s.last - s.first;
    std::int64_t ka = 0, kb = n - 1;
    if (w >= 2 && h >= 2) {
        // Sample points (u - 0.5) in [0, w - 1), likewise for v.
        Narrow(static_cast<std::int64_t>(s.u) - 32768, s.du, s.du ? 1.0 / s.du : 0,
               (static_cast<std::int64_t>(w - 1) << 16) - 1, ka, kb);
        Narrow(static_cast<std::int64_t>(s.v) - 32768, s.dv, s.dv ? 1.0 / s.dv : 0,
               (static_cast<std::int64_t>(h - 1) << 16) - 1, ka, kb);
    } else {
        kb = -1;
    }
    BilinearSource<true> edge = Bilinear(px, w, h, s);
    if (ka > kb) {
        MixPixels<Blend, Tint>(d, n, p, edge);
        return;
    }
    int a = static_cast<int>(ka), b = static_cast<int>(kb) + 1;
    MixPixels<Blend, Tint>(d, a, p, edge);
    BilinearSource<false> inner{px, w, h, static_cast<std::int32_t>(s.u - 32768 + a * static_cast<std::int64_t>(s.du)),
                                static_cast<std::int32_t>(s.v - 32768 + a * static_cast<std::int64_t>(s.dv)), s.du, s.dv};
    MixPixels<Blend, Tint>(d + a, b - a, p, inner);
    edge.u = inner.u;
    edge.v = inner.v;
    MixPixels<Blend, Tint>(d + b, n - b, p, edge);
}

// One span of a turned or scaled picture onto the row at d: alpha and light
// straight from the sampler, the other blends through a row of samples.
template <int Blend, bool Tint, bool Filtered>
void MapSpan(std::uint32_t* d, const std::uint32_t* px, int w, int h, const RowSpan& s, const Prepared& p) {
    int n = s.last - s.first;
    if constexpr (Blend == 3 || Blend == 4) {
        if constexpr (Filtered) {
            MixFiltered<Blend, Tint>(d, px, w, h, s, p);
        } else {
            NearestSource src = Nearest(px, w, s);
            MixPixels<Blend, Tint>(d, n, p, src);
        }
    } else {
        std::uint32_t* tmp = Scratch(n).data();
        if constexpr (Filtered) {
            BilinearSource<true> src = Bilinear(px, w, h, s);
            for (int i = 0; i < n; ++i) tmp[i] = src.One();
        } else {
            NearestSource src = Nearest(px, w, s);
            for (int i = 0; i < n; ++i) tmp[i] = src.One();
        }
        BlendRow<Blend, Tint>(d, tmp, n, p);
    }
}

using SpanFn = void (*)(std::uint32_t*, const std::uint32_t*, int, int, const RowSpan&, const Prepared&);

template <int Blend, bool Tint, bool Filtered>
BRINDLE_PORTABLE_BUILD void SpanPortable(std::uint32_t* d, const std::uint32_t* px, int w, int h, const RowSpan& s,
                                         const Prepared& p) {
    MapSpan<Blend, Tint, Filtered>(d, px, w, h, s, p);
}

#ifdef BRINDLE_VECTOR_TARGET
template <int Blend, bool Tint, bool Filtered>
BRINDLE_AVX2 void SpanAvx2(std::uint32_t* d, const std::uint32_t* px, int w, int h, const RowSpan& s,
                           const Prepared& p) {
    MapSpan<Blend, Tint, Filtered>(d, px, w, h, s, p);
}
#endif

template <int Blend>
SpanFn PickSpanFor(bool tint, bool filtered) {
#ifdef BRINDLE_VECTOR_TARGET
    if (VectorBlenders()) {
        if (tint) return filtered ? SpanAvx2<Blend, true, true> : SpanAvx2<Blend, true, false>;
        return filtered ? SpanAvx2<Blend, false, true> : SpanAvx2<Blend, false, false>;
    }
#endif
    if (tint) return filtered ? SpanPortable<Blend, true, true> : SpanPortable<Blend, true, false>;
    return filtered ? SpanPortable<Blend, false, true> : SpanPortable<Blend, false, false>;
}

SpanFn PickSpan(int blend, bool tint, bool filtered) {
    switch (blend) {
        case 2: return PickSpanFor<2>(tint, filtered);
        case 3: return PickSpanFor<3>(tint, filtered);
        case 4: return PickSpanFor<4>(tint, filtered);
        case 5: return PickSpanFor<5>(tint, filtered);
        default: return PickSpanFor<1>(tint, filtered);
    }
}

}  // namespace

void SinCosDegrees(float degrees, double& s, double& c) {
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
    if (std::fabs(place.x) > 1e8 || std::fabs(place.y) > 1e8) return m;
    m.anchor_x = static_cast<int>(std::floor(place.x));
    m.anchor_y = static_cast<int>(std::floor(place.y));
    double ax = m.anchor_x + 0.5 - place.x, ay = m.anchor_y + 0.5 - place.y;
    m.u_anchor = Fixed(place.handle_x + ux * ax + uy * ay);
    m.v_anchor = Fixed(place.handle_y + vx * ax + vy * ay);
    m.du_x = Fixed(ux);
    m.du_y = Fixed(uy);
    m.dv_x = Fixed(vx);
    m.dv_y = Fixed(vy);
    m.inv_du_x = m.du_x ? 1.0 / static_cast<double>(m.du_x) : 0;
    m.inv_dv_x = m.dv_x ? 1.0 / static_cast<double>(m.dv_x) : 0;
    m.u_end = Fixed(w);
    m.v_end = Fixed(h);
    m.axis_aligned = (s == 0 && c == 1 && sx == 1 && sy == 1);
    double minx, maxx, miny, maxy;
    if (m.axis_aligned) {
        // Pixel centre px + 0.5 takes texel floor(px + 0.5 - x + handle).
        double ox = std::ceil(place.x - place.handle_x - 0.5);
        double oy = std::ceil(place.y - place.handle_y - 0.5);
        if (std::fabs(ox) > 1e8 || std::fabs(oy) > 1e8) return m;
        m.offset_x = static_cast<int>(ox);
        m.offset_y = static_cast<int>(oy);
        minx = ox;
        miny = oy;
        maxx = ox + std::ceil(w);
        maxy = oy + std::ceil(h);
    } else {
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
    m.x0 = static_cast<int>(std::clamp(minx, 0.0, static_cast<double>(clip_w)));
    m.y0 = static_cast<int>(std::clamp(miny, 0.0, static_cast<double>(clip_h)));
    m.x1 = static_cast<int>(std::clamp(maxx, 0.0, static_cast<double>(clip_w)));
    m.y1 = static_cast<int>(std::clamp(maxy, 0.0, static_cast<double>(clip_h)));
    m.empty = m.x0 >= m.x1 || m.y0 >= m.y1;
    return m;
}

bool PictureRow(const Mapping& m, int y, RowSpan& span) {
    std::int64_t row = y - m.anchor_y, col = m.x0 - m.anchor_x;
    std::int64_t U = m.u_anchor + col * m.du_x + row * m.du_y;
    std::int64_t V = m.v_anchor + col * m.dv_x + row * m.dv_y;
    std::int64_t kmin = 0, kmax = m.x1 - m.x0 - 1;
    Narrow(U, m.du_x, m.inv_du_x, m.u_end - 1, kmin, kmax);
    Narrow(V, m.dv_x, m.inv_dv_x, m.v_end - 1, kmin, kmax);
    if (kmin > kmax) return false;
    span.first = m.x0 + static_cast<int>(kmin);
    span.last = m.x0 + static_cast<int>(kmax) + 1;
    span.u = static_cast<std::int32_t>(U + kmin * m.du_x);
    span.v = static_cast<std::int32_t>(V + kmin * m.dv_x);
    span.du = static_cast<std::int32_t>(m.du_x);
    span.dv = static_cast<std::int32_t>(m.dv_x);
    return true;
}

void DrawPixels(const std::uint32_t* pixels, int w, int h, bool filtered, const Placement& place,
                const Paint& paint) {
    Surface bb = BackBuffer();
    if (!bb.pixels || !pixels || w <= 0 || h <= 0) return;
    Mapping m = MapPicture(w, h, place, bb.width, bb.height);
    if (m.empty) return;
    Prepared p = Prepare(paint);
    if (DrawsNothing(paint, p)) return;
    bool tint = (p.r & p.g & p.b) != 255;
    if (m.axis_aligned) {
        RowFn row = PickRow(paint.blend, tint);
        int x0 = std::max(0, m.offset_x), x1 = std::min(bb.width, m.offset_x + w);
        int y0 = std::max(0, m.offset_y), y1 = std::min(bb.height, m.offset_y + h);
        if (x0 >= x1) return;
        for (int y = y0; y < y1; ++y) {
            const std::uint32_t* src = pixels + static_cast<std::ptrdiff_t>(y - m.offset_y) * w + (x0 - m.offset_x);
            row(bb.pixels + static_cast<std::ptrdiff_t>(y) * bb.width + x0, src, x1 - x0, p);
        }
        return;
    }
    SpanFn span = PickSpan(paint.blend, tint, filtered);
    for (int y = m.y0; y < m.y1; ++y) {
        RowSpan s;
        if (PictureRow(m, y, s)) span(bb.pixels + static_cast<std::ptrdiff_t>(y) * bb.width + s.first, pixels, w, h, s, p);
    }
}

namespace {

void SolidRun(std::uint32_t* dst, int n, const Paint& paint, const Prepared& p) {
    if (n <= 0) return;
    std::uint32_t colour = (p.r << 16) | (p.g << 8) | p.b;
    if (paint.blend == 2 || paint.blend == 1 || (paint.blend == 3 && p.alpha == 255)) {
        std::fill(dst, dst + n, colour);
        return;
    }
    std::uint32_t* tmp = Scratch(n).data();
    std::fill(tmp, tmp + n, 0xFF000000u | colour);
    PickRow(paint.blend, false)(dst, tmp, n, p);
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
        double du = (static_cast<double>(u) / 65536.0) / (w * 0.5) - 1.0;
        double dv = (static_cast<double>(v) / 65536.0) / (h * 0.5) - 1.0;
        return du * du + dv * dv <= 1.0;
    };
    for (int y = m.y0; y < m.y1; ++y) {
        RowSpan s;
        if (!PictureRow(m, y, s)) continue;
        if (oval) {
            // The ellipse meets a row in one run: trim both ends to it.
            std::int64_t u = s.u, v = s.v;
            while (s.first < s.last && !inside(u, v)) {
                ++s.first;
                u += s.du;
                v += s.dv;
            }
            std::int64_t k = s.last - 1 - s.first;
            while (s.last > s.first && !inside(u + k * s.du, v + k * s.dv)) {
                --s.last;
                --k;
            }
        }
        SolidRun(bb.pixels + static_cast<std::ptrdiff_t>(y) * bb.width + s.first, s.last - s.first, paint, p);
    }
}

}  // namespace platform::detail
