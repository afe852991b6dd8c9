// Sounds and channels: Ogg Vorbis decoding through libvorbisfile, one SDL
// audio device fed by our mixer, and the record of sound events for tests.
#include "platform/audio.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/file.h"
#include "platform/src/internal.h"
#include "platform/src/mixer.h"
#include "platform/src/prefetch.h"
#include "platform/testing.h"

namespace platform {
namespace {

// Sounds up to this long are decoded whole at once; longer ones (music)
// decode on a thread of their own, so starting a track costs the frame that
// starts it no more than opening the stream. The mixer plays what is ready
// and waits, silent, where the decoder has not got yet; it runs far ahead
// of the music at once.
constexpr double kWholeSeconds = 2.0;

// The length a stream declares comes from the position written on its last
// page, which a damaged file can set to anything. A length the file cannot
// hold (no Vorbis packet decodes to more than 4096 frames, and each takes at
// least a byte) is not trusted: the sound is then decoded as one of unknown
// length, on its own thread as a long track is, into room for the longest
// sound there may be; that room is sized once and only touched as samples
// actually come out. On either path a sound ends at kMaxSoundFrames.
constexpr std::int64_t kMaxFramesPerByte = 4096;

// Set by a test: decoders on their own thread wait before decoding.
std::atomic<bool> hold_decoders{false};

struct MemorySource {
    std::string bytes;
    std::size_t pos = 0;
};

std::size_t ReadMemory(void* ptr, std::size_t size, std::size_t count, void* src) {
    auto* m = static_cast<MemorySource*>(src);
    if (size == 0) return 0;
    std::size_t n = std::min(count, (m->bytes.size() - m->pos) / size);
    std::memcpy(ptr, m->bytes.data() + m->pos, n * size);
    m->pos += n * size;
    return n;
}

int SeekMemory(void* src, ogg_int64_t offset, int whence) {
    auto* m = static_cast<MemorySource*>(src);
    ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(m->pos)
                                                                   : static_cast<ogg_int64_t>(m->bytes.size());
    ogg_int64_t to = base + offset;
    if (to < 0 || to > static_cast<ogg_int64_t>(m->bytes.size())) return -1;
    m->pos = static_cast<std::size_t>(to);
    return 0;
}

long TellMemory(void* src) { return static_cast<long>(static_cast<MemorySource*>(src)->pos); }

// An open Vorbis stream over a file's bytes in memory. Not movable: the
// decoder keeps a pointer to the source.
struct Decoder {
    MemorySource source;
    OggVorbis_File file{};
    bool open = false;
    int channels = 0;

