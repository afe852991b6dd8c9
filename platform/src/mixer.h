// The sound mixer: decoded sounds, the channels that play them, and the mix of
// all playing channels into one stereo float buffer. The audio device's
// thread calls Mix; everything else runs on the program's thread. Objects are
// only ever released on the program's thread, so the audio thread never waits
// for a decoder to finish.
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/types.h"

namespace platform {

// An allocator that leaves new elements uninitialised: the buffer of a long
// track is sized once for the whole track, and filling megabytes of it with
// zeros on the program's thread would stall the frame that starts the music.
// Its pages are then first touched by the decoder, as it writes them.
template <class T>
struct UninitialisedAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UninitialisedAllocator<U>;
    };
    UninitialisedAllocator() = default;
    template <class U>
    UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}
    template <class U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

// A decoded sound: 16-bit samples, one or two channels. A long sound is
// decoded ahead on a thread of its own; `ready` frames are there to play.
struct SoundData {
    std::string path;
    bool looped = false;
    int channels = 1;
    int rate = 44100;
    // Sized once, never reallocated while decoding (a track's decoder sizes
    // it on its own thread before any frame is ready); only the `ready`
    // frames hold samples.
    std::vector<std::int16_t, UninitialisedAllocator<std::int16_t>> samples;
    std::atomic<std::int64_t> ready{0};   // frames decoded so far
    std::atomic<std::int64_t> frames{0};  // frames in the whole sound (unknown length: one past `ready` until complete)
    std::atomic<bool> complete{false};
    std::atomic<bool> cancel{false};
    std::thread decoder;

    SoundData() = default;
    SoundData(const SoundData&) = delete;
    SoundData& operator=(const SoundData&) = delete;
    ~SoundData();
    // Blocks until the whole sound is decoded (for tests and tools).
    void WaitDecoded() const;
};

struct ChannelData : std::enable_shared_from_this<ChannelData> {
    int number = 0;  // for the sound log, from 1
    std::shared_ptr<SoundData> sound;
    double position = 0;  // in frames of the sound
    float volume = 1.0f;
    bool paused = false;
    bool cued = false;      // prepared and not yet started
    bool finished = false;  // played to its end
    bool stopped = false;
    bool listed = false;    // in the mixer's list of voices
};

// Decodes an Ogg Vorbis file's bytes; null when they are not Ogg Vorbis.
// A long sound, or one whose length is unknown, comes back with its decoder
// running on a thread of its own.
std::shared_ptr<SoundData> DecodeSound(std::string bytes, bool looped, const std::string& path);

class Mixer {
public:
    explicit Mixer(int rate) : rate_(rate) {}
    int rate() const { return rate_; }
    void SetRate(int rate);

    std::shared_ptr<ChannelData> NewChannel();
    // Puts the sound on the channel, paused at its beginning.
    void Cue(ChannelData& channel, const std::shared_ptr<SoundData>& sound);
    void SetVolume(ChannelData& channel, float volume);
    void SetPaused(ChannelData& channel, bool paused);
    bool Playing(const ChannelData& channel);
    void Stop(ChannelData& channel);
    // Adds every playing channel into `out` (stereo, interleaved), which the
    // call first clears.
    void Mix(float* out, int frames);
    // Drops channels that finished or stopped; on the program's thread only.
    void Collect();

private:
    std::mutex mutex_;
    int rate_;
    int next_number_ = 0;
    std::vector<std::shared_ptr<ChannelData>> voices_;
};

}  // namespace platform
