#include "frontend/game_actions.h"

#include "frontend/directory.h"
#include "frontend/game_safety.h"
#include "frontend/globals.h"
#include "platform/platform.h"

namespace frontend {

using namespace platform;

int delete_current_game() {
    // The folder must be one the scan listed, a direct child of the arcade.
    auto g = current_game();
    if (!g || start_dir.empty() || !is_plain_name(g->folder)) return kDeleteNothing;
    if (RemoveFolder(start_dir + "/" + g->folder, 1) == 0) return kDeleteFailed;
    settings.cur_game = 0;
    load_games();
    return kDeleted;
}

void reset_current_game() {
    if (auto g = current_game(); g && !start_dir.empty()) {
        const std::string data = start_dir + "/" + g->folder + "/data/";
        RemoveFile(data + "hiscore.dat");
        RemoveFile(data + "initials.dat");
    }
    load_games();
}

}  // namespace frontend