    explicit Decoder(std::string bytes) {
        source.bytes = std::move(bytes);
        ov_callbacks cb{ReadMemory, SeekMemory, nullptr, TellMemory};
        open = ov_open_callbacks(&source, &file, nullptr, 0, cb) == 0;
        if (open) {
            vorbis_info* info = ov_info(&file, -1);
            // The header's rate is a 32-bit unsigned field; one that does not
            // fit our int would turn negative and send the mixer backwards.
            if (!info || info->channels < 1 || info->rate < 1 || info->rate > INT_MAX) {
                ov_clear(&file);
                open = false;
            } else {
                channels = info->channels;
            }
        }
    }
    ~Decoder() {
        if (open) ov_clear(&file);
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    // Decodes into the sound until it holds `upto` frames (or the stream
    // ends); true when the stream has ended. For a sound of unknown length,
    // `frames` stays one ahead of what is decoded (within the room there
    // is), so the mixer waits where the decoder has not got yet instead of
    // taking that place for the sound's end.
    bool DecodeUpTo(SoundData& s, std::int64_t upto, bool length_unknown = false) {
        std::vector<char> buf(4096 * 2 * channels);
        const int keep = s.channels;
        const std::int64_t capacity = static_cast<std::int64_t>(s.samples.size()) / keep;
        if (upto > capacity) upto = capacity;
        std::int64_t have = s.ready.load(std::memory_order_relaxed);
        while (have < upto) {
            if (s.cancel.load(std::memory_order_relaxed)) return true;
            int section = 0;
            long n = ov_read(&file, buf.data(), static_cast<int>(buf.size()), 0, 2, 1, &section);
            if (n == OV_HOLE) continue;
            if (n <= 0) return true;
            vorbis_info* info = ov_info(&file, section);
            if (!info || info->channels != channels) return true;  // a chained stream that changes shape
            std::int64_t got = n / (2 * channels);
            got = std::min(got, capacity - have);
            auto* in = reinterpret_cast<const std::int16_t*>(buf.data());
            std::int16_t* out = s.samples.data() + have * keep;
            for (std::int64_t f = 0; f < got; ++f) {
                for (int c = 0; c < keep; ++c) out[f * keep + c] = in[f * channels + c];
            }
            have += got;
            s.ready.store(have, std::memory_order_release);
            if (length_unknown) s.frames.store(std::min(have + 1, capacity), std::memory_order_release);
        }
        return have >= capacity;
    }
};

void Finish(SoundData& s) {
    const std::int64_t ready = s.ready.load(std::memory_order_relaxed);
    // A mixer that still holds the length of one frame more (unknown-length
    // sounds) may take that frame once as the sound completes: silence.
    const std::int64_t room = static_cast<std::int64_t>(s.samples.size()) / s.channels;
    if (ready < room) std::fill_n(s.samples.begin() + ready * s.channels, s.channels, std::int16_t{0});
    s.frames.store(ready, std::memory_order_release);
    s.complete.store(true, std::memory_order_release);
}

// Decodes the rest of the sound on a thread of its own, up to `upto` frames.
void DecodeInBackground(const std::shared_ptr<SoundData>& s, std::unique_ptr<Decoder> dec, std::int64_t upto,
                        bool length_unknown) {
    SoundData* raw = s.get();
    s->decoder = std::thread([raw, dec = std::move(dec), upto, length_unknown]() {
        while (hold_decoders.load() && !raw->cancel.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        dec->DecodeUpTo(*raw, upto, length_unknown);
        Finish(*raw);
    });
}

// A file larger than this (a music track, not a sound effect) is read and
// opened on its decoder's thread: the caller reads only its first and last
// pages, which give the shape and the length of the sound. Starting a track
// then costs the frame that starts it a fraction of a millisecond, where
// reading half a megabyte into fresh memory and opening the stream cost
// several.
constexpr std::size_t kReadAheadBytes = 64 * 1024;
// How much of each end of such a file is read for its first and last pages
// (an Ogg page holds at most 65307 bytes; ours hold a few thousand).
constexpr std::size_t kEndBytes = 16 * 1024;

std::uint32_t Le32(const unsigned char* p) {
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}

// An Ogg page header at `p` with `avail` bytes there: its granule position,
// serial number and whole length. False when it is none.
bool ReadPage(const unsigned char* p, std::size_t avail, std::int64_t& granule, std::uint32_t& serial,
              std::size_t& length) {
    if (avail < 27 || std::memcmp(p, "OggS", 4) != 0 || p[4] != 0) return false;
    const std::size_t segments = p[26];
    if (avail < 27 + segments) return false;
    length = 27 + segments;
    for (std::size_t k = 0; k < segments; ++k) length += p[27 + k];
    granule = static_cast<std::int64_t>(std::uint64_t{Le32(p + 6)} | std::uint64_t{Le32(p + 10)} << 32);
    serial = Le32(p + 14);
    return true;
}

// The shape and length of a plain Ogg Vorbis file from its ends: the first
// page must open the stream with the Vorbis identification header, and the
// last page must be of the same stream and end the file exactly. Anything
// else (a chained or damaged file) is left to the full open.
struct TrackShape {
    int channels = 0;
    int rate = 0;
    std::int64_t frames = 0;
};

bool ShapeFromEnds(const std::string& head, const std::string& tail, std::uint64_t file_bytes, TrackShape& shape) {
    const auto* h = reinterpret_cast<const unsigned char*>(head.data());
    std::int64_t granule = 0;
    std::uint32_t serial = 0, last_serial = 0;
    std::size_t length = 0;
    if (!ReadPage(h, head.size(), granule, serial, length) || (h[5] & 0x02) == 0) return false;
    const unsigned char* id = h + 27 + h[26];
    if (length > head.size() || h[26] < 1 || h[27] != 30 || std::memcmp(id, "\x01vorbis", 7) != 0 || Le32(id + 7) != 0) {
        return false;
    }
    const std::uint32_t rate = Le32(id + 12);
    if (id[11] < 1 || rate < 1 || rate > INT_MAX) return false;
    const auto* t = reinterpret_cast<const unsigned char*>(tail.data());
    const std::size_t last = tail.rfind("OggS");
    if (last == std::string::npos || !ReadPage(t + last, tail.size() - last, granule, last_serial, length) ||
        last + length != tail.size() || (t[last + 5] & 0x04) == 0 || last_serial != serial) {
        return false;
    }
    // A length the file cannot hold is not trusted, as in DecodeSound.
    if (granule <= 0 || static_cast<std::uint64_t>(granule) > file_bytes * kMaxFramesPerByte) return false;
    shape.channels = id[11] >= 2 ? 2 : 1;
    shape.rate = static_cast<int>(rate);
    shape.frames = std::min<std::int64_t>(granule, kMaxSoundFrames);
    return true;
}

// A track of the shape given, read from the open file `fd` and decoded on a
// thread of its own, which closes the file. Its length is taken from the
// last page until the decoder has been through it; where the stream turns
// out shorter, or does not open after all, the sound ends where its samples
// do. The room for its samples is made on that thread too: asking the
// system for megabytes of fresh memory is no work for the frame that starts
// the music.
std::shared_ptr<SoundData> ReadInBackground(int fd, const TrackShape& shape, bool looped, const std::string& path) {
    auto s = std::make_shared<SoundData>();
    s->path = path;
    s->looped = looped;
    s->channels = shape.channels;
    s->rate = shape.rate;
    s->frames.store(shape.frames);
    SoundData* raw = s.get();
    s->decoder = std::thread([raw, fd] {
        while (hold_decoders.load() && !raw->cancel.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        raw->samples.resize(static_cast<std::size_t>(raw->frames.load() * raw->channels));
        std::string bytes;
        const bool read = !raw->cancel.load() && detail::ReadOpenFile(fd, bytes, kMaxSoundFileBytes);
        close(fd);
        if (read) {
            Decoder dec(std::move(bytes));
            if (dec.open && (dec.channels >= 2 ? 2 : 1) == raw->channels &&
                static_cast<int>(ov_info(&dec.file, -1)->rate) == raw->rate) {
                dec.DecodeUpTo(*raw, raw->frames.load());
            }
        }
        Finish(*raw);
    });
    return s;
}

// Reads `count` bytes at `offset` of `fd`; false when they are not all there.
bool ReadAt(int fd, std::string& out, std::size_t count, std::uint64_t offset) {
    out.resize(count);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = pread(fd, out.data() + done, count - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The sound in the file at `path`, as DecodeSound gives it from the file's
// bytes; a long plain track is read and opened on its decoder's thread.
std::shared_ptr<SoundData> LoadSound(const std::string& path, bool looped) {
    const int fd = detail::OpenFileToRead(path);
    if (fd < 0) {
        // An embedded sound is in memory already.
        std::string bytes;
        if (!ReadWholeFile(path, bytes, kMaxSoundFileBytes)) return nullptr;
        return DecodeSound(std::move(bytes), looped, path);
    }
    struct stat st;
    const bool sized = fstat(fd, &st) == 0 && st.st_size >= 0;
    const auto file_bytes = sized ? static_cast<std::uint64_t>(st.st_size) : 0;
    if (sized && file_bytes > kReadAheadBytes && file_bytes <= kMaxSoundFileBytes) {
        std::string head, tail;
        TrackShape shape;
        if (ReadAt(fd, head, kEndBytes, 0) && ReadAt(fd, tail, kEndBytes, file_bytes - kEndBytes) &&
            ShapeFromEnds(head, tail, file_bytes, shape)) {
            return ReadInBackground(fd, shape, looped, path);
        }
    }
    std::string bytes;
    const bool read = detail::ReadOpenFile(fd, bytes, kMaxSoundFileBytes);
    close(fd);
    return read ? DecodeSound(std::move(bytes), looped, path) : nullptr;
}

}  // namespace

std::shared_ptr<SoundData> DecodeSound(std::string bytes, bool looped, const std::string& path) {
    auto dec = std::make_unique<Decoder>(std::move(bytes));
    if (!dec->open) return nullptr;
    auto s = std::make_shared<SoundData>();
    s->path = path;
    s->looped = looped;
    s->channels = dec->channels >= 2 ? 2 : 1;
    s->rate = static_cast<int>(ov_info(&dec->file, -1)->rate);
    ogg_int64_t total = ov_pcm_total(&dec->file, -1);
    const auto file_bytes = static_cast<std::int64_t>(dec->source.bytes.size());
    if (total < 0 || total > file_bytes * kMaxFramesPerByte) {
        // Length unknown: one buffer for the longest sound there may be,
        // never grown, filled on the decoder's thread.
        s->samples.resize(static_cast<std::size_t>(kMaxSoundFrames * s->channels));
        s->frames.store(1);  // nothing decoded yet: the mixer waits
        DecodeInBackground(s, std::move(dec), kMaxSoundFrames, true);
        return s;
    }
    total = std::min<ogg_int64_t>(total, kMaxSoundFrames);
    s->samples.resize(static_cast<std::size_t>(total * s->channels));
    s->frames.store(total);
    if (total <= static_cast<ogg_int64_t>(kWholeSeconds * s->rate)) {
        dec->DecodeUpTo(*s, total);
        Finish(*s);
        return s;
    }
    DecodeInBackground(s, std::move(dec), total, false);
    return s;
}

namespace {

void AudioCallback(void* userdata, Uint8* stream, int len);

// Set by a test: the device's open does not return while it is held.
std::atomic<bool> hold_device_open{false};
// Opens begun and not yet at their end, for a test that lets a held one go.
std::atomic<int> opens_under_way{0};

// One opening of the device, shared by the program and the thread that
// opens it. The program never waits for an open that has not returned: at
// its end it leaves such a thread behind, which then finds itself
// abandoned and closes the device it opens, if any, without starting it and
// without touching anything else of the program's, which may be gone by
// then. Held by both sides, so it outlives whichever ends first.
struct Opening {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;       // the open has returned; the thread touches nothing more
    bool abandoned = false;  // the program went on without it
    SDL_AudioDeviceID device = 0;
    std::thread::id opened_on;
};

// Opens the device on the calling thread and hands it to `mixer` (playing)
// unless the opening was abandoned meanwhile. `mixer` is touched only while
// the opening is not abandoned, under the opening's lock. Counted in
// opens_under_way by its caller.
void OpenDevice(Opening& opening, Mixer& mixer) {
    SDL_AudioDeviceID device = 0;
    SDL_AudioSpec have{};
    detail::EnsureSdl(SDL_INIT_AUDIO);
    if (SDL_WasInit(SDL_INIT_AUDIO)) {
        while (hold_device_open.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        SDL_AudioSpec want{};
        want.freq = 44100;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = 1024;
        want.callback = AudioCallback;
        // Opened paused: the mixer is not asked for samples until it starts.
        device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    }
    {
        std::lock_guard<std::mutex> lock(opening.mutex);
        if (opening.abandoned) {
            if (device) SDL_CloseAudioDevice(device);
        } else if (device) {
            opening.device = device;
            opening.opened_on = std::this_thread::get_id();
            mixer.SetRate(have.freq);
            SDL_PauseAudioDevice(device, 0);
        }
        opening.done = true;
        opening.finished.notify_all();
    }
    --opens_under_way;
}

struct Audio {
    Mixer mixer{44100};
    std::shared_ptr<Opening> opening;  // null before the first use of sound and after Close
    // An SDL thread: SDL keeps data of its own for each thread that calls
    // it, and lets it go at the end of the threads it started.
    SDL_Thread* opener = nullptr;
    std::thread::id opened_on;  // for tests: the thread that opened the device
    bool tried = false;
    std::vector<testing::SoundEvent> log;

    ~Audio() { Close(); }
    // Waits for the open to return (for tests).
    void WaitForOpener() {
        if (!opening) return;
        std::unique_lock<std::mutex> lock(opening->mutex);
        opening->finished.wait(lock, [this] { return opening->done; });
        opened_on = opening->opened_on;
    }
    // Closes the device, where it has opened; the next use of sound opens it
    // anew. An open that has not returned is not waited for: there is
    // nothing to close yet, and its thread is left to close what it may
    // still open.
    void Close() {
        tried = false;
        opened_on = std::thread::id();
        if (!opening) return;
        SDL_AudioDeviceID device = 0;
        bool done;
        {
            std::lock_guard<std::mutex> lock(opening->mutex);
            done = opening->done;
            if (done) device = opening->device;
            opening->abandoned = true;
        }
        if (opener) {
            if (done) {
                SDL_WaitThread(opener, nullptr);  // past its last step already
            } else {
                SDL_DetachThread(opener);
            }
        }
        if (device) SDL_CloseAudioDevice(device);
        opener = nullptr;
        opening.reset();
    }
    // The device opens at the first use of sound, on a thread of its own:
    // starting the system's sound service and opening its device take from
    // a few to tens of milliseconds, which the program's frames do not wait
    // for. Meanwhile the mixer is simply not asked for samples yet, so a
    // sound started before the device runs is heard from its beginning as
    // soon as it does. Without a device, sounds are kept and their channels
    // work, silently.
    void EnsureDevice() {
        if (tried) return;
        tried = true;
        opening = std::make_shared<Opening>();
        // The thread holds its own share of the opening, and touches the
        // mixer only while Close (also the one at the program's end, before
        // the mixer goes) has not abandoned it.
        struct Start {
            std::shared_ptr<Opening> opening;
            Mixer* mixer;
        };
        auto* start = new Start{opening, &mixer};
        ++opens_under_way;
        opener = SDL_CreateThread(
            [](void* data) {
                std::unique_ptr<Start> s(static_cast<Start*>(data));
                OpenDevice(*s->opening, *s->mixer);
                return 0;
            },
            "audio device", start);
        // Without a thread (out of resources), it opens here.
        if (!opener) {
            std::unique_ptr<Start> s(start);
            OpenDevice(*s->opening, *s->mixer);
        }
    }
    void Record(const char* what, const ChannelData* c, float value = 0) {
        if (!detail::TestMode()) return;
        testing::SoundEvent e;
        e.what = what;
        if (c) {
            e.channel = c->number;
            if (c->sound) e.sound = c->sound->path;
        }
        e.value = value;
        log.push_back(std::move(e));
    }
};

Audio& Au() {
    static Audio a;
    return a;
}

void AudioCallback(void* /*userdata*/, Uint8* stream, int len) {
    Au().mixer.Mix(reinterpret_cast<float*>(stream), len / static_cast<int>(2 * sizeof(float)));
}

}  // namespace

namespace detail {
void ShutDownAudio() { Au().Close(); }
}  // namespace detail

TSound TSound::Load(const std::string& path, int flags) {
    std::shared_ptr<SoundData> s;
    if (detail::TakePrefetchedSound(path, s)) {
        // Not on any channel yet: the mixer has not seen it.
        if (s) s->looped = (flags & 1) != 0;
    } else {
        s = LoadSound(path, (flags & 1) != 0);
    }
    if (!s) return TSound();
    if (detail::TestMode()) {
        testing::SoundEvent e;
        e.what = "load";
        e.sound = path;
        e.looped = s->looped;
        Au().log.push_back(std::move(e));
    }
    return TSound(std::move(s));
}

TChannel TSound::Cue(const TSound& sound, const TChannel& channel) {
    Audio& a = Au();
    a.EnsureDevice();
    a.mixer.Collect();
    if (!sound) return channel;
    TChannel c = channel ? channel : TChannel(a.mixer.NewChannel());
    a.mixer.Cue(*c.get(), sound.d_);
    a.Record("cue", c.get());
    return c;
}

TChannel TAudioDriver::AllocChannel() {
    Audio& a = Au();
    a.EnsureDevice();
    a.mixer.Collect();
    return TChannel(a.mixer.NewChannel());
}

void TChannel::SetVolume(float volume) const {
    if (!d_) return;
    Au().mixer.SetVolume(*d_, volume);
    Au().Record("volume", d_.get(), d_->volume);
}

void TChannel::SetPaused(int paused) const {
    if (!d_) return;
    Au().mixer.SetPaused(*d_, paused != 0);
    Au().Record(paused ? "pause" : "resume", d_.get());
}

int TChannel::Playing() const { return d_ && Au().mixer.Playing(*d_) ? 1 : 0; }

void TChannel::Stop() const {
    if (!d_) return;
    Au().Record("stop", d_.get());
    Au().mixer.Stop(*d_);
}

namespace testing {
const std::vector<SoundEvent>& SoundLog() { return Au().log; }
void ClearSoundLog() { Au().log.clear(); }
void HoldSoundDecoders(bool hold) { hold_decoders.store(hold); }
std::thread::id AudioDeviceThread() {
    Audio& a = Au();
    a.WaitForOpener();
    return a.opened_on;
}
void HoldAudioDeviceOpen(bool hold) {
    hold_device_open.store(hold);
    if (hold) return;
    while (opens_under_way.load() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}
}  // namespace testing

}  // namespace platform
