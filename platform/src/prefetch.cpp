// Media read and decoded ahead, on threads of their own, for the loaders to
// take when the program asks for them.
#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/file.h"
#include "platform/src/internal.h"
#include "platform/image.h"
#include "platform/src/mixer.h"
#include "platform/src/png_codec.h"
#include "platform/src/prefetch.h"

namespace platform {
namespace detail {
namespace {

// At most this many threads read and decode one call's files, each taking
// the next file in turn: every thread costs a stack to set up and give back.
constexpr std::size_t kMaxWorkers = 2;

struct Ahead {
    std::mutex mutex;
    std::map<std::string, std::future<Picture>> pictures;
    std::map<std::string, std::future<std::shared_ptr<SoundData>>> sounds;
    std::vector<std::future<void>> workers;  // waited for when dropped
};

Ahead& A() {
    static Ahead a;
    return a;
}

bool EndsWith(const std::string& path, const char* ext) {
    const std::string e(ext);
    if (path.size() < e.size()) return false;
    for (std::size_t i = 0; i < e.size(); ++i) {
        const char c = path[path.size() - e.size() + i];
        if ((c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != e[i]) return false;
    }
    return true;
}

// The bytes of an embedded file are looked up here, on the caller's thread:
// the registry may take new entries while the threads run.
std::function<bool(std::string&)> Reader(const std::string& path, std::size_t max_bytes) {
    const unsigned char* data = nullptr;
    std::size_t size = 0;
    const std::string prefix = "incbin::";
    if (path.compare(0, prefix.size(), prefix) == 0) {
        const bool found = FindEmbeddedFile(path.substr(prefix.size()), data, size) && size <= max_bytes;
        return [found, data, size](std::string& bytes) {
            if (found) bytes.assign(reinterpret_cast<const char*>(data), size);
            return found;
        };
    }
    // A path relative to the current folder is made whole now: the program
    // may change folders meanwhile.
    std::string whole = ResolvePath(path);
    if (!whole.empty() && whole[0] != '/') whole = GetCurrentFolder() + "/" + whole;
    return [whole, max_bytes](std::string& bytes) { return ReadWholeFile(whole, bytes, max_bytes); };
}

}  // namespace

void PrefetchMedia(const std::vector<std::string>& paths) {
    Ahead& a = A();
    std::lock_guard<std::mutex> lock(a.mutex);
    // Readers are made here, on the caller's thread: the current folder and
    // the embedded files as they are now.
    auto jobs = std::make_shared<std::vector<std::function<void()>>>();
    for (const std::string& path : paths) {
        if (EndsWith(path, ".png") && !a.pictures.count(path)) {
            auto done = std::make_shared<std::promise<Picture>>();
            a.pictures.emplace(path, done->get_future());
            jobs->push_back([fetch = Reader(path, kMaxPictureFileBytes), done] {
                Picture p;
                std::string bytes;
                p.ok = fetch(bytes) && DecodePng(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                                                 p.width, p.height, p.pixels);
                done->set_value(std::move(p));
            });
        } else if (EndsWith(path, ".ogg") && !a.sounds.count(path)) {
            auto done = std::make_shared<std::promise<std::shared_ptr<SoundData>>>();
            a.sounds.emplace(path, done->get_future());
            jobs->push_back([fetch = Reader(path, kMaxSoundFileBytes), done, path] {
                std::string bytes;
                done->set_value(fetch(bytes) ? DecodeSound(std::move(bytes), false, path) : nullptr);
            });
        }
    }
    auto next = std::make_shared<std::atomic<std::size_t>>(0);
    const std::size_t workers = std::min(kMaxWorkers, jobs->size());
    for (std::size_t k = 0; k < workers; ++k) {
        a.workers.push_back(std::async(std::launch::async, [jobs, next] {
            for (std::size_t i = (*next)++; i < jobs->size(); i = (*next)++) (*jobs)[i]();
        }));
    }
}

namespace {

// Takes what was started for `path` out of `from`, waiting for it to end;
// false when nothing was.
template <class T>
bool TakeFrom(std::map<std::string, std::future<T>>& from, const std::string& path, T& out) {
    std::future<T> f;
    {
        std::lock_guard<std::mutex> lock(A().mutex);
        auto it = from.find(path);
        if (it == from.end()) return false;
        f = std::move(it->second);
        from.erase(it);
    }
    out = f.get();
    return true;
}

}  // namespace

bool TakePrefetchedPicture(const std::string& path, Picture& picture) { return TakeFrom(A().pictures, path, picture); }

bool TakePrefetchedSound(const std::string& path, std::shared_ptr<SoundData>& sound) {
    return TakeFrom(A().sounds, path, sound);
}

void ResetPrefetch() {
    Ahead& a = A();
    std::map<std::string, std::future<Picture>> pictures;
    std::map<std::string, std::future<std::shared_ptr<SoundData>>> sounds;
    std::vector<std::future<void>> workers;
    {
        std::lock_guard<std::mutex> lock(a.mutex);
        pictures.swap(a.pictures);
        sounds.swap(a.sounds);
        workers.swap(a.workers);
    }
    // Dropping the workers waits for them.
}

}  // namespace detail

void PrefetchMedia(const std::vector<std::string>& paths) { detail::PrefetchMedia(paths); }

}  // namespace platform
