// Sounds: loading, the mixer's channel states sample by sample, and the
// sound calls through the (dummy) audio device.
#include <gtest/gtest.h>
#include <ogg/ogg.h>

#include <chrono>
#include <cmath>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "allocation_counter.h"
#include "ogg_tone.h"
#include "platform/audio.h"
#include "platform/file.h"
#include "platform/src/internal.h"
#include "platform/src/mixer.h"
#include "platform/testing.h"
#include "temp_folder.h"

using namespace platform;
namespace pt = platform::testing;

namespace {

std::shared_ptr<SoundData> Tone(long frames, bool looped, int rate = 44100, int channels = 1) {
    auto s = DecodeSound(ToneOgg(frames, rate, channels), looped, "tone");
    if (s) s->WaitDecoded();
    return s;
}

// Mixes `frames` frames and gives the left samples.
std::vector<float> MixLeft(Mixer& m, int frames) {
    std::vector<float> out(2 * frames);
    m.Mix(out.data(), frames);
    std::vector<float> left(frames);
    for (int i = 0; i < frames; ++i) left[i] = out[2 * i];
    return left;
}

float SampleOf(const SoundData& s, long frame) { return s.samples[frame * s.channels] / 32768.0f; }

bool Silent(const std::vector<float>& v) {
    for (float x : v) {
        if (x != 0.0f) return false;
    }
    return true;
}

}  // namespace

TEST(AudioDecode, ToneOfKnownLengthDecodesWholeAndForeignBytesDoNot) {
    for (long frames : {11025L, 44100L * 3 + 17}) {  // short: whole at once; long: on a thread
        SCOPED_TRACE(frames);
        auto s = Tone(frames, false, 44100, 2);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->frames.load(), frames);
        EXPECT_EQ(s->ready.load(), frames);
        EXPECT_EQ(s->channels, 2);
        EXPECT_EQ(s->rate, 44100);
        // A quarter of a 440 Hz period in, the tone is near its peak of 0.5.
        EXPECT_NEAR(SampleOf(*s, 25), 0.5f, 0.05f);
        EXPECT_NEAR(s->samples[25 * 2 + 1] / 32768.0f, -0.5f, 0.05f);
    }
    std::string ogg = ToneOgg(4410);
    EXPECT_FALSE(DecodeSound("", false, "x"));
    EXPECT_FALSE(DecodeSound("RIFF....WAVEfmt not an ogg file", false, "x"));
    EXPECT_FALSE(DecodeSound(ogg.substr(0, 40), false, "x"));  // cut inside the headers
    // Cut inside the audio: what is there plays, no more.
    auto cut = DecodeSound(ogg.substr(0, ogg.size() * 2 / 3), false, "x");
    if (cut) {
        cut->WaitDecoded();
        EXPECT_LE(cut->frames.load(), 4410);
        EXPECT_EQ(cut->frames.load(), cut->ready.load());
    }
}

TEST(AudioMixer, CuedSoundIsSilentUntilResumedAndThenStartsAtItsBeginning) {
    auto s = Tone(4410, false);
    ASSERT_TRUE(s);
    Mixer m(44100);
    auto c = m.NewChannel();
    m.Cue(*c, s);
    EXPECT_FALSE(m.Playing(*c));
    EXPECT_TRUE(Silent(MixLeft(m, 500)));
    m.SetPaused(*c, false);
    EXPECT_TRUE(m.Playing(*c));
    std::vector<float> out = MixLeft(m, 1000);
    for (long i : {0L, 1L, 100L, 999L}) EXPECT_FLOAT_EQ(out[i], SampleOf(*s, i)) << i;

    // Paused mid-way: silent, and resuming goes on where it stopped.
    m.SetPaused(*c, true);
    EXPECT_FALSE(m.Playing(*c));
    EXPECT_TRUE(Silent(MixLeft(m, 300)));
    m.SetPaused(*c, false);
    out = MixLeft(m, 10);
    EXPECT_FLOAT_EQ(out[0], SampleOf(*s, 1000));

    // Played to its end it is no longer playing; a new cue starts it over.
    MixLeft(m, 4000);
    EXPECT_FALSE(m.Playing(*c));
    m.Cue(*c, s);
    m.SetPaused(*c, true);
    m.SetPaused(*c, false);
    out = MixLeft(m, 3);
    EXPECT_FLOAT_EQ(out[2], SampleOf(*s, 2));
}

