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

// The loudest sample a written file may decode to: -1 dBFS, headroom for
// the player's mixer.
constexpr float kFileCeiling = 0.891f;

// The largest absolute sample of an encoded stream once decoded; throws
// std::runtime_error when it does not decode.
float decoded_peak(const std::string& ogg_bytes);

// encode_ogg at kSampleRate into a file, with a serial number taken from the
// file name so the build is reproducible. The encoder's noise can lift a
// peak above the samples given: when the decoded file would peak above
// kFileCeiling, the samples are scaled down just enough and encoded again.
void write_ogg(const std::string& path, const std::vector<float>& samples, int channels,
               float quality = 0.4f);

}  // namespace assets
