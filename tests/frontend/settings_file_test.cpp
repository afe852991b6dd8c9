// The settings record and Config/settings.cfg: the defaults of a new file,
// reading and writing the 18 integers, and files that are short, damaged,
// out of range or not files at all.
#include <filesystem>
#include <string>
#include <vector>

#include "../run_unprivileged.h"
#include "frontend/globals.h"
#include "harness.h"
#include "platform/file.h"
#include "shell/shell.h"

using namespace frontend;

namespace {

std::vector<int> fields_of_record() {
    const settings_tag& s = settings;
    return {0,
            s.b_drp,
            s.d_win,
            s.a_skin,
            s.s_val,
            s.m_val,
            s.cur_game,
            0,
            static_cast<int>(s.gp_l),
            static_cast<int>(s.gp_r),
            static_cast<int>(s.gp_u),
            static_cast<int>(s.gp_d),
            static_cast<int>(s.gp1_l),
            static_cast<int>(s.gp1_r),
            static_cast<int>(s.gp1_u),
            static_cast<int>(s.gp1_d),
            s.g_dpth,
            s.bbr};
}

}  // namespace

TEST(SettingsFile, ANewFileIsTheSeventyTwoBytesOfTheDefaults) {
    FrontendHarness h;
    ASSERT_EQ(settings_tag::file_exists(), 0);
    settings_tag::create_file();
    EXPECT_EQ(settings_tag::file_exists(), 1);
    EXPECT_EQ(h.read_bytes("Config/settings.cfg").size(), 72u);
    EXPECT_EQ(h.read_settings(), (std::vector<int>{0, 0, 1, 0, 10, 10, 0, 0, -1, 1, -1, 1, -1, 1, -1, 1, 1, 255}));
}

TEST(SettingsFile, ReadsEveryFieldInFileOrderAndWritesThemBack) {
    FrontendHarness h;
    const std::vector<int> written = {77, 1, 0, 1, 3, 7, 2, 99, 0, 1, -1, 0, -1, 0, 0, 1, 0, 135};
    h.write_settings(written);
    settings_tag::load_file();
    EXPECT_EQ(settings.b_drp, 1);
    EXPECT_EQ(settings.d_win, 0);
    EXPECT_EQ(settings.a_skin, 1);
    EXPECT_EQ(settings.s_val, 3);
    EXPECT_EQ(settings.m_val, 7);
    EXPECT_EQ(settings.cur_game, 2);
    EXPECT_EQ(settings.gp_l, 0.0f);
    EXPECT_EQ(settings.gp_r, 1.0f);
    EXPECT_EQ(settings.gp_u, -1.0f);
    EXPECT_EQ(settings.gp_d, 0.0f);
    EXPECT_EQ(settings.gp1_l, -1.0f);
    EXPECT_EQ(settings.gp1_r, 0.0f);
    EXPECT_EQ(settings.gp1_u, 0.0f);
    EXPECT_EQ(settings.gp1_d, 1.0f);
    EXPECT_EQ(settings.g_dpth, 0);
    EXPECT_EQ(settings.bbr, 135);

    // The reserved integers 1 and 8 are written as zeros.
    settings_tag::save_file();
    std::vector<int> expected = written;
    expected[0] = expected[7] = 0;
    EXPECT_EQ(h.read_settings(), expected);
}

TEST(SettingsFile, CalibrationIsWrittenTruncatedTowardZero) {
    FrontendHarness h;
    settings = settings_tag{};
    settings.gp_l = -0.5f;
    settings.gp_r = 0.99998f;
    settings.gp_u = -1.0f;
    settings.gp_d = 1.7f;
    settings.gp1_l = -1.2f;
    settings_tag::save_file();
    const std::vector<int> got = h.read_settings();
    ASSERT_EQ(got.size(), 18u);
    EXPECT_EQ((std::vector<int>(got.begin() + 8, got.begin() + 13)), (std::vector<int>{0, 0, -1, 1, -1}));
}

