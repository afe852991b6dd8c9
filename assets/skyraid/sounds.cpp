// Skyraid's sound effects, the UFO's seamless loop and the looped music.
#include <cmath>
#include "art.h"
#include "ogg_write.h"
#include "synth.h"
#include "voices.h"

namespace assets::skyraid {

namespace {

constexpr float kPi = 3.14159265f;

Voice noise(float start, float length, float lowpass, float volume = 1.0f) {
    Voice v = tone(Wave::Noise, start, length, 44100, 44100, volume);
    v.lowpass = lowpass;
    return v;
}

std::vector<Effect> effects() {
    std::vector<Effect> list;
    // The cannon fires: a short rising-then-falling zap with a click.
    {
        Effect e{"shoot", {}, loudness::kShot};
        Voice v = tone(Wave::Pulse, 0, 0.16f, 1500, 420);
        v.glide = 0.6f;
        v.decay = 1.6f;
        v.lowpass = 0.4f;
        e.voices.push_back(v);
        Voice sub = tone(Wave::Triangle, 0, 0.1f, 760, 200, 0.6f);
        e.voices.push_back(sub);
        Voice click = noise(0, 0.02f, 0.5f, 0.35f);
        e.voices.push_back(click);
        list.push_back(e);
    }
    // A fresh formation warps in: a shimmering sweep up with a chord on top.
    {
        Effect e{"warpin", {}, loudness::kJingle};
        Voice sweep = tone(Wave::Saw, 0, 1.1f, 110, 880);
        sweep.glide = 1.4f;
        sweep.attack = 0.05f;
        sweep.hold = 0.6f;
        sweep.decay = 1.2f;
        sweep.lowpass = 0.22f;
        sweep.trem_rate = 14.0f;
        sweep.trem_depth = 0.5f;
        e.voices.push_back(sweep);
        Voice high = sweep;
        high.f0 *= 1.5f;
        high.f1 *= 1.5f;
        high.volume = 0.4f;
        high.wave = Wave::Square;
        e.voices.push_back(high);
        const int chord[3] = {69, 76, 81};
        for (int i = 0; i < 3; ++i) {
            Voice n = tone(Wave::Triangle, 0.75f + 0.06f * static_cast<float>(i), 0.7f, hz(chord[i] + 12), hz(chord[i] + 12), 0.45f);
            n.hold = 0.3f;
            n.vib_rate = 7.0f;
            n.vib_depth = 0.1f;
            e.voices.push_back(n);
        }
        list.push_back(e);
    }
    // An invader is shot: a crunchy burst with a falling squeal.
    {
        Effect e{"alienhit", {}, loudness::kHit, 1.5f};
        e.voices.push_back(noise(0, 0.28f, 0.45f));
        Voice squeal = tone(Wave::Square, 0, 0.22f, 900, 110);
        squeal.glide = 0.7f;
        squeal.lowpass = 0.35f;
        squeal.volume = 0.6f;
        e.voices.push_back(squeal);
        list.push_back(e);
    }
    // A shot strikes a shield: a dull thud with a little grit.
    {
        Effect e{"thud", {}, loudness::kHit};
        Voice body = tone(Wave::Sine, 0, 0.2f, 170, 48);
        body.glide = 0.5f;
        body.decay = 2.0f;
        e.voices.push_back(body);
        Voice knock = tone(Wave::Triangle, 0, 0.07f, 420, 160, 0.5f);
        knock.decay = 2.2f;
        e.voices.push_back(knock);
        e.voices.push_back(noise(0, 0.06f, 0.25f, 0.5f));
        list.push_back(e);
    }
    // The cannon is destroyed: a long blast with a deep rumble.
    {
        Effect e{"explode", {}, loudness::kBlast, 2.5f};
        Voice blast = noise(0, 1.4f, 0.3f);
        blast.decay = 1.3f;
        e.voices.push_back(blast);
        Voice rumble = tone(Wave::Sine, 0, 1.2f, 90, 32, 0.9f);
        rumble.decay = 1.1f;
        e.voices.push_back(rumble);
        Voice crack = noise(0, 0.12f, 0.9f, 0.6f);
        crack.decay = 2.5f;
        e.voices.push_back(crack);
        list.push_back(e);
    }
    // A new best score (also the menu's click): a bright rising jingle.
    {
        Effect e{"hiscore", {}, loudness::kJingle};
        const int notes[4] = {72, 76, 79, 84};
        for (int i = 0; i < 4; ++i) {
            Voice n = tone(Wave::Square, 0.07f * static_cast<float>(i), i == 3 ? 0.4f : 0.12f, hz(notes[i]), hz(notes[i]), 0.55f);
            n.hold = 0.4f;
            n.lowpass = 0.35f;
            n.vib_rate = 6.0f;
            n.vib_depth = 0.08f;
            e.voices.push_back(n);
            Voice o = n;
            o.wave = Wave::Triangle;
            o.f0 *= 2.0f;
            o.f1 *= 2.0f;
            o.volume = 0.3f;
            e.voices.push_back(o);
        }
        list.push_back(e);
    }
    // The UFO is shot: a falling warble breaking into noise.
    {
        Effect e{"ufohit", {}, loudness::kBlast, 1.2f};
        Voice fall = tone(Wave::Square, 0, 0.8f, 1400, 90);
        fall.glide = 0.8f;
        fall.vib_rate = 22.0f;
        fall.vib_depth = 1.5f;
        fall.lowpass = 0.3f;
        fall.volume = 0.7f;
        e.voices.push_back(fall);
        Voice boom = noise(0.05f, 0.8f, 0.35f, 0.8f);
        boom.decay = 1.4f;
        e.voices.push_back(boom);
        list.push_back(e);
    }
    // The formation comes low and the shields fail: a power-down drone.
    {
        Effect e{"blockhit", {}, loudness::kPresence};
        Voice down = tone(Wave::Saw, 0, 0.9f, 700, 55);
        down.glide = 0.8f;
        down.hold = 0.2f;
        down.trem_rate = 28.0f;
        down.trem_depth = 0.7f;
        down.lowpass = 0.25f;
        e.voices.push_back(down);
        Voice buzz = tone(Wave::Square, 0, 0.9f, 350, 40, 0.4f);
        buzz.glide = 0.8f;
        buzz.lowpass = 0.2f;
        e.voices.push_back(buzz);
        list.push_back(e);
    }
    // A new cannon after a loss: a shimmering rise.
    {
        Effect e{"rebirth", {}, loudness::kJingle};
        const int notes[5] = {60, 64, 67, 72, 76};
        for (int i = 0; i < 5; ++i) {
            Voice n = tone(Wave::Triangle, 0.06f * static_cast<float>(i), 0.5f, hz(notes[i]), hz(notes[i]), 0.5f);
            n.hold = 0.2f;
            n.trem_rate = 18.0f;
            n.trem_depth = 0.35f;
            e.voices.push_back(n);
        }
        Voice sweep = tone(Wave::Sine, 0, 0.7f, 220, 880, 0.4f);
        sweep.glide = 1.3f;
        e.voices.push_back(sweep);
        list.push_back(e);
    }
    return list;
}

// The UFO's loop: a warbling two-tone hum that swells once a loop. Every
// part repeats a whole number of times in the loop, and the swell is at its
// quietest where the end joins the start, so the join is a smaller step
// than the hum's ordinary ones.
std::vector<float> ufo_loop() {
    const int n = kSampleRate * 6 / 10;  // 0.6 s
    const float len = static_cast<float>(n) / static_cast<float>(kSampleRate);
    // Base frequencies with a whole number of cycles per loop, a wobble of
    // 5 cycles per loop (8.33 Hz) and a slow swell of one.
    const float f0 = 288.0f / len;  // 480 Hz
    const float wobble_hz = 5.0f / len, depth = 60.0f;
    std::vector<float> out(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(kSampleRate);
        const float w = 2 * kPi * wobble_hz * t;
        // The phase is the integral of f0 + depth * sin(w): the wobble
        // integrates to zero over whole periods.
        const float phase1 = 2 * kPi * f0 * t - depth / wobble_hz * (std::cos(w) - 1.0f);
        const float phase2 = 2 * kPi * (f0 * 1.5f) * t - 1.5f * depth / wobble_hz * (std::cos(w) - 1.0f);
        // The upper tone and the octave are turned over: they sound the
        // same, but their slopes cancel the base tone's where all of them
        // cross zero together, as they do at the join.
        float s = 0.55f * std::sin(phase1) - 0.25f * std::sin(phase2) - 0.12f * std::sin(2.0f * phase1);
        // A little buzz: the first odd harmonics of a square wave.
        s += 0.1f * (std::sin(phase1) + std::sin(3.0f * phase1) / 3.0f + std::sin(5.0f * phase1) / 5.0f +
                     std::sin(7.0f * phase1) / 7.0f);
        const float swell = 0.75f - 0.25f * std::cos(2 * kPi * t / len);
        out[static_cast<std::size_t>(i)] = s * swell;
    }
    set_loudness(out, loudness::kPresence);
    return out;
}

// The music: a driving, spacey loop in A minor.
Song zarvex() {
    Song s;
    s.name = "zarvex";
    s.bpm = 118.0f;
    s.steps = 256;  // sixteen bars of sixteenths
    s.echo_seconds = 60.0f / 118.0f * 0.75f;
    s.echo_feedback = 0.38f;
    s.peak = 0.7f;

    Instrument bass;
    bass.wave = Wave::Saw;
    bass.volume = 0.3f;
    bass.lowpass = 0.12f;
    bass.attack = 0.004f;
    bass.decay = 0.14f;
    bass.sustain = 0.55f;
    bass.release = 0.05f;
    bass.gate = 0.7f;
    std::string bass_notes;
    const char* roots[16] = {"A", "A", "F", "G", "A", "A", "D", "E", "F", "F", "C", "G", "D", "D", "E", "E"};
    for (const char* r : roots) {
        const std::string lo = std::string(r) + "1", hi = std::string(r) + "2";
        bass_notes += lo + ":2 " + lo + " " + hi + " " + lo + ":2 " + hi + ":2 " + lo + " " + lo + " " + hi + ":2 " + lo + ":2 " + hi + ":2 ";
    }
    s.parts.push_back({bass, bass_notes, false});

    Instrument arp;
    arp.wave = Wave::Square;
    arp.volume = 0.075f;
    arp.pan = -0.4f;
    arp.attack = 0.002f;
    arp.decay = 0.05f;
    arp.sustain = 0.25f;
    arp.release = 0.04f;
    arp.gate = 0.5f;
    arp.lowpass = 0.5f;
    arp.echo = 0.4f;
    const char* chords[16][4] = {{"A4", "C5", "E5", "A5"}, {"A4", "C5", "E5", "G5"}, {"F4", "A4", "C5", "F5"}, {"G4", "B4", "D5", "G5"},
                                 {"A4", "C5", "E5", "A5"}, {"A4", "C5", "E5", "B5"}, {"D4", "F4", "A4", "D5"}, {"E4", "G#4", "B4", "E5"},
                                 {"F4", "A4", "C5", "F5"}, {"F4", "A4", "C5", "E5"}, {"C5", "E5", "G5", "C6"}, {"G4", "B4", "D5", "G5"},
                                 {"D4", "F4", "A4", "D5"}, {"D4", "F4", "A4", "C5"}, {"E4", "G#4", "B4", "E5"}, {"E4", "G#4", "B4", "D5"}};
    std::string arp_notes;
    for (auto& c : chords) {
        const int order[16] = {0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2, 1, 0, 2, 3, 2};
        for (int k : order) arp_notes += std::string(c[k]) + " ";
    }
    s.parts.push_back({arp, arp_notes, false});

    Instrument pad;
    pad.wave = Wave::Triangle;
    pad.volume = 0.09f;
    pad.pan = 0.35f;
    pad.attack = 0.25f;
    pad.decay = 0.4f;
    pad.sustain = 0.8f;
    pad.release = 0.4f;
    pad.detune = 9.0f;
    pad.gate = 0.95f;
    pad.echo = 0.2f;
    std::string pad_notes;
    const char* pads[16] = {"E4", "E4", "C4", "D4", "E4", "E4", "F4", "G#4", "A4", "A4", "G4", "D4", "F4", "F4", "G#4", "B4"};
    for (const char* p : pads) pad_notes += std::string(p) + ":16 ";
    s.parts.push_back({pad, pad_notes, false});

    Instrument lead;
    lead.wave = Wave::Pulse;
    lead.volume = 0.17f;
    lead.pan = 0.15f;
    lead.lowpass = 0.4f;
    lead.attack = 0.01f;
    lead.decay = 0.2f;
    lead.sustain = 0.6f;
    lead.release = 0.15f;
    lead.vib_rate = 5.0f;
    lead.vib_depth = 0.18f;
    lead.detune = 6.0f;
    lead.echo = 0.5f;
    s.parts.push_back({lead,
                       "-:16 | -:16 | -:16 | -:8 E5:2 G5:2 A5:2 B5:2 | "
                       "C6:6 B5:2 A5:4 E5:4 | G5:6 A5:2 E5:8 | F5:4 A5:4 D6:6 C6:2 | B5:8 G#5:8 | "
                       "A5:6 C6:2 F6:4 E6:4 | C6:8 A5:4 G5:4 | E6:6 D6:2 C6:4 G5:4 | B5:8 D6:8 | "
                       "A5:4 F5:4 D5:4 F5:4 | A5:6 C6:2 D6:8 | E6:8 D6:4 B5:4 | G#5:8 E5:8",
                       false});

    Instrument kit;
    kit.volume = 0.5f;
    s.parts.push_back({kit,
                       "k - h - s - h k - k h - s - h o | "
                       "k - h - s - h k - k h - s h s h",
                       true});
    return s;
}

}  // namespace

void make_sounds(const std::string& data_dir) {
    for (const Effect& e : effects()) write_ogg(data_dir + "/" + e.name + ".ogg", render_effect(e), 1);
    // A higher quality keeps the encoded loop's two ends close together.
    write_ogg(data_dir + "/ufoloop.ogg", ufo_loop(), 1, 0.8f);
    write_ogg(data_dir + "/zarvex.ogg", render_song(zarvex()), 2);
}

}  // namespace assets::skyraid
