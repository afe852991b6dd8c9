// Small builders for the voices of sound effects and jingles, shared by
// every program's sounds.
#pragma once
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>
#include "ogg_write.h"
#include "synth.h"

namespace assets {

// A tone or noise gliding from f0 to f1 over its length.
inline Voice tone(Wave w, float start, float length, float f0, float f1, float volume = 1.0f) {
    Voice v;
    v.wave = w;
    v.start = start;
    v.length = length;
    v.f0 = f0;
    v.f1 = f1;
    v.volume = volume;
    return v;
}

// A note of a jingle: a short held tone that dies away.
inline Voice note(Wave w, float start, float length, float hz, float volume = 1.0f) {
    Voice v = tone(w, start, length, hz, hz, volume);
    v.hold = 0.35f;
    v.decay = 1.2f;
    v.vib_rate = 6.0f;
    v.vib_depth = 0.08f;
    return v;
}

// A band-limited tone: the voice's glide, vibrato and envelope as a sum of
// sine partials, harmonic n at amplitude a (relative to the voice's
// volume). Each partial is a pure sine, so the tone holds nothing above its
// highest partial however it glides; a partial that would come near half
// the sample rate anywhere in the glide or the vibrato is left out.
inline std::vector<Voice> partials(const Voice& base, const std::vector<std::pair<int, float>>& harmonics) {
    const float top = std::max(base.f0, base.f1) * std::pow(2.0f, std::fabs(base.vib_depth) / 12.0f);
    const float ceiling = 0.45f * static_cast<float>(kSampleRate);
    std::vector<Voice> out;
    for (const auto& [n, a] : harmonics) {
        if (top * static_cast<float>(n) >= ceiling) continue;
        Voice v = base;
        v.wave = Wave::Sine;
        v.f0 = base.f0 * static_cast<float>(n);
        v.f1 = base.f1 * static_cast<float>(n);
        v.volume = base.volume * a;
        out.push_back(v);
    }
    return out;
}

// The frequency of a MIDI note number (69 is A4, 440 Hz).
inline float hz(int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f); }

}  // namespace assets
