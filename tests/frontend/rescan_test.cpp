// Rescans of the game folders: a game whose screenshot file did not change
// keeps the picture decoded before, a changed file is decoded again, games
// that went leave the list, and the list is always what a fresh scan of the
// same folders gives.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "frontend/directory.h"
#include "frontend/game_records.h"
#include "frontend/globals.h"
#include "game_folders.h"
#include "harness.h"
#include "platform/image.h"
#include "platform/src/png_codec.h"
#include "platform/testing.h"

using namespace frontend;
namespace fs = std::filesystem;

namespace {

// A screenshot of one colour (0xRRGGBB, not black: black is see-through).
void write_shot(FrontendHarness& h, const std::string& folder, std::uint32_t colour, int w = 200, int ht = 150) {
    const std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * ht, colour);
    fs::create_directories(h.root / folder / "data");
    ASSERT_TRUE(platform::detail::WritePng((h.root / folder / "data" / "screenshot.png").string(), px.data(), w, ht));
}

void add_game(FrontendHarness& h, const std::string& folder, std::uint32_t colour) {
    h.write_bytes(folder + "/data/info.dat", folder + " Game\r\ngames/" + folder + ".html\r\n" + folder + "\r\n");
    write_shot(h, folder, colour);
}

std::uint32_t centre_pixel(const platform::TImage& image) {
    return platform::ReadImagePixel(image, platform::GetImageWidth(image) / 2, platform::GetImageHeight(image) / 2);
}

// What the carousel holds of a game, its picture by its pixels.
struct Shown {
    std::string folder, title, info_url, app_file, init, b_sc;
    int t_sc, x, y, width, height;
    std::uint32_t pixel;
    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& s, std::ostream* os) { *os << s.folder << " " << s.b_sc << " x " << s.x; }

std::vector<Shown> shown() {
    std::vector<Shown> v;
    for (auto it = game_list.ObjectEnumerator(); it.HasNext();) {
        auto g = it.NextObject();
        v.push_back({g->folder, g->title, g->info_url, g->app_file, g->init, g->b_sc, g->t_sc, g->x, g->y,
                     platform::GetImageWidth(g->image), platform::GetImageHeight(g->image), centre_pixel(g->image)});
    }
    return v;
}

// The pictures of the list, in order.
std::vector<const platform::ImageData*> pictures() {
    std::vector<const platform::ImageData*> v;
    for (auto it = game_list.ObjectEnumerator(); it.HasNext();) v.push_back(it.NextObject()->image.get());
    return v;
}

// The list as a front-end that never scanned before reads the same folders.
std::vector<Shown> fresh_scan() {
    forget_screenshots();
    load_games();
    return shown();
}

TEST(Rescan, UnchangedPicturesAreKeptAndTheListIsWhatAFreshScanGives) {
    FrontendHarness h;
    add_game(h, "Alpha", 0x2040C0);
    add_game(h, "bravo", 0xC04020);
    add_game(h, "Charlie", 0x20C040);
    h.write_ints("bravo/data/hiscore.dat", {4711});
    h.write_bytes("bravo/data/initials.dat", "ABC\r\nscore 4711\r\n");
    h.write_bytes("NoShot/data/info.dat", "No Shot\r\n");
    settings.cur_game = 1;
    load_games();
    const auto first = shown();
    const auto first_pictures = pictures();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[1].b_sc, "Top Score: 4711 ... ABC");
    EXPECT_EQ(first[0].pixel, 0xFF2040C0u);

    for (int i = 0; i < 3; ++i) {
        load_games();
        EXPECT_EQ(shown(), first);
        EXPECT_EQ(pictures(), first_pictures);
    }

    // What a game writes and what info.dat says are read anew at every
    // scan; the pictures stay.
    h.write_ints("Charlie/data/hiscore.dat", {90});
    h.write_bytes("Alpha/data/info.dat", "Alpha Two\r\ngames/a2.html\r\nalpha2\r\n");
    load_games();
    auto now = shown();
    EXPECT_EQ(pictures(), first_pictures);
    EXPECT_EQ(now[0].title, "Alpha Two");
    EXPECT_EQ(now[0].app_file, "alpha2");
    EXPECT_EQ(now[2].b_sc, "Top Score: 90 ... ???");
    EXPECT_EQ(h.read_bytes("Charlie/data/initials.dat"), "???\r\nscore 90\r\n");
    EXPECT_EQ(now, fresh_scan());
}

