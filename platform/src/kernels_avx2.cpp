// The blenders built for AVX2: the build compiles this file with -mavx2 on
// x86-64, where the compiler gives the same code the full vector width.
// Elsewhere there is no such build.
#if defined(__x86_64__) && defined(__AVX2__)
#include "platform/src/kernels.h"

namespace platform::detail {

const Kernels* Avx2Kernels() {
    static constexpr Kernels kernels = MakeKernels("AVX2");
    return &kernels;
}

}  // namespace platform::detail
#else
#include "platform/src/blend.h"

namespace platform::detail {

const Kernels* Avx2Kernels() { return nullptr; }

}  // namespace platform::detail
#endif
