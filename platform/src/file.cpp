// Files and folders: case-insensitive path resolution, byte streams, whole
// files written through a temporary file and a rename, folder listings and
// removal.
#include "platform/file.h"
#include "platform/testing.h"
#include "platform/src/internal.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

namespace platform {

// A reading stream takes the file's bytes as they are asked for, a block at a
// time, so a reader of a few integers reads a few bytes whatever the file's
// size. A writing stream collects what is written in memory and replaces its
// file in one rename when it is closed, and keeps how that ended. A writing
// stream that is dropped without Close still finishes its file when the last
// handle goes, as a stream collected by a garbage collector would flush
// itself; only a program killed before that leaves the old file as it was.
struct StreamData {
    bool writing = false;
    bool closed = false;
    int fd = -1;         // read: the open file, or -1 for an embedded file
    std::string bytes;   // read: the block in hand; write: what was written
    std::size_t pos = 0;
    std::string target;  // write: the file to replace
    WriteResult result;  // write: how the replacement ended

    ~StreamData() { Finish(); }
    void Finish();
    // Read: true when a byte is in hand at `pos`, reading the next block
    // when the one in hand is used up.
    bool More();
};

namespace {

constexpr const char kEmbeddedPrefix[] = "incbin::";

bool IsEmbeddedName(const std::string& path, std::string& name) {
    const std::size_t n = sizeof(kEmbeddedPrefix) - 1;
    if (path.size() < n || path.compare(0, n, kEmbeddedPrefix) != 0) return false;
    name = path.substr(n);
    return true;
}

bool SameIgnoringCase(const std::string& a, const char* b) {
    std::size_t n = std::strlen(b);
    if (a.size() != n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

bool Exists(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

// The entry of `folder` that matches `name`: the exact name when it exists,
// else the first (in byte order) that matches without regard to case, else
// empty.
std::string MatchEntry(const std::string& folder, const std::string& name) {
    if (Exists(folder + name)) return name;
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return {};
    std::string best;
    while (dirent* e = readdir(dir)) {
        if (SameIgnoringCase(name, e->d_name) && (best.empty() || best > e->d_name)) best = e->d_name;
    }
    closedir(dir);
    return best;
}

int TypeAt(const std::string& resolved) {
    struct stat st;
    if (resolved.empty() || stat(resolved.c_str(), &st) != 0) return 0;
    if (S_ISDIR(st.st_mode)) return PathType::Folder;
    if (S_ISREG(st.st_mode)) return PathType::File;
    return 0;
}

// Reads to the end; false on an error or when the file holds more than
// `max_bytes` (it may have grown since its size was taken).
bool ReadFd(int fd, std::string& bytes, std::size_t max_bytes) {
    bytes.clear();
    // Room for a regular file at once: growing by appending would copy it
    // and touch fresh memory several times over.
    struct stat st;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        bytes.reserve(static_cast<std::size_t>(std::min<off_t>(st.st_size, off_t{1} << 26)));
    }
    char buf[65536];
    for (;;) {
        ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        if (static_cast<std::size_t>(n) > max_bytes - bytes.size()) return false;
        bytes.append(buf, static_cast<std::size_t>(n));
    }
}

// The disk a test has declared full: every write of a file's bytes fails
// with ENOSPC.
bool& DiskFull() {
    static bool full = false;
    return full;
}

bool WriteAll(int fd, const std::string& bytes) {
    if (DiskFull() && !bytes.empty()) {
        errno = ENOSPC;
        return false;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = ENOSPC;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

constexpr const char kTempPrefix[] = ".brindle-";
constexpr std::size_t kTempRandomChars = 6;  // mkstemp's XXXXXX

bool IsTempName(const char* name) {
    const std::size_t n = sizeof(kTempPrefix) - 1;
    if (std::strncmp(name, kTempPrefix, n) != 0 || std::strlen(name) != n + kTempRandomChars) return false;
    for (std::size_t i = n; i < n + kTempRandomChars; ++i) {
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    }
    return true;
}

// Removes the temporary files that a write killed before its rename left in
// the folder: regular files of our own pattern, nothing else.
void RemoveLeftoverTemps(const std::string& folder) {
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    const int fd = dirfd(dir);
    while (dirent* e = readdir(dir)) {
        if (!IsTempName(e->d_name)) continue;
        struct stat st;
        if (fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)) {
            unlinkat(fd, e->d_name, 0);
        }
    }
    closedir(dir);
}

std::string SystemReason(int error) { return std::strerror(error); }

// A name a whole-file write may replace: nothing there yet, or a regular
// file (not a link, folder, FIFO or device) that we may write. When not,
// `why` says what stands in the way.
bool MayReplace(const std::string& target, std::string& why) {
    struct stat st;
    if (lstat(target.c_str(), &st) != 0) {
        if (errno == ENOENT) return true;
        why = SystemReason(errno);
        return false;
    }
    if (S_ISLNK(st.st_mode)) {
        why = "Is a symbolic link";
    } else if (S_ISDIR(st.st_mode)) {
        why = SystemReason(EISDIR);
    } else if (!S_ISREG(st.st_mode)) {
        why = "Not a regular file";
    } else if (access(target.c_str(), W_OK) != 0) {
        why = SystemReason(errno);
    } else {
        return true;
    }
    return false;
}

// The folder a new file goes into must be one we may write.
bool MayWriteIn(const std::string& folder, std::string& why) {
    struct stat st;
    if (stat(folder.c_str(), &st) != 0) {
        why = SystemReason(errno);
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        why = SystemReason(ENOTDIR);
        return false;
    }
    if (access(folder.c_str(), W_OK) != 0) {
        why = SystemReason(errno);
        return false;
    }
    return true;
}

// True when the regular file at `target` (not a link) holds exactly `bytes`.
bool Holds(const std::string& target, const std::string& bytes) {
    struct stat st;
    if (lstat(target.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<std::uint64_t>(st.st_size) != bytes.size()) {
        return false;
    }
    int fd = open(target.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    std::string held;
    const bool read = ReadFd(fd, held, bytes.size());
    close(fd);
    return read && held == bytes;
}

void SyncFolder(const std::string& folder) {
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// Writes the bytes to a new file beside `target`, flushes it to disk and
// renames it over the target, so the target is either the old file or the
// complete new one. What stands at the name is checked again just before the
// rename: a link, folder or device put there meanwhile is left alone. Gives
// the reason when it fails.
bool ReplaceFile(const std::string& target, const std::string& bytes, std::string& why) {
    const std::string folder = FolderOf(target);
    if (!MayReplace(target, why) || !MayWriteIn(folder, why)) return false;
    RemoveLeftoverTemps(folder);
    std::string temp = folder + "/" + kTempPrefix + std::string(kTempRandomChars, 'X');
    std::vector<char> name(temp.begin(), temp.end());
    name.push_back('\0');
    int fd = mkstemp(name.data());
    if (fd < 0) {
        why = SystemReason(errno);
        return false;
    }
    // Keep the old file's permissions; a new file gets the usual ones.
    struct stat st;
    mode_t mode;
    if (lstat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        mode = st.st_mode & 07777;
    } else {
        mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    // The first step that fails gives the reason.
    bool ok = fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && fsync(fd) == 0;
    if (!ok) why = SystemReason(errno);
    if (close(fd) != 0 && ok) {
        why = SystemReason(errno);
        ok = false;
    }
    ok = ok && MayReplace(target, why);
    if (ok && rename(name.data(), target.c_str()) != 0) {
        why = SystemReason(errno);
        ok = false;
    }
    if (!ok) {
        unlink(name.data());
        return false;
    }
    SyncFolder(folder);
    return true;
}

// Where a folder lies: its file system and the mount that shows it there
// (a bind mount shows a folder of the same file system elsewhere).
struct Mount {
    dev_t device = 0;
    std::uint64_t mount_id = 0;
    bool has_mount_id = false;
};

// Folders a test has declared to lie on another file system.
std::vector<std::pair<dev_t, ino_t>>& PretendMounts() {
    static std::vector<std::pair<dev_t, ino_t>> pretend;
    return pretend;
}

bool MountOf(int fd, Mount& out) {
    struct stat st;
    if (fstat(fd, &st) != 0) return false;
    out.device = st.st_dev;
    for (const auto& [dev, ino] : PretendMounts()) {
        if (dev == st.st_dev && ino == st.st_ino) out.device = static_cast<dev_t>(~st.st_dev);
    }
    struct statx sx{};
    out.has_mount_id = statx(fd, "", AT_EMPTY_PATH, STATX_MNT_ID, &sx) == 0 && (sx.stx_mask & STATX_MNT_ID) != 0;
    out.mount_id = out.has_mount_id ? sx.stx_mnt_id : 0;
    return true;
}

bool SameMount(const Mount& a, const Mount& b) {
    if (a.device != b.device) return false;
    return !(a.has_mount_id && b.has_mount_id) || a.mount_id == b.mount_id;
}

// Removes the entry `name` of the open folder `dirfd`; a folder with all it
// holds. Symbolic links are removed themselves, never followed. A folder on
// another file system or mount than `home` (a mount point) is left with all
// it holds, and so are the folders above it.
void RemoveTree(int dirfd, const char* name, const Mount& home) {
    int fd = openat(dirfd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        unlinkat(dirfd, name, 0);
        return;
    }
    // Checked on the folder opened, so nothing swapped in after a look by
    // name is entered.
    Mount here;
    if (!MountOf(fd, here) || !SameMount(here, home)) {
        close(fd);
        return;
    }
    DIR* dir = fdopendir(fd);
    if (!dir) {
        close(fd);
        return;
    }
    std::vector<std::string> entries;
    while (dirent* e = readdir(dir)) {
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) entries.emplace_back(e->d_name);
    }
    for (const std::string& e : entries) {
        struct stat st;
        if (fstatat(fd, e.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode)) {
            RemoveTree(fd, e.c_str(), home);
        } else {
            unlinkat(fd, e.c_str(), 0);
        }
    }
    closedir(dir);  // closes fd
    unlinkat(dirfd, name, AT_REMOVEDIR);
}

struct Listing {
    std::vector<std::string> entries;
    std::size_t next = 0;
};

std::map<FolderHandle, Listing>& Listings() {
    static std::map<FolderHandle, Listing> listings;
    return listings;
}

}  // namespace

void StreamData::Finish() {
    if (closed) return;
    closed = true;
    if (writing) {
        std::string why;
        if (!ReplaceFile(target, bytes, why)) {
            result.ok = false;
            result.reason = why.empty() ? SystemReason(EIO) : why;
            result.unchanged = Holds(target, bytes);
        }
    }
    if (fd >= 0) close(fd);
    fd = -1;
    bytes.clear();
    bytes.shrink_to_fit();
}

bool StreamData::More() {
    if (pos < bytes.size()) return true;
    if (fd < 0 || writing || closed) return false;
    char block[4096];
    for (;;) {
        ssize_t n = read(fd, block, sizeof block);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // The end (or an error, which reads as the end): nothing more.
            close(fd);
            fd = -1;
            return false;
        }
        bytes.assign(block, static_cast<std::size_t>(n));
        pos = 0;
        return true;
    }
}

namespace {

// `p` (separators already '/') with its empty components dropped, as the
// component walk below spells it.
std::string JoinedComponents(const std::string& p) {
    std::string out = (p[0] == '/') ? "/" : "";
    for (std::size_t i = 0; i <= p.size();) {
        std::size_t j = p.find('/', i);
        if (j == std::string::npos) j = p.size();
        if (j > i) {
            out.append(p, i, j - i);
            out += '/';
        }
        i = j + 1;
    }
    if (out.size() > 1) out.pop_back();
    return out;
}

}  // namespace

std::string ResolvePath(const std::string& path) {
    std::string p = path;
    std::replace(p.begin(), p.end(), '\\', '/');
    if (p.empty()) return p;
    // A path that exists exactly as spelled resolves to itself: the walk
    // would find every component under its exact name. One look-up then
    // stands for one per component.
    std::string exact = JoinedComponents(p);
    if (Exists(exact)) return exact;
    // So does the folder of a name still to be matched, most often: only
    // the last component is looked for then.
    const std::size_t slash = exact.rfind('/');
    if (slash != std::string::npos && slash > 0) {
        const std::string folder = exact.substr(0, slash + 1);
        const std::string last = exact.substr(slash + 1);
        if (last != "." && last != ".." && Exists(folder)) {
            const std::string found = MatchEntry(folder, last);
            return folder + (found.empty() ? last : found);
        }
    }
    std::string out = (p[0] == '/') ? "/" : "";
    bool matching = true;  // false once a component does not exist
    std::size_t i = 0;
    while (i <= p.size()) {
        std::size_t j = p.find('/', i);
        if (j == std::string::npos) j = p.size();
        std::string comp = p.substr(i, j - i);
        i = j + 1;
        if (comp.empty()) continue;
        if (comp != "." && comp != ".." && matching) {
            std::string found = MatchEntry(out, comp);
            if (found.empty()) {
                matching = false;
            } else {
                comp = found;
            }
        }
        out += comp;
        out += '/';
    }
    if (out.size() > 1) out.pop_back();
    return out;
}

std::string GetCurrentFolder() {
    std::vector<char> buf(PATH_MAX + 1);
    if (!getcwd(buf.data(), buf.size())) return {};
    return std::string(buf.data());
}

int SetCurrentFolder(const std::string& path) {
    std::string r = ResolvePath(path);
    return (!r.empty() && chdir(r.c_str()) == 0) ? 1 : 0;
}

int GetPathType(const std::string& path) { return TypeAt(ResolvePath(path)); }

bool GetFileStamp(const std::string& path, FileStamp& stamp) {
    std::string name;
    if (IsEmbeddedName(path, name)) return false;
    const std::string r = ResolvePath(path);
    struct stat st;
    if (r.empty() || stat(r.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    stamp.device = static_cast<unsigned long long>(st.st_dev);
    stamp.inode = static_cast<unsigned long long>(st.st_ino);
    stamp.size = static_cast<long long>(st.st_size);
    stamp.modified_ns = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    stamp.changed_ns = static_cast<long long>(st.st_ctim.tv_sec) * 1000000000LL + st.st_ctim.tv_nsec;
    return true;
}

namespace {

// Opens a regular file for reading. A folder, FIFO, device or socket at the
// name is refused without being opened; the check is made again on the open
// file (opened without waiting, so a FIFO put there meanwhile cannot block).
int OpenRegularFile(const std::string& path) {
    std::string r = ResolvePath(path);
    if (TypeAt(r) != PathType::File) return -1;
    int fd = open(r.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

namespace detail {

int OpenFileToRead(const std::string& path) {
    std::string name;
    return IsEmbeddedName(path, name) ? -1 : OpenRegularFile(path);
}

bool ReadOpenFile(int fd, std::string& bytes, std::size_t max_bytes) {
    struct stat st;
    if (fstat(fd, &st) != 0 || static_cast<std::uint64_t>(st.st_size) > max_bytes || !ReadFd(fd, bytes, max_bytes)) {
        bytes.clear();
        return false;
    }
    return true;
}

}  // namespace detail

bool ReadWholeFile(const std::string& path, std::string& bytes, std::size_t max_bytes) {
    std::string name;
    if (IsEmbeddedName(path, name)) {
        const unsigned char* data = nullptr;
        std::size_t size = 0;
        if (!FindEmbeddedFile(name, data, size) || size > max_bytes) return false;
        bytes.assign(reinterpret_cast<const char*>(data), size);
        return true;
    }
    int fd = OpenRegularFile(path);
    if (fd < 0) return false;
    struct stat st;
    bool ok = fstat(fd, &st) == 0 && static_cast<std::uint64_t>(st.st_size) <= max_bytes &&
              ReadFd(fd, bytes, max_bytes);
    close(fd);
    if (!ok) bytes.clear();
    return ok;
}

TStream OpenFileForReading(const std::string& path) {
    auto d = std::make_shared<StreamData>();
    std::string name;
    if (IsEmbeddedName(path, name)) {
        if (!ReadWholeFile(path, d->bytes)) return TStream();
    } else {
        d->fd = OpenRegularFile(path);
        if (d->fd < 0) return TStream();
    }
    return TStream(std::move(d));
}

TStream OpenFileForWriting(const std::string& path) {
    std::string name;
    if (IsEmbeddedName(path, name)) return TStream();
    std::string r = ResolvePath(path);
    if (r.empty()) return TStream();
    // What stands at the name and whether the folder takes a new file are
    // looked at when the stream is closed, which tells the outcome.
    auto d = std::make_shared<StreamData>();
    d->writing = true;
    d->target = r;
    return TStream(std::move(d));
}

int TStream::ReadInt() const {
    if (!d_ || d_->writing || d_->closed) return 0;
    std::uint32_t v = 0;
    for (int k = 0; k < 4 && d_->More(); ++k) {
        v |= static_cast<std::uint32_t>(static_cast<unsigned char>(d_->bytes[d_->pos++])) << (8 * k);
    }
    return static_cast<int>(v);
}

void TStream::WriteInt(int value) const {
    if (!d_ || !d_->writing || d_->closed) return;
    auto v = static_cast<std::uint32_t>(value);
    for (int k = 0; k < 4; ++k) d_->bytes.push_back(static_cast<char>((v >> (8 * k)) & 0xFF));
}

std::string TStream::ReadLine() const {
    std::string line;
    if (!d_ || d_->writing || d_->closed) return line;
    for (std::size_t taken = 0; taken < kMaxLineBytes && d_->More(); ++taken) {
        char c = d_->bytes[d_->pos++];
        if (c == '\n') break;
        if (c != '\r') line.push_back(c);
    }
    return line;
}

void TStream::WriteLine(const std::string& line) const {
    if (!d_ || !d_->writing || d_->closed) return;
    d_->bytes += line;
    d_->bytes += "\r\n";
}

int TStream::Eof() const {
    if (!d_ || d_->writing || d_->closed) return 1;
    return d_->More() ? 0 : 1;
}

WriteResult TStream::Close() const {
    if (!d_) return {};
    d_->Finish();
    return d_->result;
}

int RemoveFile(const std::string& path) {
    std::string r = ResolvePath(path);
    struct stat st;
    if (!r.empty() && lstat(r.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) unlink(r.c_str());
    return TypeAt(ResolvePath(path)) == PathType::File ? 0 : 1;
}

int RemoveFolder(const std::string& path, int recurse) {
    // Names exactly as given: a folder that merely matches without regard to
    // case is another folder.
    std::string r = path;
    std::replace(r.begin(), r.end(), '\\', '/');
    while (r.size() > 1 && r.back() == '/') r.pop_back();
    if (r.empty()) return 0;
    struct stat st;
    if (lstat(r.c_str(), &st) != 0) return 1;
    if (S_ISLNK(st.st_mode)) {
        // A link to a folder: the link goes, what it names stays.
        if (TypeAt(r) == PathType::Folder) unlink(r.c_str());
    } else if (S_ISDIR(st.st_mode)) {
        if (recurse) {
            std::size_t slash = r.rfind('/');
            std::string folder = FolderOf(r);
            std::string leaf = slash == std::string::npos ? r : r.substr(slash + 1);
            int dirfd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            Mount home;
            // Nothing on another file system than the folder that holds
            // this one is touched: not even the folder itself when it is a
            // mount point.
            if (dirfd >= 0 && MountOf(dirfd, home) && !leaf.empty() && leaf != "." && leaf != "..") {
                RemoveTree(dirfd, leaf.c_str(), home);
            }
            if (dirfd >= 0) close(dirfd);
        } else {
            rmdir(r.c_str());
        }
    }
    return TypeAt(r) == PathType::Folder ? 0 : 1;
}

FolderHandle OpenFolderListing(const std::string& path) {
    std::string r = ResolvePath(path);
    if (TypeAt(r) != PathType::Folder) return 0;
    DIR* dir = opendir(r.c_str());
    if (!dir) return 0;
    Listing listing;
    while (dirent* e = readdir(dir)) {
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) listing.entries.emplace_back(e->d_name);
    }
    closedir(dir);
    // Alphabetical without regard to case, as the desktop shows folders;
    // names that differ only in case keep byte order.
    std::sort(listing.entries.begin(), listing.entries.end(), [](const std::string& a, const std::string& b) {
        auto lower = [](unsigned char c) { return std::tolower(c); };
        bool less = std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                                 [&](char x, char y) { return lower(x) < lower(y); });
        bool more = std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(),
                                                 [&](char x, char y) { return lower(x) < lower(y); });
        return less || (!more && a < b);
    });
    listing.entries.insert(listing.entries.begin(), {".", ".."});
    static FolderHandle last = 0;
    FolderHandle h = ++last;
    if (h <= 0) h = last = 1;
    Listings()[h] = std::move(listing);
    return h;
}

std::string NextFolderEntry(FolderHandle handle) {
    auto it = Listings().find(handle);
    if (it == Listings().end() || it->second.next >= it->second.entries.size()) return {};
    return it->second.entries[it->second.next++];
}

void CloseFolderListing(FolderHandle handle) { Listings().erase(handle); }

namespace detail {
void ResetFiles() {
    PretendMounts().clear();
    DiskFull() = false;
}
}  // namespace detail

namespace testing {
void FillDisk(bool full) { DiskFull() = full; }

void TreatAsMountPoint(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) == 0) PretendMounts().emplace_back(st.st_dev, st.st_ino);
}
}  // namespace testing

}  // namespace platform
