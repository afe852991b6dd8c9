// Paths, streams, whole-file replacement, listings and removal.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../run_unprivileged.h"
#include "platform/file.h"
#include "platform/testing.h"
#include "temp_folder.h"

using namespace platform;
namespace fs = std::filesystem;

TEST(FilePaths, ComponentsMatchWithoutRegardToCaseAndEitherSeparator) {
    TempFolder tmp;
    TempFolder::Write("Config/Settings.CFG", "abcd");
    std::string bytes;
    for (const char* p : {"config\\settings.cfg", "CONFIG/SETTINGS.cfg", "./Config\\Settings.CFG"}) {
        SCOPED_TRACE(p);
        EXPECT_EQ(GetPathType(p), 1);
        ASSERT_TRUE(ReadWholeFile(p, bytes));
        EXPECT_EQ(bytes, "abcd");
    }
    EXPECT_EQ(GetPathType("config"), 2);
    EXPECT_EQ(GetPathType("config/missing.cfg"), 0);
    EXPECT_EQ(GetPathType(""), 0);
    EXPECT_EQ(ResolvePath(tmp.path() + "\\CONFIG\\settings.cfg"), tmp.path() + "/Config/Settings.CFG");

    // An exact match wins over one that differs in case.
    TempFolder::Write("Data/a.txt", "lower");
    TempFolder::Write("Data/A.txt", "upper");
    ASSERT_TRUE(ReadWholeFile("data/A.txt", bytes));
    EXPECT_EQ(bytes, "upper");
    ASSERT_TRUE(ReadWholeFile("data/a.txt", bytes));
    EXPECT_EQ(bytes, "lower");

    // A new name is created as spelled, inside the folder that matched.
    TStream s = OpenFileForWriting("config\\New.Dat");
    ASSERT_TRUE(s);
    s.WriteInt(7);
    s.Close();
    EXPECT_TRUE(fs::is_regular_file("Config/New.Dat"));
    EXPECT_FALSE(fs::exists("config"));
}

// Every spelling resolves to the names on disk, component by component,
// whether the whole path, only its folder or neither exists as spelled.
TEST(FilePaths, ResolvedPathsNameWhatIsOnDisk) {
    TempFolder tmp;
    TempFolder::Write("Config/Settings.CFG", "abcd");
    TempFolder::Write("Data/a.txt", "lower");
    TempFolder::Write("Data/A.txt", "upper");
    fs::create_directory_symlink("Config", "Link");
    const struct {
        const char* spelled;
        const char* resolved;
    } cases[] = {
        {"Config/Settings.CFG", "Config/Settings.CFG"},
        {"Config\\Settings.CFG\\", "Config/Settings.CFG"},          // doubled and trailing separators
        {"Config/settings.cfg", "Config/Settings.CFG"},             // the folder as spelled, the name not
        {"CONFIG/Settings.CFG", "Config/Settings.CFG"},             // the name as spelled, the folder not
        {"config/SETTINGS.CFG", "Config/Settings.CFG"},
        {"Config/new.dat", "Config/new.dat"},                       // a name still to be made
        {"config/new.dat", "Config/new.dat"},
        {"nowhere/Config/settings.cfg", "nowhere/Config/settings.cfg"},  // nothing after a missing folder
        {"Config/Settings.CFG/x", "Config/Settings.CFG/x"},         // a file is no folder
        {"config/../data/a.TXT", "Config/../Data/A.txt"},           // both match: the first in byte order
        {"Data/a.txt", "Data/a.txt"},                               // an exact name wins
        {"link/settings.cfg", "Link/Settings.CFG"},                 // through a link to a folder
        {"./config", "./Config"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spelled);
        EXPECT_EQ(ResolvePath(c.spelled), c.resolved);
    }
    EXPECT_EQ(ResolvePath(tmp.path() + "/config/settings.cfg"), tmp.path() + "/Config/Settings.CFG");
    EXPECT_EQ(ResolvePath("/"), "/");
}

