// Small builders for the voices of sound effects and jingles, shared by
// every program's sounds.
#pragma once
#include <cmath>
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

// The frequency of a MIDI note number (69 is A4, 440 Hz).
inline float hz(int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f); }

}  // namespace assets
