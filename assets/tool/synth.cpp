/*
 * Renders sound effects and looping songs as float buffers at kSampleRate. render_effect mixes an
 * Effect's voices, each from an Osc with pitch glide, vibrato, a one-pole low-pass and an
 * envelope. It then removes DC, optionally saturates, fades both ends and sets the loudness.
 * render_song parses each part's note text into Events and renders notes or drums into a mono
 * buffer per part. It pans that buffer into left and right, folds ringing past the loop end back
 * onto the start and adds a ping-pong echo computed around the loop. Finally it high-passes and
 * normalises, returning interleaved stereo. All random generators start from fixed seeds, so
 * output repeats from run to run.
 */
#include "synth.h"
#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>
#include "canvas.h"
#include "ogg_write.h"

namespace assets {

namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kRate = static_cast<float>(kSampleRate);

// Smooths the jump of a square or saw wave over one sample (PolyBLEP), so
// high notes do not alias into harsh whistles.
float blep(float t, float dt) {
    // t is the phase (0..1) and dt the phase step per sample. Only the sample just after the jump
    // and the one just before it are corrected. With dt 0.1 and t 0.05, t becomes 0.5 and the
    // result is 0.5+0.5-0.25-1 = -0.25.
    if (t < dt) { t /= dt; return t + t - t * t - 1.0f; }
    if (t > 1.0f - dt) { t = (t - 1.0f) / dt; return t * t + t + t + 1.0f; }
    return 0.0f;
}

struct Osc {
    float phase = 0.0f;
    float held = 0.0f;   // current noise value
    Rng rng{12345};

    float step(Wave w, float freq) {
        // Capping dt at 0.5 keeps the two correction windows from overlapping.
        float dt = std::min(freq / kRate, 0.5f);
        float p = phase;
        float v = 0.0f;
        switch (w) {
        case Wave::Sine: v = std::sin(kTwoPi * p); break;
        case Wave::Square:
            // The rising edge is at p=0. Shifting the phase by 0.5 puts the falling edge at 0 for
            // the second, subtracted correction.
            v = (p < 0.5f ? 1.0f : -1.0f) + blep(p, dt) - blep(std::fmod(p + 0.5f, 1.0f), dt);
            break;
        case Wave::Pulse:
            // The pulse falls at p=0.25, and shifting by 0.75 moves that edge to 0.
            v = (p < 0.25f ? 1.0f : -1.0f) + blep(p, dt) - blep(std::fmod(p + 0.75f, 1.0f), dt);
            // The raw pulse averages 0.25*1 + 0.75*(-1) = -0.5. After the shift and scale it
            // swings from 1.2 to -0.4 with a mean of zero.
            v = (v + 0.5f) * 0.8f;  // centre the 25% pulse around zero
            break;
        case Wave::Saw: v = 2.0f * p - 1.0f - blep(p, dt); break;
        case Wave::Triangle: v = 4.0f * std::fabs(p - 0.5f) - 1.0f; break;
        case Wave::Noise: v = held; break;
        }
        // For noise, freq sets how often the held value changes: once per cycle, or every sample
        // from kRate up.
        phase += freq / kRate;
        if (phase >= 1.0f) {
            phase -= std::floor(phase);
            if (w == Wave::Noise) held = rng.range(-1.0f, 1.0f);
        }
        if (w == Wave::Noise && freq >= kRate) held = rng.range(-1.0f, 1.0f);
        return v;
    }
};

// Removes DC with a one-pole high-pass at about 20 Hz.
void remove_dc(std::vector<float>& s, int channels, int passes) {
    // r is the filter pole. The cutoff is about (1-r)*44100/(2π) ≈ 19.7 Hz. State carries across
    // passes, but only the last pass writes, so earlier passes just settle the filter.
    const float r = 0.9972f;
    for (int c = 0; c < channels; ++c) {
        float x1 = 0.0f, y1 = 0.0f;
        const size_t n = s.size() / static_cast<size_t>(channels);
        for (int pass = 0; pass < passes; ++pass) {
            for (size_t i = 0; i < n; ++i) {
                float& v = s[i * static_cast<size_t>(channels) + static_cast<size_t>(c)];
                float x = v;
                float y = x - x1 + r * y1;
                x1 = x;
                y1 = y;
                if (pass == passes - 1) v = y;
            }
        }
    }
}

float peak_of(const std::vector<float>& s) {
    float m = 0.0f;
    for (float v : s) m = std::max(m, std::fabs(v));
    return m;
}

// Scales so that the largest magnitude equals peak; an all-zero buffer is left alone.
void normalise(std::vector<float>& s, float peak) {
    const float m = peak_of(s);
    if (m > 0.0f) for (float& v : s) v *= peak / m;
}

}  // namespace