// A long track plays while its decoder is still at work: where the decoder
// has not got yet, the mix is silent and the track waits there, so it starts
// from its first sample and skips nothing.
TEST(AudioMixer, TrackWaitsWhereItsDecoderHasNotGotYet) {
    const long frames = 44100 * 3;
    auto full = Tone(frames, true);
    ASSERT_TRUE(full);
    auto s = std::make_shared<SoundData>();
    s->looped = true;
    s->samples.resize(full->samples.size());
    s->frames.store(frames);  // the length is known, no sample decoded yet
    Mixer m(44100);
    auto c = m.NewChannel();
    m.Cue(*c, s);
    m.SetPaused(*c, false);
    EXPECT_TRUE(Silent(MixLeft(m, 1024)));
    EXPECT_TRUE(m.Playing(*c));
    // The decoder got 300 frames ahead: those play, then it waits again.
    std::copy(full->samples.begin(), full->samples.begin() + 300, s->samples.begin());
    s->ready.store(300);
    std::vector<float> out = MixLeft(m, 1024);
    EXPECT_FLOAT_EQ(out[0], SampleOf(*full, 0));
    EXPECT_FLOAT_EQ(out[298], SampleOf(*full, 298));
    EXPECT_TRUE(Silent(std::vector<float>(out.begin() + 300, out.end())));
    // Decoded to the end: it goes on where it waited and loops.
    std::copy(full->samples.begin(), full->samples.end(), s->samples.begin());
    s->ready.store(frames);
    s->complete.store(true);
    out = MixLeft(m, 10);
    EXPECT_FLOAT_EQ(out[0], SampleOf(*full, 299));
    EXPECT_TRUE(m.Playing(*c));
}

TEST(AudioMixer, VolumeIsClampedAndScalesTheSound) {
    auto s = Tone(4410, false);
    ASSERT_TRUE(s);
    Mixer m(44100);
    auto c = m.NewChannel();
    struct Case {
        float set;
        float gain;
    };
    for (Case k : std::vector<Case>{{0.5f, 0.5f}, {2.0f, 1.0f}, {-1.0f, 0.0f}, {NAN, 0.0f}}) {
        SCOPED_TRACE(k.set);
        m.SetVolume(*c, k.set);
        EXPECT_EQ(c->volume, k.gain);
        m.Cue(*c, s);
        m.SetPaused(*c, false);
        std::vector<float> out = MixLeft(m, 30);
        EXPECT_NEAR(out[25], SampleOf(*s, 25) * k.gain, 1e-6f);
    }
}

TEST(AudioMixer, LoopsRunOnIntoTheirStartAndOtherRatesAreResampled) {
    auto loop = Tone(1000, true);
    ASSERT_TRUE(loop);
    Mixer m(44100);
    auto c = m.NewChannel();
    m.Cue(*c, loop);
    m.SetPaused(*c, false);
    std::vector<float> out = MixLeft(m, 2500);
    EXPECT_TRUE(m.Playing(*c));
    EXPECT_FLOAT_EQ(out[1000], SampleOf(*loop, 0));
    EXPECT_FLOAT_EQ(out[2003], SampleOf(*loop, 3));
    m.Stop(*c);
    EXPECT_FALSE(m.Playing(*c));
    EXPECT_TRUE(Silent(MixLeft(m, 100)));

    // A 22050 Hz sound on a 44100 Hz mix: twice the frames, halfway points
    // interpolated.
    auto low = Tone(2000, false, 22050);
    ASSERT_TRUE(low);
    auto d = m.NewChannel();
    m.Cue(*d, low);
    m.SetPaused(*d, false);
    out = MixLeft(m, 3999);
    EXPECT_TRUE(m.Playing(*d));
    EXPECT_FLOAT_EQ(out[20], SampleOf(*low, 10));
    EXPECT_NEAR(out[21], (SampleOf(*low, 10) + SampleOf(*low, 11)) / 2, 1e-6f);
    MixLeft(m, 2);
    EXPECT_FALSE(m.Playing(*d));
}

