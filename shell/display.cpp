// Settings reader, display opening and frame presentation.
#include "platform/platform.h"
#include "shell/shell.h"

namespace shell {

using namespace platform;

int load_settings() {
    const std::string saved = GetCurrentFolder();
    SetCurrentFolder("..");
    // A folder of that name, or a file that does not open, counts as no file.
    const char* path = "config\\settings.cfg";
    if (GetPathType(path) == PathType::File) {
        if (TStream in = OpenFileForReading(path)) {
            int f[17];
            for (int& v : f) v = in.ReadInt();
            TIO::Close(in);
            windowed = f[2];
            gp_l = static_cast<float>(f[8]);
            gp_r = static_cast<float>(f[9]);
            gp_u = static_cast<float>(f[10]);
            gp_d = static_cast<float>(f[11]);
            gp1_l = static_cast<float>(f[12]);
            gp1_r = static_cast<float>(f[13]);
            gp1_u = static_cast<float>(f[14]);
            gp1_d = static_cast<float>(f[15]);
            // Only 0 and 1 are depth codes; anything else would make no
            // display depth (and may overflow the depth's arithmetic).
            g_dpth = (f[16] == 1) ? 1 : 0;
        }
    }
    SetCurrentFolder(saved);
    return 0;
}

int open_display() {
    if (windowed != 0) {
        OpenDisplay(640, 480, 0, 60, 2);
        center_window(GetActiveWindow());
        set_window_icon(ProgramFilePath(), GetActiveWindow());
    } else {
        gfx_depth = g_dpth * 16 + 16;
        OpenDisplay(640, 480, gfx_depth, 60, 2);
    }
    return 0;
}

void present_frame() { PresentFrame(windowed != 0 ? kPresentVSync : kPresentPaced); }

}  // namespace shell
