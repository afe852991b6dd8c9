// What a delete may remove and what a game start may run.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "game_folders.h"
#include "harness.h"
#include "frontend/game_safety.h"
#include "platform/testing.h"

using frontend::find_game_program;
using frontend::is_plain_name;

namespace {

// Accepted: dots inside or in front of a name and a suffix. Rejected: empty, "." and "..", any
// slash or backslash, and control characters such as newline, tab and DEL.
TEST(GameSafety, OnlyPlainNamesMeanADirectChild) {
    for (const char* ok : {"Crawlex", "Sky Raid", "a..b", ".hidden", "x.exe"}) EXPECT_TRUE(is_plain_name(ok)) << ok;
    for (const char* bad : {"", ".", "..", "a/b", "/", "/etc", "a\\b", "..\\x", "../x", "line\nbreak", "tab\tname", "del\x7f"})
        EXPECT_FALSE(is_plain_name(bad)) << bad;
}

struct ProgramCase {
    const char* name;
    const char* app_file;
    const char* started;  // the file started; "" when refused
};

void PrintTo(const ProgramCase& c, std::ostream* os) { *os << c.name; }

class GameProgramTest : public ::testing::TestWithParam<ProgramCase> {};

// Game holds Prog, Other.exe and data/info.dat; Outside/evil sits beside it, so a name that
// escaped Game would reach a real file.
TEST_P(GameProgramTest, NamesOneFileOfTheGamesFolder) {
    const ProgramCase& c = GetParam();
    FrontendHarness h;
    h.write_bytes("Game/Prog", "#!/bin/sh\n");
    h.write_bytes("Game/Other.exe", "#!/bin/sh\n");
    h.write_bytes("Game/data/info.dat", "x");
    h.write_bytes("Outside/evil", "#!/bin/sh\n");
    auto p = find_game_program("Game", c.app_file, "Game");
    EXPECT_EQ(p.file, c.started);
    // A problem text comes back exactly when no file is started, and then it must contain "Can't
    // start Game".
    EXPECT_EQ(p.problem.empty(), std::string(c.started) != "") << p.problem;
    if (!p.problem.empty()) {
        EXPECT_NE(p.problem.find("Can't start Game"), std::string::npos) << p.problem;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, GameProgramTest,
    ::testing::Values(ProgramCase{"Plain", "Prog", "Prog"},
                      ProgramCase{"OtherCase", "prog", "prog"},
                      ProgramCase{"ExeSuffixDropped", "Prog.exe", "Prog"},
                      ProgramCase{"ExeSuffixAnyCase", "Prog.EXE", "Prog"},
                      ProgramCase{"ExeThatExists", "Other.exe", "Other.exe"},
                      ProgramCase{"Empty", "", ""},
                      ProgramCase{"Missing", "Nothing", ""},
                      ProgramCase{"MissingExe", "Nothing.exe", ""},
                      ProgramCase{"WithArguments", "Prog -fullscreen", ""},
                      ProgramCase{"Absolute", "/bin/sh", ""},
                      ProgramCase{"ParentFolder", "..", ""},
                      ProgramCase{"IntoParent", "../Outside/evil", ""},
                      ProgramCase{"BackslashPath", "..\\Outside\\evil", ""},
                      ProgramCase{"SubFolder", "data/info.dat", ""},
                      ProgramCase{"ShellText", "Prog; rm -rf ~", ""},
                      ProgramCase{"AFolder", "data", ""},
                      ProgramCase{"CurrentFolder", ".", ""}),
    [](const ::testing::TestParamInfo<ProgramCase>& i) { return std::string(i.param.name); });

}  // namespace
