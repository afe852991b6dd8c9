// The best-score file data/hiscore.dat: one 32-bit integer.
#include "platform/platform.h"
#include "shell/shell.h"

namespace SHELL_NAMESPACE {

int load_save_hiscore(int action) {
    // TODO(crawlex-core)
    (void)action;
    return 0;
}

}  // namespace SHELL_NAMESPACE
