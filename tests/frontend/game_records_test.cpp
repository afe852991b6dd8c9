// Reading one game folder: which folders are games, info.dat line endings and
// missing lines, best score and initials, and damaged or odd files.
#include <gtest/gtest.h>

#include "game_folders.h"
#include "harness.h"
#include "frontend/game_records.h"
#include "platform/image.h"
#include "platform/src/png_codec.h"
#include "platform/testing.h"

using frontend::read_game;

namespace {

// One row of the table: the files of folder G, then what read_game must return for them field by
// field, then what data/initials.dat must hold afterwards.
struct FolderCase {
    const char* name;
    // Files of the game folder "G" (path below G, contents); a content of
    // "<dir>" makes a folder.
    std::vector<std::pair<std::string, std::string>> files;
    // Whether read_game returns a record at all; when false, title through has_picture stay empty
    // and are never compared.
    bool is_game;
    const char* title;
    const char* info_url;
    const char* app_file;
    int score;
    // The whole text expected in b_sc; in the rows below a score of 0 shows "Top Score
    // Unavailable", while -5 is shown as a score.
    const char* score_line;
    // Whether the screenshot decoded; a damaged PNG still yields a game, only one without an
    // image.
    bool has_picture;
    // The initials file afterwards: nullptr when it must not exist.
    const char* initials_file;
};

// gtest finds this overload by argument lookup when it prints a parameter, so a failing row is
// reported by its name rather than as a byte dump of the struct.
void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

// A content marker: the loop in the test swaps it for the real screenshot bytes, so rows can name
// a valid PNG without holding it.
const std::string kShot = "<shot>";

class GameRecordsTest : public ::testing::TestWithParam<FolderCase> {};

// Packs each value as four bytes, lowest byte first, the layout the rows expect the score file to
// be read in: 4711 (0x1267) becomes 67 12 00 00, and -5 through the unsigned cast becomes FB FF FF
// FF.
std::string ints(const std::vector<int>& values) {
    std::string bytes;
    for (int v : values) {
        auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((u >> (8 * i)) & 0xff));
    }
    return bytes;
}

TEST_P(GameRecordsTest, ReadsTheFolderAsTheCarouselShowsIt) {
    const FolderCase& c = GetParam();
    FrontendHarness h;
    // Builds G under the harness root; "<dir>" makes a folder, with any parents, where a file
    // would go, so rows can test a name that exists but cannot be read as a file.
    for (const auto& [path, bytes] : c.files) {
        if (bytes == "<dir>")
            std::filesystem::create_directories(h.root / "G" / path);
        else
            h.write_bytes(std::filesystem::path("G") / path, bytes == kShot ? game_folders::screenshot_bytes() : bytes);
    }
    auto g = read_game("G");
    // A null result is how read_game says "not a game"; the ASSERT ends the row when that
    // disagrees, so the field checks run only on a record that was expected.
    ASSERT_EQ(g != nullptr, c.is_game);
    if (g) {
        EXPECT_EQ(g->title, c.title);
        EXPECT_EQ(g->info_url, c.info_url);
        EXPECT_EQ(g->app_file, c.app_file);
        EXPECT_EQ(g->folder, "G");
        EXPECT_EQ(g->t_sc, c.score);
        EXPECT_EQ(g->b_sc, c.score_line);
        EXPECT_EQ(static_cast<bool>(g->image), c.has_picture);
        if (g->image) {  // the picture inside the carousel's 204x154 frame
            EXPECT_EQ(platform::GetImageWidth(g->image), 200);
            EXPECT_EQ(platform::GetImageHeight(g->image), 150);
        }
    }
    const bool want_initials = c.initials_file != nullptr;
    const auto initials = h.root / "G" / "data" / "initials.dat";
    if (want_initials && std::string(c.initials_file) != "<dir>") {
        EXPECT_EQ(h.read_bytes("G/data/initials.dat"), c.initials_file);
    } else if (!want_initials) {
        EXPECT_FALSE(std::filesystem::exists(initials));
    }
}

// The same three info.dat lines with LF and with CR LF ends; both rows expect identical fields, so
// the line end never leaks into title, URL or program name.
const std::string kInfoLf = "Crawlex\ngames/crawlex.html\nCrawlex\n";
const std::string kInfoCrLf = "Crawlex\r\ngames/crawlex.html\r\nCrawlex\r\n";

