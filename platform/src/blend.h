// Blending pixels onto the back buffer in the five blend modes, with the
// draw colour and alpha applied to the source: the paint in integers, and
// the table of row and span blenders (kernels.h holds their code).
#pragma once
#include <cstdint>
#include <vector>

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
    std::uint32_t times;     // light blend: drawings, 1..kMostTimes
};

Prepared Prepare(const Paint& paint);

// True when the paint cannot change any pixel.
bool DrawsNothing(const Paint& paint, const Prepared& p);

// Blends a block of `rows` rows of n source pixels (0xAARRGGBB) onto the
// rows at d; rows are d_pitch and s_pitch pixels apart.
using RowFn = void (*)(std::uint32_t* d, int d_pitch, const std::uint32_t* s, int s_pitch, int n, int rows,
                       const Prepared& p);
// Blends the runs of a mapped w x h picture onto the back buffer: runs[i]
// is the run of row y + i (empty where first == last).
using SpanFn = void (*)(const Surface& bb, int y, const RowSpan* runs, int count, const std::uint32_t* px, int w,
                        int h, const Prepared& p);

// Every blender of one build, by blend mode (1..5), tint and filter.
struct Kernels {
    const char* name;  // the instruction set it is built for
    RowFn row[6][2];
    SpanFn span[6][2][2];
};

// The blenders come in builds of the same code, each in its own translation
// unit compiled for its own instruction set: the portable one, and on x86-64
// one for SSE4.1 and one for AVX2. Every build gives the very same pixels.
const Kernels& PortableKernels();
const Kernels* Sse41Kernels();  // null where there is none
const Kernels* Avx2Kernels();   // null where there is none

// The builds this processor can run: the portable one first, the fastest last.
std::vector<const Kernels*> UsableKernels();

// The build in use: the fastest the processor can run, unless
// BRINDLE_PORTABLE=1 is in the environment.
const Kernels& ActiveKernels();
// For tests: the build to use from now on.
void UseKernels(const Kernels& kernels);

inline RowFn PickRow(int blend, bool tint) {
    return ActiveKernels().row[blend >= 1 && blend <= 5 ? blend : 1][tint];
}

inline SpanFn PickSpan(int blend, bool tint, bool filtered) {
    return ActiveKernels().span[blend >= 1 && blend <= 5 ? blend : 1][tint][filtered];
}

}  // namespace platform::detail