// A stamp changes with the file's contents, its size or the file itself,
// even when the modification time is put back; reading leaves it alone.
TEST(FileStamps, EveryWriteOrReplacementGivesANewStamp) {
    TempFolder tmp;
    TempFolder::Write("Data/shot.png", "12345678");
    FileStamp first;
    ASSERT_TRUE(GetFileStamp("data\\SHOT.png", first));
    EXPECT_EQ(first.size, 8);
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile("Data/shot.png", bytes));
    FileStamp again;
    ASSERT_TRUE(GetFileStamp("Data/shot.png", again));
    EXPECT_EQ(again, first);

    const auto old_time = fs::last_write_time("Data/shot.png");
    const struct {
        const char* what;
        void (*change)();
        bool keep_time;  // put the modification time back afterwards
    } changes[] = {
        {"same size, new time", [] { TempFolder::Write("Data/shot.png", "abcdefgh"); }, false},
        {"new size, old time", [] { TempFolder::Write("Data/shot.png", "123456789"); }, true},
        {"replaced, old time and size", [] {
             TempFolder::Write("Data/other.png", "12345678");
             fs::rename("Data/other.png", "Data/shot.png");
         }, true},
    };
    FileStamp before = first;
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        // Coarse file system clocks: let the clock move on first.
        usleep(20000);
        c.change();
        if (c.keep_time) fs::last_write_time("Data/shot.png", old_time);
        FileStamp after;
        ASSERT_TRUE(GetFileStamp("Data/shot.png", after));
        EXPECT_NE(after, before);
        before = after;
    }

    FileStamp untouched = first;
    fs::create_directories("Folder");
    for (const char* p : {"Folder", "Data/missing.png", "incbin::anything", ""}) {
        SCOPED_TRACE(p);
        EXPECT_FALSE(GetFileStamp(p, untouched));
        EXPECT_EQ(untouched, first);
    }
}

TEST(FilePaths, CurrentFolderUsesSlashesAndChangesThroughAnySpelling) {
    TempFolder tmp;
    fs::create_directories("Game/Data");
    EXPECT_EQ(GetCurrentFolder(), fs::current_path().string());
    EXPECT_EQ(SetCurrentFolder("game\\data"), 1);
    EXPECT_EQ(GetCurrentFolder(), tmp.path() + "/Game/Data");
    EXPECT_EQ(SetCurrentFolder(".."), 1);
    EXPECT_EQ(GetCurrentFolder(), tmp.path() + "/Game");
    EXPECT_EQ(SetCurrentFolder("nowhere"), 0);
    EXPECT_EQ(GetCurrentFolder(), tmp.path() + "/Game");
}

TEST(FileStreams, IntegersAreLittleEndianAndMissingBytesReadAsZero) {
    TempFolder tmp;
    TStream w = OpenFileForWriting("n.dat");
    ASSERT_TRUE(w);
    for (int v : {0, 1, -1, 0x12345678, INT32_MIN, INT32_MAX}) w.WriteInt(v);
    w.Close();
    EXPECT_EQ(TempFolder::Read("n.dat").substr(12, 4), std::string("\x78\x56\x34\x12", 4));
    TStream r = OpenFileForReading("N.DAT");
    ASSERT_TRUE(r);
    for (int v : {0, 1, -1, 0x12345678, INT32_MIN, INT32_MAX}) EXPECT_EQ(r.ReadInt(), v);
    EXPECT_EQ(r.Eof(), 1);
    EXPECT_EQ(r.ReadInt(), 0);

    // A file cut short: the bytes present stay the low-order bytes, the rest 0.
    TempFolder::Write("short.dat", std::string("\x05\x00\x00\x00\x34\x12", 6));
    TStream s = OpenFileForReading("short.dat");
    ASSERT_TRUE(s);
    EXPECT_EQ(s.ReadInt(), 5);
    EXPECT_EQ(s.Eof(), 0);
    EXPECT_EQ(s.ReadInt(), 0x1234);
    EXPECT_EQ(s.ReadInt(), 0);
    EXPECT_EQ(s.ReadInt(), 0);

    TempFolder::Write("empty.dat", "");
    TStream e = OpenFileForReading("empty.dat");
    ASSERT_TRUE(e);
    EXPECT_EQ(e.Eof(), 1);
    EXPECT_EQ(e.ReadInt(), 0);
    EXPECT_EQ(e.ReadLine(), "");
}