TEST(SettingsFile, ValuesOutOfRangeAreClampedOnLoadAndSavedClamped) {
    struct Case {
        const char* name;
        int index;     // into the file's 18 integers
        int value;
        int expected;  // as loaded and as saved again
    };
    const std::vector<Case> cases = {
        {"backdrop flag above 1", 1, 5, 1},       {"display flag below 0 is a window", 2, -3, 1},
        {"display flag above 1 is a window", 2, 7, 1},
        {"skin flag above 1", 3, 2, 1},           {"sound step above 10", 4, 11, 10},
        {"sound step below 0", 4, -1, 0},         {"music step far above", 5, 1000000, 10},
        {"music step far below", 5, -2147483647 - 1, 0}, {"current game below 0", 6, -4, 0},
        {"current game beyond any list stays", 6, 40, 40}, {"depth code above 1 is 16 bits", 16, 2, 0},
        {"depth code below 0 is 16 bits", 16, -1, 0},
        {"brightness above 255", 17, 300, 255},    {"brightness below 0", 17, -20, 0},
        {"calibration kept as written", 8, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrontendHarness h;
        std::vector<int> fields = FrontendHarness::default_fields();
        fields[static_cast<std::size_t>(c.index)] = c.value;
        h.write_settings(fields);
        settings = settings_tag{};
        settings_tag::load_file();
        EXPECT_EQ(fields_of_record()[static_cast<std::size_t>(c.index)], c.expected);
        settings_tag::save_file();
        EXPECT_EQ(h.read_settings()[static_cast<std::size_t>(c.index)], c.expected);
    }
}

// A file cut short keeps the defaults of a new file for every value it
// does not hold, and the next save writes them: no calibration of 0, no
// black backdrop, no silence.
TEST(SettingsFile, AShortFileKeepsTheDefaultsForTheValuesItDoesNotHold) {
    const std::vector<int> defaults = FrontendHarness::default_fields();
    const std::vector<int> written = {0, 1, 0, 1, 3, 7, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 135};
    for (std::size_t held : {0u, 2u, 8u, 9u, 16u, 17u}) {
        SCOPED_TRACE(held);
        FrontendHarness h;
        h.write_settings(std::vector<int>(written.begin(), written.begin() + static_cast<std::ptrdiff_t>(held)));
        settings = settings_tag{};
        settings_tag::load_file();
        std::vector<int> expected = defaults;
        std::copy(written.begin(), written.begin() + static_cast<std::ptrdiff_t>(held), expected.begin());
        EXPECT_EQ(fields_of_record(), expected);
        settings_tag::save_file();
        EXPECT_EQ(h.read_settings(), expected);
    }

    // An integer cut short reads its missing bytes as 0.
    FrontendHarness h;
    h.write_bytes("Config/settings.cfg", std::string("\0\0\0\0\1\0\0\0\1\0\0\0\0\0\0\0\6\0", 18));
    settings_tag::load_file();
    EXPECT_EQ(settings.b_drp, 1);
    EXPECT_EQ(settings.d_win, 1);
    EXPECT_EQ(settings.a_skin, 0);
    EXPECT_EQ(settings.s_val, 6);
    EXPECT_EQ(settings.m_val, 10);
    EXPECT_EQ(settings.gp_l, -1.0f);
    EXPECT_EQ(settings.bbr, 255);
}

// What the front-end saves from a damaged or foreign file, the games read as
// they read the file before: a window stays a window, 16 bits stay 16 bits.
TEST(SettingsFile, TheDisplayCodesSavedMeanToTheGamesWhatTheyMeantBefore) {
    struct Case {
        int d_win, g_dpth;
        int saved_d_win, saved_g_dpth;
    };
    const std::vector<Case> cases = {{-3, 2, 1, 0},  {0, -1, 0, 0}, {1, 1, 1, 1},
                                     {2, 0, 1, 0},   {0, 1, 0, 1},  {-2147483647 - 1, 2147483647, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.d_win) + " " + std::to_string(c.g_dpth));
        FrontendHarness h;
        std::filesystem::create_directories(h.root / "Game");
        std::vector<int> fields = FrontendHarness::default_fields();
        fields[2] = c.d_win;
        fields[16] = c.g_dpth;
        h.write_settings(fields);
        // A game in Game/ reads the file before the front-end has run ...
        auto game_reads = [&h] {
            shell::reset_state();
            platform::SetCurrentFolder((h.root / "Game").string());
            shell::load_settings();
            platform::SetCurrentFolder(h.root.string());
            return std::pair{shell::windowed != 0, shell::g_dpth};
        };
        const auto before = game_reads();
        // ... and after the front-end has loaded and saved it.
        settings = settings_tag{};
        settings_tag::load_file();
        settings_tag::save_file();
        const std::vector<int> saved = h.read_settings();
        EXPECT_EQ(saved[2], c.saved_d_win);
        EXPECT_EQ(saved[16], c.saved_g_dpth);
        EXPECT_EQ(game_reads(), before);
    }
    shell::reset_state();
}

