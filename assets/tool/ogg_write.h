// Encodes sample buffers as Ogg Vorbis files.
#pragma once
#include <string>
#include <vector>

namespace assets {

constexpr int kSampleRate = 44100;

// Samples are floats in -1..1, interleaved when channels is 2. The decoded
// stream has exactly as many sample frames as given. quality is libvorbisenc's
// VBR quality (-0.1..1). Throws std::runtime_error on failure.
std::string encode_ogg(const std::vector<float>& samples, int channels, int rate, float quality, int serial);

// encode_ogg at kSampleRate into a file, with a serial number taken from the
// file name so the build is reproducible.
void write_ogg(const std::string& path, const std::vector<float>& samples, int channels,
               float quality = 0.4f);

}  // namespace assets
