// Blending rows of pixels onto the back buffer in the five blend modes,
// with the draw colour and alpha applied to the source. Two pixels at a
// time in 16-bit vector lanes where it pays.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/src/raster.h"

namespace platform::detail {

// round(a * b / 255) for a, b in 0..255, exactly.
inline std::uint32_t Mul(std::uint32_t a, std::uint32_t b) {
    std::uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

// A paint turned into integers once per drawing.
struct Prepared {
    std::uint32_t r, g, b;   // colour, 0..255
    std::uint32_t alpha;     // draw alpha, 0..255
    std::uint32_t mask_min;  // mask blend: least source alpha that is drawn (256: none)
};

Prepared Prepare(const Paint& paint);

// True when the paint cannot change any pixel.
bool DrawsNothing(const Paint& paint, const Prepared& p);

// Two pixels at a time as eight 16-bit channel lanes (b, g, r, a, b, ...).
// The scalar code below does the very same arithmetic, so a pixel comes out
// the same wherever it falls in a row.
using U8x8 = std::uint8_t __attribute__((vector_size(8)));
using U16x8 = std::uint16_t __attribute__((vector_size(16)));

inline U16x8 Load2(const std::uint32_t* p) {
    U8x8 b;
    std::memcpy(&b, p, 8);
    return __builtin_convertvector(b, U16x8);
}

using U32x2 = std::uint32_t __attribute__((vector_size(8)));
using I16x8 = std::int16_t __attribute__((vector_size(16)));

// Two pixels held in registers as channel lanes.
inline U16x8 Widen(std::uint32_t a, std::uint32_t b) {
    U32x2 pair = {a, b};
    return __builtin_convertvector(__builtin_bit_cast(U8x8, pair), U16x8);
}

inline void Store2(std::uint32_t* p, U16x8 v) {
    U8x8 b = __builtin_convertvector(v, U8x8);
    std::memcpy(p, &b, 8);
}

// round(a * b / 255) in every lane, exactly, as Mul does: the sums stay
// below 65536.
inline U16x8 MulVec(U16x8 a, U16x8 b) {
    U16x8 t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

// Four pixels at a time, sixteen lanes: one AVX2 register, two SSE ones.
using U8x16 = std::uint8_t __attribute__((vector_size(16)));
using U16x16 = std::uint16_t __attribute__((vector_size(32)));
using U32x4 = std::uint32_t __attribute__((vector_size(16)));

inline U16x16 Load4(const std::uint32_t* p) {
    U8x16 b;
    std::memcpy(&b, p, 16);
    return __builtin_convertvector(b, U16x16);
}

inline U16x16 Widen4(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    U32x4 four = {a, b, c, d};
    return __builtin_convertvector(__builtin_bit_cast(U8x16, four), U16x16);
}

inline U16x16 Join(U16x8 a, U16x8 b) {
    return __builtin_shufflevector(a, b, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
}

inline void Store4(std::uint32_t* p, U16x16 v) {
    U8x16 b = __builtin_convertvector(v, U8x16);
    std::memcpy(p, &b, 16);
}

inline U16x16 MulVec(U16x16 a, U16x16 b) {
    U16x16 t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

inline std::uint32_t Tinted(std::uint32_t s, const Prepared& p) {
    return (Mul((s >> 16) & 255, p.r) << 16) | (Mul((s >> 8) & 255, p.g) << 8) | Mul(s & 255, p.b);
}

// Alpha and light blends of n pixels taken from a source, two at a time;
// the source alpha is multiplied by the draw alpha and the colour by the
// draw colour.
template <int Blend, bool Tint, class Source>
void MixPixels(std::uint32_t* d, int n, const Prepared& p, Source& src) {
    int i = 0;
    const std::uint16_t r = static_cast<std::uint16_t>(p.r), g = static_cast<std::uint16_t>(p.g),
                        b = static_cast<std::uint16_t>(p.b);
    const U16x8 colour = {b, g, r, 255, b, g, r, 255};
    const U16x8 keep_rgb = {255, 255, 255, 0, 255, 255, 255, 0};
    // Draw alpha as a multiplier in 0..256: full alpha keeps the source's.
    const std::uint16_t alpha = static_cast<std::uint16_t>(p.alpha + (p.alpha >> 7));
    const U16x16 colour4 = Join(colour, colour), keep_rgb4 = Join(keep_rgb, keep_rgb);
    for (; i + 4 <= n; i += 4) {
        U16x16 S = src.Four();
        if (Tint) S = MulVec(S, colour4);
        U16x16 A = __builtin_shufflevector(S, S, 3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15);
        A = (A * alpha) >> 8;
        A = A + (A >> 7);
        U16x16 D = Load4(d + i);
        U16x16 R;
        if constexpr (Blend == 3) {
            R = (S * A + D * (256 - A)) >> 8;
        } else {
            R = D + ((S * A) >> 8);
            R = R > 255 ? 255 : R;
        }
        Store4(d + i, R & keep_rgb4);
    }
    for (; i + 2 <= n; i += 2) {
        U16x8 S = src.Two();
        if (Tint) S = MulVec(S, colour);
        U16x8 A = __builtin_shufflevector(S, S, 3, 3, 3, 3, 7, 7, 7, 7);
        A = (A * alpha) >> 8;
        A = A + (A >> 7);
        U16x8 D = Load2(d + i);
        U16x8 R;
        if constexpr (Blend == 3) {
            R = (S * A + D * (256 - A)) >> 8;
        } else {
            R = D + ((S * A) >> 8);
            R = R > 255 ? 255 : R;
        }
        Store2(d + i, R & keep_rgb);
    }
    for (; i < n; ++i) {
        std::uint32_t s1 = src.One();
        std::uint32_t c = Tint ? Tinted(s1, p) : s1;
        std::uint32_t a = ((s1 >> 24) * alpha) >> 8;
        a += a >> 7;
        std::uint32_t dst = d[i], out = 0;
        for (int shift = 0; shift <= 16; shift += 8) {
            std::uint32_t sc = (c >> shift) & 255, dc = (dst >> shift) & 255;
            std::uint32_t v = Blend == 3 ? (sc * a + dc * (256 - a)) >> 8 : std::min(255u, dc + ((sc * a) >> 8));
            out |= v << shift;
        }
        d[i] = out;
    }
}

// Pixels in a row of memory.
struct RowSource {
    const std::uint32_t* s;
    U16x8 Two() {
        U16x8 v = Load2(s);
        s += 2;
        return v;
    }
    U16x16 Four() {
        U16x16 v = Load4(s);
        s += 4;
        return v;
    }
    std::uint32_t One() { return *s++; }
};

template <int Blend, bool Tint>
void MixRow(std::uint32_t* d, const std::uint32_t* s, int n, const Prepared& p) {
    RowSource src{s};
    MixPixels<Blend, Tint>(d, n, p, src);
}

// Shade: destination times source, the source first faded towards white by
// its alpha (times the draw alpha): s' = 255 - (255 - s) * a, d = d * s'.
// Where a is 255 that leaves s and where it is 0 white, which leaves d as it
// was, so one formula serves every pixel without a branch.
template <bool Tint>
void ShadeRow(std::uint32_t* d, const std::uint32_t* s, int n, const Prepared& p) {
    const std::uint16_t r = static_cast<std::uint16_t>(p.r), g = static_cast<std::uint16_t>(p.g),
                        b = static_cast<std::uint16_t>(p.b), al = static_cast<std::uint16_t>(p.alpha);
    const U16x8 colour = {b, g, r, 255, b, g, r, 255};
    const U16x8 alpha = {al, al, al, al, al, al, al, al};
    const U16x8 white = {255, 255, 255, 255, 255, 255, 255, 255};
    const U16x8 keep_rgb = {255, 255, 255, 0, 255, 255, 255, 0};
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        U16x16 S = Load4(s + i);
        if (Tint) S = MulVec(S, Join(colour, colour));
        U16x16 A = __builtin_shufflevector(S, S, 3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15);
        A = MulVec(A, Join(alpha, alpha));
        S = Join(white, white) - MulVec(Join(white, white) - S, A);
        Store4(d + i, MulVec(Load4(d + i), S) & Join(keep_rgb, keep_rgb));
    }
    for (; i + 2 <= n; i += 2) {
        U16x8 S = Load2(s + i);
        if (Tint) S = MulVec(S, colour);
        U16x8 A = __builtin_shufflevector(S, S, 3, 3, 3, 3, 7, 7, 7, 7);
        A = MulVec(A, alpha);
        S = white - MulVec(white - S, A);
        Store2(d + i, MulVec(Load2(d + i), S) & keep_rgb);
    }
    for (; i < n; ++i) {
        std::uint32_t src = s[i];
        std::uint32_t c = Tint ? Tinted(src, p) : src;
        std::uint32_t a = Mul(src >> 24, p.alpha), dst = d[i], out = 0;
        for (int shift = 0; shift <= 16; shift += 8) {
            std::uint32_t sc = 255 - Mul(255 - ((c >> shift) & 255), a);
            out |= Mul((dst >> shift) & 255, sc) << shift;
        }
        d[i] = out;
    }
}

template <int Blend, bool Tint>
void BlendRow(std::uint32_t* d, const std::uint32_t* s, int n, const Prepared& p) {
    if constexpr (Blend == 3 || Blend == 4) {
        MixRow<Blend, Tint>(d, s, n, p);
        return;
    }
    if constexpr (Blend == 1 && !Tint) {
        // The plain mask blit, written without a branch so it vectorises.
        const std::uint32_t min = p.mask_min;
        for (int i = 0; i < n; ++i) d[i] = (s[i] >> 24) >= min ? (s[i] & 0xFFFFFFu) : d[i];
        return;
    }
    if constexpr (Blend == 5) {
        ShadeRow<Tint>(d, s, n, p);
        return;
    }
    for (int i = 0; i < n; ++i) {
        std::uint32_t src = s[i];
        std::uint32_t sa = src >> 24;
        if constexpr (Blend == 1) {  // mask: an alpha test, then a copy
            if (sa >= p.mask_min) d[i] = Tint ? Tinted(src, p) : (src & 0xFFFFFFu);
            continue;
        }
        // solid: a copy whatever the alpha
        d[i] = Tint ? Tinted(src, p) : (src & 0xFFFFFFu);
    }
}

using RowFn = void (*)(std::uint32_t*, const std::uint32_t*, int, const Prepared&);

RowFn PickRow(int blend, bool tint);

// The blenders come in two builds of the same code: the portable one, and on
// x86-64 one for AVX2, which the compiler gives the full vector width. Both
// give the very same pixels. The AVX2 build is used where the processor has
// it, unless BRINDLE_PORTABLE=1 is in the environment.
bool VectorBlenders();
// For tests: the blenders to use from now on (true: the vector build where
// the processor has one).
void UseVectorBlenders(bool on);

// Wrappers that make a build of a kernel of their own: `flatten` puts every
// call inside into the wrapper, compiled for the wrapper's target.
#if defined(__x86_64__)
#define BRINDLE_VECTOR_TARGET 1
#define BRINDLE_AVX2 __attribute__((flatten, target("avx2")))
#endif
#define BRINDLE_PORTABLE_BUILD __attribute__((flatten))

}  // namespace platform::detail
