// Sound: Ogg Vorbis sounds mixed on our own SDL audio device.
#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include "platform/types.h"

namespace platform {

// Limits of the sounds TSound::Load takes. The longest sound of any program
// is a music track of about a minute; a sound longer than the frame limit
// (three minutes at 48 kHz) is cut there, whatever length the file claims,
// and a file beyond the byte limit is not read at all.
constexpr long long kMaxSoundFrames = 180LL * 48000;
constexpr std::size_t kMaxSoundFileBytes = 16u << 20;  // 16 MB

// Flags of TSound::Load.
enum SoundFlags : int { kSoundOnce = 0, kSoundLooped = 1 };

class TChannel {
public:
    TChannel() = default;
    explicit TChannel(std::shared_ptr<ChannelData> d) : d_(std::move(d)) {}
    explicit operator bool() const { return d_ != nullptr; }
    ChannelData* get() const { return d_.get(); }
    void SetVolume(float volume) const;   // clamped to 0..1
    void SetPaused(int paused) const;     // 0 resumes; a cued sound starts from its beginning
    int Playing() const;                  // 1 while playing unpaused
    void Stop() const;                    // stops for good
private:
    std::shared_ptr<ChannelData> d_;
};

class TSound {
public:
    TSound() = default;
    explicit TSound(std::shared_ptr<SoundData> d) : d_(std::move(d)) {}
    explicit operator bool() const { return d_ != nullptr; }
    SoundData* get() const { return d_.get(); }
    // flags kSoundLooped: looped. Null when missing or not Ogg Vorbis.
    static TSound Load(const std::string& path, int flags);
    // Prepares the sound paused on the channel (a new one when null).
    static TChannel Cue(const TSound& sound, const TChannel& channel = TChannel());
private:
    std::shared_ptr<SoundData> d_;
};

struct TAudioDriver {
    static TChannel AllocChannel();
};

}  // namespace platform
