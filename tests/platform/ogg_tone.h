// Writes small Ogg Vorbis files for the sound tests: a sine tone of a known
// number of frames, encoded by the asset tool's encoder.
#pragma once
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "ogg_write.h"

// Half-level sine at freq; a second channel carries it inverted.
inline std::string ToneOgg(long frames, int rate = 44100, int channels = 1, float freq = 440.0f) {
    const double kTwoPi = 6.283185307179586;
    std::vector<float> samples;
    samples.reserve(static_cast<std::size_t>(frames * channels));
    for (long i = 0; i < frames; ++i) {
        float s = 0.5f * static_cast<float>(std::sin(kTwoPi * freq * i / rate));
        for (int c = 0; c < channels; ++c) samples.push_back(c == 0 ? s : -s);
    }
    return assets::encode_ogg(samples, channels, rate, 0.4f, 1234);
}

inline void WriteToneOgg(const std::string& path, long frames, int rate = 44100, int channels = 1) {
    std::ofstream(path, std::ios::binary) << ToneOgg(frames, rate, channels);
}