// The last argument names each instance after FolderCase::name, so those names must stay unique
// and usable in a gtest name.
INSTANTIATE_TEST_SUITE_P(
    Folders, GameRecordsTest,
    ::testing::Values(
        FolderCase{"InfoWithLf", {{"data/info.dat", kInfoLf}, {"data/screenshot.png", kShot}},
                   true, "Crawlex", "games/crawlex.html", "Crawlex", 0, "Top Score Unavailable", true, nullptr},
        FolderCase{"InfoWithCrLf", {{"data/info.dat", kInfoCrLf}, {"data/screenshot.png", kShot}},
                   true, "Crawlex", "games/crawlex.html", "Crawlex", 0, "Top Score Unavailable", true, nullptr},
        FolderCase{"InfoOfOneLineWithoutEnd", {{"data/info.dat", "Solo"}, {"data/screenshot.png", kShot}},
                   true, "Solo", "", "", 0, "Top Score Unavailable", true, nullptr},
        FolderCase{"ExtraInfoLinesIgnored", {{"data/info.dat", kInfoCrLf + "more\r\n"}, {"data/screenshot.png", kShot}},
                   true, "Crawlex", "games/crawlex.html", "Crawlex", 0, "Top Score Unavailable", true, nullptr},
        FolderCase{"ScoreAndInitials",
                   {{"data/info.dat", kInfoCrLf}, {"data/screenshot.png", kShot},
                    {"data/hiscore.dat", ints({4711})}, {"data/initials.dat", "ABC\r\n"}},
                   true, "Crawlex", "games/crawlex.html", "Crawlex", 4711, "Top Score: 4711 ... ABC", true, "ABC\r\n"},
        // Initials noted for the score the file holds are shown; noted for
        // another (set outside the arcade's sight) they are not. A file
        // without a note is read as before: its first line.
        FolderCase{"InitialsNotedForThisScore",
                   {{"data/info.dat", kInfoCrLf}, {"data/screenshot.png", kShot},
                    {"data/hiscore.dat", ints({1138})}, {"data/initials.dat", "JJ\r\nscore 1138\r\n"}},
                   true, "Crawlex", "games/crawlex.html", "Crawlex", 1138, "Top Score: 1138 ... JJ", true,
                   "JJ\r\nscore 1138\r\n"},
        FolderCase{"InitialsNotedForAnotherScoreAreNotShown",
                   {{"data/info.dat", kInfoCrLf}, {"data/screenshot.png", kShot},
                    {"data/hiscore.dat", ints({1138})}, {"data/initials.dat", "J\r\nscore 310\r\n"}},
                   true, "Crawlex", "games/crawlex.html", "Crawlex", 1138, "Top Score: 1138 ... ???", true,
                   "J\r\nscore 310\r\n"},
        FolderCase{"NegativeScoreNoted",
                   {{"data/info.dat", kInfoCrLf}, {"data/screenshot.png", kShot},
                    {"data/hiscore.dat", ints({-5})}, {"data/initials.dat", "NEG\r\nscore -5\r\n"}},
                   true, "Crawlex", "games/crawlex.html", "Crawlex", -5, "Top Score: -5 ... NEG", true,
                   "NEG\r\nscore -5\r\n"},
        FolderCase{"AnotherSecondLineIsNoNote",
                   {{"data/info.dat", kInfoCrLf}, {"data/screenshot.png", kShot},
                    {"data/hiscore.dat", ints({1138})}, {"data/initials.dat", "J\r\nscore 31O\r\nscore 310\r\n"}},
                   true, "Crawlex", "games/crawlex.html", "Crawlex", 1138, "Top Score: 1138 ... J", true,
                   "J\r\nscore 31O\r\nscore 310\r\n"},
        FolderCase{"ScoreZeroCreatesInitials",
                   {{"data/info.dat", kInfoCrLf}, {"data/screenshot.png", kShot}, {"data/hiscore.dat", ints({0})}},
                   true, "Crawlex", "games/crawlex.html", "Crawlex", 0, "Top Score Unavailable", true, "???\r\nscore 0\r\n"},
        FolderCase{"ScoreWithoutInitialsCreatesThem",
                   {{"data/info.dat", kInfoCrLf}, {"data/screenshot.png", kShot}, {"data/hiscore.dat", ints({90})}},
                   true, "Crawlex", "games/crawlex.html", "Crawlex", 90, "Top Score: 90 ... ???", true, "???\r\nscore 90\r\n"},
        FolderCase{"ShortScoreFileReadAsTheGameReadsIt",
                   {{"data/info.dat", kInfoCrLf}, {"data/screenshot.png", kShot}, {"data/hiscore.dat", std::string("\x39\x30", 2)}},
                   true, "Crawlex", "games/crawlex.html", "Crawlex", 12345, "Top Score: 12345 ... ???", true, "???\r\nscore 12345\r\n"},
        FolderCase{"ScoreFolderIsNoScore",
                   {{"data/info.dat", kInfoCrLf}, {"data/screenshot.png", kShot}, {"data/hiscore.dat", "<dir>"}},
                   true, "Crawlex", "games/crawlex.html", "Crawlex", 0, "Top Score Unavailable", true, nullptr},
        FolderCase{"InitialsFolderKeepsTheMark",
                   {{"data/info.dat", kInfoCrLf}, {"data/screenshot.png", kShot},
                    {"data/hiscore.dat", ints({7})}, {"data/initials.dat", "<dir>"}},
                   true, "Crawlex", "games/crawlex.html", "Crawlex", 7, "Top Score: 7 ... ???", true, "<dir>"},
        FolderCase{"DamagedScreenshotListedWithoutPicture",
                   {{"data/info.dat", kInfoCrLf}, {"data/screenshot.png", "\x89PNG\r\n\x1a\nbroken"}},
                   true, "Crawlex", "games/crawlex.html", "Crawlex", 0, "Top Score Unavailable", false, nullptr},
        FolderCase{"NoScreenshot", {{"data/info.dat", kInfoCrLf}}, false, "", "", "", 0, "", false, nullptr},
        FolderCase{"NoInfo", {{"data/screenshot.png", kShot}}, false, "", "", "", 0, "", false, nullptr},
        FolderCase{"InfoIsAFolder", {{"data/info.dat", "<dir>"}, {"data/screenshot.png", kShot}},
                   false, "", "", "", 0, "", false, nullptr},
        FolderCase{"ScreenshotIsAFolder", {{"data/info.dat", kInfoCrLf}, {"data/screenshot.png", "<dir>"}},
                   false, "", "", "", 0, "", false, nullptr},
        FolderCase{"FilesOutsideData", {{"info.dat", kInfoCrLf}, {"screenshot.png", kShot}},
                   false, "", "", "", 0, "", false, nullptr}),
    [](const ::testing::TestParamInfo<FolderCase>& i) { return std::string(i.param.name); });

