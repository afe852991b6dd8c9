// The row and span blenders, written once with GCC's vector extensions and
// compiled once per instruction set: kernels_portable.cpp for any processor,
// kernels_sse41.cpp with SSE4.1 and kernels_avx2.cpp with AVX2. Everything
// here has internal linkage, so no build's copy of a helper can stand in for
// another's at link time; include this file from those translation units
// only.
//
// Four pixels a step, as sixteen 16-bit channel lanes (b, g, r, a, b, ...);
// the last step of a row takes the pixels that are left. There is no scalar
// path, so a pixel comes out the same wherever it falls in a row and in
// whichever build.
#pragma once
#include <cstdint>
#include <cstring>
#include <type_traits>
#if defined(__AVX2__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/src/blend.h"

namespace platform::detail {
namespace {

using U8x16 = std::uint8_t __attribute__((vector_size(16)));
using U16x8 = std::uint16_t __attribute__((vector_size(16)));
using I16x8 = std::int16_t __attribute__((vector_size(16)));
using U32x4 = std::uint32_t __attribute__((vector_size(16)));
using I32x4 = std::int32_t __attribute__((vector_size(16)));

inline I32x4 Signed(U32x4 v) { return reinterpret_cast<I32x4>(v); }

#ifdef __AVX2__
// Sixteen 16-bit or eight 32-bit lanes fill one AVX2 register.
using U16x16 = std::uint16_t __attribute__((vector_size(32)));
using I16x16 = std::int16_t __attribute__((vector_size(32)));
using U32x8 = std::uint32_t __attribute__((vector_size(32)));
using I32x8 = std::int32_t __attribute__((vector_size(32)));

inline I32x8 Signed(U32x8 v) { return reinterpret_cast<I32x8>(v); }
inline I16x16 Signed(U16x16 v) { return reinterpret_cast<I16x16>(v); }
inline U16x16 Unsigned(I16x16 v) { return reinterpret_cast<U16x16>(v); }

inline U32x8 Join(U32x4 lo, U32x4 hi) { return __builtin_shufflevector(lo, hi, 0, 1, 2, 3, 4, 5, 6, 7); }
// The first and the last four lanes of eight.
inline U32x4 Low(U32x8 v) { return __builtin_shufflevector(v, v, 0, 1, 2, 3); }
inline U32x4 High(U32x8 v) { return __builtin_shufflevector(v, v, 4, 5, 6, 7); }
inline I32x4 Low(I32x8 v) { return __builtin_shufflevector(v, v, 0, 1, 2, 3); }
inline I32x4 High(I32x8 v) { return __builtin_shufflevector(v, v, 4, 5, 6, 7); }
#else
// Elsewhere two 16-byte vectors side by side stand for one of 32 bytes,
// with the operators the blenders use. The compiler's own 32-byte vectors,
// split for a processor without AVX, would spill to memory and be shuffled
// lane by lane.
template <class H>
struct Pair {
    using Lane = std::remove_cvref_t<decltype(H{}[0])>;
    H lo, hi;
    Pair() = default;
    Pair(H l, H h) : lo(l), hi(h) {}
    Pair(Lane s) : lo(H{} + s), hi(H{} + s) {}  // s in every lane
    friend Pair operator+(Pair a, Pair b) { return {a.lo + b.lo, a.hi + b.hi}; }
    friend Pair operator-(Pair a, Pair b) { return {a.lo - b.lo, a.hi - b.hi}; }
    friend Pair operator*(Pair a, Pair b) { return {a.lo * b.lo, a.hi * b.hi}; }
    friend Pair operator&(Pair a, Pair b) { return {a.lo & b.lo, a.hi & b.hi}; }
    friend Pair operator>>(Pair a, int n) { return {a.lo >> n, a.hi >> n}; }
    friend Pair operator<<(Pair a, int n) { return {a.lo << n, a.hi << n}; }
    Pair& operator+=(Pair b) { return *this = *this + b; }
};
using U16x16 = Pair<U16x8>;
using I16x16 = Pair<I16x8>;
using U32x8 = Pair<U32x4>;
using I32x8 = Pair<I32x4>;

inline I32x8 Signed(U32x8 v) { return {Signed(v.lo), Signed(v.hi)}; }
inline I16x16 Signed(U16x16 v) { return {reinterpret_cast<I16x8>(v.lo), reinterpret_cast<I16x8>(v.hi)}; }
inline U16x16 Unsigned(I16x16 v) { return {reinterpret_cast<U16x8>(v.lo), reinterpret_cast<U16x8>(v.hi)}; }

inline U32x8 Join(U32x4 lo, U32x4 hi) { return {lo, hi}; }
inline U32x4 Low(U32x8 v) { return v.lo; }
inline U32x4 High(U32x8 v) { return v.hi; }
inline I32x4 Low(I32x8 v) { return v.lo; }
inline I32x4 High(I32x8 v) { return v.hi; }
#endif

inline U32x4 Load4(const std::uint32_t* p) {
    U32x4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline void Store4(std::uint32_t* p, U32x4 v) { std::memcpy(p, &v, sizeof v); }

// The x86 builds move data with a few instructions of their own where the
// compiler would take several; the arithmetic is the same code in every build.
#ifdef __AVX2__
inline __m128i Mask(int k) { return _mm_cmpgt_epi32(_mm_set1_epi32(k), _mm_setr_epi32(0, 1, 2, 3)); }
#elif defined(__SSE2__)
inline __m128i M128(U16x8 v) { return reinterpret_cast<__m128i>(v); }
inline U16x8 Lanes8(__m128i v) { return reinterpret_cast<U16x8>(v); }
// 16-bit lane K of each of the two pixels in v, in all four of its lanes.
template <int K>
inline __m128i EachPixel(__m128i v) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, K * 0x55), K * 0x55);
}
#endif

