// Turning a paint into integers and picking the row blender for it.
#include <cmath>
#include <cstdlib>

#include "platform/src/blend.h"

namespace platform::detail {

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

namespace {

bool& VectorChoice() {
    static bool on = [] {
#ifdef BRINDLE_VECTOR_TARGET
        const char* portable = std::getenv("BRINDLE_PORTABLE");
        return __builtin_cpu_supports("avx2") && !(portable && *portable && *portable != '0');
#else
        return false;
#endif
    }();
    return on;
}

template <int Blend, bool Tint>
BRINDLE_PORTABLE_BUILD void RowPortable(std::uint32_t* d, const std::uint32_t* s, int n, const Prepared& p) {
    BlendRow<Blend, Tint>(d, s, n, p);
}

#ifdef BRINDLE_VECTOR_TARGET
template <int Blend, bool Tint>
BRINDLE_AVX2 void RowAvx2(std::uint32_t* d, const std::uint32_t* s, int n, const Prepared& p) {
    BlendRow<Blend, Tint>(d, s, n, p);
}
#endif

template <int Blend>
RowFn RowFor(bool tint) {
#ifdef BRINDLE_VECTOR_TARGET
    if (VectorChoice()) return tint ? RowAvx2<Blend, true> : RowAvx2<Blend, false>;
#endif
    return tint ? RowPortable<Blend, true> : RowPortable<Blend, false>;
}

}  // namespace

bool VectorBlenders() { return VectorChoice(); }

void UseVectorBlenders(bool on) {
#ifdef BRINDLE_VECTOR_TARGET
    VectorChoice() = on && __builtin_cpu_supports("avx2");
#else
    (void)on;
#endif
}

RowFn PickRow(int blend, bool tint) {
    switch (blend) {
        case 2: return RowFor<2>(tint);
        case 3: return RowFor<3>(tint);
        case 4: return RowFor<4>(tint);
        case 5: return RowFor<5>(tint);
        default: return RowFor<1>(tint);
    }
}

}  // namespace platform::detail
