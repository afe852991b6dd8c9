// The CPU compositor: maps pictures onto the back buffer (plain offset blits
// as a fast path, inverse-mapped spans for rotation and scale) and blends
// rows of pixels in the five blend modes.
#include "platform/src/raster.h"

#include <algorithm>
#include <cmath>

namespace platform::detail {
namespace {

// round(a * b / 255) for a, b in 0..255, exactly.
inline std::uint32_t Mul(std::uint32_t a, std::uint32_t b) {
    std::uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

// A paint turned into integers once per drawing.
struct Prepared {
    std::uint32_t r, g, b;   // colour multipliers, 0..255
    std::uint32_t alpha;     // draw alpha, 0..255
    std::uint32_t mask_min;  // mask blend: least source alpha that is drawn (256: none)
};

Prepared Prepare(const Paint& paint) {
    Prepared p{};
    p.r = static_cast<std::uint32_t>(std::clamp(paint.r, 0, 255));
    p.g = static_cast<std::uint32_t>(std::clamp(paint.g, 0, 255));
    p.b = static_cast<std::uint32_t>(std::clamp(paint.b, 0, 255));
    float a = std::clamp(paint.alpha, 0.0f, 1.0f);
    p.alpha = static_cast<std::uint32_t>(std::lround(a * 255.0f));
    // The mask blend draws where source alpha x draw alpha is at least 0.5.
    p.mask_min = 256;
    if (a > 0) {
        // Start just below the estimate and find the exact float threshold.
        int s = std::max(0, static_cast<int>(127.5f / a) - 2);
        for (; s < 256; ++s) {
            if (static_cast<float>(s) / 255.0f * a >= 0.5f) {
                p.mask_min = static_cast<std::uint32_t>(s);
                break;
            }
        }
    }
    return p;
}

bool DrawsNothing(const Paint& paint, const Prepared& p) {
    switch (paint.blend) {
        case 1: return p.mask_min > 255;
        case 3:
        case 4:
        case 5: return p.alpha == 0;
        default: return false;
    }
}

inline std::uint32_t Tinted(std::uint32_t s, const Prepared& p) {
    return (Mul((s >> 16) & 255, p.r) << 16) | (Mul((s >> 8) & 255, p.g) << 8) | Mul(s & 255, p.b);
}

template <int Blend, bool Tint>
void BlendRow(std::uint32_t* d, const std::uint32_t* s, int n, const Prepared& p) {
    for (int i = 0; i < n; ++i) {
        std::uint32_t src = s[i];
        std::uint32_t sa = src >> 24;
        if constexpr (Blend == 1) {  // mask: an alpha test, then a copy
            if (sa >= p.mask_min) d[i] = Tint ? Tinted(src, p) : (src & 0xFFFFFFu);
            continue;
        }
        std::uint32_t c = Tint ? Tinted(src, p) : (src & 0xFFFFFFu);
        if constexpr (Blend == 2) {  // solid: a copy whatever the alpha
            d[i] = c;
            continue;
        }
        std::uint32_t a = p.alpha == 255 ? sa : Mul(sa, p.alpha);
        if (a == 0) continue;
        std::uint32_t dst = d[i];
        std::uint32_t sr = c >> 16, sg = (c >> 8) & 255, sb = c & 255;
        std::uint32_t dr = dst >> 16 & 255, dg = (dst >> 8) & 255, db = dst & 255;
        if constexpr (Blend == 3) {  // alpha: s x a + d x (1 - a)
            if (a == 255) {
                d[i] = c;
                continue;
            }
            std::uint32_t na = 255 - a;
            auto mix = [&](std::uint32_t sc, std::uint32_t dc) {
                std::uint32_t t = sc * a + dc * na + 128;
                return (t + (t >> 8)) >> 8;
            };
            d[i] = (mix(sr, dr) << 16) | (mix(sg, dg) << 8) | mix(sb, db);
        } else if constexpr (Blend == 4) {  // light: d + s x a, clamped
            dr = std::min(255u, dr + Mul(sr, a));
            dg = std::min(255u, dg + Mul(sg, a));
            db = std::min(255u, db + Mul(sb, a));
            d[i] = (dr << 16) | (dg << 8) | db;
        } else {  // shade: d x s; a transparent source pixel leaves d alone
            if (a != 255) {
                sr = 255 - Mul(255 - sr, a);
                sg = 255 - Mul(255 - sg, a);
                sb = 255 - Mul(255 - sb, a);
            }
            d[i] = (Mul(dr, sr) << 16) | (Mul(dg, sg) << 8) | Mul(db, sb);
        }
    }
}

using RowFn = void (*)(std::uint32_t*, const std::uint32_t*, int, const Prepared&);

RowFn PickRow(int blend, bool tint) {
    switch (blend) {
        case 2: return tint ? BlendRow<2, true> : BlendRow<2, false>;
        case 3: return tint ? BlendRow<3, true> : BlendRow<3, false>;
        case 4: return tint ? BlendRow<4, true> : BlendRow<4, false>;
        case 5: return tint ? BlendRow<5, true> : BlendRow<5, false>;
        default: return tint ? BlendRow<1, true> : BlendRow<1, false>;
    }
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}
std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return -FloorDiv(-a, b); }

// Narrows [kmin, kmax] to the k with lo <= start + k * step <= hi.
void Narrow(std::int64_t start, std::int64_t step, std::int64_t lo, std::int64_t hi,
            std::int64_t& kmin, std::int64_t& kmax) {
    if (step == 0) {
        if (start < lo || start > hi) kmax = kmin - 1;
        return;
    }
    std::int64_t a = step > 0 ? CeilDiv(lo - start, step) : CeilDiv(hi - start, step);
    std::int64_t b = step > 0 ? FloorDiv(hi - start, step) : FloorDiv(lo - start, step);
    kmin = std::max(kmin, a);
    kmax = std::min(kmax, b);
}

std::int32_t Fixed(double v) { return static_cast<std::int32_t>(std::llround(v * 65536.0)); }

// Row buffer for sampled pixels.
std::vector<std::uint32_t>& Scratch(int n) {
    thread_local std::vector<std::uint32_t> row;
    if (static_cast<int>(row.size()) < n) row.resize(static_cast<std::size_t>(n));
    return row;
}

void SampleNearest(const std::uint32_t* px, int w, const RowSpan& s, std::uint32_t* out) {
    std::int32_t u = s.u, v = s.v;
    int n = s.last - s.first;
    if (s.dv == 0) {
        const std::uint32_t* row = px + static_cast<std::ptrdiff_t>(v >> 16) * w;
        for (int i = 0; i < n; ++i, u += s.du) out[i] = row[u >> 16];
        return;
    }
    for (int i = 0; i < n; ++i, u += s.du, v += s.dv) {
        out[i] = px[static_cast<std::ptrdiff_t>(v >> 16) * w + (u >> 16)];
    }
}

// Bilinear between the four texels around each sample point, clamped to the
// picture's edges; two channels at a time in 16-bit lanes.
inline std::uint32_t Lerp2(std::uint32_t a, std::uint32_t b, std::uint32_t f) {
    const std::uint32_t m = 0x00FF00FFu;
    std::uint32_t lo = (((a & m) * (256 - f) + (b & m) * f) >> 8) & m;
    std::uint32_t hi = ((((a >> 8) & m) * (256 - f) + ((b >> 8) & m) * f) >> 8) & m;
    return lo | (hi << 8);
}

void SampleBilinear(const std::uint32_t* px, int w, int h, const RowSpan& s, std::uint32_t* out) {
    std::int32_t u = s.u - 32768, v = s.v - 32768;
    int n = s.last - s.first;
    for (int i = 0; i < n; ++i, u += s.du, v += s.dv) {
        int x0 = u >> 16, y0 = v >> 16;
        std::uint32_t fx = (static_cast<std::uint32_t>(u) >> 8) & 255;
        std::uint32_t fy = (static_cast<std::uint32_t>(v) >> 8) & 255;
        int x1 = std::min(x0 + 1, w - 1), y1 = std::min(y0 + 1, h - 1);
        x0 = std::max(x0, 0);
        y0 = std::max(y0, 0);
        const std::uint32_t* r0 = px + static_cast<std::ptrdiff_t>(y0) * w;
        const std::uint32_t* r1 = px + static_cast<std::ptrdiff_t>(y1) * w;
        out[i] = Lerp2(Lerp2(r0[x0], r0[x1], fx), Lerp2(r1[x0], r1[x1], fx), fy);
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
    m.ux = c / sx;
    m.uy = s / sx;
    m.vx = -s / sy;
    m.vy = c / sy;
    // Pictures scaled to a sliver of a pixel draw nothing.
    if (std::max({std::fabs(m.ux), std::fabs(m.uy), std::fabs(m.vx), std::fabs(m.vy)}) > 16384) return m;
    m.u0 = place.handle_x - m.ux * place.x - m.uy * place.y;
    m.v0 = place.handle_y - m.vx * place.x - m.vy * place.y;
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

bool PictureRow(const Mapping& m, double w, double h, int y, RowSpan& span) {
    double cx = m.x0 + 0.5, cy = y + 0.5;
    std::int64_t U = Fixed(m.u0 + m.ux * cx + m.uy * cy);
    std::int64_t V = Fixed(m.v0 + m.vx * cx + m.vy * cy);
    std::int64_t dU = Fixed(m.ux), dV = Fixed(m.vx);
    std::int64_t kmin = 0, kmax = m.x1 - m.x0 - 1;
    Narrow(U, dU, 0, static_cast<std::int64_t>(std::llround(w * 65536.0)) - 1, kmin, kmax);
    Narrow(V, dV, 0, static_cast<std::int64_t>(std::llround(h * 65536.0)) - 1, kmin, kmax);
    if (kmin > kmax) return false;
    span.first = m.x0 + static_cast<int>(kmin);
    span.last = m.x0 + static_cast<int>(kmax) + 1;
    span.u = static_cast<std::int32_t>(U + kmin * dU);
    span.v = static_cast<std::int32_t>(V + kmin * dV);
    span.du = static_cast<std::int32_t>(dU);
    span.dv = static_cast<std::int32_t>(dV);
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
    RowFn row = PickRow(paint.blend, (p.r & p.g & p.b) != 255);
    if (m.axis_aligned) {
        int x0 = std::max(0, m.offset_x), x1 = std::min(bb.width, m.offset_x + w);
        int y0 = std::max(0, m.offset_y), y1 = std::min(bb.height, m.offset_y + h);
        if (x0 >= x1) return;
        for (int y = y0; y < y1; ++y) {
            const std::uint32_t* src = pixels + static_cast<std::ptrdiff_t>(y - m.offset_y) * w + (x0 - m.offset_x);
            row(bb.pixels + static_cast<std::ptrdiff_t>(y) * bb.width + x0, src, x1 - x0, p);
        }
        return;
    }
    std::uint32_t* tmp = Scratch(bb.width).data();
    for (int y = m.y0; y < m.y1; ++y) {
        RowSpan s;
        if (!PictureRow(m, w, h, y, s)) continue;
        if (filtered) {
            SampleBilinear(pixels, w, h, s, tmp);
        } else {
            SampleNearest(pixels, w, s, tmp);
        }
        row(bb.pixels + static_cast<std::ptrdiff_t>(y) * bb.width + s.first, tmp, s.last - s.first, p);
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
        if (!PictureRow(m, w, h, y, s)) continue;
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