// The first k (1..3) pixels at p; the other lanes zero.
inline U32x4 LoadSome(const std::uint32_t* p, int k) {
#ifdef __AVX2__
    return reinterpret_cast<U32x4>(_mm_maskload_epi32(reinterpret_cast<const int*>(p), Mask(k)));
#else
    // Copies of fixed sizes: a loop would become a call to memcpy.
    U32x4 v = {0, 0, 0, 0};
    if (k >= 2) {
        std::memcpy(&v, p, 8);
        if (k == 3) v[2] = p[2];
    } else {
        v[0] = p[0];
    }
    return v;
#endif
}

inline void StoreSome(std::uint32_t* p, U32x4 v, int k) {
#ifdef __AVX2__
    _mm_maskstore_epi32(reinterpret_cast<int*>(p), Mask(k), reinterpret_cast<__m128i>(v));
#else
    if (k >= 2) {
        std::memcpy(p, &v, 8);
        if (k == 3) p[2] = v[2];
    } else {
        p[0] = v[0];
    }
#endif
}

inline U16x16 Widen(U32x4 px) {
#if defined(__AVX2__)
    return reinterpret_cast<U16x16>(_mm256_cvtepu8_epi16(reinterpret_cast<__m128i>(px)));
#elif defined(__SSE2__)
    const __m128i x = reinterpret_cast<__m128i>(px), zero = _mm_setzero_si128();
    return {Lanes8(_mm_unpacklo_epi8(x, zero)), Lanes8(_mm_unpackhi_epi8(x, zero))};
#else
    const U8x16 b = reinterpret_cast<U8x16>(px);
    U16x16 v;
    for (int i = 0; i < 8; ++i) {
        v.lo[i] = b[i];
        v.hi[i] = b[i + 8];
    }
    return v;
#endif
}

// Lanes back to pixels; every lane holds 0..255.
inline U32x4 Pack(U16x16 v) {
#if defined(__AVX2__)
    const __m256i x = reinterpret_cast<__m256i>(v);
    return reinterpret_cast<U32x4>(_mm_packus_epi16(_mm256_castsi256_si128(x), _mm256_extracti128_si256(x, 1)));
#elif defined(__SSE2__)
    return reinterpret_cast<U32x4>(_mm_packus_epi16(M128(v.lo), M128(v.hi)));
#else
    U8x16 b;
    for (int i = 0; i < 8; ++i) {
        b[i] = static_cast<std::uint8_t>(v.lo[i]);
        b[i + 8] = static_cast<std::uint8_t>(v.hi[i]);
    }
    return reinterpret_cast<U32x4>(b);
#endif
}

// Samplers give pixels or lanes, whichever they make; blenders take either.
inline U16x16 Lanes(U32x4 v) { return Widen(v); }
inline U16x16 Lanes(U16x16 v) { return v; }
inline U32x4 Pixels(U32x4 v) { return v; }
inline U32x4 Pixels(U16x16 v) { return Pack(v); }

