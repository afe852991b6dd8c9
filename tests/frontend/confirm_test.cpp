// The confirm box and the three confirm screens: no answer, Cancel and the
// action, read through the real frame loop.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frontend/confirm.h"
#include "frontend/globals.h"
#include "game_folders.h"
#include "harness.h"
#include "platform/platform.h"

using namespace frontend;
namespace pt = platform::testing;

namespace {

// The action label sits at (240, 250), "Cancel" at (340, 250).
constexpr int kActionX = 245, kCancelX = 345, kRowY = 260;

// One frame with the pointer at (x, y) and, when `click`, a left click.
void frame_at(FrontendHarness& h, int x, int y, bool click) {
    // The pointer moves before the click is queued, so the click lands on the new point when the
    // frame reads it.
    pt::MoveMouseTo(x, y);
    if (click) pt::ClickMouse(1);
    h.frame();
}

// A game folder with its data files.
void make_game(FrontendHarness& h, const std::string& folder) {
    // Three CRLF-ended lines in the form the game folders use; no screenshot.png is written here,
    // and the listed-game tests add one themselves.
    h.write_bytes(folder + "/data/info.dat", "Game\r\ngames/game.html\r\nGame\r\n");
    // The score 4711 with initials ABC gives the game a score line to show.
    h.write_ints(folder + "/data/hiscore.dat", {4711});
    h.write_bytes(folder + "/data/initials.dat", "ABC\r\n");
}

// Keeps a folder's entries from being removed while it lives: the folder is
// made immutable for the superuser (for whom permissions do not hold), or
// read-only for anyone else. held() is false where neither can be done.
class Undeletable {
public:
    // Permission bits do not stop the superuser from unlinking, so root sets the immutable flag
    // instead; held_ records whether either change took effect.
    explicit Undeletable(const std::filesystem::path& folder) : folder_(folder) {
        if (geteuid() == 0) {
            held_ = set_immutable(true);
        } else {
            std::error_code ec;
            // Read and execute keep the folder listable and enterable, while the missing write bit
            // makes unlinking its entries fail.
            std::filesystem::permissions(folder_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec,
                                         ec);
            held_ = !ec;
        }
    }
    ~Undeletable() {
        // When the constructor changed nothing, nothing is undone, so a flag or mode it did not
        // set is left alone.
        if (!held_) return;
        if (geteuid() == 0) {
            set_immutable(false);
        } else {
            std::error_code ec;
            // Owner read, write and execute come back, so the folder's entries can be removed
            // again.
            std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, ec);
        }
    }
    // Copying is deleted so only one object undoes the change when it is destroyed.
    Undeletable(const Undeletable&) = delete;
    Undeletable& operator=(const Undeletable&) = delete;
    bool held() const { return held_; }

private:
    bool set_immutable(bool on) const {
        // O_DIRECTORY makes the open fail unless the path is a directory, and O_CLOEXEC keeps the
        // descriptor out of any child started later.
        const int fd = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return false;
        int flags = 0;
        // The flags are read first and only the immutable bit is changed, so the folder's other
        // inode flags keep their values; on a filesystem without these flags this fails and the
        // lock is not held.
        bool ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ok = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        close(fd);
        return ok;
    }
    std::filesystem::path folder_;
    bool held_ = false;
};

}  // namespace

