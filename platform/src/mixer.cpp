// The mixer: channels, their states and the mix of the playing ones.
#include "platform/src/mixer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace platform {

SoundData::~SoundData() {
    cancel.store(true);
    if (decoder.joinable()) decoder.join();
}

void SoundData::WaitDecoded() const {
    while (!complete.load(std::memory_order_acquire)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void Mixer::SetRate(int rate) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (rate > 0) rate_ = rate;
}

std::shared_ptr<ChannelData> Mixer::NewChannel() {
    auto c = std::make_shared<ChannelData>();
    std::lock_guard<std::mutex> lock(mutex_);
    c->number = ++next_number_;
    return c;
}

void Mixer::Cue(ChannelData& channel, const std::shared_ptr<SoundData>& sound) {
    if (!sound) return;
    std::shared_ptr<SoundData> old;  // released after the lock, on this thread
    std::lock_guard<std::mutex> lock(mutex_);
    old = std::move(channel.sound);
    channel.sound = sound;
    channel.position = 0;
    channel.paused = true;
    channel.cued = true;
    channel.finished = false;
    channel.stopped = false;
    if (!channel.listed) {
        voices_.push_back(channel.shared_from_this());
        channel.listed = true;
    }
}

void Mixer::SetVolume(ChannelData& channel, float volume) {
    if (!(volume > 0.0f)) volume = 0.0f;  // NaN too
    if (volume > 1.0f) volume = 1.0f;
    std::lock_guard<std::mutex> lock(mutex_);
    channel.volume = volume;
}

void Mixer::SetPaused(ChannelData& channel, bool paused) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (channel.stopped || !channel.sound) return;
    if (paused) {
        channel.paused = true;
        return;
    }
    if (channel.cued) {
        channel.position = 0;
        channel.cued = false;
    }
    channel.paused = false;
}

bool Mixer::Playing(const ChannelData& channel) {
    std::lock_guard<std::mutex> lock(mutex_);
    return channel.sound && !channel.paused && !channel.stopped && !channel.finished;
}

void Mixer::Stop(ChannelData& channel) {
    std::shared_ptr<SoundData> old;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        channel.stopped = true;
        channel.paused = false;
        channel.cued = false;
        old = std::move(channel.sound);
    }
}

void Mixer::Collect() {
    std::vector<std::shared_ptr<ChannelData>> dropped;
    std::lock_guard<std::mutex> lock(mutex_);
    auto keep = [&](const std::shared_ptr<ChannelData>& c) {
        // A channel nobody holds any more and that waits paused can never play again.
        bool orphaned_pause = c->paused && c.use_count() == 1;
        return c->sound && !c->finished && !c->stopped && !orphaned_pause;
    };
    auto mid = std::stable_partition(voices_.begin(), voices_.end(), keep);
    for (auto it = mid; it != voices_.end(); ++it) {
        (*it)->listed = false;
        dropped.push_back(std::move(*it));
    }
    voices_.erase(mid, voices_.end());
    // `dropped` goes after the lock is released (declared before the guard).
}

namespace {

// Adds one channel into the buffer; stops early (without moving on) where a
// long sound's decoder has not got that far yet.
void MixVoice(ChannelData& v, int out_rate, float* out, int frames) {
    const SoundData& s = *v.sound;
    const std::int64_t total = s.frames.load(std::memory_order_acquire);
    const std::int64_t ready = s.ready.load(std::memory_order_acquire);
    const bool complete = s.complete.load(std::memory_order_acquire);
    const int ch = s.channels;
    // A track's decoder makes its room before the first frames are ready;
    // until then the buffer is not looked at.
    const std::int16_t* data = ready > 0 ? s.samples.data() : nullptr;
    const double step = static_cast<double>(s.rate) / out_rate;
    const float gain = v.volume / 32768.0f;
    double pos = v.position;
    for (int f = 0; f < frames; ++f) {
        if (pos >= static_cast<double>(total)) {
            if (s.looped && total > 0 && complete) {
                pos = std::fmod(pos, static_cast<double>(total));
            } else if (complete || total == 0) {
                v.finished = true;
                break;
            } else {
                break;
            }
        }
        std::int64_t i = static_cast<std::int64_t>(pos);
        std::int64_t j = i + 1;
        if (j >= total) j = s.looped ? 0 : i;  // a loop runs on into its start
        if (i >= ready || (j >= ready && !complete)) break;
        float frac = static_cast<float>(pos - static_cast<double>(i));
        const std::int16_t* a = data + i * ch;
        const std::int16_t* b = data + j * ch;
        float l = a[0] + (b[0] - a[0]) * frac;
        float r = (ch > 1) ? a[1] + (b[1] - a[1]) * frac : l;
        out[2 * f] += l * gain;
        out[2 * f + 1] += r * gain;
        pos += step;
    }
    v.position = pos;
}

}  // namespace

void Mixer::Mix(float* out, int frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& v : voices_) {
        if (v->sound && !v->paused && !v->stopped && !v->finished) MixVoice(*v, rate_, out, frames);
    }
    for (int k = 0; k < 2 * frames; ++k) out[k] = std::clamp(out[k], -1.0f, 1.0f);
}

}  // namespace platform