// A channel the program no longer holds plays on to its end; one that waits
// paused with nobody to resume it is dropped.
TEST(AudioMixer, UnheldChannelsPlayOnAndUnheldPausedOnesAreDropped) {
    auto s = Tone(4410, false);
    ASSERT_TRUE(s);
    Mixer m(44100);
    std::weak_ptr<ChannelData> playing, waiting;
    {
        auto a = m.NewChannel();
        m.Cue(*a, s);
        m.SetPaused(*a, false);
        playing = a;
        auto b = m.NewChannel();
        m.Cue(*b, s);
        waiting = b;
    }
    m.Collect();
    EXPECT_FALSE(playing.expired());
    EXPECT_TRUE(waiting.expired());
    std::vector<float> out = MixLeft(m, 100);
    EXPECT_FLOAT_EQ(out[50], SampleOf(*s, 50));
    MixLeft(m, 5000);
    m.Collect();
    EXPECT_TRUE(playing.expired());
}

namespace {

// Mends the checksum of the Ogg page that starts at `at` after a change.
void MendPage(std::string& ogg, std::size_t at) {
    for (std::size_t k = 22; k < 26; ++k) ogg[at + k] = 0;
    ogg_page page{};
    page.header = reinterpret_cast<unsigned char*>(ogg.data()) + at;
    page.header_len = 27 + page.header[26];
    page.body = page.header + page.header_len;
    for (int k = 0; k < page.header[26]; ++k) page.body_len += page.header[27 + k];
    ogg_page_checksum_set(&page);
}

}  // namespace

