// The blenders built for any processor of the architecture.
#include "platform/src/kernels.h"

namespace platform::detail {

const Kernels& PortableKernels() {
    static constexpr Kernels kernels = MakeKernels("portable");
    return kernels;
}

}  // namespace platform::detail