// Gain takes the RMS to db, then is cut if the peak would pass kEffectCeiling, so the ceiling
// wins. Going from -20 to -14 dB is a gain of about 1.995. A silent buffer has level -inf and is
// left unchanged.
void set_loudness(std::vector<float>& s, float db) {
    const float level = rms_db(s);
    if (!std::isfinite(level)) return;
    float gain = std::pow(10.0f, (db - level) / 20.0f);
    const float peak = peak_of(s) * gain;
    if (peak > kEffectCeiling) gain *= kEffectCeiling / peak;
    for (float& v : s) v *= gain;
}

float rms_db(const std::vector<float>& s) {
    double sum = 0.0;
    for (float v : s) sum += static_cast<double>(v) * v;
    if (s.empty() || sum <= 0.0) return -std::numeric_limits<float>::infinity();
    // Mean square in dB, the same as 20*log10(RMS). All samples at 0.5 give 0.25, which is -6.02
    // dB.
    return static_cast<float>(10.0 * std::log10(sum / static_cast<double>(s.size())));
}

std::vector<float> render_effect(const Effect& e) {
    float total = 0.0f;
    for (const Voice& v : e.voices) total = std::max(total, v.start + v.length);
    // total is the latest voice end in seconds. The +1 keeps n at one or more: 0.5 s gives 22051
    // samples.
    const size_t n = static_cast<size_t>(total * kRate) + 1;
    std::vector<float> out(n, 0.0f);
    uint32_t seed = 777;
    for (const Voice& v : e.voices) {
        Osc osc;
        // Seeds step by 7919, so the first voice gets 8696 and the second 16615, and voices never
        // share noise.
        osc.rng = Rng(seed += 7919);
        const size_t begin = static_cast<size_t>(v.start * kRate);
        const size_t len = static_cast<size_t>(v.length * kRate);
        float lp = 0.0f;
        for (size_t i = 0; i < len && begin + i < n; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(len);
            float secs = static_cast<float>(i) / kRate;
            // Exponential glide: with f0 200, f1 800, glide 1 and t 0.5, f is 400. A glide above 1
            // holds near f0 longer. Vibrato depth is in semitones.
            float f = v.f0 * std::pow(v.f1 / v.f0, std::pow(t, v.glide));
            if (v.vib_depth != 0.0f) f *= std::pow(2.0f, v.vib_depth / 12.0f * std::sin(kTwoPi * v.vib_rate * secs));
            float x = osc.step(v.wave, f);
            // lowpass is the smoothing factor: 1 passes the wave unchanged, and smaller values
            // darken it.
            lp += v.lowpass * (x - lp);
            float env;
            // The envelope rises linearly over attack seconds and stays at 1 until fraction hold
            // of the voice. It then falls to 0 at the end with the curve decay. With hold 0.5,
            // decay 1 and t 0.75, it is 0.5. The 1e-6 avoids dividing by zero when hold is 1.
            if (secs < v.attack) env = secs / v.attack;
            else if (t < v.hold) env = 1.0f;
            else env = std::pow(1.0f - (t - v.hold) / (1.0f - v.hold + 1e-6f), v.decay);
            // The tremolo multiplier swings between 1 and 1-trem_depth at trem_rate Hz.
            if (v.trem_depth > 0.0f) env *= 1.0f - v.trem_depth * 0.5f * (1.0f - std::cos(kTwoPi * v.trem_rate * secs));
            out[begin + i] += lp * env * v.volume;
        }
    }
    remove_dc(out, 1, 1);
    if (e.drive > 0.0f) {
        // Normalising first makes the tanh saturation depend only on drive, not on the voices'
        // volumes.
        normalise(out, 1.0f);
        for (float& v : out) v = std::tanh(e.drive * v);
    }
    // Short fades at both ends: no click when the sound starts or stops.
    const size_t fade_in = std::min(n / 4, static_cast<size_t>(0.002f * kRate));
    // At 44100 Hz the fades are 88 samples in and 529 out, each capped at a quarter of the buffer.
    // The last sample becomes 0.
    const size_t fade_out = std::min(n / 4, static_cast<size_t>(0.012f * kRate));
    for (size_t i = 0; i < fade_in; ++i) out[i] *= static_cast<float>(i) / static_cast<float>(fade_in);
    for (size_t i = 0; i < fade_out; ++i) out[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade_out);
    // Loudness is set last, so the drive and the fades are counted in it.
    set_loudness(out, e.loudness);
    return out;
}

