// Files and folders. Paths take '/' and '\' alike; each component matches an
// existing entry without regard to case. "incbin::NAME" opens an embedded file.
//
// Reading takes only the bytes asked for, whatever the file's size; only a
// regular file (or a link to one) opens: a folder, FIFO, device or socket at
// the name reads as missing, without waiting. Writing replaces the file whole
// when the stream is closed: the new bytes go to a temporary file in the same
// folder, are flushed to disk and renamed over the name. The name itself is
// replaced, never written through: a link, folder, FIFO or device there, or a
// file we may not write, is left alone and the write fails. Close tells
// whether the file reached the disk and, when not, why; the old file then
// stays whole and no temporary file is left. Temporary files left by a
// program killed mid-write are removed at the next write in that folder.
#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include "platform/types.h"

namespace platform {

// How a whole-file write ended.
struct WriteResult {
    bool ok = true;  // the new file reached the disk (or the stream was not writing)
    // Not ok, but the file at the name already holds exactly the bytes
    // written: nothing is lost.
    bool unchanged = false;
    // Not ok: why, in the system's words ("No space left on device",
    // "Read-only file system", "Permission denied", "Is a directory",
    // "Is a symbolic link", ...).
    std::string reason;
};

class TStream {
public:
    TStream() = default;
    explicit TStream(std::shared_ptr<StreamData> d) : d_(std::move(d)) {}
    explicit operator bool() const { return d_ != nullptr; }
    StreamData* get() const { return d_.get(); }
    int ReadInt() const;                        // 32-bit LE; missing bytes read as 0
    void WriteInt(int value) const;
    // Up to LF, CR dropped; a line ends after kMaxLineBytes bytes even
    // without LF, and the next read goes on from there.
    std::string ReadLine() const;
    static constexpr std::size_t kMaxLineBytes = 4096;
    void WriteLine(const std::string& line) const;  // followed by CR LF
    int Eof() const;
    // A stream open for writing replaces its file here, complete (one dropped
    // without Close does so when its last handle goes, and what became of it
    // is not told). A second Close tells the first one's result again.
    WriteResult Close() const;
private:
    std::shared_ptr<StreamData> d_;
};

struct TIO {
    static WriteResult Close(const TStream& stream) { return stream.Close(); }
};

std::string GetCurrentFolder();
int SetCurrentFolder(const std::string& path);
// What GetPathType finds at a path.
namespace PathType {
enum : int { None = 0, File = 1, Folder = 2 };
}
int GetPathType(const std::string& path);  // PathType::None, File or Folder
// What tells one state of a file from another without reading it: where it
// lies (device and inode), its size and the times of its last change of
// contents and of status, to the nanosecond where the file system keeps
// them. A file written, replaced (a rename over it, an unpacked or copied
// file keeping its old time) or put back as another file gets a new stamp;
// so do a change of permissions and a new link to it. Only a write that
// keeps the size and lands within the file system's time resolution of the
// one before goes unseen.
struct FileStamp {
    unsigned long long device = 0, inode = 0;
    long long size = 0;
    long long modified_ns = 0, changed_ns = 0;
    bool operator==(const FileStamp&) const = default;
};
// The stamp of the regular file at `path` (a link is followed); false, and
// `stamp` untouched, when there is none: missing, a folder, FIFO or device,
// or an "incbin::" name.
bool GetFileStamp(const std::string& path, FileStamp& stamp);
TStream OpenFileForReading(const std::string& path);   // null when missing or unreadable
// Null only for an "incbin::" or empty name: whether the name may be
// replaced is found, and told, at Close.
TStream OpenFileForWriting(const std::string& path);
// 1 when no file of that name remains (also when none was there); a folder
// at the name is no file and stays.
int RemoveFile(const std::string& path);
// Removes the folder at `path`, with all it holds when `recurse` is not 0.
// Unlike every other path here, the names are taken exactly as given, never
// matched without regard to case: a removal touches only the folder named.
// Symbolic links inside are removed, never followed; a link given as the
// folder is removed itself. Nothing on another file system or mount than the
// folder holding `path` is touched: a mount point inside is left with all it
// holds (and so the folders above it stay), and a folder that is itself a
// mount point is left whole. 1 when nothing of that exact name remains (also
// when nothing was there), 0 when it is still there, whole or in part.
int RemoveFolder(const std::string& path, int recurse);

// Folder listings: "." and ".." first, then the entries alphabetically without
// regard to case, "" at the end.
using FolderHandle = int;
FolderHandle OpenFolderListing(const std::string& path);  // 0 on failure
std::string NextFolderEntry(FolderHandle handle);
void CloseFolderListing(FolderHandle handle);

// Embedded files: registered at start-up, opened as "incbin::NAME"; names
// match without regard to case or slash direction. The data is not copied.
void RegisterEmbeddedFile(const std::string& name, const void* data, std::size_t size);
// The bytes of an embedded file, or false.
bool FindEmbeddedFile(const std::string& name, const unsigned char*& data, std::size_t& size);

// Reads a whole file (or "incbin::" name) into memory; false when missing,
// unreadable or larger than `max_bytes` (refused before reading).
constexpr std::size_t kMaxWholeFileBytes = std::size_t{64} << 20;
bool ReadWholeFile(const std::string& path, std::string& bytes, std::size_t max_bytes = kMaxWholeFileBytes);
// Resolves a path by the rules above to the real path on disk (the last
// component as spelled when it does not exist yet).
std::string ResolvePath(const std::string& path);

}  // namespace platform