// "Delete" spans x 240 to 240 plus its width and "Cancel" x 340 to 340 plus its width, both over y
// 250 to 270 with both edges counting; 239, 249 and 271 are one pixel outside.
TEST(ConfirmBox, HotSpotsAreInclusiveAndTheActionIsTestedFirst) {
    FrontendHarness h;
    h.start_quick();
    const int action_w = platform::MeasureTextWidth("Delete");
    const int cancel_w = platform::MeasureTextWidth("Cancel");
    struct Case {
        int x, y;
        int expected;
    };
    const std::vector<Case> cases = {
        {240, 250, kAction},           {240 + action_w, 270, kAction}, {239, 260, kNoAnswer},
        {241, 249, kNoAnswer},         {241, 271, kNoAnswer},          {340, 250, kCancel},
        {340 + cancel_w, 270, kCancel}, {341 + cancel_w, 260, kNoAnswer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        pt::MoveMouseTo(c.x, c.y);
        pt::ClickMouse(1);
        // Each case draws the box afresh, and clearing the mouse states afterwards keeps this
        // click from reaching the next case.
        platform::ClearBackBuffer();
        EXPECT_EQ(confirm_box("Delete Game from Arcade?", "Delete"), c.expected);
        platform::ClearMouseStates();
    }
}

// The pointer rests on "Cancel" at (345, 260) with no mouse click, so the south pad button alone
// must produce the answer.
TEST(ConfirmBox, PadButtonZeroClicksWhenTheMouseDidNot) {
    FrontendHarness h;
    h.start_quick();
    const int pad = pt::AttachPad();
    pt::MoveMouseTo(345, 260);
    pt::SetPadButton(pad, platform::kPadSouth, true);
    EXPECT_EQ(confirm_box("Q?", "Reset"), kCancel);
    pt::SetPadButton(pad, platform::kPadSouth, false);
    pt::DetachPad(pad);
}

TEST(ConfirmBox, HoverColoursAndClickSounds) {
    FrontendHarness h;
    h.copy_sounds();
    h.start_quick();
    // Hovering without a click draws "Cancel" in the hover red while "Delete" keeps its yellow.
    pt::MoveMouseTo(kCancelX, kRowY);
    platform::ClearBackBuffer();
    confirm_box("Q?", "Delete");
    // Somewhere on the hovered "Cancel" is pure text red, on "Delete" yellow.
    auto has_colour = [](int x0, int x1, unsigned rgb) {
        for (int y = 250; y < 275; ++y)
            for (int x = x0; x < x1; ++x)
                if (pt::ReadPixel(x, y) == rgb) return true;
        return false;
    };
    EXPECT_TRUE(has_colour(340, 400, 0xFA0A0A));
    EXPECT_FALSE(has_colour(340, 400, 0xFAFA0A));
    EXPECT_TRUE(has_colour(240, 300, 0xFAFA0A));

    // The log is cleared so each count below covers only the clicks that follow: Cancel cues
    // abort_error.ogg, the action cues click_button.ogg.
    pt::ClearSoundLog();
    pt::ClickMouse(1);
    confirm_box("Q?", "Delete");
    EXPECT_EQ(FrontendHarness::cues_of("abort_error.ogg"), 1);
    pt::MoveMouseTo(kActionX, kRowY);
    pt::ClickMouse(1);
    confirm_box("Q?", "Delete");
    EXPECT_EQ(FrontendHarness::cues_of("click_button.ogg"), 1);
}

TEST(ConfirmScreens, DeleteKeepsWaitsCancelsOrRemovesTheGameFolder) {
    FrontendHarness h;
    make_game(h, "Doomed");
    h.write_bytes("Doomed/data/screenshot.png", "png");
    h.start_quick();
    ASSERT_EQ(cur_folder, "Doomed");  // the one game, at the centre
    // The state is set directly to open the delete screen without going through its menu.
    game_state = kStateDeleteConfirm;

    // A click outside both labels is no answer, so the screen stays open.
    frame_at(h, 100, 100, true);  // a click elsewhere: no answer
    EXPECT_EQ(game_state, kStateDeleteConfirm);
    frame_at(h, kCancelX, kRowY, true);
    EXPECT_EQ(game_state, kStateGameSelect);
    EXPECT_TRUE(h.exists("Doomed/data/info.dat"));

    game_state = kStateDeleteConfirm;
    frame_at(h, kActionX, kRowY, true);
    EXPECT_EQ(game_state, kStateGameSelect);
    // The action removes the whole game folder and resets the selection to the first game.
    EXPECT_FALSE(h.exists("Doomed"));
    EXPECT_EQ(settings.cur_game, 0);
}

// A delete that fails says so with the folder's name, returns to the game
// select and leaves the carousel as it was.
TEST(ConfirmScreens, AFailedDeleteWarnsAndLeavesTheCarouselAsItWas) {
    FrontendHarness h;
    // With the saved selection at 1, Beta is the centred game of the three.
    for (const std::string g : {"Alpha", "Beta", "Gamma"}) game_folders::add_game(h, g, g + " Game");
    std::vector<int> fields = FrontendHarness::default_fields();
    fields[6] = 1;
    h.write_settings(fields);
    h.start_quick();
    h.frame();
    ASSERT_EQ(cur_folder, "Beta");
    // Locking Beta's data folder makes the recursive delete fail partway, and the test is skipped
    // where no lock can be set.
    const Undeletable lock(h.root / "Beta" / "data");
    if (!lock.held()) GTEST_SKIP() << "no way here to keep a folder from being deleted";
    auto carousel = [] {
        std::vector<std::pair<std::string, int>> out;
        for (auto it = game_list.ObjectEnumerator(); it.HasNext();) {
            auto g = it.NextObject();
            out.emplace_back(g->folder, g->x);
        }
        return out;
    };
    const auto before = carousel();

    game_state = kStateDeleteConfirm;
    // The log size is taken first so exactly one new notice, the failure warning, can be checked.
    const std::size_t notices = pt::NotifyLog().size();
    frame_at(h, kActionX, kRowY, true);
    EXPECT_EQ(game_state, kStateGameSelect);
    ASSERT_EQ(pt::NotifyLog().size(), notices + 1);
    EXPECT_EQ(pt::NotifyLog().back(), "Delete Failed ... Please delete the 'Beta' game folder manually.");
    // The games' folders and positions match the state before the attempt, so a failed delete
    // neither rescans nor moves the carousel.
    EXPECT_EQ(carousel(), before);
    EXPECT_EQ(game_count, 3);
    EXPECT_EQ(settings.cur_game, 1);
    h.frame();
    EXPECT_EQ(cur_folder, "Beta");
    EXPECT_EQ(game_state, kStateGameSelect);
    EXPECT_TRUE(h.exists("Beta/data/info.dat"));
}

TEST(ConfirmScreens, AStaleSelectionDeletesNothing) {
    // Each name is empty, climbs out of the arcade, holds a backslash or names a folder that is
    // not listed as a game; for all of them the action must delete nothing and post no notice.
    const std::vector<std::string> folders = {"", "..", "../outside", "a\\b", "NotListed"};
    for (const std::string& folder : folders) {
        SCOPED_TRACE(folder);
        FrontendHarness h;
        h.write_bytes("keep.txt", "kept");
        h.write_bytes("NotListed/data/info.dat", "not a game without its screenshot");
        h.start_quick();
        cur_title = "Game";
        cur_folder = folder;
        // The selection must stay at 1 afterwards, as nothing was deleted.
        settings.cur_game = 1;
        game_state = kStateDeleteConfirm;
        const std::size_t notices = pt::NotifyLog().size();
        frame_at(h, kActionX, kRowY, true);
        EXPECT_EQ(pt::NotifyLog().size(), notices);
        EXPECT_EQ(game_state, kStateGameSelect);
        EXPECT_EQ(settings.cur_game, 1);
        EXPECT_EQ(h.read_bytes("keep.txt"), "kept");
        EXPECT_TRUE(h.exists("NotListed/data/info.dat"));
    }
}

TEST(ConfirmScreens, UpdateReturnsWhereItWasOpenedFrom) {
    FrontendHarness h;
    h.start_quick();
    struct Case {
        int from_menu;
        int x;
        int state_after;
        int cur_game_after;
    };
    // Cancel returns to the main menu only when the screen was opened from it; the action always
    // ends at the game select with the selection reset to 0.
    const std::vector<Case> cases = {
        {1, kCancelX, kStateMainMenu, 3},
        {0, kCancelX, kStateGameSelect, 3},
        {1, kActionX, kStateGameSelect, 0},
        {0, kActionX, kStateGameSelect, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from_menu) + " " + std::to_string(c.x));
        from_menu = c.from_menu;
        settings.cur_game = 3;
        game_state = kStateUpdateConfirm;
        // A frame without a click keeps the screen open and shows its status line.
        frame_at(h, 20, 20, false);
        EXPECT_EQ(game_state, kStateUpdateConfirm);
        EXPECT_EQ(status_index, 8);
        frame_at(h, c.x, kRowY, true);
        EXPECT_EQ(game_state, c.state_after);
        // from_menu is cleared on either answer, so the next opening starts from the game select.
        EXPECT_EQ(from_menu, 0);
        EXPECT_EQ(settings.cur_game, c.cur_game_after);
    }
}

