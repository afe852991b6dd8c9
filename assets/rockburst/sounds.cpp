// Rockburst's sound effects, the UFO's seamless loop and the two looped
// tracks: a calm one for the title and a driving one for play.
#include <cmath>
#include "art.h"
#include "ogg_write.h"
#include "synth.h"
#include "voices.h"

namespace assets::rockburst {

namespace {

constexpr float kTwoPi = 6.28318530718f;

std::vector<Effect> effects() {
    std::vector<Effect> list;
    // Shoot: a quick, bright zap falling from high to low, with a little click.
    {
        Effect e{"shoot", {}, loudness::kShot};
        Voice zap = tone(Wave::Square, 0, 0.11f, 1800, 260);
        zap.glide = 0.45f;
        zap.decay = 1.6f;
        zap.lowpass = 0.4f;
        e.voices.push_back(zap);
        Voice sub = tone(Wave::Sine, 0, 0.08f, 900, 180, 0.6f);
        sub.glide = 0.5f;
        e.voices.push_back(sub);
        Voice click = tone(Wave::Noise, 0, 0.02f, 44100, 44100, 0.35f);
        click.decay = 2.5f;
        e.voices.push_back(click);
        list.push_back(e);
    }
    // Astrohit: a rock bursting: a crunchy noise blast over a falling thud.
    {
        Effect e{"astrohit", {}, loudness::kHit, 2.2f};
        Voice blast = tone(Wave::Noise, 0, 0.55f, 44100, 44100);
        blast.lowpass = 0.3f;
        blast.decay = 2.4f;
        e.voices.push_back(blast);
        Voice grit = tone(Wave::Noise, 0, 0.6f, 2400, 300, 0.8f);
        grit.lowpass = 0.2f;
        grit.decay = 1.8f;
        e.voices.push_back(grit);
        Voice thud = tone(Wave::Sine, 0, 0.35f, 150, 40, 0.9f);
        thud.decay = 1.8f;
        e.voices.push_back(thud);
        list.push_back(e);
    }
    // Stage: a new wave or a new ship: a rising arpeggio into a shimmering chord.
    {
        Effect e{"stage", {}, loudness::kJingle};
        const int seq[] = {57, 64, 69, 72, 76, 81};
        for (int i = 0; i < 6; ++i) {
            Voice v = note(Wave::Pulse, 0.08f * static_cast<float>(i), 0.16f, hz(seq[i]), 0.5f);
            v.lowpass = 0.45f;
            e.voices.push_back(v);
        }
        for (int n : {69, 76, 81, 84}) {
            Voice v = note(Wave::Triangle, 0.5f, 0.9f, hz(n), 0.45f);
            v.vib_rate = 6.5f;
            v.vib_depth = 0.18f;
            v.trem_rate = 9.0f;
            v.trem_depth = 0.3f;
            e.voices.push_back(v);
        }
        e.voices.push_back(note(Wave::Sine, 0.5f, 0.9f, hz(45), 0.7f));
        list.push_back(e);
    }
    // Bonus: the best score beaten: a bright sparkling fanfare.
    {
        Effect e{"bonus", {}, loudness::kJingle};
        const int seq[] = {76, 79, 84, 88, 91, 96};
        for (int i = 0; i < 6; ++i) {
            Voice v = note(Wave::Square, 0.055f * static_cast<float>(i), 0.14f, hz(seq[i]), 0.45f);
            v.lowpass = 0.5f;
            e.voices.push_back(v);
            e.voices.push_back(note(Wave::Sine, 0.055f * static_cast<float>(i) + 0.03f, 0.2f, hz(seq[i] + 12), 0.25f));
        }
        Voice ring = note(Wave::Triangle, 0.33f, 0.5f, hz(88), 0.5f);
        ring.trem_rate = 14.0f;
        ring.trem_depth = 0.5f;
        e.voices.push_back(ring);
        list.push_back(e);
    }
    // Cloak: the ship fading in or out of sight: a phasing shimmer that
    // sweeps up, two detuned voices beating against each other.
    {
        Effect e{"cloak", {}, loudness::kPresence};
        for (float detune : {1.0f, 1.013f}) {
            Voice v = tone(Wave::Saw, 0, 0.65f, 220 * detune, 880 * detune, 0.6f);
            v.glide = 0.8f;
            v.lowpass = 0.12f;
            v.attack = 0.06f;
            v.hold = 0.4f;
            v.trem_rate = 16.0f;
            v.trem_depth = 0.6f;
            e.voices.push_back(v);
        }
        Voice air = tone(Wave::Noise, 0, 0.6f, 9000, 9000, 0.3f);
        air.lowpass = 0.15f;
        air.attack = 0.1f;
        e.voices.push_back(air);
        list.push_back(e);
    }
    // Thrust: the engine lighting: a breathy roar that swells and dies.
    {
        Effect e{"thrust", {}, loudness::kPresence, 1.5f};
        Voice roar = tone(Wave::Noise, 0, 0.5f, 3000, 1200);
        roar.lowpass = 0.08f;
        roar.attack = 0.05f;
        roar.hold = 0.3f;
        roar.decay = 1.4f;
        e.voices.push_back(roar);
        Voice rumble = tone(Wave::Saw, 0, 0.45f, 55, 48, 0.5f);
        rumble.lowpass = 0.05f;
        rumble.attack = 0.04f;
        e.voices.push_back(rumble);
        list.push_back(e);
    }
    return list;
}

}  // namespace

// The UFO's warble: a tone whose pitch swings up and down, with a second
// voice a fifth above and a throb. Every part of it repeats a whole number
// of times in the loop, so its last sample runs straight into its first.
std::vector<float> render_ufo_loop() {
    const int frames = kSampleRate * 3 / 4;  // 0.75 s
    const float secs = static_cast<float>(frames) / static_cast<float>(kSampleRate);
    const float base = 332.0f;                    // 249 whole cycles in the loop
    const float swing = 6.0f / secs;              // six swings of pitch per loop
    const float throb = 12.0f / secs;             // twelve throbs per loop
    std::vector<float> out(static_cast<size_t>(frames));
    double phase = 0.0;
    for (int i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(kSampleRate);
        // Pitch: base times 1 +- 0.18; the swing integrates to zero over the loop.
        const float f = base * (1.0f + 0.18f * std::sin(kTwoPi * swing * t));
        const float p = static_cast<float>(phase);
        // The second harmonic is turned over: the same sound, but its slopes
        // partly cancel where the tone crosses zero, as it does at the join.
        const float v = std::sin(kTwoPi * p) - 0.45f * std::sin(kTwoPi * 2.0f * p) + 0.3f * std::sin(kTwoPi * 3.0f * p);
        // The throb is at its quietest where the loop joins.
        const float amp = 0.7f - 0.3f * std::cos(kTwoPi * throb * t);
        out[static_cast<size_t>(i)] = v * amp;
        phase += static_cast<double>(f) / kSampleRate;
        phase -= std::floor(phase);
    }
    set_loudness(out, loudness::kPresence);
    return out;
}

namespace {

Song title_track() {
    // Calm and spacious: slow pads over a soft pulse, a bell melody with a
    // long echo.
    Song s;
    s.name = "t_track";
    s.bpm = 84.0f;
    s.steps = 128;  // eight bars of sixteenths
    s.echo_seconds = 60.0f / 84.0f * 0.75f;
    s.echo_feedback = 0.45f;
    s.peak = 0.7f;

    Instrument pad;
    pad.wave = Wave::Saw;
    pad.volume = 0.12f;
    pad.attack = 0.6f;
    pad.decay = 0.5f;
    pad.sustain = 0.8f;
    pad.release = 0.8f;
    pad.lowpass = 0.05f;
    pad.detune = 9.0f;
    pad.gate = 1.0f;
    pad.echo = 0.2f;
    const char* chords[8][3] = {{"D4", "F4", "A4"}, {"D4", "F4", "A4"}, {"Bb3", "D4", "F4"}, {"Bb3", "D4", "F4"},
                                {"C4", "E4", "G4"}, {"C4", "E4", "G4"}, {"A3", "C#4", "E4"}, {"A3", "C#4", "E4"}};
    for (int k = 0; k < 3; ++k) {
        std::string notes;
        for (auto& c : chords) notes += std::string(c[k]) + ":16 ";
        Instrument p = pad;
        p.pan = k == 0 ? -0.4f : k == 2 ? 0.4f : 0.0f;
        s.parts.push_back({p, notes, false});
    }

    Instrument bass;
    bass.wave = Wave::Triangle;
    bass.volume = 0.3f;
    bass.attack = 0.02f;
    bass.decay = 0.3f;
    bass.sustain = 0.5f;
    bass.release = 0.2f;
    bass.gate = 0.9f;
    s.parts.push_back({bass,
                       "D2:6 D2:2 A2:8 D2:6 D2:2 F2:8 Bb1:6 Bb1:2 F2:8 Bb1:6 Bb1:2 D2:8 "
                       "C2:6 C2:2 G2:8 C2:6 C2:2 E2:8 A1:6 A1:2 E2:8 A1:6 A1:2 C#2:8",
                       false});

    Instrument bell;
    bell.wave = Wave::Sine;
    bell.volume = 0.2f;
    bell.attack = 0.004f;
    bell.decay = 0.5f;
    bell.sustain = 0.15f;
    bell.release = 0.4f;
    bell.pan = 0.25f;
    bell.echo = 0.6f;
    bell.gate = 0.6f;
    s.parts.push_back({bell,
                       "A5:4 F5:2 D5:2 E5:4 F5:4 | A5:4 C6:4 A5:8 | F5:4 D5:2 Bb4:2 D5:4 F5:4 | E5:8 D5:8 | "
                       "G5:4 E5:2 C5:2 D5:4 E5:4 | G5:4 C6:4 G5:8 | E5:4 C#5:2 A4:2 C#5:4 E5:4 | A5:12 -:4",
                       false});
    return s;
}

Song play_track() {
    // Driving: a pumping octave bass, tight drums, a stabbing lead.
    Song s;
    s.name = "p_track";
    s.bpm = 138.0f;
    s.steps = 256;  // sixteen bars of sixteenths
    s.echo_seconds = 60.0f / 138.0f * 0.75f;
    s.echo_feedback = 0.3f;
    s.peak = 0.75f;

    Instrument bass;
    bass.wave = Wave::Saw;
    bass.volume = 0.3f;
    bass.lowpass = 0.16f;
    bass.attack = 0.003f;
    bass.decay = 0.1f;
    bass.sustain = 0.45f;
    bass.release = 0.04f;
    bass.gate = 0.7f;
    std::string bass_notes;
    const char* roots[16] = {"E", "E", "C", "D", "E", "E", "C", "B", "A", "A", "C", "D", "E", "G", "D", "B"};
    for (const char* r : roots) {
        const std::string lo = std::string(r) + (r[0] == 'A' || r[0] == 'B' ? "1" : "2");
        const std::string hi = std::string(r) + (r[0] == 'A' || r[0] == 'B' ? "2" : "3");
        for (int i = 0; i < 4; ++i) bass_notes += lo + " " + lo + " " + hi + " " + lo + " ";
    }
    s.parts.push_back({bass, bass_notes, false});

    Instrument lead;
    lead.wave = Wave::Square;
    lead.volume = 0.17f;
    lead.pan = -0.25f;
    lead.lowpass = 0.35f;
    lead.attack = 0.005f;
    lead.decay = 0.12f;
    lead.sustain = 0.55f;
    lead.release = 0.08f;
    lead.vib_rate = 6.0f;
    lead.vib_depth = 0.12f;
    lead.detune = 6.0f;
    lead.echo = 0.4f;
    s.parts.push_back({lead,
                       "E5:2 -:2 E5:2 G5:2 B5:4 A5:2 G5:2 | E5:2 -:2 E5:2 D5:2 E5:8 | "
                       "C5:2 -:2 C5:2 E5:2 G5:4 F#5:2 E5:2 | D5:2 -:2 D5:2 F#5:2 A5:8 | "
                       "E5:2 -:2 E5:2 G5:2 B5:4 D6:2 B5:2 | C6:4 B5:2 G5:2 E5:8 | "
                       "C5:2 E5:2 G5:2 C6:2 B5:4 A5:2 G5:2 | F#5:4 D#5:4 B4:8 | "
                       "A4:2 -:2 C5:2 E5:2 A5:4 G5:2 E5:2 | A4:2 -:2 C5:2 E5:2 A5:8 | "
                       "C5:2 -:2 E5:2 G5:2 C6:4 B5:2 G5:2 | D5:2 -:2 F#5:2 A5:2 D6:8 | "
                       "E6:4 D6:2 B5:2 G5:4 E5:4 | G5:4 B5:4 D6:8 | "
                       "F#5:4 A5:2 D6:2 C6:4 A5:4 | B5:4 F#5:4 D#5:4 B4:4",
                       false});

    Instrument arp;
    arp.wave = Wave::Pulse;
    arp.volume = 0.07f;
    arp.pan = 0.45f;
    arp.attack = 0.002f;
    arp.decay = 0.05f;
    arp.sustain = 0.2f;
    arp.release = 0.03f;
    arp.gate = 0.5f;
    arp.echo = 0.3f;
    s.parts.push_back({arp, "E4 G4 B4 E5 B4 G4 E4 G4 B4 E5 B4 G4 E4 G4 B4 G4", false});

    Instrument kit;
    kit.volume = 0.6f;
    s.parts.push_back({kit,
                       "k - h - s - h k k - h - s - h h | k - h - s - h k k - h k s h o h",
                       true});
    return s;
}

}  // namespace

void make_sounds(const std::string& data_dir) {
    for (const Effect& e : effects()) write_ogg(data_dir + "/" + e.name + ".ogg", render_effect(e), 1);
    // A higher quality keeps the encoded loop's two ends close together.
    write_ogg(data_dir + "/ufoloop.ogg", render_ufo_loop(), 1, 0.8f);
    write_ogg(data_dir + "/t_track.ogg", render_song(title_track()), 2);
    write_ogg(data_dir + "/p_track.ogg", render_song(play_track()), 2);
}

}  // namespace assets::rockburst
