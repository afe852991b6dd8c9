// The best-score file data/hiscore.dat: one 32-bit integer.
#include "platform/platform.h"
#include "shell/shell.h"

#ifndef SHELL_BEST_SCORE
#define SHELL_BEST_SCORE hiscore
#endif

namespace SHELL_NAMESPACE {

using namespace platform;

int load_save_hiscore(int action) {
    const char* path = "data\\hiscore.dat";
    if (action != 0) {
        // A file that cannot be written is skipped.
        if (TStream out = OpenFileForWriting(path)) {
            out.WriteInt(SHELL_BEST_SCORE);
            TIO::Close(out);
        }
        return 0;
    }
    // No file, a folder of that name or a file that does not open: 0.
    SHELL_BEST_SCORE = 0;
    if (GetPathType(path) == PathType::File) {
        if (TStream in = OpenFileForReading(path)) {
            SHELL_BEST_SCORE = in.ReadInt();
            TIO::Close(in);
        }
    }
    return 0;
}

}  // namespace SHELL_NAMESPACE