TEST(SettingsFile, AFolderInPlaceOfTheFileKeepsTheDefaultsAndIsLeftAlone) {
    FrontendHarness h;
    std::filesystem::create_directories(h.root / "Config" / "settings.cfg");
    h.write_bytes("Config/settings.cfg/keep.txt", "mine");
    EXPECT_EQ(settings_tag::file_exists(), 1);
    settings = settings_tag{};
    settings_tag::load_file();
    EXPECT_EQ(settings.s_val, 10);
    EXPECT_EQ(settings.m_val, 10);
    EXPECT_EQ(settings.bbr, 255);
    EXPECT_EQ(settings.d_win, 1);
    EXPECT_EQ(settings.g_dpth, 1);
    EXPECT_EQ(settings.gp_l, -1.0f);
    settings_tag::save_file();
    EXPECT_TRUE(std::filesystem::is_directory(h.root / "Config" / "settings.cfg"));
    EXPECT_EQ(h.read_bytes("Config/settings.cfg/keep.txt"), "mine");
}

// A settings file that is there but cannot be read is kept: the player's
// settings in it are unknown, so neither the start-up nor a save of this
// run's defaults replaces it. (Run as an unprivileged user, so that the
// file's permissions hold; it is one the front-end could write but not read.)
TEST(SettingsFile, AFileThatCannotBeReadIsKept) {
    namespace fs = std::filesystem;
    FrontendHarness h;
    for (const fs::path& p : {h.root, h.root / "Config"}) fs::permissions(p, fs::perms::all);
    const std::vector<int> mine = {0, 1, 0, 1, 3, 4, 2, 0, -1, 1, -1, 1, -1, 1, -1, 1, 0, 128};
    const int failed = RunUnprivileged([&] {
        int bad = 0;
        h.write_settings(mine);
        fs::permissions(h.root / "Config" / "settings.cfg", fs::perms::owner_write);
        settings = settings_tag{};
        if (settings_tag::file_exists() != 1) bad |= 1;
        settings_tag::load_file();
        if (settings.s_val != 10 || settings.bbr != 255) bad |= 2;  // the defaults stand in
        settings.m_val = 7;
        settings_tag::save_file();
        fs::permissions(h.root / "Config" / "settings.cfg", fs::perms::owner_read | fs::perms::owner_write);
        if (h.read_settings() != mine) bad |= 4;
        // Once it reads again, it is read and written as usual.
        settings_tag::load_file();
        if (settings.s_val != 3) bad |= 8;
        settings.m_val = 7;
        settings_tag::save_file();
        if (h.read_settings()[5] != 7) bad |= 16;
        return bad;
    });
    EXPECT_EQ(failed, 0);
}