// Beta is a second game with the same files, to show that reset touches only the current game.
TEST(ConfirmScreens, ResetRemovesOnlyThatGamesScoreAndInitials) {
    FrontendHarness h;
    make_game(h, "Alpha");
    make_game(h, "Beta");
    h.write_bytes("Alpha/data/screenshot.png", "png");
    h.start_quick();
    cur_title = "Alpha";
    cur_folder = "Alpha";
    game_state = kStateResetConfirm;

    frame_at(h, kCancelX, kRowY, true);
    EXPECT_EQ(game_state, kStateGameSelect);
    EXPECT_TRUE(h.exists("Alpha/data/hiscore.dat"));

    game_state = kStateResetConfirm;
    frame_at(h, kActionX, kRowY, true);
    EXPECT_EQ(game_state, kStateGameSelect);
    EXPECT_FALSE(h.exists("Alpha/data/hiscore.dat"));
    EXPECT_FALSE(h.exists("Alpha/data/initials.dat"));
    EXPECT_TRUE(h.exists("Alpha/data/info.dat"));
    EXPECT_TRUE(h.exists("Alpha/data/screenshot.png"));
    EXPECT_TRUE(h.exists("Beta/data/hiscore.dat"));
    // Reset leaves the working folder where the front-end started.
    EXPECT_EQ(platform::GetCurrentFolder(), start_dir);

    // Again, with the files gone: it simply goes back.
    game_state = kStateResetConfirm;
    frame_at(h, kActionX, kRowY, true);
    EXPECT_EQ(game_state, kStateGameSelect);
    EXPECT_EQ(platform::GetCurrentFolder(), start_dir);
}

// Ghost has no folder at all, so a hiscore.dat in the arcade's own folder must survive rather than
// be taken for the game's.
TEST(ConfirmScreens, ResetOfAGameWhoseDataFolderIsGoneRemovesNothingElsewhere) {
    FrontendHarness h;
    h.start_quick();
    h.write_bytes("hiscore.dat", "arcade's own");
    cur_title = "Ghost";
    cur_folder = "Ghost";
    game_state = kStateResetConfirm;
    frame_at(h, kActionX, kRowY, true);
    EXPECT_EQ(h.read_bytes("hiscore.dat"), "arcade's own");
    EXPECT_EQ(game_state, kStateGameSelect);
}
