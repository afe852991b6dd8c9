#include "shell/window.h"

#include "platform/text.h"
#include "shell/shell.h"

namespace shell {

using namespace platform;

WindowPlace centred_place(const WindowRect& desktop, const WindowRect& window, bool frontend) {
    // The desktop's right and bottom serve as its width and height.
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    WindowPlace p;
    if (frontend) {
        p.x = (desktop.right - width) / 2;
        p.y = TruncateToInt(static_cast<float>(desktop.bottom - height) / 3.5f);
    } else {
        p.x = TruncateToInt(static_cast<float>(desktop.right - width) / 1.9f);
        p.y = (desktop.bottom - height) / 2;
    }
    return p;
}

int center_window(WindowHandle window) {
    const bool frontend = config().frontend_centring;
    const WindowPlace p = centred_place(GetWindowRect(GetDesktopWindow()), GetWindowRect(window), frontend);
    SetWindowPos(window, p.x, p.y);
    return 0;
}

int set_window_icon(const std::string& path, WindowHandle window) {
    SetWindowIcon(window, ExtractProgramIcon(path));
    return 0;
}

}  // namespace shell
