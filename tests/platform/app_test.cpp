// Application services: message boxes, time, the program's own path, start-up
// folder and program end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/display.h"
#include "platform/file.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "platform/pad.h"
#include "platform/testing.h"
#include "temp_folder.h"

using namespace platform;
namespace pt = platform::testing;

TEST(App, MessageBoxesAreRecordedAndAnsweredFromTheScript) {
    pt::EnableTestMode();
    pt::ScriptConfirmAnswers({0, 1});
    TSystemDriver::Notify("This Game Requires 2 Game Pads for 2 Player VS Games!", 0);
    EXPECT_EQ(TSystemDriver::Confirm("Exit Brindle Arcade?", 0), 0);
    EXPECT_EQ(TSystemDriver::Confirm("Exit Brindle Arcade?", 0), 1);
    EXPECT_EQ(TSystemDriver::Confirm("Again?", 0), 1);  // none left: OK
    EXPECT_EQ(pt::NotifyLog(), std::vector<std::string>{"This Game Requires 2 Game Pads for 2 Player VS Games!"});
    EXPECT_EQ(pt::ConfirmLog(), (std::vector<std::string>{"Exit Brindle Arcade?", "Exit Brindle Arcade?", "Again?"}));
}

// Without test mode and without any message system, the text goes to
// standard error and the box gives its default answer.
TEST(App, WithoutAMessageSystemBoxesFallBackToStandardError) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    SetAppTitle("Brindle Arcade - v1.19");
    ::testing::internal::CaptureStderr();
    TSystemDriver::Notify("Can't Run - Important files are missing!", 0);
    int answer = TSystemDriver::Confirm("Exit Brindle Arcade?", 0);
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(answer, 1);
    EXPECT_NE(err.find("Brindle Arcade - v1.19: Can't Run - Important files are missing!"), std::string::npos);
    EXPECT_NE(err.find("Exit Brindle Arcade?"), std::string::npos);
}

TEST(App, TestModeClockOnlyMovesWhenTold) {
    pt::EnableTestMode();
    int start = MillisecondClock();
    SleepMillis(500);
    EXPECT_EQ(MillisecondClock(), start + 500);
    pt::AdvanceClock(1000);
    EXPECT_EQ(MillisecondClock(), start + 1500);
    SleepMillis(0);
    EXPECT_EQ(pt::SleepLog(), (std::vector<int>{500, 0}));
    // Asked to, it moves at every input poll too.
    KeyPressCount(kKeySpace);
    EXPECT_EQ(MillisecondClock(), start + 1500);
    pt::SetClockPerPoll(2);
    KeyPressCount(kKeySpace);
    IsPadButtonHeld(0, 0);
    EXPECT_EQ(MillisecondClock(), start + 1504);
    pt::SetClockPerPoll(0);
    KeyPressCount(kKeySpace);
    EXPECT_EQ(MillisecondClock(), start + 1504);
    EXPECT_EQ(pt::SleepLog(), (std::vector<int>{500, 0})) << "polls are no sleeps";
    EXPECT_THROW(EndProgram(), pt::ProgramEnded);
}

TEST(App, RealClockCountsForwardAndTheProgramKnowsItsPath) {
    int a = MillisecondClock();
    SleepMillis(2);
    int b = MillisecondClock();
    EXPECT_GE(b - a, 2);
    const std::string& exe = ProgramFilePath();
    EXPECT_EQ(exe, std::filesystem::canonical("/proc/self/exe").string());
    EXPECT_EQ(GetPathType(exe), 1);
}

TEST(App, StartUpMakesTheProgramsFolderCurrent) {
    TempFolder tmp;
    char arg0[] = "prog";
    char* argv[] = {arg0, nullptr};
    InitPlatform(1, argv);
    std::string exe = ProgramFilePath();
    EXPECT_EQ(GetCurrentFolder(), exe.substr(0, exe.rfind('/')));
}

// The address reaches the desktop's opener as one argument; no shell sees it.
TEST(App, WebPagesGoToTheOpenerWithoutAShell) {
    TempFolder tmp;
    TempFolder::Write("bin/xdg-open", "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > \"$(dirname \"$0\")/../args.tmp\"\n"
                                      "mv \"$(dirname \"$0\")/../args.tmp\" \"$(dirname \"$0\")/../args.txt\"\n");
    std::filesystem::permissions("bin/xdg-open", std::filesystem::perms::owner_all);
    const char* path = std::getenv("PATH");
    setenv("PATH", (tmp.path() + "/bin:" + (path ? path : "/usr/bin:/bin")).c_str(), 1);
    const std::string address = "http://example.invalid/games?a=1&b=$(touch pwned);`touch pwned`";
    OpenWebPage(address);
    while (!std::filesystem::exists("args.txt")) usleep(1000);  // the test's time limit catches a hang
    EXPECT_EQ(TempFolder::Read("args.txt"), "1|" + address + "|");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}