// Damaged or foreign files never crash the decoder nor make it take memory
// for more than the file holds: they give null, or the sound that is there.
TEST(AudioDecode, DamagedFilesGiveNullOrTheSoundTheyHold) {
    const long frames = 44100 * 3;
    const std::string ogg = ToneOgg(frames);
    // The last page's position, which gives the stream's length, set far
    // beyond anything the file can hold.
    std::string long_claim = ogg;
    const std::size_t last = long_claim.rfind("OggS");
    for (std::size_t k = 6; k < 14; ++k) long_claim[last + k] = 0;
    long_claim[last + 10] = 0x10;  // 2^36 frames
    MendPage(long_claim, last);
    // A sample rate beyond what an int holds.
    std::string bad_rate = ogg;
    ASSERT_EQ(bad_rate.compare(28, 7, "\x01vorbis"), 0);
    for (std::size_t k = 40; k < 44; ++k) bad_rate[k] = static_cast<char>(0xF0);
    MendPage(bad_rate, 0);

    struct Case {
        const char* name;
        std::string bytes;
        bool null;
    };
    const Case cases[] = {
        {"empty", "", true},
        {"text", "These are not the sounds you are looking for.\r\n", true},
        {"cut in the headers", ogg.substr(0, 40), true},
        {"last page missing", ogg.substr(0, last), false},
        {"cut one byte short", ogg.substr(0, ogg.size() - 1), false},
        {"length beyond the file", long_claim, false},
        {"rate beyond an int", bad_rate, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = DecodeSound(c.bytes, false, c.name);
        if (c.null) {
            EXPECT_FALSE(s);
            continue;
        }
        ASSERT_TRUE(s);
        s->WaitDecoded();
        EXPECT_GT(s->frames.load(), 0);
        EXPECT_LE(s->frames.load(), frames + 4096);  // the last block may be kept whole
        EXPECT_EQ(s->frames.load(), s->ready.load());
        // A length the file cannot hold is unknown: room for the longest
        // sound, of which only what is decoded is ever touched.
        const bool unknown = c.bytes == long_claim;
        EXPECT_LE(s->samples.size(), static_cast<std::size_t>(unknown ? kMaxSoundFrames : 2 * frames));
    }
}

namespace {

// An Ogg Vorbis stream that plays `base` `times` times over: its headers, then
// its audio packets again and again. The last page claims `final_position`
// frames, or the true length when that is negative.
std::string Repeated(const std::string& base, int times, ogg_int64_t final_position) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    char* buffer = ogg_sync_buffer(&sync, static_cast<long>(base.size()));
    std::copy(base.begin(), base.end(), buffer);
    ogg_sync_wrote(&sync, static_cast<long>(base.size()));
    ogg_stream_state in;
    bool started = false;
    std::vector<ogg_packet> headers, audio;
    std::vector<std::vector<unsigned char>> keep;
    ogg_page page;
    while (ogg_sync_pageout(&sync, &page) == 1) {
        if (!started) ogg_stream_init(&in, ogg_page_serialno(&page));
        started = true;
        ogg_stream_pagein(&in, &page);
        ogg_packet p;
        while (ogg_stream_packetout(&in, &p) == 1) {
            keep.emplace_back(p.packet, p.packet + p.bytes);
            (headers.size() < 3 ? headers : audio).push_back(p);
        }
    }
    // The packets point into libogg's buffers: point them at our copies.
    for (std::size_t i = 0; i < keep.size(); ++i) (i < 3 ? headers[i] : audio[i - 3]).packet = keep[i].data();
    const ogg_int64_t length = audio.back().granulepos;

    ogg_stream_state out;
    ogg_stream_init(&out, 4321);
    std::string ogg;
    auto take = [&](bool flush) {
        while ((flush ? ogg_stream_flush(&out, &page) : ogg_stream_pageout(&out, &page)) != 0) {
            ogg.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
            ogg.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
        }
    };
    for (ogg_packet& p : headers) ogg_stream_packetin(&out, &p);
    take(true);
    ogg_int64_t packetno = 3;
    for (int t = 0; t < times; ++t) {
        for (std::size_t i = 0; i < audio.size(); ++i) {
            ogg_packet p = audio[i];
            p.b_o_s = 0;
            p.packetno = packetno++;
            p.granulepos = p.granulepos < 0 ? -1 : p.granulepos + t * length;
            p.e_o_s = (t == times - 1 && i + 1 == audio.size()) ? 1 : 0;
            if (p.e_o_s && final_position >= 0) p.granulepos = final_position;
            ogg_stream_packetin(&out, &p);
            take(false);
        }
    }
    take(true);
    ogg_stream_clear(&out);
    ogg_stream_clear(&in);
    ogg_sync_clear(&sync);
    return ogg;
}

}  // namespace