template <class V>
using LaneOf = std::remove_cvref_t<decltype(V{}[0])>;

template <class V>
inline V Clamp(V v, std::int32_t lo, std::int32_t hi) {
    const V l = V{} + static_cast<LaneOf<V>>(lo), h = V{} + static_cast<LaneOf<V>>(hi);
    v = v < l ? l : v;
    return v > h ? h : v;
}

template <class V>
inline V Min(V v, std::int32_t hi) {
    const V h = V{} + static_cast<LaneOf<V>>(hi);
    return v > h ? h : v;
}

#ifndef __AVX2__
template <class H>
inline Pair<H> Clamp(Pair<H> v, std::int32_t lo, std::int32_t hi) {
    return {Clamp(v.lo, lo, hi), Clamp(v.hi, lo, hi)};
}
template <class H>
inline Pair<H> Min(Pair<H> v, std::int32_t hi) {
    return {Min(v.lo, hi), Min(v.hi, hi)};
}
#endif

// Each pixel's value (0..65535) in its four lanes.
inline I16x16 Spread(I32x4 v) {
#if defined(__AVX2__)
    I16x8 s = reinterpret_cast<I16x8>(v);  // the low halves in the even lanes
    return __builtin_shufflevector(s, s, 0, 0, 0, 0, 2, 2, 2, 2, 4, 4, 4, 4, 6, 6, 6, 6);
#elif defined(__SSE2__)
    const __m128i x = reinterpret_cast<__m128i>(v);
    return {reinterpret_cast<I16x8>(EachPixel<0>(_mm_unpacklo_epi32(x, x))),
            reinterpret_cast<I16x8>(EachPixel<0>(_mm_unpackhi_epi32(x, x)))};
#else
    I16x16 s;
    for (int i = 0; i < 8; ++i) {
        s.lo[i] = static_cast<std::int16_t>(v[i / 4]);
        s.hi[i] = static_cast<std::int16_t>(v[i / 4 + 2]);
    }
    return s;
#endif
}

// Each pixel's alpha in its four lanes.
inline U16x16 Alphas(U16x16 v) {
#if defined(__AVX2__)
    return __builtin_shufflevector(v, v, 3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15);
#elif defined(__SSE2__)
    return {Lanes8(EachPixel<3>(M128(v.lo))), Lanes8(EachPixel<3>(M128(v.hi)))};
#else
    return {__builtin_shufflevector(v.lo, v.lo, 3, 3, 3, 3, 7, 7, 7, 7),
            __builtin_shufflevector(v.hi, v.hi, 3, 3, 3, 3, 7, 7, 7, 7)};
#endif
}

