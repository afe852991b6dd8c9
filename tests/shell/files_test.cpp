// The shell's files as built for Crawlex: the 3D-mode file (eye offset, then
// mode), the best-score file and the front-end's settings file read from the
// parent folder.
#include <filesystem>
#include <string>
#include <vector>

#include "../crawlex/harness.h"
#include "crawlex/globals.h"
#include "platform/file.h"
#include "shell/bndraw.h"
#include "shell/shell.h"

namespace fs = std::filesystem;
using crawlex::bndraw_tag;

namespace {

struct Eyes {
    int l[3];
    int r[3];
};

Eyes eyes() {
    const bndraw_tag& d = *crawlex::draw;
    return {{d.leye_r, d.leye_g, d.leye_b}, {d.reye_r, d.reye_g, d.reye_b}};
}

}  // namespace

TEST(ModeFile, ReadsEyeOffsetThenModeAndAppliesItsColours) {
    struct Case {
        const char* name;
        std::string bytes;  // nullptr-like: "-" means no file
        int holo, mode;
        Eyes colours;
    };
    const Eyes black{{0, 0, 0}, {0, 0, 0}};
    const std::vector<Case> cases = {
        {"no file", "-", 0, 0, black},
        {"empty file", "", 0, 0, black},
        {"offset only", std::string("\x0f\0\0\0", 4), 15, 0, black},
        {"offset cut short", std::string("\x2c\x01", 2), 300, 0, black},
        {"M\\G", std::string("\x14\0\0\0\x01\0\0\0", 8), 20, 1, {{140, 4, 40}, {4, 100, 20}}},
        {"R\\G", std::string("\x05\0\0\0\x02\0\0\0", 8), 5, 2, {{4, 100, 20}, {140, 4, 10}}},
        {"R\\C", std::string("\x32\0\0\0\x03\0\0\0", 8), 50, 3, {{4, 80, 60}, {140, 4, 10}}},
        {"R\\B", std::string("\xfb\xff\xff\xff\x04\0\0\0", 8), -5, 4, {{4, 20, 140}, {140, 4, 20}}},
        {"mode beyond the table", std::string("\x0a\0\0\0\x05\0\0\0", 8), 10, 0, black},
        {"negative mode", std::string("\x0a\0\0\0\xff\xff\xff\xff", 8), 10, 0, black},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CrawlexHarness h;
        crawlex::draw = std::make_shared<bndraw_tag>();
        crawlex::holo = 0;
        crawlex::mode_3d = 0;
        // The file is found whatever the case of its folder's name.
        if (c.bytes != "-") h.write_bytes("data/anaglyph3d.dat", c.bytes);
        crawlex::load_save_3d_mode(1);
        EXPECT_EQ(crawlex::holo, c.holo);
        EXPECT_EQ(crawlex::mode_3d, c.mode);
        const Eyes e = eyes();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(e.l[i], c.colours.l[i]) << "left " << i;
            EXPECT_EQ(e.r[i], c.colours.r[i]) << "right " << i;
        }
    }
}

TEST(ModeFile, AFolderOfThatNameLeavesTheValuesAndWritingIsSkipped) {
    CrawlexHarness h;
    crawlex::draw = std::make_shared<bndraw_tag>();
    fs::create_directories(h.game_dir / "data" / "anaglyph3d.dat");
    crawlex::holo = 25;
    crawlex::mode_3d = 2;
    crawlex::load_save_3d_mode(1);
    EXPECT_EQ(crawlex::holo, 25);
    EXPECT_EQ(crawlex::mode_3d, 2);
    crawlex::load_save_3d_mode(2);
    EXPECT_TRUE(fs::is_directory(h.game_dir / "data" / "anaglyph3d.dat"));
}

TEST(ModeFile, WritesEightBytesThatReadBackTheSame) {
    CrawlexHarness h;
    crawlex::draw = std::make_shared<bndraw_tag>();
    crawlex::holo = 35;
    crawlex::mode_3d = 4;
    crawlex::load_save_3d_mode(2);
    EXPECT_EQ(h.read_bytes("data/anaglyph3d.dat"), std::string("\x23\0\0\0\x04\0\0\0", 8));
    crawlex::holo = 0;
    crawlex::mode_3d = 0;
    crawlex::load_save_3d_mode(1);
    EXPECT_EQ(crawlex::holo, 35);
    EXPECT_EQ(crawlex::mode_3d, 4);
}

TEST(ModeFile, ModeZeroKeepsTheColoursOfTheModeBefore) {
    CrawlexHarness h;
    crawlex::draw = std::make_shared<bndraw_tag>();
    crawlex::mode_3d = 3;
    crawlex::load_save_3d_mode(0);
    crawlex::mode_3d = 0;
    crawlex::load_save_3d_mode(0);
    EXPECT_EQ(crawlex::draw->leye_g, 80);
    EXPECT_EQ(crawlex::draw->reye_r, 140);
}