TEST(FileStreams, LinesAreWrittenWithCrLfAndReadUpToLf) {
    TempFolder tmp;
    TStream w = OpenFileForWriting("info.dat");
    ASSERT_TRUE(w);
    w.WriteLine("Crawlex");
    w.WriteLine("");
    w.WriteLine("\xe9t\xe9");
    w.Close();
    EXPECT_EQ(TempFolder::Read("info.dat"), "Crawlex\r\n\r\n\xe9t\xe9\r\n");

    TempFolder::Write("mixed.dat", "one\r\ntwo\nthree");
    TStream r = OpenFileForReading("mixed.dat");
    ASSERT_TRUE(r);
    EXPECT_EQ(r.ReadLine(), "one");
    EXPECT_EQ(r.ReadLine(), "two");
    EXPECT_EQ(r.Eof(), 0);
    EXPECT_EQ(r.ReadLine(), "three");
    EXPECT_EQ(r.Eof(), 1);
    EXPECT_EQ(r.ReadLine(), "");
}

TEST(FileStreams, NullAndMisusedStreamsAreHarmless) {
    TempFolder tmp;
    EXPECT_FALSE(OpenFileForReading("missing.dat"));
    EXPECT_FALSE(OpenFileForReading("."));
    EXPECT_EQ(OpenFileForWriting("no/such/folder/x.dat").Close().reason, "No such file or directory");
    fs::create_directory("folder");
    EXPECT_EQ(OpenFileForWriting("FOLDER").Close().reason, "Is a directory");
    EXPECT_FALSE(OpenFileForWriting("incbin::anything"));
    EXPECT_FALSE(OpenFileForWriting(""));

    TStream null;
    null.WriteInt(1);
    null.WriteLine("x");
    EXPECT_EQ(null.ReadInt(), 0);
    EXPECT_EQ(null.ReadLine(), "");
    EXPECT_EQ(null.Eof(), 1);
    EXPECT_TRUE(null.Close().ok);
    EXPECT_TRUE(TIO::Close(null).ok);

    TStream w = OpenFileForWriting("w.dat");
    ASSERT_TRUE(w);
    w.WriteInt(3);
    EXPECT_EQ(w.ReadInt(), 0);
    EXPECT_TRUE(w.Close().ok);
    EXPECT_TRUE(w.Close().ok);
    w.WriteInt(4);  // after Close: ignored
    EXPECT_EQ(TempFolder::Read("w.dat"), std::string("\x03\0\0\0", 4));
}

TEST(FileStreams, EmbeddedFilesReadByName) {
    static const char data[] = {1, 0, 0, 0, 'h', 'i', '\r', '\n'};
    RegisterEmbeddedFile("Media/Blob.bin", data, sizeof data);
    TStream s = OpenFileForReading("incbin::media\\blob.BIN");
    ASSERT_TRUE(s);
    EXPECT_EQ(s.ReadInt(), 1);
    EXPECT_EQ(s.ReadLine(), "hi");
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile("incbin::Media/Blob.bin", bytes));
    EXPECT_EQ(bytes.size(), sizeof data);
    EXPECT_FALSE(ReadWholeFile("incbin::Media/Other.bin", bytes));
}

