// The maker-logo splash at the end of a game's start-up.
#include "platform/platform.h"
#include "shell/shell.h"

namespace SHELL_NAMESPACE {

int show_logo(int vertical_offset) {
    // TODO(crawlex-core)
    (void)vertical_offset;
    return 0;
}

}  // namespace SHELL_NAMESPACE
