// Settings reader, display opening, frame presentation and the window's
// position and icon.
#include "platform/platform.h"
#include "shell/shell.h"

namespace SHELL_NAMESPACE {

int load_settings() {
    // TODO(crawlex-core)
    return 0;
}

int open_display() {
    if (windowed != 0) {
        platform::OpenDisplay(640, 480, 0, 60, 2);
        center_window(platform::GetActiveWindow());
        set_window_icon(platform::ProgramFilePath(), platform::GetActiveWindow());
    } else {
        gfx_depth = g_dpth * 16 + 16;
        platform::OpenDisplay(640, 480, gfx_depth, 60, 2);
    }
    return 0;
}

void present_frame() { platform::PresentFrame(windowed != 0 ? 1 : -1); }

int center_window(platform::WindowHandle window) {
    // TODO(crawlex-core)
    (void)window;
    return 0;
}

int set_window_icon(const std::string& path, platform::WindowHandle window) {
    // TODO(crawlex-core)
    (void)path, (void)window;
    return 0;
}

}  // namespace SHELL_NAMESPACE