namespace {

struct Event {
    int step = 0;
    int steps = 1;
    int midi = -1;     // -1: rest
    char drum = 0;
};

// Tokens are split on whitespace, and "|" bar marks are skipped. A ":n" suffix sets the length,
// 1..4096 steps, and the default is 1. "-" is a rest. Drum parts take k, s, h or o. Other parts
// take a note letter, an optional # or b, and an octave 0..8: C4 gives 12*5+0 = 60, and A4 gives
// 69. Each event starts where the lengths of the events before it end.
std::vector<Event> parse_part(const Part& part, const std::string& song) {
    std::vector<Event> events;
    std::istringstream in(part.notes);
    std::string tok;
    int step = 0;
    while (in >> tok) {
        if (tok == "|") continue;
        Event e;
        e.step = step;
        std::string head = tok;
        auto colon = tok.find(':');
        if (colon != std::string::npos) {
            head = tok.substr(0, colon);
            try {
                e.steps = std::stoi(tok.substr(colon + 1));
            } catch (const std::exception&) {
                e.steps = 0;
            }
            if (e.steps <= 0 || e.steps > 4096) throw std::runtime_error(song + ": bad length in '" + tok + "'");
        }
        if (head == "-") {
        } else if (part.drums) {
            if (head.size() != 1 || std::string("ksho").find(head[0]) == std::string::npos)
                throw std::runtime_error(song + ": unknown drum '" + tok + "'");
            e.drum = head[0];
        } else {
            static const int semis[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
            if (head.empty() || head[0] < 'A' || head[0] > 'G') throw std::runtime_error(song + ": bad note '" + tok + "'");
            int s = semis[head[0] - 'A'];
            size_t i = 1;
            if (i < head.size() && head[i] == '#') { ++s; ++i; }
            else if (i < head.size() && head[i] == 'b') { --s; ++i; }
            if (i + 1 != head.size() || head[i] < '0' || head[i] > '8')
                throw std::runtime_error(song + ": bad octave in '" + tok + "'");
            e.midi = 12 * (head[i] - '0' + 1) + s;
        }
        events.push_back(e);
        step += e.steps;
    }
    // Throwing here means events is never empty when part_steps reads back().
    if (step == 0) throw std::runtime_error(song + ": empty part");
    return events;
}

int part_steps(const std::vector<Event>& ev) { return ev.back().step + ev.back().steps; }

// Sample frame at which a step begins; steps need not be whole frames long.
size_t step_frame(const Song& s, int step) {
    // A step lasts rate*60/(bpm*steps_per_beat) frames. At 120 bpm and 4 steps per beat that is
    // 5512.5, so step 1 starts at frame 5513 and step 2 at 11025. Rounding each absolute position
    // keeps errors from adding up.
    return static_cast<size_t>(std::llround(static_cast<double>(step) * kSampleRate * 60.0 /
                                            static_cast<double>(s.bpm) / static_cast<double>(s.steps_per_beat)));
}

// Adds one drum hit into a mono buffer from position at.
void render_drum(std::vector<float>& buf, size_t at, char kind, float volume, Rng& rng) {
    // Lengths are 0.22 s for the kick, 0.18 s for the snare, 0.045 s for 'h' and 0.2 s for 'o'.
    // 'o' shares the noise branch with 'h' but fades more slowly.
    float len = kind == 'k' ? 0.22f : kind == 's' ? 0.18f : kind == 'h' ? 0.045f : 0.2f;
    size_t n = static_cast<size_t>(len * kRate);
    float phase = 0.0f, lp = 0.0f, hp_prev = 0.0f;
    for (size_t i = 0; i < n && at + i < buf.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        float u = static_cast<float>(i) / static_cast<float>(n);
        float v = 0.0f;
        if (kind == 'k') {
            // The kick's pitch sweeps from 155 Hz down toward 45 Hz.
            float f = 45.0f + 110.0f * std::exp(-t * 28.0f);
            phase += f / kRate;
            v = std::sin(kTwoPi * phase) * std::pow(1.0f - u, 2.0f) * 1.1f;
            if (i < 80) v += rng.range(-0.3f, 0.3f) * (1.0f - static_cast<float>(i) / 80.0f);  // click of the beater
        } else if (kind == 's') {
            phase += 185.0f / kRate;
            float noise = rng.range(-1.0f, 1.0f);
            lp += 0.45f * (noise - lp);
            v = (0.55f * lp + 0.35f * std::sin(kTwoPi * phase) * std::exp(-t * 30.0f)) * std::pow(1.0f - u, 2.2f);
        } else {
            float noise = rng.range(-1.0f, 1.0f);
            float hp = noise - hp_prev;  // crude high-pass: hats are bright
            hp_prev = noise;
            v = 0.35f * hp * std::pow(1.0f - u, kind == 'h' ? 2.5f : 1.5f);
        }
        // A fraction of a millisecond's attack: the hit lands crisply but
        // without a click, also on the loop's first sample.
        const float attack = std::min(1.0f, static_cast<float>(i) / (0.0006f * kRate));
        buf[at + i] += v * volume * attack;
    }
}

}  // namespace

// The song's length is the start frame of the step just past the last one.
int song_frames(const Song& s) { return static_cast<int>(step_frame(s, s.steps)); }

std::vector<float> render_song(const Song& s) {
    const size_t loop = static_cast<size_t>(song_frames(s));
    if (loop == 0) throw std::runtime_error(s.name + ": empty song");
    // A 3-second tail catches notes and drums ringing past the loop end before the fold.
    const size_t tail = static_cast<size_t>(3.0f * kRate);
    std::vector<float> left(loop + tail, 0.0f), right(loop + tail, 0.0f);
    std::vector<float> echo_send(loop + tail, 0.0f);
    Rng drum_rng(4242);

    for (const Part& part : s.parts) {
        std::vector<Event> ev = parse_part(part, s.name);
        const int len = part_steps(ev);
        // Each part repeats s.steps/len times. In a 64-step song, a 16-step part plays 4 times,
        // and a 24-step part throws.
        if (s.steps % len != 0)
            throw std::runtime_error(s.name + ": a part of " + std::to_string(len) + " steps does not divide the loop");
        const Instrument& in = part.instrument;
        // Constant-power pan: -1 gives left 1 and right 0, and 0 gives about 0.707 each.
        const float gl = std::sqrt(0.5f * (1.0f - in.pan)), gr = std::sqrt(0.5f * (1.0f + in.pan));
        std::vector<float> mono(loop + tail, 0.0f);
        for (int rep = 0; rep < s.steps / len; ++rep) {
            for (const Event& e : ev) {
                const size_t at = step_frame(s, rep * len + e.step);
                if (part.drums) {
                    if (e.drum) render_drum(mono, at, e.drum, in.volume, drum_rng);
                    continue;
                }
                if (e.midi < 0) continue;
                const float freq = 440.0f * std::pow(2.0f, static_cast<float>(e.midi - 69) / 12.0f);
                // held is the gated share of the note's length in seconds. Two 5512.5-frame steps
                // are 11025 frames, 0.25 s, and a gate of 0.8 makes that 0.2 s; the release
                // follows on top.
                const float held = static_cast<float>(step_frame(s, e.steps)) * in.gate / kRate;
                const size_t n = static_cast<size_t>((held + in.release) * kRate);
                // New oscillators for each note start at phase 0. b runs detune cents higher, at
                // 1200 cents per octave, and is averaged with a.
                Osc a, b;
                float lp = 0.0f;
                float level_at_release = 0.0f;
                for (size_t i = 0; i < n && at + i < mono.size(); ++i) {
                    float t = static_cast<float>(i) / kRate;
                    float f = freq;
                    // Vibrato begins only after 0.12 s, so short notes keep a steady pitch.
                    if (in.vib_depth > 0.0f && t > 0.12f)
                        f *= std::pow(2.0f, in.vib_depth / 12.0f * std::sin(kTwoPi * in.vib_rate * (t - 0.12f)));
                    float x = a.step(in.wave, f);
                    if (in.detune != 0.0f) x = 0.5f * (x + b.step(in.wave, f * std::pow(2.0f, in.detune / 1200.0f)));
                    lp += in.lowpass * (x - lp);
                    float env;
                    // level_at_release keeps the last level before key-up, so the release ramps
                    // from there to 0 without a jump even if the note ends mid-attack.
                    if (t < held) {
                        if (t < in.attack) env = t / in.attack;
                        else if (t < in.attack + in.decay) env = 1.0f - (1.0f - in.sustain) * (t - in.attack) / in.decay;
                        else env = in.sustain;
                        level_at_release = env;
                    } else {
                        env = level_at_release * (1.0f - (t - held) / in.release);
                    }
                    mono[at + i] += lp * env * in.volume;
                }
            }
        }
        for (size_t i = 0; i < mono.size(); ++i) {
            left[i] += mono[i] * gl;
            right[i] += mono[i] * gr;
            echo_send[i] += mono[i] * in.echo;
        }
    }

    // Fold everything that rings past the end back onto the start.
    auto fold = [&](std::vector<float>& v) {
        // Each sample past the loop is added at i % loop, wrapping more than once if the loop is
        // shorter than the tail. With a loop of 100000, frame 100010 lands on 10.
        for (size_t i = loop; i < v.size(); ++i) v[i % loop] += v[i];
        v.resize(loop);
    };
    fold(left);
    fold(right);
    fold(echo_send);

    // Ping-pong echo run around the loop several times, so the echoes of the
    // end sound at the start just as they would in endless playback.
    if (s.echo_seconds > 0.0f) {
        // Six passes over the loop let echoes from its end reach its start and bounce repeatedly.
        // The left echo takes 0.6 of the send plus feedback from the right, and the right takes
        // feedback from the left.
        const size_t d = static_cast<size_t>(s.echo_seconds * kRate);
        std::vector<float> el(loop, 0.0f), er(loop, 0.0f);
        for (int pass = 0; pass < 6; ++pass) {
            for (size_t i = 0; i < loop; ++i) {
                // d % loop keeps j inside the loop even when the delay is longer than the loop.
                size_t j = (i + loop - d % loop) % loop;
                el[i] = 0.6f * echo_send[j] + s.echo_feedback * er[j];
                er[i] = s.echo_feedback * el[j];
            }
        }
        for (size_t i = 0; i < loop; ++i) {
            left[i] += el[i];
            right[i] += er[i];
        }
    }

    std::vector<float> out(loop * 2);
    for (size_t i = 0; i < loop; ++i) {
        out[2 * i] = left[i];
        out[2 * i + 1] = right[i];
    }
    // The high-pass runs around the loop twice and keeps the second pass, so
    // its state at the end matches its state at the start.
    std::vector<float> wrapped(loop * 4);
    std::copy(out.begin(), out.end(), wrapped.begin());
    std::copy(out.begin(), out.end(), wrapped.begin() + static_cast<long>(loop * 2));
    remove_dc(wrapped, 2, 1);
    std::copy(wrapped.begin() + static_cast<long>(loop * 2), wrapped.end(), out.begin());
    // Normalising after the high-pass makes s.peak the final peak of the returned buffer.
    normalise(out, s.peak);
    return out;
}

}  // namespace assets
