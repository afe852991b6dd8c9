// The scan of the game folders and the carousel's records.
#include "frontend/directory.h"

#include <memory>
#include <vector>

#include "frontend/game_records.h"
#include "frontend/game_safety.h"
#include "frontend/globals.h"
#include "platform/platform.h"

namespace frontend {

using namespace platform;

void filelist_tag::remove_all() { folder_list.Clear(); }

void filelist_tag::get_folders() {
    const FolderHandle listing = OpenFolderListing(GetCurrentFolder());
    for (std::string name = NextFolderEntry(listing); !name.empty(); name = NextFolderEntry(listing)) {
        if (name == "." || name == ".." || GetPathType(name) != PathType::Folder) continue;
        auto f = CreateObject<filelist_tag>();
        f->game_folder = name;
        folder_list.AddLast(f);
    }
    CloseFolderListing(listing);
}

void game_tag::remove_all() { game_list.Clear(); }

void load_games() {
    game_count = 0;
    int next_x = 320;
    game_tag::remove_all();
    filelist_tag::remove_all();
    filelist_tag::get_folders();
    std::vector<std::shared_ptr<game_tag>> found;
    for (auto it = folder_list.ObjectEnumerator(); it.HasNext();) {
        auto f = it.NextObject();
        // Only names that stay inside the arcade folder can be games: the
        // folder is what a delete would remove.
        if (!is_plain_name(f->game_folder)) continue;
        auto g = read_game_files(f->game_folder);
        if (!g) continue;
        ++game_count;
        g->x = next_x;
        g->y = 262;
        next_x += 260;
        game_list.AddLast(g);
        found.push_back(g);
    }
    // The pictures last, all at once: the new and changed ones are decoded
    // side by side.
    read_screenshots(found);
    end_screenshot_scan();
    // A scroll never outlives the list it moved, and the selection always
    // names a game when there is one (a saved index may be past the last).
    scroll_frames = 0;
    if (settings.cur_game >= game_count) settings.cur_game = game_count - 1;
    if (settings.cur_game < 0) settings.cur_game = 0;
    align_games();
}

void align_games() {
    int k = 0;
    for (auto it = game_list.ObjectEnumerator(); it.HasNext(); ++k) {
        auto g = it.NextObject();
        g->x = 320 + (k - settings.cur_game) * 260;
    }
    // Until the carousel is drawn, the current-game values describe the
    // game now at the centre, or nothing when there are no games.
    auto g = centred_game();
    note_current_game(g.get(), settings.cur_game);
}

void note_current_game(const game_tag* g, int index) {
    if (g) settings.cur_game = index;
    cur_title = g ? g->title : std::string();
    cur_folder = g ? g->folder : std::string();
    cur_app_file = g ? g->app_file : std::string();
    cur_info_url = g ? g->info_url : std::string();
    cur_top_score = g ? g->t_sc : 0;
}

std::shared_ptr<game_tag> centred_game() {
    if (scroll_frames != 0) return nullptr;
    for (auto it = game_list.ObjectEnumerator(); it.HasNext();) {
        auto g = it.NextObject();
        if (g->x == 320) return g;
    }
    return nullptr;
}

std::shared_ptr<game_tag> current_game() {
    auto g = centred_game();
    if (!g || !is_plain_name(g->folder)) return nullptr;
    note_current_game(g.get(), index_of(*g));
    return g;
}

std::shared_ptr<game_tag> find_game(const std::string& folder) {
    for (auto it = game_list.ObjectEnumerator(); it.HasNext();) {
        auto g = it.NextObject();
        if (g->folder == folder) return g;
    }
    return nullptr;
}

int index_of(const game_tag& game) {
    int k = 0;
    for (auto it = game_list.ObjectEnumerator(); it.HasNext(); ++k)
        if (it.NextObject().get() == &game) return k;
    return -1;
}

}  // namespace frontend