// A sound ends at the frame limit on both paths: a length the file states,
// and an unknown length (a final position far beyond what the file holds).
TEST(AudioDecode, LongSoundsEndAtTheFrameLimit) {
    const long second = 44100;
    const std::string base = assets::encode_ogg(std::vector<float>(second, 0.0f), 1, 44100, 0.0f, 99);
    const int times = static_cast<int>(kMaxSoundFrames / second) + 4;
    struct Case {
        const char* name;
        ogg_int64_t final_position;
    };
    const Case cases[] = {
        {"length stated", -1},
        {"length beyond the file", ogg_int64_t{1} << 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = DecodeSound(Repeated(base, times, c.final_position), false, c.name);
        ASSERT_TRUE(s);
        s->WaitDecoded();
        EXPECT_EQ(s->frames.load(), kMaxSoundFrames);
        EXPECT_EQ(s->ready.load(), kMaxSoundFrames);
        EXPECT_LE(s->samples.size(), static_cast<std::size_t>(kMaxSoundFrames));
    }
    // Under the limit the whole sound is there.
    auto s = DecodeSound(Repeated(base, 3, -1), false, "three");
    ASSERT_TRUE(s);
    s->WaitDecoded();
    EXPECT_EQ(s->frames.load(), 3 * second);
}

class AudioApi : public ::testing::Test {
protected:
    void SetUp() override { pt::EnableTestMode(); }
    TempFolder tmp;
};

// A damaged length (the last page claims far more than the file holds) is
// decoded as an unknown length on the decoder's thread: Load returns before
// anything is decoded, and the sound takes one buffer no larger than the
// longest sound needs, never grown past it, however long it turns out.
TEST_F(AudioApi, AnUnknownLengthIsDecodedOffTheCallersThreadInOneCappedBuffer) {
    const long second = 44100;
    const std::string base = assets::encode_ogg(std::vector<float>(second, 0.0f), 1, 44100, 0.0f, 99);
    const int times = static_cast<int>(kMaxSoundFrames / second) + 4;
    TempFolder::Write("track.ogg", Repeated(base, times, ogg_int64_t{1} << 40));
    const auto file_bytes = static_cast<long long>(TempFolder::Read("track.ogg").size());
    const long long capped_bytes = kMaxSoundFrames * static_cast<long long>(sizeof(std::int16_t));  // mono

    pt::HoldSoundDecoders(true);
    allocation_counter::ResetPeak();
    const long long before = allocation_counter::Live();
    TSound track = TSound::Load("track.ogg", kSoundLooped);
    ASSERT_TRUE(track);
    SoundData& s = *track.get();
    EXPECT_EQ(s.ready.load(), 0);  // nothing decoded on this thread
    EXPECT_FALSE(s.complete.load());
    // Started meanwhile, it waits silent where nothing is decoded yet.
    Mixer m(44100);
    auto c = m.NewChannel();
    m.Cue(*c, std::shared_ptr<SoundData>(track.get(), [](SoundData*) {}));
    m.SetPaused(*c, false);
    EXPECT_TRUE(Silent(MixLeft(m, 1024)));
    EXPECT_TRUE(m.Playing(*c));

    pt::HoldSoundDecoders(false);
    s.WaitDecoded();
    EXPECT_EQ(s.frames.load(), kMaxSoundFrames);
    EXPECT_TRUE(m.Playing(*c));
    EXPECT_LE(allocation_counter::Peak() - before, capped_bytes + file_bytes + (1 << 20));
    m.Stop(*c);
}

// A long track is read and opened on its decoder's thread: Load reads only
// the ends of the file, and the caller holds none of its bytes, nor the room
// for its samples. Whatever path a file takes, Load gives what its bytes
// decode to.
TEST_F(AudioApi, ALongTrackIsReadOffTheCallersThreadAndDecodesAsItsBytesDo) {
    std::vector<float> noise(44100);
    std::uint32_t seed = 7;
    for (float& v : noise) {
        seed = seed * 1664525u + 1013904223u;
        v = static_cast<float>(seed >> 8) / 16777216.0f - 0.5f;
    }
    const std::string base = assets::encode_ogg(noise, 1, 44100, 0.4f, 55);
    const std::string plain = Repeated(base, 16, -1);
    ASSERT_GT(plain.size(), 128u * 1024);  // a track, not an effect
    std::string foreign = plain;
    foreign.replace(0, 4, "RIFF");
    std::string broken_setup = plain;  // first and last pages sound, the codebooks not
    const std::size_t second_page = broken_setup.find("OggS", 4);
    for (std::size_t k = second_page + 40; k < second_page + 200; ++k) broken_setup[k] = 0x55;
    MendPage(broken_setup, second_page);

    const struct {
        const char* name;
        std::string bytes;
        bool off_thread;  // read by the decoder's thread
    } cases[] = {
        {"a plain track", plain, true},
        {"the last page claims less", Repeated(base, 16, 44100 * 2 + 5), true},
        {"the last page claims more", Repeated(base, 16, 44100 * 20), true},
        {"a length beyond the file", Repeated(base, 16, ogg_int64_t{1} << 40), false},
        {"two streams one after the other", plain + base, false},
        {"the last page cut short", plain.substr(0, plain.size() - 100), false},
        {"not Ogg", foreign, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder::Write("track.ogg", c.bytes);
        auto want = DecodeSound(c.bytes, true, "want");
        pt::HoldSoundDecoders(true);
        const long long before = allocation_counter::Live();
        TSound got = TSound::Load("track.ogg", kSoundLooped);
        const long long held = allocation_counter::Live() - before;
        if (got && c.off_thread) {
            EXPECT_EQ(got.get()->ready.load(), 0);
            EXPECT_LT(held, static_cast<long long>(c.bytes.size() / 2));
        }
        pt::HoldSoundDecoders(false);
        ASSERT_EQ(static_cast<bool>(got), static_cast<bool>(want));
        if (!want) continue;
        SoundData& s = *got.get();
        s.WaitDecoded();
        want->WaitDecoded();
        EXPECT_TRUE(s.looped);
        EXPECT_EQ(s.channels, want->channels);
        EXPECT_EQ(s.rate, want->rate);
        ASSERT_EQ(s.frames.load(), want->frames.load());
        const auto n = static_cast<std::size_t>(s.frames.load() * s.channels);
        EXPECT_TRUE(std::equal(s.samples.begin(), s.samples.begin() + n, want->samples.begin()));
    }

    // Sound first and last pages round codebooks that do not open: the
    // track plays nothing, where the bytes in memory give no sound at all.
    TempFolder::Write("track.ogg", broken_setup);
    ASSERT_FALSE(DecodeSound(broken_setup, false, "x"));
    TSound silent = TSound::Load("track.ogg", kSoundOnce);
    ASSERT_TRUE(silent);
    silent.get()->WaitDecoded();
    EXPECT_EQ(silent.get()->frames.load(), 0);
}

// The audio device opens on a thread of its own: the frame that first uses
// sound does not wait for the system's sound service.
TEST_F(AudioApi, TheDeviceOpensOffTheCallersThread) {
    TChannel c = TAudioDriver::AllocChannel();
    ASSERT_TRUE(c);
    const std::thread::id opened_on = pt::AudioDeviceThread();
    ASSERT_NE(opened_on, std::thread::id());  // the dummy driver's device
    EXPECT_NE(opened_on, std::this_thread::get_id());
}

// A sound system whose open never returns (held here) does not hold up the
// program's end: there is nothing to close yet. When the open returns after
// all, it closes its device unheard.
TEST_F(AudioApi, TheEndDoesNotWaitForADeviceStillOpening) {
    platform::detail::ShutDownAudio();  // no device of an earlier case
    WriteToneOgg("beep.ogg", 44100);
    pt::HoldAudioDeviceOpen(true);
    TChannel c = TSound::Cue(TSound::Load("beep.ogg", kSoundOnce));
    c.SetPaused(0);
    ASSERT_EQ(c.Playing(), 1);
    auto end = std::async(std::launch::async, [] { platform::detail::ShutDownAudio(); });
    // A generous bound, so that a waiting end fails the case instead of hanging it.
    const bool ended = end.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    pt::HoldAudioDeviceOpen(false);  // the open returns, and has ended when this does
    end.wait();
    EXPECT_TRUE(ended) << "the end waited for the device's open";
    for (SDL_AudioDeviceID id = 1; id <= 16; ++id) {
        EXPECT_EQ(SDL_GetAudioDeviceStatus(id), SDL_AUDIO_STOPPED) << "device " << id << " left open";
    }
    // Sound used afterwards opens a device anew.
    TAudioDriver::AllocChannel();
    EXPECT_NE(pt::AudioDeviceThread(), std::thread::id());
}

TEST_F(AudioApi, LoadGivesNullForMissingOrForeignFiles) {
    TempFolder::Write("Data/notes.txt", "not a sound");
    WriteToneOgg("Data/Beep.ogg", 2205);
    EXPECT_FALSE(TSound::Load("data/missing.ogg", 0));
    EXPECT_FALSE(TSound::Load("data/notes.txt", 0));
    EXPECT_FALSE(TSound::Load("data", 0));
    EXPECT_TRUE(TSound::Load("DATA\\beep.ogg", 0));
    static const std::string embedded = ToneOgg(2205);
    RegisterEmbeddedFile("sfx/chime.ogg", embedded.data(), embedded.size());
    EXPECT_TRUE(TSound::Load("incbin::sfx/chime.ogg", 1));
    ASSERT_EQ(pt::SoundLog().size(), 2u);
    EXPECT_EQ(pt::SoundLog()[0].what, "load");
    EXPECT_EQ(pt::SoundLog()[0].sound, "DATA\\beep.ogg");
    EXPECT_FALSE(pt::SoundLog()[0].looped);
    EXPECT_TRUE(pt::SoundLog()[1].looped);
}

TEST_F(AudioApi, ChannelCallsThroughTheDeviceAndTheirRecord) {
    WriteToneOgg("music.ogg", 44100 * 3);
    TSound music = TSound::Load("music.ogg", 1);
    ASSERT_TRUE(music);
    TChannel held = TAudioDriver::AllocChannel();
    ASSERT_TRUE(held);
    EXPECT_EQ(held.Playing(), 0);  // allocated and silent
    pt::ClearSoundLog();

    TChannel c = TSound::Cue(music);
    ASSERT_TRUE(c);
    EXPECT_EQ(c.Playing(), 0);
    c.SetVolume(0.7f);
    c.SetPaused(0);
    EXPECT_EQ(c.Playing(), 1);  // a looped track plays until stopped
    c.SetPaused(1);
    EXPECT_EQ(c.Playing(), 0);
    c.SetPaused(0);
    EXPECT_EQ(c.Playing(), 1);
    c.Stop();
    EXPECT_EQ(c.Playing(), 0);
    c.SetPaused(0);  // stopped for good
    EXPECT_EQ(c.Playing(), 0);

    std::vector<std::string> what;
    for (const auto& e : pt::SoundLog()) what.push_back(e.what);
    EXPECT_EQ(what, (std::vector<std::string>{"cue", "volume", "resume", "pause", "resume", "stop", "resume"}));
    EXPECT_EQ(pt::SoundLog()[0].sound, "music.ogg");
    EXPECT_NE(pt::SoundLog()[0].channel, 0);
    EXPECT_FLOAT_EQ(pt::SoundLog()[1].value, 0.7f);

    // Cueing on a given channel uses it.
    TChannel again = TSound::Cue(music, held);
    EXPECT_EQ(again.get(), held.get());
}

TEST_F(AudioApi, NullSoundsAndChannelsAreHarmless) {
    TSound none = TSound::Load("missing.ogg", 0);
    TChannel c = TSound::Cue(none);
    EXPECT_FALSE(c);
    c.SetVolume(1);
    c.SetPaused(0);
    c.Stop();
    EXPECT_EQ(c.Playing(), 0);
    TChannel held = TAudioDriver::AllocChannel();
    EXPECT_EQ(TSound::Cue(none, held).get(), held.get());
    held.SetPaused(0);
    EXPECT_EQ(held.Playing(), 0);
    held.Stop();
    held.Stop();
    held.SetVolume(0.5f);
    EXPECT_EQ(held.Playing(), 0);
}
