// Dark lines over every second pixel row, for an old-monitor look.
#include "platform/platform.h"
#include "shell/shell.h"

namespace SHELL_NAMESPACE {

int draw_scan_lines(int level) {
    // TODO(crawlex-core)
    (void)level;
    return 0;
}

}  // namespace SHELL_NAMESPACE
