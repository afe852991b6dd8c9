/*
 * Encodes interleaved float samples into an in-memory Ogg Vorbis stream with libvorbis, decodes
 * such a stream back from memory to find its real peak, and writes files whose decoded peak stays
 * at or under kFileCeiling. write_ogg drives the other two: it encodes, measures with
 * decoded_peak, and scales down and re-encodes up to four times. MemoryStream and read_memory let
 * vorbisfile read the encoded string instead of a file. The stream serial depends only on the file
 * name.
 */
#include "ogg_write.h"
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>
#include <cmath>
#include <cstring>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>

namespace assets {

// Set-up runs info, encoder, comment, dsp, block and stream in that order; the clears at the end
// undo them in reverse, and only a failed encoder init leaves early.
std::string encode_ogg(const std::vector<float>& samples, int channels, int rate, float quality, int serial) {
    if (channels < 1 || channels > 2) throw std::runtime_error("bad channel count");

    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, channels, rate, quality) != 0) {
        vorbis_info_clear(&vi);
        throw std::runtime_error("vorbis encoder set-up failed");
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "ENCODER", "brindle asset tool");
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, serial);

    std::string out;
    auto write_page = [&](const ogg_page& og) {
        out.append(reinterpret_cast<const char*>(og.header), static_cast<size_t>(og.header_len));
        out.append(reinterpret_cast<const char*>(og.body), static_cast<size_t>(og.body_len));
    };

    ogg_packet header, header_comm, header_code;
    // The three header packets must come before any audio, and the flush puts them on pages of
    // their own.
    vorbis_analysis_headerout(&vd, &vc, &header, &header_comm, &header_code);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &header_comm);
    ogg_stream_packetin(&os, &header_code);
    ogg_page og;
    while (ogg_stream_flush(&os, &og) != 0) write_page(og);

    // Only whole frames are encoded: 11 floats in stereo give 5 frames, and the last float is
    // dropped.
    const size_t frames = samples.size() / static_cast<size_t>(channels);
    const size_t chunk = 4096;
    size_t done = 0;
    bool eos = false;
    // Feeds at most 4096 frames per pass. Once all frames are in, a zero-length write marks the
    // end, and the loop keeps draining until a page carrying the end-of-stream flag is written.
    // For 10000 frames the passes are 4096, 4096, 1808, then the end mark.
    while (!eos) {
        if (done < frames) {
            size_t n = std::min(chunk, frames - done);
            // The analysis buffer is planar, one array per channel, so the interleaved input is
            // split here.
            float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c)
                    buf[c][i] = samples[(done + i) * static_cast<size_t>(channels) + static_cast<size_t>(c)];
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            done += n;
        } else {
            vorbis_analysis_wrote(&vd, 0);  // end of stream
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op) == 1) {
                ogg_stream_packetin(&os, &op);
                while (!eos && ogg_stream_pageout(&os, &og) != 0) {
                    write_page(og);
                    if (ogg_page_eos(&og)) eos = true;
                }
            }
        }
    }
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

namespace {

struct MemoryStream {
    const std::string* bytes;
    size_t at = 0;
};

// fread-style callback over the string: copies what is left, up to size*count bytes, and returns
// whole items. At the end it returns 0, which vorbisfile treats as end of file. A size of 0
// returns 0 without dividing.
size_t read_memory(void* out, size_t size, size_t count, void* source) {
    auto* m = static_cast<MemoryStream*>(source);
    const size_t n = std::min(size * count, m->bytes->size() - m->at);
    std::memcpy(out, m->bytes->data() + m->at, n);
    m->at += n;
    return size ? n / size : 0;
}

}  // namespace

float decoded_peak(const std::string& ogg_bytes) {
    MemoryStream m{&ogg_bytes};
    // With no seek callback, vorbisfile treats the stream as unseekable and reads it from the
    // start.
    const ov_callbacks io{read_memory, nullptr, nullptr, nullptr};
    OggVorbis_File vf;
    if (ov_open_callbacks(&m, &vf, nullptr, 0, io) != 0) throw std::runtime_error("encoded stream does not decode");
    const int channels = ov_info(&vf, -1)->channels;
    float peak = 0.0f;
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        // Returns frames per channel in planar pcm. A hole in the stream is skipped, any other
        // negative value is an error, and 0 means the end.
        const long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n == OV_HOLE) continue;
        if (n < 0) {
            ov_clear(&vf);
            throw std::runtime_error("encoded stream does not decode");
        }
        if (n == 0) break;
        for (int c = 0; c < channels; ++c)
            for (long i = 0; i < n; ++i) peak = std::max(peak, std::fabs(pcm[c][i]));
    }
    ov_clear(&vf);
    return peak;
}

void write_ogg(const std::string& path, const std::vector<float>& samples, int channels, float quality) {
    // A fixed serial number keeps the build reproducible.
    const int serial =
        static_cast<int>(std::hash<std::string>{}(path.substr(path.find_last_of('/') + 1)) & 0x7fffffff);
    std::string bytes;
    try {
        bytes = encode_ogg(samples, channels, kSampleRate, quality, serial);
        // Each try lowers the level by what the last one overshot, with a
        // little to spare; the overshoot barely changes with the level.
        std::vector<float> scaled;
        // Gains compound because scaled is multiplied in place. A decoded peak of 0.95 gives
        // 0.891/0.95*0.995 ≈ 0.933.
        for (int attempt = 0; attempt < 4; ++attempt) {
            const float peak = decoded_peak(bytes);
            if (peak <= kFileCeiling) break;
            if (scaled.empty()) scaled = samples;
            const float gain = kFileCeiling / peak * 0.995f;
            for (float& v : scaled) v *= gain;
            bytes = encode_ogg(scaled, channels, kSampleRate, quality, serial);
        }
        if (decoded_peak(bytes) > kFileCeiling) throw std::runtime_error("peak stays above -1 dBFS");
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(std::string(e.what()) + " for " + path);
    }
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f.get()) != bytes.size())
        throw std::runtime_error("cannot write " + path);
}

}  // namespace assets