// The old file stays whole until a writing stream is closed; a program killed
// before that leaves it untouched and leaves no other file behind.
TEST(FileReplace, AnInterruptedWriteLeavesTheOldFileWhole) {
    TempFolder tmp;
    TempFolder::Write("hiscore.dat", std::string("\x10\x27\0\0", 4));
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        TStream s = OpenFileForWriting("HISCORE.DAT");
        s.WriteInt(99);
        _exit(s ? 0 : 1);  // ends without closing or running destructors
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(TempFolder::Read("hiscore.dat"), std::string("\x10\x27\0\0", 4));

    TStream s = OpenFileForWriting("hiscore.dat");
    s.WriteInt(5);
    EXPECT_EQ(TempFolder::Read("hiscore.dat"), std::string("\x10\x27\0\0", 4));
    s.Close();
    EXPECT_EQ(TempFolder::Read("hiscore.dat"), std::string("\x05\0\0\0", 4));

    // A stream dropped without Close finishes its file when the last handle goes.
    {
        TStream dropped = OpenFileForWriting("hiscore.dat");
        dropped.WriteInt(6);
    }
    EXPECT_EQ(TempFolder::Read("hiscore.dat"), std::string("\x06\0\0\0", 4));
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(".")) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"hiscore.dat"});
}

namespace {

long PeakMemoryKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

// Readers take only the bytes they ask for, whatever the file's size, and
// anything but a regular file at the name reads as missing, without waiting.
TEST(FileReaders, HostileFilesGiveOnlyWhatIsAskedOrReadAsMissing) {
    TempFolder tmp;
    // 2 GB, sparse, with a best score of 300 at its start.
    TempFolder::Write("huge.dat", std::string("\x2c\x01\0\0", 4));
    fs::resize_file("huge.dat", std::uintmax_t{2} << 30);
    const long peak_before = PeakMemoryKb();
    TStream s = OpenFileForReading("huge.dat");
    ASSERT_TRUE(s);
    EXPECT_EQ(s.ReadInt(), 300);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(s.ReadInt(), 0);
    EXPECT_EQ(s.ReadLine().size(), TStream::kMaxLineBytes);  // no LF for 2 GB: the line is cut
    EXPECT_EQ(s.Eof(), 0);
    s.Close();
    std::string bytes;
    EXPECT_FALSE(ReadWholeFile("huge.dat", bytes));  // beyond the limit: refused unread
    EXPECT_TRUE(bytes.empty());
    EXPECT_LT(PeakMemoryKb() - peak_before, 16 * 1024);

    // Long lines are cut into pieces; the line after them is read whole.
    TempFolder::Write("info.dat", std::string(10000, 'a') + "\r\nnext\r\n");
    TStream lines = OpenFileForReading("info.dat");
    EXPECT_EQ(lines.ReadLine(), std::string(TStream::kMaxLineBytes, 'a'));
    EXPECT_EQ(lines.ReadLine(), std::string(TStream::kMaxLineBytes, 'a'));
    EXPECT_EQ(lines.ReadLine(), std::string(10000 - 2 * TStream::kMaxLineBytes, 'a'));
    EXPECT_EQ(lines.ReadLine(), "next");
    EXPECT_EQ(lines.Eof(), 1);

    // Not regular files: a FIFO (opening it for reading would wait for a
    // writer), a link to a device, a folder, a link to nothing.
    ASSERT_EQ(mkfifo("fifo.dat", 0644), 0);
    fs::create_symlink("/dev/zero", "zero.dat");
    fs::create_directory("folder.dat");
    fs::create_symlink(tmp.path() + "/nowhere", "dangling.dat");
    for (const char* name : {"fifo.dat", "zero.dat", "folder.dat", "dangling.dat"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(GetPathType(name), PathType::File);
        EXPECT_FALSE(OpenFileForReading(name));
        EXPECT_FALSE(ReadWholeFile(name, bytes));
    }
    // A file may be refused for its size before it is read.
    TempFolder::Write("small.dat", "12345");
    EXPECT_FALSE(ReadWholeFile("small.dat", bytes, 4));
    EXPECT_TRUE(ReadWholeFile("small.dat", bytes, 5));
    EXPECT_EQ(bytes, "12345");
}

// A write replaces the name in its folder: it never writes through a link or
// into a FIFO, device or folder, which stay as they were, and the write fails.
TEST(FileReplace, TheNameIsReplacedNeverWhatALinkOrDeviceNames) {
    TempFolder tmp;
    fs::create_directory("game");
    TempFolder::Write("outside.dat", "keep");
    fs::create_symlink(tmp.path() + "/outside.dat", "game/link.dat");
    fs::create_symlink(tmp.path() + "/created.dat", "game/dangling.dat");
    fs::create_symlink("/dev/null", "game/device.dat");
    ASSERT_EQ(mkfifo("game/fifo.dat", 0644), 0);
    fs::create_directory("game/folder.dat");
    const std::pair<const char*, const char*> refused[] = {{"link.dat", "Is a symbolic link"},
                                                           {"dangling.dat", "Is a symbolic link"},
                                                           {"device.dat", "Is a symbolic link"},
                                                           {"fifo.dat", "Not a regular file"},
                                                           {"folder.dat", "Is a directory"}};
    for (const auto& [name, reason] : refused) {
        SCOPED_TRACE(name);
        TStream w = OpenFileForWriting(std::string("game/") + name);
        w.WriteInt(7);
        const WriteResult r = w.Close();
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.unchanged);
        EXPECT_EQ(r.reason, reason);
    }
    EXPECT_EQ(TempFolder::Read("outside.dat"), "keep");
    EXPECT_FALSE(fs::exists("created.dat"));
    EXPECT_TRUE(fs::is_symlink("game/link.dat"));
    EXPECT_TRUE(fs::is_symlink("game/dangling.dat"));
    EXPECT_TRUE(fs::is_symlink("game/device.dat"));
    EXPECT_TRUE(fs::is_fifo("game/fifo.dat"));
    EXPECT_TRUE(fs::is_directory("game/folder.dat"));

    // A link put at the name while the stream was open: the rename is not
    // made, and the new bytes go nowhere.
    TStream late = OpenFileForWriting("game/late.dat");
    ASSERT_TRUE(late);
    late.WriteInt(7);
    fs::create_symlink(tmp.path() + "/outside.dat", "game/late.dat");
    EXPECT_EQ(late.Close().reason, "Is a symbolic link");
    EXPECT_TRUE(fs::is_symlink("game/late.dat"));
    EXPECT_EQ(TempFolder::Read("outside.dat"), "keep");
    EXPECT_EQ(Entries("game"), (std::vector<std::string>{"dangling.dat", "device.dat", "fifo.dat", "folder.dat",
                                                         "late.dat", "link.dat"}));
}

// Temporary files of a write killed before its rename go at the next write
// in that folder; names of other patterns, and folders, stay.
TEST(FileReplace, TemporaryFilesOfAKilledWriteGoAtTheNextWrite) {
    TempFolder tmp;
    TempFolder::Write("data/.brindle-Ab12Cd", "left by a kill");
    TempFolder::Write("data/.brindle-notours", "x");
    TempFolder::Write("data/brindle-Ab12Cd", "x");
    fs::create_directory("data/.brindle-Zz99Yy");
    TempFolder::Write("other/.brindle-Qq77Rr", "another folder");
    TStream w = OpenFileForWriting("data/hiscore.dat");
    w.WriteInt(1);
    w.Close();
    EXPECT_EQ(Entries("data"), (std::vector<std::string>{".brindle-Zz99Yy", ".brindle-notours", "brindle-Ab12Cd",
                                                         "hiscore.dat"}));
    EXPECT_TRUE(fs::exists("other/.brindle-Qq77Rr"));
}

// File permissions hold: a file we may not read opens as nothing, and one we
// may not write is kept, not replaced.
TEST(FileReplace, FilesWeMayNotReadOrWriteAreLeftAsTheyAre) {
    TempFolder tmp;
    fs::permissions(tmp.path(), fs::perms::all);
    TempFolder::Write("locked.dat", std::string("\x10\x27\0\0", 4));
    TempFolder::Write("readonly.dat", std::string("\x10\x27\0\0", 4));
    fs::permissions("locked.dat", fs::perms::none);
    fs::permissions("readonly.dat", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const int failed = RunUnprivileged([] {
        int bad = 0;
        if (GetPathType("locked.dat") != PathType::File) bad |= 1;
        if (OpenFileForReading("locked.dat")) bad |= 2;
        if (OpenFileForWriting("locked.dat").Close().reason != "Permission denied") bad |= 4;
        if (OpenFileForWriting("readonly.dat").Close().reason != "Permission denied") bad |= 8;
        TStream ok = OpenFileForReading("readonly.dat");
        if (ok.ReadInt() != 10000) bad |= 16;
        return bad;
    });
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(TempFolder::Read("locked.dat"), std::string("\x10\x27\0\0", 4));
    EXPECT_EQ(TempFolder::Read("readonly.dat"), std::string("\x10\x27\0\0", 4));
    EXPECT_EQ(Entries("."), (std::vector<std::string>{"locked.dat", "readonly.dat"}));
}

TEST(FileRemove, RemoveFileTellsWhetherTheFileIsGone) {
    TempFolder tmp;
    TempFolder::Write("Data/HiScore.dat", "x");
    EXPECT_EQ(RemoveFile("data\\hiscore.dat"), 1);
    EXPECT_FALSE(fs::exists("Data/HiScore.dat"));
    EXPECT_EQ(RemoveFile("data\\hiscore.dat"), 1);  // nothing there: nothing remains
    EXPECT_EQ(RemoveFile("Data"), 1);               // a folder is no file and stays
    EXPECT_TRUE(fs::is_directory("Data"));
}

TEST(FileRemove, RecursiveRemovalNeverFollowsLinksOutOfTheFolder) {
    TempFolder tmp;
    TempFolder::Write("outside/keep.txt", "keep");
    TempFolder::Write("Game/data/info.dat", "x");
    TempFolder::Write("Game/data/deep/more/file.bin", "y");
    fs::create_directory_symlink(tmp.path() + "/outside", "Game/link-to-outside");
    fs::create_directory_symlink(tmp.path() + "/outside", "Game/data/deep/link2");
    fs::create_symlink(tmp.path() + "/outside/keep.txt", "Game/file-link");

    EXPECT_EQ(RemoveFolder("Game", 0), 0);  // not empty, not recursive
    EXPECT_TRUE(fs::exists("Game/data/info.dat"));

    EXPECT_EQ(RemoveFolder("Game", 1), 1);
    EXPECT_FALSE(fs::exists("Game"));
    EXPECT_EQ(TempFolder::Read("outside/keep.txt"), "keep");

    // A link given as the folder itself: the link goes, its target stays.
    fs::create_directory_symlink(tmp.path() + "/outside", "alias");
    EXPECT_EQ(RemoveFolder("alias", 1), 1);
    EXPECT_FALSE(fs::exists(fs::symlink_status("alias")));
    EXPECT_EQ(TempFolder::Read("outside/keep.txt"), "keep");

    EXPECT_EQ(RemoveFolder("never-there", 1), 1);
    fs::create_directory("empty");
    EXPECT_EQ(RemoveFolder("empty", 0), 1);
}

// Removal never matches without regard to case: a folder whose name differs
// only in case is another folder and stays, whatever is asked.
TEST(FileRemove, RemovalTakesNamesExactly) {
    TempFolder tmp;
    TempFolder::Write("Arcade/0CASE/precious.txt", "keep");
    TempFolder::Write("Arcade/Game/data/info.dat", "x");
    for (int recurse : {1, 0}) {
        SCOPED_TRACE(recurse);
        EXPECT_EQ(RemoveFolder("Arcade/0case", recurse), 1);  // nothing of that name
        EXPECT_EQ(RemoveFolder("arcade\\game", recurse), 1);
        EXPECT_EQ(TempFolder::Read("Arcade/0CASE/precious.txt"), "keep");
        EXPECT_TRUE(fs::exists("Arcade/Game/data/info.dat"));
    }
    EXPECT_EQ(RemoveFolder("Arcade\\Game\\", 1), 1);  // either separator, as spelled
    EXPECT_FALSE(fs::exists("Arcade/Game"));
    EXPECT_EQ(TempFolder::Read("Arcade/0CASE/precious.txt"), "keep");
}

namespace {

// A tmpfs or a bind mount at `at` for one test, unmounted at its end (before
// the temporary folder is removed, which would go through it).
class TestMount {
public:
    TestMount(const std::string& source, const std::string& at, const char* type, unsigned long flags)
        : at_(at) {
        ok_ = mount(source.c_str(), at.c_str(), type, flags, nullptr) == 0;
        error_ = ok_ ? 0 : errno;
    }
    ~TestMount() {
        if (ok_) umount2(at_.c_str(), MNT_DETACH);
    }
    TestMount(const TestMount&) = delete;
    TestMount& operator=(const TestMount&) = delete;
    bool ok() const { return ok_; }
    int error() const { return error_; }

private:
    std::string at_;
    bool ok_ = false;
    int error_ = 0;
};

}  // namespace

// A file system mounted inside the folder, or a folder shown there by a bind
// mount, is left with all it holds; so are the folders above it, and the
// removal says the folder is still there. Real mounts need root (or
// CAP_SYS_ADMIN); the rule is also checked without them below.
TEST(FileRemove, RemovalNeverEntersAMountInsideTheFolder) {
    TempFolder tmp;
    TempFolder::Write("outside/notes.txt", "keep");
    TempFolder::Write("Game/data/info.dat", "x");
    fs::create_directories("Game/saves/tmpfs");
    fs::create_directories("Game/bound");
    TestMount tmpfs("none", tmp.path() + "/Game/saves/tmpfs", "tmpfs", 0);
    if (!tmpfs.ok()) GTEST_SKIP() << "mounting is not allowed here (" << std::strerror(tmpfs.error()) << ")";
    TestMount bound(tmp.path() + "/outside", tmp.path() + "/Game/bound", nullptr, MS_BIND);
    ASSERT_TRUE(bound.ok()) << std::strerror(bound.error());
    TempFolder::Write("Game/saves/tmpfs/slot1.sav", "progress");

    EXPECT_EQ(RemoveFolder("Game", 1), 0);
    EXPECT_EQ(TempFolder::Read("Game/saves/tmpfs/slot1.sav"), "progress");
    EXPECT_EQ(TempFolder::Read("outside/notes.txt"), "keep");
    EXPECT_FALSE(fs::exists("Game/data"));  // the rest of the folder went

    // The folder is itself a mount point: nothing at all is removed.
    fs::create_directories("Whole");
    TestMount whole("none", tmp.path() + "/Whole", "tmpfs", 0);
    ASSERT_TRUE(whole.ok());
    TempFolder::Write("Whole/data/info.dat", "x");
    EXPECT_EQ(RemoveFolder("Whole", 1), 0);
    EXPECT_TRUE(fs::exists("Whole/data/info.dat"));
}

// The same rule by the folders' file systems alone, with no mount: a folder
// taken for another file system stops the removal there.
TEST(FileRemove, RemovalStopsAtAFolderOfAnotherFileSystem) {
    TempFolder tmp;
    TempFolder::Write("Game/data/info.dat", "x");
    TempFolder::Write("Game/saves/disk/slot1.sav", "progress");
    TempFolder::Write("Game/saves/disk/deep/slot2.sav", "more");
    TempFolder::Write("Whole/data/info.dat", "x");
    platform::testing::TreatAsMountPoint("Game/saves/disk");
    platform::testing::TreatAsMountPoint("Whole");
    EXPECT_EQ(RemoveFolder("Game", 1), 0);
    EXPECT_EQ(TempFolder::Read("Game/saves/disk/slot1.sav"), "progress");
    EXPECT_EQ(TempFolder::Read("Game/saves/disk/deep/slot2.sav"), "more");
    EXPECT_FALSE(fs::exists("Game/data"));
    EXPECT_EQ(RemoveFolder("Whole", 1), 0);
    EXPECT_TRUE(fs::exists("Whole/data/info.dat"));
}

TEST(FileListing, EntriesComeInAStableOrderWithDotsFirstAndEmptyAtTheEnd) {
    TempFolder tmp;
    TempFolder::Write("b.txt", "");
    TempFolder::Write("Zeta/x", "");
    TempFolder::Write("alpha/y", "");
    TempFolder::Write("ALPHA", "");
    FolderHandle h = OpenFolderListing(".");
    ASSERT_NE(h, 0);
    std::vector<std::string> got;
    for (std::string e = NextFolderEntry(h); !e.empty(); e = NextFolderEntry(h)) got.push_back(e);
    EXPECT_EQ(got, (std::vector<std::string>{".", "..", "ALPHA", "alpha", "b.txt", "Zeta"}));
    EXPECT_EQ(NextFolderEntry(h), "");
    CloseFolderListing(h);
    EXPECT_EQ(NextFolderEntry(h), "");
    EXPECT_EQ(OpenFolderListing("missing"), 0);
    EXPECT_EQ(OpenFolderListing("b.txt"), 0);
}

// Every write that does not reach the disk says so, with the system's
// reason, and leaves the old file whole with no temporary file beside it.
// Nothing is lost only where the file already holds the bytes written.
TEST(FileReplace, AWriteThatFailsSaysWhyAndKeepsTheOldFile) {
    TempFolder tmp;
    fs::permissions(tmp.path(), fs::perms::all);
    const std::string old_bytes("\x10\x27\0\0", 4);
    struct Case {
        const char* what;
        const char* reason;
        bool unprivileged;
    };
    const Case cases[] = {
        {"no space", "No space left on device", false},
        {"read-only", "Read-only file system", false},
        {"file not writable", "Permission denied", true},
        {"folder not writable", "Permission denied", true},
        {"folder at the name", "Is a directory", false},
    };
    // Writes 300 to d/hiscore.dat: 0 when the write fails with `reason` and
    // does not count as unchanged, a bit for each thing that differs.
    auto write = [](const std::string& reason, int value) {
        TStream w = OpenFileForWriting("d/HISCORE.DAT");
        if (!w) return 1;
        w.WriteInt(value);
        const WriteResult r = w.Close();
        return (r.ok ? 2 : 0) | (r.reason != reason ? 4 : 0) | (r.unchanged ? 8 : 0);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all("d");
        fs::create_directory("d");
        fs::permissions("d", fs::perms::all);
        const std::string what = c.what;
        std::unique_ptr<TestMount> mounted;
        if (what == "read-only") {
            mounted = std::make_unique<TestMount>("tmpfs", "d", "tmpfs", 0);
            if (!mounted->ok()) {
                // As the mount tests below: mounting needs root (or a user
                // namespace); the other cases still run.
                std::printf("read-only case left out: cannot mount here (%s)\n", std::strerror(mounted->error()));
                continue;
            }
        }
        if (what != "folder at the name") {
            TempFolder::Write("d/hiscore.dat", old_bytes);
            fs::permissions("d/hiscore.dat", fs::perms::all);
        } else {
            fs::create_directory("d/hiscore.dat");
        }
        if (what == "no space") platform::testing::FillDisk(true);
        if (what == "read-only") {
            ASSERT_EQ(mount(nullptr, "d", nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
        }
        if (what == "file not writable") {
            fs::permissions("d/hiscore.dat", fs::perms::owner_write | fs::perms::others_write, fs::perm_options::remove);
        }
        if (what == "folder not writable") fs::permissions("d", fs::perms::others_write, fs::perm_options::remove);
        const std::string reason = c.reason;
        const int bad = c.unprivileged ? RunUnprivileged([&] { return write(reason, 300); }) : write(reason, 300);
        EXPECT_EQ(bad, 0);
        if (what != "folder at the name") {
            EXPECT_EQ(TempFolder::Read("d/hiscore.dat"), old_bytes);
            EXPECT_EQ(Entries("d"), std::vector<std::string>{"hiscore.dat"});
            // The same bytes as the file holds: failed all the same, but
            // nothing is lost.
            const int same = c.unprivileged ? RunUnprivileged([&] { return write(reason, 10000); })
                                             : write(reason, 10000);
            EXPECT_EQ(same, 8);
        } else {
            EXPECT_TRUE(fs::is_directory("d/hiscore.dat"));
            EXPECT_EQ(Entries("d"), std::vector<std::string>{"hiscore.dat"});
        }
        platform::testing::FillDisk(false);
    }
}
