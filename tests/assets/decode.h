// Reads generated pictures and sounds back for the asset tests.
#pragma once
#include "support/build_paths.h"
#include <gtest/gtest.h>
#include <png.h>
#include <vorbis/vorbisfile.h>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace asset_test {

inline const std::string kGenerated = std::string(brindle_test::build_dir()) + "/generated";

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    bool ok() const { return width > 0; }
    const uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4]; }
    // What the games see: black and transparent pixels are see-through.
    bool opaque(int x, int y) const {
        const uint8_t* p = at(x, y);
        return p[3] >= 128 && (p[0] | p[1] | p[2]) != 0;
    }
};

inline Picture read_png(const std::string& path) {
    Picture pic;
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str())) return pic;
    img.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> buf(PNG_IMAGE_SIZE(img));
    if (!png_image_finish_read(&img, nullptr, buf.data(), 0, nullptr)) return pic;
    pic.width = static_cast<int>(img.width);
    pic.height = static_cast<int>(img.height);
    pic.rgba = std::move(buf);
    return pic;
}

struct Sound {
    int rate = 0, channels = 0;
    std::vector<float> samples;  // interleaved
    bool ok() const { return rate > 0; }
    size_t frames() const { return channels ? samples.size() / static_cast<size_t>(channels) : 0; }
    float seconds() const { return rate ? static_cast<float>(frames()) / static_cast<float>(rate) : 0.0f; }
    float peak() const {
        float m = 0;
        for (float v : samples) m = std::max(m, std::fabs(v));
        return m;
    }
    float rms() const {
        double s = 0;
        for (float v : samples) s += static_cast<double>(v) * v;
        return samples.empty() ? 0.0f : static_cast<float>(std::sqrt(s / static_cast<double>(samples.size())));
    }
    float mean() const {
        double s = 0;
        for (float v : samples) s += v;
        return samples.empty() ? 0.0f : static_cast<float>(s / static_cast<double>(samples.size()));
    }
};

inline Sound read_ogg(const std::string& path) {
    Sound snd;
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) return snd;
    vorbis_info* vi = ov_info(&vf, -1);
    snd.rate = static_cast<int>(vi->rate);
    snd.channels = vi->channels;
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n <= 0) break;
        for (long i = 0; i < n; ++i)
            for (int c = 0; c < snd.channels; ++c) snd.samples.push_back(pcm[c][i]);
    }
    ov_clear(&vf);
    return snd;
}

// The mean jump between neighbouring samples of one channel, over every
// channel: the loop's ordinary sample-to-sample change.
inline float mean_step(const Sound& s) {
    double sum = 0;
    const size_t ch = static_cast<size_t>(s.channels);
    for (size_t i = 1; i < s.frames(); ++i)
        for (size_t c = 0; c < ch; ++c) sum += std::fabs(s.samples[i * ch + c] - s.samples[(i - 1) * ch + c]);
    return s.frames() > 1 ? static_cast<float>(sum / static_cast<double>((s.frames() - 1) * ch)) : 0.0f;
}

// The jump from the last sample frame back to the first, in the channel
// where it is largest: what a player hears at every wrap of a loop.
inline float seam_step(const Sound& s) {
    float m = 0;
    const size_t last = (s.frames() - 1) * static_cast<size_t>(s.channels);
    for (int c = 0; c < s.channels; ++c)
        m = std::max(m, std::fabs(s.samples[static_cast<size_t>(c)] - s.samples[last + static_cast<size_t>(c)]));
    return m;
}

// Decibels of a level relative to full scale.
inline float dbfs(float level) { return 20.0f * std::log10(level); }

// Every file leaves the mixer a decibel of headroom: no sample above
// -1 dBFS.
constexpr float kPeakCeilingDb = -1.0f;

// A sound that repeats for as long as it plays: it is not nearly silent,
// keeps its headroom, and the jump at its wrap is no larger than its
// ordinary sample-to-sample change, so the wrap never ticks.
inline void expect_seamless_loop(const Sound& s, const std::string& name) {
    ASSERT_TRUE(s.ok()) << name;
    EXPECT_GT(s.rms(), 0.05f) << name;
    EXPECT_LE(dbfs(s.peak()), kPeakCeilingDb) << name;
    EXPECT_LE(seam_step(s), mean_step(s)) << name << " ticks at its wrap";
}

// A picture the build made and its size in pixels.
struct PictureSize {
    const char* file;
    int w, h;
};
inline void expect_sizes(const std::string& dir, std::initializer_list<PictureSize> cases) {
    for (const PictureSize& c : cases) {
        Picture p = read_png(dir + c.file);
        ASSERT_TRUE(p.ok()) << c.file;
        EXPECT_EQ(p.width, c.w) << c.file;
        EXPECT_EQ(p.height, c.h) << c.file;
    }
}

// A sound effect or tune fit for its role: decodes at 44.1 kHz, lasts
// between min_s and max_s seconds, is not nearly silent (RMS above
// min_rms), keeps its headroom and has no DC offset.
struct SoundRole {
    const char* name;
    float min_s, max_s;
};
inline Sound expect_fits(const std::string& path, const SoundRole& c, float min_rms) {
    Sound s = read_ogg(path);
    EXPECT_TRUE(s.ok()) << c.name;
    if (!s.ok()) return s;
    EXPECT_EQ(s.rate, 44100) << c.name;
    EXPECT_GE(s.seconds(), c.min_s) << c.name;
    EXPECT_LE(s.seconds(), c.max_s) << c.name;
    EXPECT_GT(s.rms(), min_rms) << c.name << " is nearly silent";
    EXPECT_LE(dbfs(s.peak()), kPeakCeilingDb) << c.name << " peaks too near full scale";
    EXPECT_LT(std::fabs(s.mean()), 0.02f) << c.name << " has DC";
    return s;
}

}  // namespace asset_test
