// Delete and reset act only on the game at the carousel's centre after the
// latest scan, inside the arcade, never through a link.
#include <gtest/gtest.h>

#include "frontend/directory.h"
#include "frontend/game_actions.h"
#include "frontend/globals.h"
#include "game_folders.h"
#include "harness.h"
#include "platform/platform.h"

using namespace frontend;
namespace pt = platform::testing;
namespace fs = std::filesystem;

namespace {

// A click on the Delete button, then on the confirm's "Delete".
void delete_through_the_confirm(FrontendHarness& h) {
    pt::MoveMouseTo(512, 440);
    pt::ClickMouse(platform::kMouseLeft);
    h.frame();
    ASSERT_EQ(game_state, kStateDeleteConfirm);
    pt::MoveMouseTo(250, 260);
    pt::ClickMouse(platform::kMouseLeft);
    h.frame();
    EXPECT_EQ(game_state, kStateGameSelect);
}

TEST(GameFolderActions, DeleteRemovesOnlyTheCentredGameAndNeverFollowsALink) {
    FrontendHarness h;
    game_folders::add_game(h, "Crawlex", "Crawlex");
    game_folders::add_game(h, "Crawlex Copy", "Crawlex Copy");
    // Outside the arcade: a folder and a file that links inside the game
    // folder point to.
    const fs::path outside = h.root.string() + "-outside";
    fs::create_directories(outside / "stuff");
    std::ofstream(outside / "stuff" / "precious.txt") << "keep me";
    fs::create_directory_symlink(outside / "stuff", h.root / "Crawlex Copy" / "linked-folder");
    fs::create_symlink(outside / "stuff" / "precious.txt", h.root / "Crawlex Copy" / "data" / "linked-file");
    auto fields = FrontendHarness::default_fields();
    fields[6] = 0;
    h.write_settings(fields);
    h.start_quick();
    h.frame_with_key(platform::kKeyRight);
    h.frames(30);
    ASSERT_EQ(cur_folder, "Crawlex Copy");

    delete_through_the_confirm(h);
    EXPECT_FALSE(fs::exists(fs::symlink_status(h.root / "Crawlex Copy")));
    EXPECT_TRUE(h.exists("Crawlex/data/info.dat"));
    EXPECT_EQ(game_folders::read_file(outside / "stuff" / "precious.txt"), "keep me");
    EXPECT_EQ(game_count, 1);
    EXPECT_EQ(settings.cur_game, 0);
    fs::remove_all(outside);
}

TEST(GameFolderActions, DeletingTheOnlyGameLeavesTheNotice) {
    FrontendHarness h;
    game_folders::add_game(h, "Only", "Only");
    h.start_quick();
    delete_through_the_confirm(h);
    EXPECT_FALSE(h.exists("Only"));
    EXPECT_EQ(game_count, 0);
    EXPECT_EQ(cur_folder, "");
    // Nothing stands at the centre now: another delete touches nothing.
    EXPECT_EQ(delete_current_game(), kDeleteNothing);
    EXPECT_TRUE(h.exists("Config"));
}

// The confirmed folder went away meanwhile, and another differs from its
// name only in case: that one was never listed nor confirmed and stays.
TEST(GameFolderActions, AConfirmedFolderThatIsGoneDeletesNothingAndSaysSo) {
    FrontendHarness h;
    game_folders::add_game(h, "0case", "Listed");
    game_folders::add_game(h, "Other", "Other");
    h.start_quick();
    ASSERT_EQ(cur_folder, "0case");
    h.write_bytes("0CASE/precious.txt", "keep me");  // no game: never listed
    pt::MoveMouseTo(512, 440);
    pt::ClickMouse(platform::kMouseLeft);
    h.frame();
    ASSERT_EQ(game_state, kStateDeleteConfirm);
    fs::remove_all(h.root / "0case");
    pt::MoveMouseTo(250, 260);
    pt::ClickMouse(platform::kMouseLeft);
    h.frame();
    EXPECT_EQ(game_state, kStateGameSelect);
    EXPECT_EQ(h.read_bytes("0CASE/precious.txt"), "keep me");
    EXPECT_TRUE(h.exists("Other/data/info.dat"));
    ASSERT_FALSE(pt::NotifyLog().empty());
    EXPECT_EQ(pt::NotifyLog().back(), "Nothing Deleted ... The '0case' game folder is no longer there.");
    // Scanned again: the carousel shows the game that is there.
    EXPECT_EQ(game_count, 1);
    EXPECT_EQ(cur_folder, "Other");
}

// A delete stopped part-way (here by a disk mounted inside the game's
// folder, which is never entered) says so and scans again, so the carousel
// shows what is left: this game lost its data folder and is no game now.
TEST(GameFolderActions, ADeleteStoppedPartWayScansAgainAndSaysSo) {
    FrontendHarness h;
    game_folders::add_game(h, "Alpha", "Alpha");
    game_folders::add_game(h, "Mounted", "Mounted");
    game_folders::add_game(h, "Zulu", "Zulu");
    h.write_bytes("Mounted/saves/slot1.sav", "progress");
    platform::testing::TreatAsMountPoint((h.root / "Mounted" / "saves").string());
    auto fields = FrontendHarness::default_fields();
    fields[6] = 1;
    h.write_settings(fields);
    h.start_quick();
    ASSERT_EQ(cur_folder, "Mounted");

    delete_through_the_confirm(h);
    EXPECT_EQ(h.read_bytes("Mounted/saves/slot1.sav"), "progress");
    EXPECT_FALSE(h.exists("Mounted/data"));
    ASSERT_FALSE(pt::NotifyLog().empty());
    EXPECT_EQ(pt::NotifyLog().back(), "Delete Failed ... Please delete the 'Mounted' game folder manually.");
    EXPECT_EQ(game_count, 2);
    EXPECT_FALSE(find_game("Mounted"));
    EXPECT_EQ(cur_folder, "Zulu");  // the selection kept its place
    EXPECT_TRUE(h.exists("Alpha/data/info.dat"));
    EXPECT_TRUE(h.exists("Zulu/data/info.dat"));
}

TEST(GameFolderActions, NothingAtTheCentreDeletesAndResetsNothing) {
    FrontendHarness h;
    game_folders::add_game(h, "A", "A");
    game_folders::add_game(h, "B", "B");
    h.write_ints("A/data/hiscore.dat", {10});
    h.write_ints("B/data/hiscore.dat", {20});
    h.start_quick();
    // Values noted by some earlier screen that no longer stand at the centre.
    cur_folder = "..";
    scroll_step = -10;
    scroll_frames = 5;  // a scroll runs: nothing is at the centre
    EXPECT_EQ(delete_current_game(), kDeleteNothing);
    reset_current_game();  // rescans only (and so ends the scroll)
    EXPECT_EQ(scroll_frames, 0);
    EXPECT_TRUE(h.exists("A/data/hiscore.dat"));
    EXPECT_TRUE(h.exists("B/data/hiscore.dat"));
    EXPECT_TRUE(fs::exists(h.root.parent_path()));
    EXPECT_EQ(game_count, 2);
}

TEST(GameFolderActions, ResetRemovesTheScoreAndInitialsOfTheCentredGameOnly) {
    FrontendHarness h;
    game_folders::add_game(h, "A", "A");
    game_folders::add_game(h, "B", "B");
    for (const char* g : {"A", "B"}) {
        h.write_ints(std::string(g) + "/data/hiscore.dat", {77});
        h.write_bytes(std::string(g) + "/data/initials.dat", "XYZ\r\n");
    }
    h.start_quick();
    pt::MoveMouseTo(320, 262);  // on the screenshot
    pt::ClickMouse(platform::kMouseRight);
    h.frame();
    ASSERT_EQ(game_state, kStateResetConfirm);
    pt::MoveMouseTo(250, 260);
    pt::ClickMouse(platform::kMouseLeft);
    h.frame();
    EXPECT_EQ(game_state, kStateGameSelect);
    EXPECT_FALSE(h.exists("A/data/hiscore.dat"));
    EXPECT_FALSE(h.exists("A/data/initials.dat"));
    EXPECT_EQ(find_game("A")->b_sc, "Top Score Unavailable");
    EXPECT_EQ(find_game("B")->b_sc, "Top Score: 77 ... XYZ");
}

// Reset acts only on the folder listed and confirmed, by its exact name.
// That one went away after the scan; another whose name differs only in
// case, listed as a game too or made after the scan, keeps its score and
// initials, and the arcade says that nothing was reset.
TEST(GameFolderActions, AConfirmedResetWhoseFolderIsGoneRemovesNothingAndSaysSo) {
    for (bool twin_listed : {true, false}) {
        SCOPED_TRACE(twin_listed ? "the twin is a listed game" : "the twin was made after the scan");
        FrontendHarness h;
        game_folders::add_game(h, "0case", "Listed");
        game_folders::add_game(h, "Other", "Other");
        h.write_ints("0case/data/hiscore.dat", {10});
        auto make_twin = [&] {
            h.write_ints("0CASE/data/hiscore.dat", {20});
            h.write_bytes("0CASE/data/initials.dat", "TWN\r\n");
        };
        if (twin_listed) {
            game_folders::add_game(h, "0CASE", "Twin");
            make_twin();
        }
        h.start_quick();
        if (!twin_listed) make_twin();
        settings.cur_game = index_of(*find_game("0case"));
        align_games();
        h.frame();
        ASSERT_EQ(cur_folder, "0case");
        pt::MoveMouseTo(320, 262);  // on the screenshot
        pt::ClickMouse(platform::kMouseRight);
        h.frame();
        ASSERT_EQ(game_state, kStateResetConfirm);
        fs::remove_all(h.root / "0case");
        const std::size_t warnings = pt::NotifyLog().size();
        pt::MoveMouseTo(250, 260);
        pt::ClickMouse(platform::kMouseLeft);
        h.frame();
        EXPECT_EQ(game_state, kStateGameSelect);
        EXPECT_EQ(h.read_ints("0CASE/data/hiscore.dat"), std::vector<int>{20});
        EXPECT_EQ(h.read_bytes("0CASE/data/initials.dat"), "TWN\r\n");
        // Scanned again: the carousel shows the games that are there.
        EXPECT_FALSE(find_game("0case"));
        EXPECT_EQ(game_count, twin_listed ? 2 : 1);
        EXPECT_EQ(pt::NotifyLog().size(), warnings + 1);
        if (pt::NotifyLog().size() > warnings) {
            EXPECT_EQ(pt::NotifyLog().back(), "Nothing Reset ... The '0case' game folder is no longer there.");
        }
    }
}

}  // namespace
