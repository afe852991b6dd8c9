#include "frontend/game_actions.h"

#include "frontend/directory.h"
#include "frontend/game_safety.h"
#include "frontend/globals.h"
#include "platform/platform.h"

namespace frontend {

using namespace platform;

namespace {

// Whether the arcade's folder holds an entry of exactly this name now. Names
// that differ only in case are other folders, never the one confirmed.
bool still_there(const std::string& name) {
    bool found = false;
    const FolderHandle listing = OpenFolderListing(start_dir);
    for (std::string e = NextFolderEntry(listing); !e.empty() && !found; e = NextFolderEntry(listing)) found = e == name;
    CloseFolderListing(listing);
    return found;
}

}  // namespace

int delete_current_game(std::string* folder) {
    // The folder must be one the scan listed, a direct child of the arcade.
    auto g = current_game();
    if (!g || start_dir.empty() || !is_plain_name(g->folder)) return kDeleteNothing;
    if (folder) *folder = g->folder;
    if (!still_there(g->folder)) {
        load_games();
        return kDeleteGone;
    }
    if (RemoveFolder(start_dir + "/" + g->folder, 1) == 0) {
        // Part of it may be gone: the carousel shows what is left.
        load_games();
        return kDeleteFailed;
    }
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
