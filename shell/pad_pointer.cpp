// The first game pad moves the mouse pointer.
#include "platform/platform.h"
#include "shell/shell.h"

namespace SHELL_NAMESPACE {

int pad_pointer() {
    // TODO(crawlex-core)
    return 0;
}

}  // namespace SHELL_NAMESPACE
