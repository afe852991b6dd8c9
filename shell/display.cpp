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
            int f[17] = {};
            int n = 0;
            while (n < 17 && !in.Eof()) f[n++] = in.ReadInt();
            TIO::Close(in);
            // A file cut short keeps the values it does not hold: a pad
            // calibration read as 0 would take a centred stick, or no pad
            // at all, for a held direction.
            if (n > 2) windowed = f[2];
            float* const calibration[] = {&gp_l, &gp_r, &gp_u, &gp_d, &gp1_l, &gp1_r, &gp1_u, &gp1_d};
            for (int i = 0; i < 8; ++i)
                if (n > 8 + i) *calibration[i] = static_cast<float>(f[8 + i]);
            // Only 0 and 1 are depth codes; anything else would make no
            // display depth (and may overflow the depth's arithmetic).
            if (n > 16) g_dpth = (f[16] == 1) ? 1 : 0;
        }
    }
    SetCurrentFolder(saved);
    return 0;
}

int open_display() {
    if (windowed != 0) {
        if (OpenDisplay(640, 480, 0, 60, 2) == 0) EndProgram(kExitNoDisplay);
        center_window(GetActiveWindow(), kGameCentring);
        set_window_icon(ProgramFilePath(), GetActiveWindow());
    } else {
        gfx_depth = g_dpth * 16 + 16;
        if (OpenDisplay(640, 480, gfx_depth, 60, 2) == 0) EndProgram(kExitNoDisplay);
    }
    return 0;
}

void present_frame() { PresentFrame(windowed != 0 ? kPresentVSync : kPresentPaced); }

}  // namespace shell
