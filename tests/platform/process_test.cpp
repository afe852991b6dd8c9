// Child processes: started without a shell or arguments, in the current
// folder, in a group of their own, with standard handles on /dev/null.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/app.h"
#include "platform/file.h"
#include "platform/process.h"
#include "platform/testing.h"
#include "temp_folder.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

void WriteScript(const std::string& path, const std::string& body) {
    TempFolder::Write(path, "#!/bin/sh\n" + body);
    chmod(path.c_str(), 0755);
}

// Waits for the child to end; the test's own time limit catches a hang.
void WaitEnded(const TProcess& p) {
    while (p.Status() == 1) usleep(1000);
}

std::string Trimmed(const std::string& path) {
    std::string s = TempFolder::Read(path);
    while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
    return s;
}

}  // namespace

TEST(Process, StartsInTheCurrentFolderWithNoArgumentsAndItsEndIsSeen) {
    TempFolder tmp;
    WriteScript("Game/Run.sh",
                "echo $# > args.txt\n"
                "pwd > cwd.txt\n"
                "a=$(readlink /proc/$$/fd/0); b=$(readlink /proc/$$/fd/1); c=$(readlink /proc/$$/fd/2)\n"
                "echo \"$a $b $c\" > fds.txt\n"
                "cut -d' ' -f1,5 /proc/$$/stat > group.txt\n"
                "echo done > done.txt\n");
    ASSERT_EQ(SetCurrentFolder("game"), 1);
    TProcess p = TProcess::Create("RUN.SH", 0);
    ASSERT_TRUE(p);
    WaitEnded(p);
    EXPECT_EQ(p.Status(), 0);
    EXPECT_EQ(p.Status(), 0);
    EXPECT_EQ(Trimmed("done.txt"), "done");
    EXPECT_EQ(Trimmed("args.txt"), "0");
    EXPECT_EQ(Trimmed("cwd.txt"), tmp.path() + "/Game");
    EXPECT_EQ(Trimmed("fds.txt"), "/dev/null /dev/null /dev/null");
    std::string group = Trimmed("group.txt");  // "pid pgrp": the child leads its own group
    std::size_t space = group.find(' ');
    ASSERT_NE(space, std::string::npos);
    EXPECT_EQ(group.substr(0, space), group.substr(space + 1));
    EXPECT_NE(group.substr(space + 1), std::to_string(getpgrp()));
}

TEST(Process, TheCommandLineIsOneFileNameAndNeverGoesToAShell) {
    TempFolder tmp;
    WriteScript("odd; name $(x) &", "echo ran > ran.txt\n");
    WriteScript("game", "echo ran > game.txt\n");
    TempFolder::Write("plain.txt", "not a program");
    for (const char* line : {"game; touch pwned", "game && touch pwned", "$(touch pwned)", "`touch pwned`",
                             "game | touch pwned", "game pwned", "missing", "", "plain.txt", "."}) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(TProcess::Create(line, 0));
    }
    EXPECT_FALSE(fs::exists("pwned"));
    EXPECT_FALSE(fs::exists("game.txt"));

    // A file whose name holds shell characters runs as itself.
    TProcess p = TProcess::Create("odd; name $(x) &", 0);
    ASSERT_TRUE(p);
    WaitEnded(p);
    EXPECT_EQ(Trimmed("ran.txt"), "ran");

    // A bare name is looked for in the current folder, not on PATH.
    EXPECT_FALSE(TProcess::Create("sh", 0));
    TProcess null;
    EXPECT_EQ(null.Status(), 0);
}

TEST(Process, ChildrenStillRunningAreEndedWithTheProgram) {
    TempFolder tmp;
    WriteScript("polite", "exec sleep 100\n");
    WriteScript("stubborn", "trap '' TERM\necho > ready.txt\nwhile :; do sleep 1; done\n");
    TProcess a = TProcess::Create("polite", 0);
    TProcess b = TProcess::Create("stubborn", 0);
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    while (!fs::exists("ready.txt")) usleep(1000);  // it ignores SIGTERM from here on
    EXPECT_EQ(a.Status(), 1);
    EXPECT_EQ(b.Status(), 1);
    EndAllChildProcesses();
    EXPECT_EQ(a.Status(), 0);
    EXPECT_EQ(b.Status(), 0);

    platform::testing::EnableTestMode();
    TProcess c = TProcess::Create("polite", 0);
    ASSERT_TRUE(c);
    EXPECT_THROW(EndProgram(), platform::testing::ProgramEnded);
    EXPECT_EQ(c.Status(), 0);
}