// round(a * b / 255) in every lane, exactly: the sums stay below 65536.
inline U16x16 MulVec(U16x16 a, U16x16 b) {
    U16x16 t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

// Blends source pixels onto the back buffer's, four at a time.
template <int Blend, bool Tint>
struct Blender {
    U16x16 colour;   // b, g, r, 255 in every pixel's lanes
    U16x16 keep;     // 255 in the colour lanes, 0 in the alpha lanes
    std::uint16_t alpha;      // alpha and light: draw alpha as a multiplier in 0..256
    U16x16 shade_alpha;       // shade: draw alpha, 0..255
    std::uint32_t mask_min;
    std::uint16_t times;      // light: drawings, 1..kMostTimes

    explicit Blender(const Prepared& p) {
        colour = Widen(U32x4{} + (0xFF000000u | p.r << 16 | p.g << 8 | p.b));
        keep = Widen(U32x4{} + 0xFFFFFFu);
        // Full draw alpha keeps the source's alpha as it is.
        alpha = static_cast<std::uint16_t>(p.alpha + (p.alpha >> 7));
        shade_alpha = U16x16{} + static_cast<std::uint16_t>(p.alpha);
        mask_min = p.mask_min;
        times = static_cast<std::uint16_t>(p.times);
    }

    template <class Source>
    U32x4 operator()(Source src, U32x4 dst) const {
        if constexpr (Blend == 1 || Blend == 2) {
            // Mask: an alpha test, then a copy; solid: a copy whatever the alpha.
            // The tint keeps the alpha as it is.
            U32x4 s;
            if constexpr (Tint) {
                s = Pack(MulVec(Lanes(src), colour));
            } else {
                s = Pixels(src);
            }
            U32x4 c = s & 0xFFFFFFu;
            if constexpr (Blend == 2) {
                return c;
            } else {
                return (s >> 24) >= mask_min ? c : dst;
            }
        } else if constexpr (Blend == 5) {
            // Shade: destination times source, the source first faded towards
            // white by its alpha (times the draw alpha):
            // s' = 255 - (255 - s) * a, d = d * s'. Where a is 255 that
            // leaves s and where it is 0 white, which leaves d as it was.
            U16x16 S = Lanes(src);
            if constexpr (Tint) S = MulVec(S, colour);
            U16x16 A = MulVec(Alphas(S), shade_alpha);
            S = 255 - MulVec(255 - S, A);
            return Pack(MulVec(Widen(dst), S) & keep);
        } else {
            // Alpha (3) and light (4), the source alpha times the draw alpha
            // as a weight in 0..256.
            U16x16 S = Lanes(src);
            if constexpr (Tint) S = MulVec(S, colour);
            U16x16 A = (Alphas(S) * alpha) >> 8;
            A = A + (A >> 7);
            U16x16 D = Widen(dst), R;
            if constexpr (Blend == 3) {
                R = (S * A + D * (256 - A)) >> 8;
            } else {
                // Each drawing adds the same light, at most 255.
                R = D + ((S * A) >> 8) * times;
                R = Min(R, 255);
            }
            return Pack(R & keep);
        }
    }
};

// n pixels of a source onto the row at d: eight at a time where they last,
// the source working out the coordinates of eight at once.
template <class Blend, class Source>
inline void BlendPixels(const Blend& blend, std::uint32_t* d, int n, Source& src) {
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        decltype(src.Next(4)) a, b;
        src.Next8(a, b);
        Store4(d + i, blend(a, Load4(d + i)));
        Store4(d + i + 4, blend(b, Load4(d + i + 4)));
    }
    if (i + 4 <= n) {
        Store4(d + i, blend(src.Next(4), Load4(d + i)));
        i += 4;
    }
    if (i < n) {
        int k = n - i;
        StoreSome(d + i, blend(src.Next(k), LoadSome(d + i, k)), k);
    }
}

// Pixels in a row of memory.
struct RowSource {
    const std::uint32_t* s;
    U32x4 Next(int k) {
        U32x4 v = k == 4 ? Load4(s) : LoadSome(s, k);
        s += 4;
        return v;
    }
    void Next8(U32x4& a, U32x4& b) {
        a = Load4(s);
        b = Load4(s + 4);
        s += 8;
    }
};

// The steps of the picture coordinates along a row, alike in every row of a
// drawing: of eight pixels side by side from the first, and on by four and
// by eight. Unsigned, so that steps beyond a span's end wrap instead of
// overflowing; within a span they are exact.
struct Steps {
    U32x8 u, v, du4, dv4, du8, dv8;
    Steps(std::int32_t step_u, std::int32_t step_v) {
        const auto su = static_cast<std::uint32_t>(step_u), sv = static_cast<std::uint32_t>(step_v);
        const U32x8 k = Join(U32x4{0, 1, 2, 3}, U32x4{4, 5, 6, 7});
        u = k * su;
        v = k * sv;
        du4 = U32x8{} + 4 * su;
        dv4 = U32x8{} + 4 * sv;
        du8 = U32x8{} + 8 * su;
        dv8 = U32x8{} + 8 * sv;
    }
};

// Picture coordinates in 16.16 fixed point of eight pixels side by side,
// from a run's first pixel, stepped on by four or eight.
struct Walk {
    U32x8 u, v, du4, dv4, du8, dv8;
    Walk(const Steps& s, std::int32_t u0, std::int32_t v0)
        : u(static_cast<std::uint32_t>(u0) + s.u),
          v(static_cast<std::uint32_t>(v0) + s.v),
          du4(s.du4),
          dv4(s.dv4),
          du8(s.du8),
          dv8(s.dv8) {}
    void Step4() {
        u += du4;
        v += dv4;
    }
    void Step8() {
        u += du8;
        v += dv8;
    }
};

// The texels at four offsets from px.
inline U32x4 Texels(const std::uint32_t* px, I32x4 o) {
#ifdef __AVX2__
    return reinterpret_cast<U32x4>(_mm_i32gather_epi32(reinterpret_cast<const int*>(px), reinterpret_cast<__m128i>(o), 4));
#else
    return U32x4{px[o[0]], px[o[1]], px[o[2]], px[o[3]]};
#endif
}

