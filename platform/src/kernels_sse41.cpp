// The blenders built for SSE4.1: the build compiles this file with -msse4.1
// on x86-64, for processors without AVX2. Elsewhere there is no such build.
#if defined(__x86_64__) && defined(__SSE4_1__)
#include "platform/src/kernels.h"

namespace platform::detail {

const Kernels* Sse41Kernels() {
    static constexpr Kernels kernels = MakeKernels("SSE4.1");
    return &kernels;
}

}  // namespace platform::detail
#else
#include "platform/src/blend.h"

namespace platform::detail {

const Kernels* Sse41Kernels() { return nullptr; }

}  // namespace platform::detail
#endif