TEST(Rescan, AChangedScreenshotIsDecodedAgain) {
    const struct {
        const char* what;
        // Changes bravo's screenshot; gives the colour it shows afterwards.
        std::uint32_t (*change)(FrontendHarness& h, const fs::path& shot);
    } cases[] = {
        {"the same bytes with a new time",
         [](FrontendHarness&, const fs::path& shot) -> std::uint32_t {
             fs::last_write_time(shot, fs::last_write_time(shot) + std::chrono::seconds(1));
             return 0xC04020;
         }},
        {"another size with the old time",
         [](FrontendHarness& h, const fs::path& shot) -> std::uint32_t {
             const auto time = fs::last_write_time(shot);
             write_shot(h, "bravo", 0x10E0E0, 100, 75);
             fs::last_write_time(shot, time);
             return 0x10E0E0;
         }},
        {"a picture of the same size put in its place with the old time",
         [](FrontendHarness& h, const fs::path& shot) -> std::uint32_t {
             const auto time = fs::last_write_time(shot);
             const auto size = fs::file_size(shot);
             write_shot(h, "bravo", 0xC04021);
             EXPECT_EQ(fs::file_size(shot), size);
             fs::last_write_time(shot, time);
             return 0xC04021;
         }},
        {"a broken picture mended",
         [](FrontendHarness& h, const fs::path&) -> std::uint32_t {
             h.write_bytes("bravo/data/screenshot.png", "not a picture");
             load_games();
             EXPECT_FALSE(find_game("bravo")->image);  // still a game, without a picture
             write_shot(h, "bravo", 0x8080F0);
             return 0x8080F0;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FrontendHarness h;
        add_game(h, "Alpha", 0x2040C0);
        add_game(h, "bravo", 0xC04020);
        load_games();
        const auto alpha = find_game("Alpha")->image.get();
        const auto bravo = find_game("bravo")->image.get();

        const std::uint32_t colour = c.change(h, h.root / "bravo" / "data" / "screenshot.png");
        load_games();
        auto g = find_game("bravo");
        ASSERT_TRUE(g);
        ASSERT_TRUE(g->image);
        EXPECT_NE(g->image.get(), bravo);
        EXPECT_EQ(centre_pixel(g->image), 0xFF000000u | colour);
        EXPECT_EQ(find_game("Alpha")->image.get(), alpha);
        EXPECT_EQ(shown(), fresh_scan());
    }
}

TEST(Rescan, GamesThatWentLeaveTheListAndNewOnesJoinIt) {
    FrontendHarness h;
    for (const char* f : {"A", "B", "C", "D"}) add_game(h, f, 0x404040);
    settings.cur_game = 3;
    load_games();
    const auto a = find_game("A")->image.get();

    fs::remove_all(h.root / "B");
    fs::remove(h.root / "D" / "data" / "screenshot.png");  // no game any more
    add_game(h, "Bb", 0x606060);
    load_games();
    auto now = shown();
    std::vector<std::string> names;
    for (const auto& s : now) names.push_back(s.folder);
    EXPECT_EQ(names, (std::vector<std::string>{"A", "Bb", "C"}));
    EXPECT_EQ(game_count, 3);
    EXPECT_EQ(settings.cur_game, 2);  // the selection stays within the games
    EXPECT_EQ(now[0].x, -200);
    EXPECT_EQ(now[2].x, 320);
    EXPECT_EQ(find_game("A")->image.get(), a);
    EXPECT_EQ(now[1].pixel, 0xFF606060u);
    EXPECT_EQ(kept_screenshot_count(), 3u);  // the pictures of B and D went

    // A screenshot put back is a new file: it is decoded, not taken from
    // what the game had before it went.
    write_shot(h, "D", 0x20A0A0);
    load_games();
    ASSERT_TRUE(find_game("D"));
    EXPECT_EQ(centre_pixel(find_game("D")->image), 0xFF20A0A0u);
    EXPECT_EQ(shown(), fresh_scan());
}

// The rescan after a game decodes no picture of a game whose screenshot
// stayed as it was, although the list was emptied while the game ran.
TEST(Rescan, TheReturnFromAGameKeepsThePictures) {
    FrontendHarness h;
    h.copy_sounds();
    game_folders::add_game(h, "Another", "Another Game");
    game_folders::add_fake_game(h, "Fake", "Fake Game", "fakegame", "fakegame", "0 50");
    auto fields = FrontendHarness::default_fields();
    fields[6] = 1;
    h.write_settings(fields);
    h.start_quick();
    ASSERT_EQ(cur_folder, "Fake");
    const auto before = pictures();
    const auto listed = shown();

    h.frame_with_key(platform::kKeySpace);
    ASSERT_EQ(game_running, 1);
    EXPECT_EQ(game_list.Count(), 0);
    ASSERT_TRUE(game_folders::play_until_game_ends(h));
    EXPECT_EQ(pictures(), before);
    EXPECT_EQ(shown(), listed);
}

}  // namespace
