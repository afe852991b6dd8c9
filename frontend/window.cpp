#include "frontend/window.h"

#include "platform/platform.h"

namespace frontend {

using namespace platform;

void place_window() {
    const WindowHandle window = GetActiveWindow();
    const WindowRect desktop = GetWindowRect(GetDesktopWindow());
    const WindowRect outer = GetWindowRect(window);
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    SetWindowPos(window, (desktop.right - width) / 2, TruncateToInt(static_cast<float>(desktop.bottom - height) / 3.5f));
    SetWindowIcon(window, ExtractProgramIcon(ProgramFilePath()));
}

}  // namespace frontend
