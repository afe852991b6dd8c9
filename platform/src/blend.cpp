// Turning a paint into integers, and picking the build of the blenders.
#include <algorithm>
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
    p.times = static_cast<std::uint32_t>(std::clamp(paint.times, 1, kMostTimes));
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

std::vector<const Kernels*> UsableKernels() {
    std::vector<const Kernels*> usable{&PortableKernels()};
#if defined(__x86_64__)
    if (Sse41Kernels() && __builtin_cpu_supports("sse4.1")) usable.push_back(Sse41Kernels());
    if (Avx2Kernels() && __builtin_cpu_supports("avx2")) usable.push_back(Avx2Kernels());
#endif
    return usable;
}

namespace {

const Kernels*& Active() {
    static const Kernels* active = [] {
        const char* portable = std::getenv("BRINDLE_PORTABLE");
        if (portable && *portable && *portable != '0') return &PortableKernels();
        return UsableKernels().back();
    }();
    return active;
}

}  // namespace

const Kernels& ActiveKernels() { return *Active(); }

void UseKernels(const Kernels& kernels) { Active() = &kernels; }

}  // namespace platform::detail
