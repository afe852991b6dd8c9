// The best-score file data/hiscore.dat: one 32-bit integer.
#include "platform/platform.h"
#include "shell/save_report.h"
#include "shell/shell.h"

namespace shell {

using namespace platform;

int load_save_hiscore(int action) {
    int& best = config().best_score ? config().best_score() : hiscore;
    const char* path = "data\\hiscore.dat";
    if (action != 0) {
        // A file that was there at start-up but could not be read is kept:
        // the score it holds is unknown and may be higher. That is told
        // unless there is nothing to lose (no score this session).
        if (hiscore_unreadable) {
            if (best != 0) note_failed_save(name_in_arcade(path), kKeptUnread);
            return 0;
        }
        // Another copy of the game may have ended meanwhile with a better
        // score: what the file holds now is never lowered, and nothing is
        // told. A missing file, or one that does not open, is written as
        // always.
        if (GetPathType(path) == PathType::File) {
            if (TStream in = OpenFileForReading(path)) {
                const int on_disk = in.ReadInt();
                TIO::Close(in);
                if (on_disk > best) return 0;
            }
        }
        TStream out = OpenFileForWriting(path);
        out.WriteInt(best);
        check_save(name_in_arcade(path), TIO::Close(out));
        return 0;
    }
    // No file, a folder of that name or a file that does not open: 0.
    best = 0;
    hiscore_unreadable = false;
    if (GetPathType(path) == PathType::File) {
        if (TStream in = OpenFileForReading(path)) {
            best = in.ReadInt();
            TIO::Close(in);
        } else {
            hiscore_unreadable = true;
        }
    }
    return 0;
}

void save_files_on_lost_display() {
    SetSaveOnLostDisplay([] {
        load_save_3d_mode(2);
        load_save_hiscore(1);
    });
}

}  // namespace shell