TEST(BestScoreFile, ReadsOneIntegerAndMissingOrOddFilesGiveZero) {
    struct Case {
        const char* name;
        std::string bytes;  // "-": no file, "dir": a folder of that name
        int score;
    };
    const std::vector<Case> cases = {
        {"no file", "-", 0},
        {"a folder", "dir", 0},
        {"empty", "", 0},
        {"300", std::string("\x2c\x01\0\0", 4), 300},
        {"cut short", std::string("\x2c\x01", 2), 300},
        {"longer file", std::string("\x07\0\0\0\x09\0\0\0", 8), 7},
        {"negative", std::string("\xff\xff\xff\xff", 4), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CrawlexHarness h;
        crawlex::hiscore = 55;
        if (c.bytes == "dir") {
            fs::create_directories(h.game_dir / "data" / "hiscore.dat");
        } else if (c.bytes != "-") {
            h.write_bytes("data/hiscore.dat", c.bytes);
        }
        crawlex::load_save_hiscore(0);
        EXPECT_EQ(crawlex::hiscore, c.score);
    }
}

TEST(BestScoreFile, WritesFourLittleEndianBytesAndReplacesTheOldFile) {
    CrawlexHarness h;
    h.write_bytes("data/hiscore.dat", std::string("\x01\x02\x03\x04\x05\x06\x07\x08", 8));
    crawlex::hiscore = 300;
    crawlex::load_save_hiscore(1);
    EXPECT_EQ(h.read_bytes("data/hiscore.dat"), std::string("\x2c\x01\0\0", 4));
}

TEST(BestScoreFile, NoDataFolderMeansNothingIsWritten) {
    CrawlexHarness h;
    fs::remove_all(h.game_dir / "data");
    crawlex::hiscore = 300;
    crawlex::load_save_hiscore(1);
    crawlex::load_save_3d_mode(2);
    EXPECT_FALSE(fs::exists(h.game_dir / "data"));
}

TEST(SettingsReader, ReadsDisplayCalibrationAndDepthFromTheParentsConfigFolder) {
    CrawlexHarness h;
    // Fields 1, 2, 4 to 8 and 18 have no effect on a game.
    h.write_settings({99, 99, 1, 99, 99, 99, 99, 99, -1, 1, 0, 1, 1, -1, -1, 0, 1, 99});
    const std::string before = platform::GetCurrentFolder();
    crawlex::load_settings();
    EXPECT_EQ(platform::GetCurrentFolder(), before);
    EXPECT_EQ(crawlex::windowed, 1);
    EXPECT_EQ(crawlex::g_dpth, 1);
    const std::vector<float> got = {crawlex::gp_l,  crawlex::gp_r,  crawlex::gp_u,  crawlex::gp_d,
                                    crawlex::gp1_l, crawlex::gp1_r, crawlex::gp1_u, crawlex::gp1_d};
    EXPECT_EQ(got, (std::vector<float>{-1, 1, 0, 1, 1, -1, -1, 0}));
}

TEST(SettingsReader, MissingShortOrFolderFilesKeepWhatTheyMust) {
    struct Case {
        const char* name;
        std::string bytes;  // "-": no file, "dir": a folder of that name
        int windowed, depth;
        float pad0_left, pad1_down;
    };
    const std::vector<Case> cases = {
        {"no file: full screen, 16 bits, default pads", "-", 0, 0, -1, 1},
        {"a folder of that name", "dir", 0, 0, -1, 1},
        // Missing fields read as 0.
        {"three fields", std::string("\0\0\0\0\0\0\0\0\x01\0\0\0", 12), 1, 0, 0, 0},
        {"empty file", "", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CrawlexHarness h;
        crawlex::windowed = 0;
        crawlex::g_dpth = 0;
        crawlex::gp_l = -1;
        crawlex::gp1_d = 1;
        const fs::path file = h.root / "Config" / "settings.cfg";
        if (c.bytes == "dir") {
            fs::create_directories(file);
        } else if (c.bytes != "-") {
            h.write_bytes(file, c.bytes);
        }
        const std::string before = platform::GetCurrentFolder();
        crawlex::load_settings();
        EXPECT_EQ(platform::GetCurrentFolder(), before);
        EXPECT_EQ(crawlex::windowed, c.windowed);
        EXPECT_EQ(crawlex::g_dpth, c.depth);
        EXPECT_EQ(crawlex::gp_l, c.pad0_left);
        EXPECT_EQ(crawlex::gp1_d, c.pad1_down);
    }
}
