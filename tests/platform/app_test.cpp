// Application services: message boxes, time, the program's own path, start-up
// folder and program end.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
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
#include "platform/process.h"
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

// SIGTERM, SIGINT and SIGHUP (a logout, a shutdown, a terminal closed) are
// each a close request, taken once; after one, no one may be there to answer
// a box. A window closed by the player is a close all the same, and leaves
// the program attended.
TEST(App, CloseSignalsAreCloseRequestsThatNoOneMayAnswer) {
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(sig);
        pt::ResetPlatform();
        pt::EnableTestMode();
        pt::RequestClose();
        EXPECT_EQ(CloseRequested(), 1);
        EXPECT_EQ(EndsUnattended(), 0);
        pt::RequestCloseBySignal(sig);
        EXPECT_EQ(EndsUnattended(), 1);
        EXPECT_EQ(IsClosePending(), 1);
        EXPECT_EQ(CloseRequested(), 1);
        EXPECT_EQ(CloseRequested(), 0);
        EXPECT_EQ(EndsUnattended(), 1);
    }
}

// The program's own start-up: the three close signals are taken by the
// program (a real signal becomes a close request), SIGQUIT keeps its
// default, SIGPIPE is ignored; and every program it starts, a game or the
// web page opener, starts with no signal ignored.
TEST(App, StartUpTakesTheCloseSignalsAndChildrenStartWithTheDefaults) {
    TempFolder tmp;
    // The shell's own ignored signals among 1 to 31, in hexadecimal, as the
    // kernel lists them (the C library's own real-time signals above those
    // are its business).
    const std::string record = "#!/bin/sh\nignored=$(sed -n 's/^SigIgn:[[:space:]]*//p' /proc/$$/status)\n"
                               "echo $((0x$ignored & 0x7fffffff)) > \"$(dirname \"$0\")/../$1.tmp\"\n"
                               "mv \"$(dirname \"$0\")/../$1.tmp\" \"$(dirname \"$0\")/../$1.txt\"\n";
    TempFolder::Write("bin/xdg-open", record);
    TempFolder::Write("game", "#!/bin/sh\nexec \"$(dirname \"$0\")/bin/xdg-open\" game\n");
    std::filesystem::permissions("bin/xdg-open", std::filesystem::perms::owner_all);
    std::filesystem::permissions("game", std::filesystem::perms::owner_all);
    const std::string folder = tmp.path();
    const char* path = std::getenv("PATH");
    setenv("PATH", (folder + "/bin:" + (path ? path : "/usr/bin:/bin")).c_str(), 1);

    char arg0[] = "prog";
    char* argv[] = {arg0, nullptr};
    InitPlatform(1, argv);
    SetCurrentFolder(folder);
    struct sigaction quit{}, pipe{};
    sigaction(SIGQUIT, nullptr, &quit);
    sigaction(SIGPIPE, nullptr, &pipe);
    EXPECT_EQ(quit.sa_handler, SIG_DFL);
    EXPECT_EQ(pipe.sa_handler, SIG_IGN);
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(sig);
        EXPECT_EQ(EndsUnattended(), sig == SIGTERM ? 0 : 1);
        raise(sig);
        EXPECT_EQ(CloseRequested(), 1);
        EXPECT_EQ(EndsUnattended(), 1);
    }

    // A fork of the program, as a message box's own process is, ends on a
    // close signal, so a logout or a closed terminal never leaves the
    // program waiting for a box no one can answer.
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(sig);
        const pid_t box = fork();
        ASSERT_GE(box, 0);
        if (box == 0) {
            raise(sig);
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(box, &status, 0), box);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + sig) << status;
    }
    EXPECT_EQ(CloseRequested(), 0);

    OpenWebPage("the-page");
    TProcess game = TProcess::Create("game", 0);
    ASSERT_TRUE(game);
    while (!std::filesystem::exists(folder + "/the-page.txt") || !std::filesystem::exists(folder + "/game.txt")) {
        usleep(1000);  // the test's time limit catches a hang
    }
    EXPECT_EQ(TempFolder::Read(folder + "/the-page.txt"), "0\n");
    EXPECT_EQ(TempFolder::Read(folder + "/game.txt"), "0\n");
    pt::ResetPlatform();  // the signals back to their defaults for the next test
    sigaction(SIGPIPE, nullptr, &pipe);
    EXPECT_EQ(pipe.sa_handler, SIG_DFL);
}

// A lost window system: one line says so, the program's save runs once,
// and the program ends with code 1, no one there to answer a box. Once
// EndProgram has run the exit's own saves, a loss saves nothing more.
TEST(App, ALostWindowSystemSavesSaysSoAndEndsWithCodeOne) {
    pt::EnableTestMode();
    SetAppTitle("Skyraid 3D");
    int saves = 0;
    int unattended_in_save = -1;
    SetSaveOnLostDisplay([&] {
        ++saves;
        unattended_in_save = EndsUnattended();
    });
    ::testing::internal::CaptureStderr();
    int code = -1;
    try {
        pt::LoseWindowSystem();
    } catch (const pt::ProgramEnded& e) {
        code = e.code;
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, kExitNoDisplay);
    EXPECT_EQ(kExitNoDisplay, 1);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(unattended_in_save, 1);
    EXPECT_EQ(err.rfind("Skyraid 3D: the window system on display ", 0), 0u) << err;
    EXPECT_NE(err.find(" went away\n"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;

    pt::ResetPlatform();
    pt::EnableTestMode();
    EXPECT_EQ(EndsUnattended(), 0);
    SetSaveOnLostDisplay([&] { ++saves; });
    EXPECT_THROW(EndProgram(0), pt::ProgramEnded);
    ::testing::internal::CaptureStderr();
    EXPECT_THROW(pt::LoseWindowSystem(), pt::ProgramEnded);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(saves, 1);
}