inline U32x8 Texels(const std::uint32_t* px, I32x8 o) {
#ifdef __AVX2__
    return reinterpret_cast<U32x8>(
        _mm256_i32gather_epi32(reinterpret_cast<const int*>(px), reinterpret_cast<__m256i>(o), 4));
#else
    return Join(Texels(px, Low(o)), Texels(px, High(o)));
#endif
}

// The texels at four offsets from px, and their right-hand neighbours: four
// loads of a pair each, in the AVX2 build too. On many processors a gather
// of the four pairs takes longer than the loads it stands for, and the
// bilinear blenders wait on these more than on anything else.
inline void TexelPairs(const std::uint32_t* px, I32x4 o, U32x4& left, U32x4& right) {
#if defined(__SSE2__)
    auto pair = [px](int k) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(px + k)); };
    const __m128 a = _mm_castsi128_ps(_mm_unpacklo_epi64(pair(o[0]), pair(o[1])));
    const __m128 b = _mm_castsi128_ps(_mm_unpacklo_epi64(pair(o[2]), pair(o[3])));
    left = reinterpret_cast<U32x4>(_mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0)));
    right = reinterpret_cast<U32x4>(_mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1)));
#else
    for (int i = 0; i < 4; ++i) {
        left[i] = px[o[i]];
        right[i] = px[o[i] + 1];
    }
#endif
}

// The nearest texel of each pixel. The span lies inside the picture; the
// clamp only keeps the lanes past a span's end on it.
struct NearestSource {
    const std::uint32_t* px;
    int w, h;
    Walk at;
    template <class U>
    auto Offsets(U u, U v) const {
        return Clamp(Signed(v) >> 16, 0, h - 1) * w + Clamp(Signed(u) >> 16, 0, w - 1);
    }
    U32x4 Next(int) {
        U32x4 t = Texels(px, Offsets(Low(at.u), Low(at.v)));
        at.Step4();
        return t;
    }
    void Next8(U32x4& a, U32x4& b) {
        U32x8 t = Texels(px, Offsets(at.u, at.v));
        at.Step8();
        a = Low(t);
        b = High(t);
    }
};

// Bilinear between the four texels around each sample point (the walk
// starts half a texel back), with 7-bit weights that keep the signed
// products within 16-bit lanes.
inline U16x16 Bilinear(U32x4 tl, U32x4 tr, U32x4 bl, U32x4 br, I32x4 fx, I32x4 fy) {
    const I16x16 FX = Spread(fx), FY = Spread(fy);
    const I16x16 TL = Signed(Widen(tl)), TR = Signed(Widen(tr));
    const I16x16 BL = Signed(Widen(bl)), BR = Signed(Widen(br));
    I16x16 left = TL + (((BL - TL) * FY) >> 7);
    I16x16 right = TR + (((BR - TR) * FY) >> 7);
    return Unsigned(left + (((right - left) * FX) >> 7));
}

inline I32x4 Weight(U32x4 c) { return Signed(c >> 9) & 127; }

// Bilinear for pictures at least 2 x 2: the two texels of a row come in one
// load, and the rows pair up one above the other. The sample point is kept
// on the picture's texel centres; at the last column the pair starts a
// texel early and a weight of 128 takes all of its right texel, and before
// the first a weight of 0 takes all of the left: the same pixels as texels
// clamped to the edge. Likewise for the rows.
struct PairedBilinearSource {
    const std::uint32_t* px;
    int w, h;
    Walk at;
    // The offset of each top left texel and the weights of the right and
    // the bottom ones.
    template <class U, class I>
    void Place(U uu, U vv, I& o, I& fx, I& fy) const {
        const I u = Clamp(Signed(uu), 0, (w - 1) << 16), v = Clamp(Signed(vv), 0, (h - 1) << 16);
        const I x = Min(u >> 16, w - 2), y = Min(v >> 16, h - 2);
        fx = (u - (x << 16)) >> 9;
        fy = (v - (y << 16)) >> 9;
        o = y * w + x;
    }
    U16x16 Sample(I32x4 o, I32x4 fx, I32x4 fy) const {
        U32x4 tl, tr, bl, br;
        TexelPairs(px, o, tl, tr);
        TexelPairs(px + w, o, bl, br);
        return Bilinear(tl, tr, bl, br, fx, fy);
    }
    U16x16 Next(int) {
        I32x4 o, fx, fy;
        Place(Low(at.u), Low(at.v), o, fx, fy);
        at.Step4();
        return Sample(o, fx, fy);
    }
    void Next8(U16x16& a, U16x16& b) {
        I32x8 o, fx, fy;
        Place(at.u, at.v, o, fx, fy);
        at.Step8();
        a = Sample(Low(o), Low(fx), Low(fy));
        b = Sample(High(o), High(fx), High(fy));
    }
};

