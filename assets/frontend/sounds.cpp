// The front-end's sounds: the lobby music, the splash jingle and the four
// console effects.
#include <cmath>
#include "art.h"
#include "ogg_write.h"
#include "synth.h"
#include "voices.h"

namespace assets::frontend {

namespace {

// A bell-like note of a jingle: held a little, then dying away.
Voice chime(Wave w, float start, float length, int midi, float volume) {
    Voice v = tone(w, start, length, hz(midi), hz(midi), volume);
    v.hold = 0.2f;
    v.decay = 1.6f;
    v.vib_rate = 5.0f;
    v.vib_depth = 0.06f;
    return v;
}

// The splash jingle: a rising arpeggio in C major ending on a bright chord,
// about two and a half seconds.
Effect intro() {
    Effect e{"bn_intro", {}, loudness::kJingle};
    const int run[] = {60, 64, 67, 72, 76, 79};
    for (int i = 0; i < 6; ++i) {
        e.voices.push_back(chime(Wave::Pulse, 0.11f * static_cast<float>(i), 0.5f, run[i], 0.55f));
        Voice t = chime(Wave::Triangle, 0.11f * static_cast<float>(i), 0.6f, run[i] + 12, 0.25f);
        e.voices.push_back(t);
    }
    for (int m : {72, 76, 79, 84}) {
        Voice v = chime(Wave::Triangle, 0.7f, 1.8f, m, 0.45f);
        v.hold = 0.3f;
        v.decay = 2.2f;
        e.voices.push_back(v);
        Voice sq = chime(Wave::Square, 0.7f, 1.2f, m, 0.12f);
        sq.lowpass = 0.3f;
        e.voices.push_back(sq);
    }
    Voice bass = tone(Wave::Triangle, 0.7f, 1.6f, hz(48), hz(48), 0.7f);
    bass.hold = 0.3f;
    e.voices.push_back(bass);
    Voice sweep = tone(Wave::Noise, 0.0f, 0.7f, 3000, 9000, 0.12f);
    sweep.attack = 0.5f;
    sweep.decay = 3.0f;
    sweep.lowpass = 0.6f;
    e.voices.push_back(sweep);
    return e;
}

std::vector<Effect> effects() {
    std::vector<Effect> list;
    // A console button pressed: a short, crisp double tick.
    {
        Effect e{"click_button", {}, loudness::kConsole};
        Voice a = tone(Wave::Square, 0.0f, 0.035f, 1800, 1200, 0.8f);
        a.decay = 2.0f;
        a.lowpass = 0.5f;
        e.voices.push_back(a);
        Voice b = tone(Wave::Triangle, 0.03f, 0.06f, 2400, 2200, 0.6f);
        b.decay = 2.5f;
        e.voices.push_back(b);
        list.push_back(e);
    }
    // Cancel: two falling buzzy notes.
    {
        Effect e{"abort_error", {}, loudness::kConsole};
        Voice a = tone(Wave::Saw, 0.0f, 0.12f, hz(62), hz(61), 0.7f);
        a.lowpass = 0.25f;
        a.hold = 0.5f;
        e.voices.push_back(a);
        Voice b = tone(Wave::Saw, 0.13f, 0.2f, hz(55), hz(53), 0.7f);
        b.lowpass = 0.25f;
        b.hold = 0.4f;
        e.voices.push_back(b);
        list.push_back(e);
    }
    // Something opens (a web page, a game): a rising two-tone chime.
    {
        Effect e{"alert_open", {}, loudness::kConsole};
        e.voices.push_back(chime(Wave::Triangle, 0.0f, 0.35f, 76, 0.8f));
        e.voices.push_back(chime(Wave::Triangle, 0.12f, 0.5f, 83, 0.8f));
        Voice shine = chime(Wave::Pulse, 0.12f, 0.3f, 95, 0.18f);
        shine.lowpass = 0.4f;
        e.voices.push_back(shine);
        list.push_back(e);
    }
    // The carousel turns: a quick upward swish with a blip on top.
    {
        Effect e{"game_select", {}, loudness::kConsole};
        Voice swish = tone(Wave::Noise, 0.0f, 0.22f, 2500, 8000, 0.35f);
        swish.attack = 0.06f;
        swish.lowpass = 0.35f;
        e.voices.push_back(swish);
        Voice blip = tone(Wave::Square, 0.02f, 0.16f, 520, 1040, 0.55f);
        blip.glide = 0.6f;
        blip.lowpass = 0.35f;
        e.voices.push_back(blip);
        list.push_back(e);
    }
    return list;
}

// The lobby music: an easy-going loop at 104 beats a minute over a
// I-vi-IV-V progression in F, with a bass line, electric-piano chords, a
// lead that answers itself and a light drum kit.
Song lobby() {
    Song s;
    s.name = "bn_arcade1";
    s.bpm = 104.0f;
    s.steps = 256;
    s.echo_seconds = 60.0f / 104.0f * 0.75f;
    s.echo_feedback = 0.3f;
    s.peak = 0.7f;

    Instrument bass;
    bass.wave = Wave::Triangle;
    bass.volume = 0.42f;
    bass.attack = 0.005f;
    bass.decay = 0.2f;
    bass.sustain = 0.6f;
    bass.release = 0.06f;
    bass.gate = 0.7f;
    const char* roots[16] = {"F", "D", "A#", "C", "F", "D", "G", "C", "D", "A#", "F", "C", "D", "G", "A#", "C"};
    std::string bass_notes;
    for (const char* r : roots)
        bass_notes += std::string(r) + "2:3 " + r + "2:1 " + r + "3:2 " + r + "2:2 - " + r + "2 " + r + "3:2 " + r + "2:4 ";
    s.parts.push_back({bass, bass_notes, false});

    Instrument keys;
    keys.wave = Wave::Pulse;
    keys.volume = 0.075f;
    keys.attack = 0.004f;
    keys.decay = 0.25f;
    keys.sustain = 0.35f;
    keys.release = 0.1f;
    keys.lowpass = 0.3f;
    keys.detune = 6.0f;
    keys.gate = 0.5f;
    keys.echo = 0.3f;
    keys.pan = 0.35f;
    const char* chords[16][3] = {{"F4", "A4", "C5"}, {"D4", "F4", "A4"}, {"A#3", "D4", "F4"}, {"C4", "E4", "G4"},
                                 {"F4", "A4", "C5"}, {"D4", "F4", "A4"}, {"G4", "A#4", "D5"}, {"C4", "E4", "G4"},
                                 {"D4", "F4", "A4"}, {"A#3", "D4", "F4"}, {"F4", "A4", "C5"}, {"C4", "E4", "G4"},
                                 {"D4", "F4", "A4"}, {"G4", "A#4", "D5"}, {"A#3", "D4", "F4"}, {"C4", "E4", "G4"}};
    // Three voices of the chords, each its own part, on the off-beats.
    for (int v = 0; v < 3; ++v) {
        std::string notes;
        for (auto& c : chords) notes += std::string("- - ") + c[v] + ":2 - - " + c[v] + ":2 - - " + c[v] + ":2 - - " + c[v] + ":2 ";
        Instrument k = keys;
        k.pan = 0.35f - 0.2f * static_cast<float>(v);
        s.parts.push_back({k, notes, false});
    }

    Instrument lead;
    lead.wave = Wave::Square;
    lead.volume = 0.16f;
    lead.attack = 0.01f;
    lead.decay = 0.2f;
    lead.sustain = 0.55f;
    lead.release = 0.15f;
    lead.lowpass = 0.28f;
    lead.vib_rate = 5.0f;
    lead.vib_depth = 0.12f;
    lead.echo = 0.45f;
    lead.pan = -0.25f;
    lead.gate = 0.9f;
    s.parts.push_back({lead,
                       "C5:4 A4:2 C5:2 F5:6 E5:2 | D5:4 F5:2 A5:2 G5:4 F5:4 | "
                       "D5:4 F5:2 D5:2 A#4:6 C5:2 | E5:4 G5:2 E5:2 C5:8 | "
                       "C5:4 A4:2 C5:2 F5:6 G5:2 | A5:4 G5:2 F5:2 D5:8 | "
                       "D5:3 E5:1 F5:2 G5:2 A#5:4 A5:2 G5:2 | G5:8 -:8 | "
                       "A5:4 F5:2 D5:2 A5:6 G5:2 | F5:4 D5:2 A#4:2 D5:4 F5:4 | "
                       "A5:4 G5:2 F5:2 C6:6 A5:2 | G5:4 E5:2 C5:2 E5:4 G5:4 | "
                       "F5:4 E5:2 D5:2 A5:6 F5:2 | D6:4 C6:2 A#5:2 G5:8 | "
                       "A#5:4 A5:2 G5:2 F5:4 D5:4 | E5:4 G5:4 C6:4 E5:4",
                       false});

    Instrument kit;
    kit.volume = 0.42f;
    s.parts.push_back({kit,
                       "k - h - s - h h k - k h s - h - | "
                       "k - h - s - h h k - h k s - h o",
                       true});
    return s;
}

}  // namespace

void make_sounds(const std::string& config_dir) {
    for (const Effect& e : effects()) write_ogg(config_dir + "/" + e.name + ".ogg", render_effect(e), 1);
    const Effect jingle = intro();
    write_ogg(config_dir + "/" + jingle.name + ".ogg", render_effect(jingle), 1);
    write_ogg(config_dir + "/bn_arcade1.ogg", render_song(lobby()), 2);
}

}  // namespace assets::frontend
