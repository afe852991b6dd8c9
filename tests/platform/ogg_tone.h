// Writes small Ogg Vorbis files for the sound tests: a sine tone of a known
// number of frames, made with libvorbisenc in the test itself.
#pragma once
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

inline std::string ToneOgg(long frames, int rate = 44100, int channels = 1, float freq = 440.0f) {
    std::string out;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, channels, rate, 0.4f) != 0) std::abort();
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 1234);
    ogg_packet header, header_comm, header_code;
    vorbis_analysis_headerout(&vd, &vc, &header, &header_comm, &header_code);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &header_comm);
    ogg_stream_packetin(&os, &header_code);
    ogg_page og;
    while (ogg_stream_flush(&os, &og) != 0) {
        out.append(reinterpret_cast<char*>(og.header), og.header_len);
        out.append(reinterpret_cast<char*>(og.body), og.body_len);
    }
    const double kTwoPi = 6.283185307179586;
    long done = 0;
    bool eos = false;
    bool ended = false;
    while (!eos) {
        long n = std::min(1024L, frames - done);
        if (n > 0) {
            float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (long i = 0; i < n; ++i) {
                float s = 0.5f * static_cast<float>(std::sin(kTwoPi * freq * (done + i) / rate));
                for (int c = 0; c < channels; ++c) buf[c][i] = c == 0 ? s : -s;
            }
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            done += n;
        } else if (!ended) {
            vorbis_analysis_wrote(&vd, 0);
            ended = true;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og) != 0) {
                    out.append(reinterpret_cast<char*>(og.header), og.header_len);
                    out.append(reinterpret_cast<char*>(og.body), og.body_len);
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

inline void WriteToneOgg(const std::string& path, long frames, int rate = 44100, int channels = 1) {
    std::ofstream(path, std::ios::binary) << ToneOgg(frames, rate, channels);
}