// Bilinear for pictures one texel wide or high: every texel clamped to the
// picture on its own.
struct ClampedBilinearSource {
    const std::uint32_t* px;
    int w, h;
    Walk at;
    U16x16 Next(int) {
        const U32x4 u = Low(at.u), v = Low(at.v);
        at.Step4();
        I32x4 x = Signed(u) >> 16, y = Signed(v) >> 16;
        I32x4 fx = Weight(u), fy = Weight(v);
        I32x4 x0 = Clamp(x, 0, w - 1), x1 = Clamp(x + 1, 0, w - 1);
        I32x4 r0 = Clamp(y, 0, h - 1) * w, r1 = Clamp(y + 1, 0, h - 1) * w;
        return Bilinear(Texels(px, r0 + x0), Texels(px, r0 + x1), Texels(px, r1 + x0), Texels(px, r1 + x1), fx, fy);
    }
    void Next8(U16x16& a, U16x16& b) {
        a = Next(4);
        b = Next(4);
    }
};

template <int Blend, bool Tint>
void Rows(std::uint32_t* d, int d_pitch, const std::uint32_t* s, int s_pitch, int n, int rows, const Prepared& p) {
    const Blender<Blend, Tint> blend(p);
    for (int y = 0; y < rows; ++y) {
        RowSource src{s + static_cast<std::ptrdiff_t>(y) * s_pitch};
        BlendPixels(blend, d + static_cast<std::ptrdiff_t>(y) * d_pitch, n, src);
    }
}

// The runs of a turned or scaled picture, row by row.
template <int Blend, bool Tint, bool Filtered>
void Spans(const Surface& bb, int y, const RowSpan* runs, int count, const std::uint32_t* px, int w, int h,
           const Prepared& p) {
    const Blender<Blend, Tint> blend(p);
    // Every run steps alike: as the first that holds pixels.
    int i = 0;
    while (i < count && runs[i].last <= runs[i].first) ++i;
    if (i == count) return;
    const Steps steps(runs[i].du, runs[i].dv);
    for (; i < count; ++i) {
        const RowSpan& s = runs[i];
        const int n = s.last - s.first;
        if (n <= 0) continue;
        std::uint32_t* d = bb.pixels + static_cast<std::ptrdiff_t>(y + i) * bb.width + s.first;
        if constexpr (Filtered) {
            Walk at(steps, s.u - 32768, s.v - 32768);
            if (w >= 2 && h >= 2) {
                PairedBilinearSource src{px, w, h, at};
                BlendPixels(blend, d, n, src);
            } else {
                ClampedBilinearSource src{px, w, h, at};
                BlendPixels(blend, d, n, src);
            }
        } else {
            NearestSource src{px, w, h, Walk(steps, s.u, s.v)};
            BlendPixels(blend, d, n, src);
        }
    }
}

template <int Blend>
constexpr void AddBlend(Kernels& k) {
    k.row[Blend][0] = Rows<Blend, false>;
    k.row[Blend][1] = Rows<Blend, true>;
    k.span[Blend][0][0] = Spans<Blend, false, false>;
    k.span[Blend][0][1] = Spans<Blend, false, true>;
    k.span[Blend][1][0] = Spans<Blend, true, false>;
    k.span[Blend][1][1] = Spans<Blend, true, true>;
}

constexpr Kernels MakeKernels(const char* name) {
    Kernels k{};
    k.name = name;
    AddBlend<1>(k);
    AddBlend<2>(k);
    AddBlend<3>(k);
    AddBlend<4>(k);
    AddBlend<5>(k);
    // Slot 0 is never asked for; the mask blend stands in.
    for (int t = 0; t < 2; ++t) {
        k.row[0][t] = k.row[1][t];
        for (int f = 0; f < 2; ++f) k.span[0][t][f] = k.span[1][t][f];
    }
    return k;
}

}  // namespace
}  // namespace platform::detail