// The files sit under "Game/Data" with mixed-case names and the folder is asked for as "game";
// every file must still be found and the score line built from them.
TEST(GameRecords, FileNamesMatchWithoutRegardToCase) {
    FrontendHarness h;
    h.write_bytes("Game/Data/INFO.DAT", "Title\r\n");
    h.write_bytes("Game/Data/ScreenShot.PNG", game_folders::screenshot_bytes());
    h.write_bytes("Game/Data/HiScore.dat", ints({3}));
    h.write_bytes("Game/Data/Initials.DAT", "XY\r\n");
    auto g = read_game("game");
    ASSERT_TRUE(g);
    EXPECT_EQ(g->b_sc, "Top Score: 3 ... XY");
    // The existing Initials.DAT counts as the initials file, so no second, lower-case file is made
    // beside it.
    EXPECT_FALSE(std::filesystem::exists(h.root / "Game/Data/initials.dat"));  // not made twice
}

// write_initials writes the initials and a "score N" note as two CR LF lines; for a folder that is
// not there it writes nothing and creates no folder.
TEST(GameRecords, InitialsAreWrittenAsOneCrLfLineWithTheirScoreAndLostQuietlyWithoutADataFolder) {
    FrontendHarness h;
    game_folders::add_game(h, "G", "Game");
    frontend::write_initials("G", "abc", 4711);
    EXPECT_EQ(h.read_bytes("G/data/initials.dat"), "abc\r\nscore 4711\r\n");
    frontend::write_initials("Gone", "abc", 1);  // no such folder: nothing happens
    EXPECT_FALSE(h.exists("Gone"));
}

// Before a game runs, initials without a note get the score shown with
// them; noted ones and a missing file are left alone.
TEST(GameRecords, InitialsGetTheirScoreNotedOnlyWhenTheyHaveNone) {
    // before is the file's content ahead of note_initials_score, after what it must hold then;
    // nullptr in either means no file.
    struct Case {
        const char* name;
        const char* before;  // nullptr: no file
        const char* after;   // nullptr: still no file
    };
    // Only a second line of exactly "score N" counts as a note: a missing, unended or different
    // second line is replaced by "score 310", while a note for 9 stays although 310 is passed.
    const std::vector<Case> cases = {
        {"one line, as older arcades write it", "J\r\n", "J\r\nscore 310\r\n"},
        {"a line without its end", "J", "J\r\nscore 310\r\n"},
        {"another second line", "J\r\nhello\r\n", "J\r\nscore 310\r\n"},
        {"noted for this score", "J\r\nscore 310\r\n", "J\r\nscore 310\r\n"},
        {"noted for another score", "J\r\nscore 9\r\n", "J\r\nscore 9\r\n"},
        {"no file", nullptr, nullptr},
    };
    // Each case gets a fresh harness so no file carries over between rows; SCOPED_TRACE labels any
    // failure with the case name.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrontendHarness h;
        game_folders::add_game(h, "G", "Game");
        if (c.before) h.write_bytes("G/data/initials.dat", c.before);
        frontend::note_initials_score("G", 310);
        if (c.after) {
            EXPECT_EQ(h.read_bytes("G/data/initials.dat"), c.after);
        } else {
            EXPECT_FALSE(h.exists("G/data/initials.dat"));
        }
    }
}

// However large the screenshots, each game's picture is kept no larger than
// the carousel shows it: many games with the largest picture there is cost
// what as many 200x150 pictures cost, and each is drawn whole in its frame.
TEST(GameRecords, OversizedScreenshotsAreKeptAtTheCarouselsSize) {
    namespace fs = std::filesystem;
    FrontendHarness h;
    // Sixteen games, each given a 1920x1200 screenshot far above the 200x150 the carousel shows.
    constexpr int kWide = 1920, kHigh = 1200, kGames = 16;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kWide) * kHigh);
    // Left half (x below 960) in one colour, right half in the other, so the drawn picture shows
    // which side lands where.
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<int>(i % kWide) < kWide / 2 ? 0xC81E1Eu : 0x1E1EC8u;
    const fs::path big = h.root / "pictures" / "big.png";  // a folder without info.dat is no game
    fs::create_directories(big.parent_path());
    ASSERT_TRUE(platform::detail::WritePng(big.string(), pixels.data(), kWide, kHigh));
    // Folders Game100 to Game115, each listed through add_game's info.dat, then the large PNG
    // copied over its screenshot.
    for (int i = 0; i < kGames; ++i) {
        const std::string folder = "Game" + std::to_string(100 + i);
        game_folders::add_game(h, folder, folder);
        fs::copy_file(big, h.root / folder / "data" / "screenshot.png", fs::copy_options::overwrite_existing);
    }
    h.start_quick();
    ASSERT_EQ(frontend::game_count, kGames);
    long long kept = 0;
    for (auto it = frontend::game_list.ObjectEnumerator(); it.HasNext();) {
        auto g = it.NextObject();
        // Scaled to 200 wide with the shape kept, 1920x1200 becomes 200 x 1200*200/1920 = 125
        // high.
        EXPECT_EQ(platform::GetImageWidth(g->image), 200);
        EXPECT_EQ(platform::GetImageHeight(g->image), 125);  // the shape kept
        kept += static_cast<long long>(platform::GetImageWidth(g->image)) * platform::GetImageHeight(g->image);
    }
    // The bound is 16 x 200 x 150 = 480,000 pixels; at 200x125 the games keep 400,000.
    EXPECT_LE(kept, kGames * 200LL * 150);
    // The centred game's picture spans x 220 to 419 and y 200 to 324 around
    // the carousel's centre (320, 262): red left, blue right.
    h.frame();
    // 221,201 lies just inside the picture's top-left (left half) and 418,323 just inside its
    // bottom-right (right half); 218,262 is left of the picture and 320,198 above it, where
    // neither colour may show.
    EXPECT_EQ(platform::testing::ReadPixel(221, 201), 0xC81E1Eu);
    EXPECT_EQ(platform::testing::ReadPixel(418, 323), 0x1E1EC8u);
    EXPECT_NE(platform::testing::ReadPixel(218, 262), 0xC81E1Eu);
    EXPECT_NE(platform::testing::ReadPixel(320, 198), 0xC81E1Eu);
    EXPECT_NE(platform::testing::ReadPixel(320, 198), 0x1E1EC8u);
}

}  // namespace
