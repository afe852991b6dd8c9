// Crawlex's sound effects and its looped music.
#include <cmath>
#include "art.h"
#include "ogg_write.h"
#include "synth.h"
#include "voices.h"

namespace assets::crawlex {

namespace {

std::vector<Effect> effects() {
    std::vector<Effect> list;

    // Player 1's shot: a bright laser chirp falling fast.
    {
        Effect e{"p1shot", {}, loudness::kShot};
        Voice v = tone(Wave::Square, 0, 0.13f, 1900, 380);
        v.glide = 0.5f;
        v.decay = 1.4f;
        v.lowpass = 0.35f;
        e.voices.push_back(v);
        Voice body = tone(Wave::Triangle, 0, 0.09f, 950, 260, 0.6f);
        e.voices.push_back(body);
        list.push_back(e);
    }
    // Player 2's shot: the same idea, lower and hollower, so the two players
    // can tell their shots apart.
    {
        Effect e{"p2shot", {}, loudness::kShot};
        Voice v = tone(Wave::Pulse, 0, 0.14f, 1300, 240);
        v.glide = 0.5f;
        v.decay = 1.3f;
        v.lowpass = 0.5f;
        e.voices.push_back(v);
        list.push_back(e);
    }
    // Thump: a shot striking a mushroom or a segment, and the menus' click.
    // A hard, bright tock up front carries on small laptop speakers; a
    // short woody knock and only a touch of low body follow.
    {
        Effect e{"thump", {}, loudness::kHit, 1.5f};
        Voice click = tone(Wave::Noise, 0, 0.022f, 44100, 44100, 0.55f);
        click.lowpass = 0.55f;
        click.decay = 2.5f;
        e.voices.push_back(click);
        Voice tock = tone(Wave::Square, 0, 0.045f, 1650, 900, 0.45f);
        tock.lowpass = 0.4f;
        tock.decay = 2.2f;
        e.voices.push_back(tock);
        Voice knock = tone(Wave::Triangle, 0, 0.09f, 620, 260, 0.8f);
        knock.decay = 2.0f;
        e.voices.push_back(knock);
        Voice body = tone(Wave::Sine, 0, 0.13f, 230, 90, 0.45f);
        body.glide = 0.6f;
        body.decay = 2.2f;
        e.voices.push_back(body);
        list.push_back(e);
    }
    // Explode: the ship lost: a noisy blast with a long low rumble.
    {
        Effect e{"explode", {}, loudness::kBlast, 2.5f};
        Voice blast = tone(Wave::Noise, 0, 1.3f, 44100, 44100);
        blast.lowpass = 0.25f;
        blast.decay = 2.2f;
        e.voices.push_back(blast);
        Voice rumble = tone(Wave::Noise, 0, 1.4f, 900, 120, 0.9f);
        rumble.lowpass = 0.08f;
        rumble.decay = 1.6f;
        e.voices.push_back(rumble);
        Voice boom = tone(Wave::Sine, 0, 0.5f, 110, 35, 0.8f);
        boom.decay = 1.8f;
        e.voices.push_back(boom);
        Voice crack = tone(Wave::Square, 0, 0.25f, 420, 60, 0.35f);
        crack.lowpass = 0.3f;
        crack.decay = 2.0f;
        e.voices.push_back(crack);
        list.push_back(e);
    }
    // Shroom: one tick of the mushroom bonus count, a short bright bell.
    {
        Effect e{"shroom", {}, loudness::kJingle};
        Voice v = tone(Wave::Triangle, 0, 0.09f, hz(88), hz(88));
        v.decay = 2.0f;
        e.voices.push_back(v);
        Voice over = tone(Wave::Sine, 0, 0.07f, hz(95), hz(95), 0.4f);
        over.decay = 2.5f;
        e.voices.push_back(over);
        list.push_back(e);
    }
    // Bonus: an insect shot: a quick rising sparkle.
    {
        Effect e{"bonus", {}, loudness::kJingle};
        const int steps[] = {72, 76, 79, 84, 88};
        for (int i = 0; i < 5; ++i) e.voices.push_back(note(Wave::Square, 0.045f * static_cast<float>(i), 0.11f, hz(steps[i]), 0.6f));
        for (Voice& v : e.voices) v.lowpass = 0.5f;
        list.push_back(e);
    }
    // X1life: the scorpion shot, an extra ship: a little fanfare.
    {
        Effect e{"x1life", {}, loudness::kJingle};
        const int seq[] = {67, 72, 76, 79, 76, 84};
        const float at[] = {0, 0.08f, 0.16f, 0.24f, 0.32f, 0.40f};
        const float len[] = {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.42f};
        for (int i = 0; i < 6; ++i) {
            Voice v = note(Wave::Pulse, at[i], len[i], hz(seq[i]), 0.7f);
            v.lowpass = 0.55f;
            e.voices.push_back(v);
            e.voices.push_back(note(Wave::Triangle, at[i], len[i], hz(seq[i] - 12), 0.5f));
        }
        list.push_back(e);
    }
    // Stage: the crawler cleared: a rising jingle ending on a held chord.
    {
        Effect e{"stage", {}, loudness::kJingle};
        const int seq[] = {60, 64, 67, 72, 67, 72, 76};
        for (int i = 0; i < 7; ++i) {
            float t = 0.11f * static_cast<float>(i);
            Voice v = note(Wave::Square, t, 0.13f, hz(seq[i]), 0.55f);
            v.lowpass = 0.45f;
            e.voices.push_back(v);
        }
        const int chord[] = {72, 76, 79, 84};
        for (int n : chord) {
            Voice v = note(Wave::Pulse, 0.80f, 0.75f, hz(n), 0.35f);
            v.lowpass = 0.5f;
            v.vib_depth = 0.15f;
            e.voices.push_back(v);
        }
        Voice bass = note(Wave::Triangle, 0.80f, 0.75f, hz(48), 0.8f);
        e.voices.push_back(bass);
        list.push_back(e);
    }
    // Spider: it scuttles in: a warbling, skittering buzz.
    {
        Effect e{"spider", {}, loudness::kPresence};
        Voice v = tone(Wave::Saw, 0, 0.55f, 330, 220, 0.7f);
        v.vib_rate = 14.0f;
        v.vib_depth = 2.0f;
        v.trem_rate = 22.0f;
        v.trem_depth = 0.8f;
        v.lowpass = 0.3f;
        v.hold = 0.5f;
        v.decay = 1.5f;
        e.voices.push_back(v);
        list.push_back(e);
    }
    // Scorpion: a dry rattle of clicks.
    {
        Effect e{"scorpion", {}, loudness::kPresence, 2.5f};
        for (int i = 0; i < 9; ++i) {
            Voice click = tone(Wave::Noise, 0.055f * static_cast<float>(i), 0.03f, 44100, 44100, i % 2 ? 0.7f : 1.0f);
            click.lowpass = 0.5f;
            click.decay = 2.5f;
            e.voices.push_back(click);
            Voice tick = tone(Wave::Square, 0.055f * static_cast<float>(i), 0.025f, 2200, 1400, 0.3f);
            tick.decay = 3.0f;
            e.voices.push_back(tick);
        }
        list.push_back(e);
    }
    // Flea: a falling whistle, like something dropping from high up. Built
    // of sine partials (a soft triangle's odd harmonics), so the glide from
    // high up leaves no aliases behind.
    {
        Effect e{"flea", {}, loudness::kPresence};
        Voice v = tone(Wave::Sine, 0, 0.75f, 2200, 260);
        v.glide = 1.3f;
        v.vib_rate = 9.0f;
        v.vib_depth = 0.3f;
        v.hold = 0.6f;
        v.decay = 1.2f;
        for (const Voice& p : partials(v, {{1, 1.0f}, {3, 1.0f / 9.0f}, {5, 1.0f / 25.0f}, {7, 1.0f / 49.0f}})) e.voices.push_back(p);
        list.push_back(e);
    }
    // Mosquito: a thin, wavering whine that swoops.
    {
        Effect e{"mosquito", {}, loudness::kPresence};
        Voice v = tone(Wave::Saw, 0, 0.8f, 520, 760, 0.8f);
        v.glide = 0.7f;
        v.vib_rate = 7.0f;
        v.vib_depth = 0.6f;
        v.trem_rate = 11.0f;
        v.trem_depth = 0.3f;
        v.lowpass = 0.25f;
        v.attack = 0.08f;
        v.hold = 0.55f;
        e.voices.push_back(v);
        Voice hi = v;
        hi.f0 *= 2.01f;
        hi.f1 *= 2.01f;
        hi.volume = 0.3f;
        e.voices.push_back(hi);
        list.push_back(e);
    }
    return list;
}

Song crawlem() {
    Song s;
    s.name = "crawlem";
    s.bpm = 132.0f;
    s.steps = 256;  // sixteen bars of sixteenths: a theme and a second part
    s.echo_seconds = 60.0f / 132.0f * 0.75f;  // a dotted eighth
    s.echo_feedback = 0.35f;
    s.peak = 0.75f;

    Instrument bass;
    bass.wave = Wave::Square;
    bass.volume = 0.28f;
    bass.lowpass = 0.18f;
    bass.attack = 0.004f;
    bass.decay = 0.12f;
    bass.sustain = 0.5f;
    bass.release = 0.05f;
    bass.gate = 0.8f;
    std::string bass_notes;
    const char* roots[16] = {"A", "F", "C", "G", "A", "F", "G", "E", "D", "G", "C", "A", "D", "E", "A", "E"};
    for (const char* r : roots)
        for (int i = 0; i < 4; ++i) bass_notes += std::string(r) + "2:2 " + r + "3:2 ";
    s.parts.push_back({bass, bass_notes, false});

    Instrument arp;
    arp.wave = Wave::Triangle;
    arp.volume = 0.11f;
    arp.pan = 0.45f;
    arp.attack = 0.003f;
    arp.decay = 0.06f;
    arp.sustain = 0.3f;
    arp.release = 0.04f;
    arp.gate = 0.7f;
    arp.echo = 0.25f;
    const char* chords[16][3] = {{"A4", "C5", "E5"}, {"F4", "A4", "C5"}, {"C5", "E5", "G5"}, {"G4", "B4", "D5"},
                                 {"A4", "C5", "E5"}, {"F4", "A4", "C5"}, {"G4", "B4", "D5"}, {"E4", "G#4", "B4"},
                                 {"D4", "F4", "A4"}, {"G4", "B4", "D5"}, {"C5", "E5", "G5"}, {"A4", "C5", "E5"},
                                 {"D4", "F4", "A4"}, {"E4", "G#4", "B4"}, {"A4", "C5", "E5"}, {"E4", "G#4", "B4"}};
    std::string arp_notes;
    for (auto& c : chords) {
        const int order[16] = {0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1};
        for (int k : order) arp_notes += std::string(c[k]) + " ";
    }
    s.parts.push_back({arp, arp_notes, false});

    Instrument lead;
    lead.wave = Wave::Pulse;
    lead.volume = 0.24f;
    lead.pan = -0.3f;
    lead.lowpass = 0.45f;
    lead.attack = 0.01f;
    lead.decay = 0.15f;
    lead.sustain = 0.65f;
    lead.release = 0.12f;
    lead.vib_rate = 5.5f;
    lead.vib_depth = 0.15f;
    lead.detune = 7.0f;
    lead.echo = 0.5f;
    s.parts.push_back({lead,
                       "E5:3 D5 C5:2 A4:2 C5:2 E5:2 A5:4 | "
                       "G5:2 F5:2 E5:2 C5:2 A4:4 C5:2 F5:2 | "
                       "E5:3 G5 E5:2 C5:2 G4:4 C5:2 E5:2 | "
                       "D5:4 B4:2 G4:2 B4:2 D5:2 G5:4 | "
                       "A5:3 G5 E5:2 C5:2 E5:2 A5:2 C6:4 | "
                       "A5:2 G5:2 F5:2 C5:2 F5:4 A5:2 C6:2 | "
                       "B5:3 A5 G5:2 D5:2 G5:2 B5:2 D6:4 | "
                       "B5:4 G#5:2 E5:2 D5:2 B4:2 G#4:2 B4:2 | "
                       "F5:4 E5:2 D5:2 A4:4 D5:2 F5:2 | "
                       "G5:6 F5:2 D5:4 B4:4 | "
                       "E5:2 G5:2 C6:4 B5:2 G5:2 E5:4 | "
                       "A5:8 -:4 E5:2 A5:2 | "
                       "D6:3 C6 A5:2 F5:2 D5:4 F5:2 A5:2 | "
                       "G#5:6 B5:2 E6:4 D6:2 B5:2 | "
                       "C6:4 B5:2 A5:2 E5:4 C5:2 E5:2 | "
                       "B4:4 E5:2 G#5:2 B5:4 G#5:2 B4:2",
                       false});

    Instrument kit;
    kit.volume = 0.55f;
    s.parts.push_back({kit,
                       "k - h - s - h - k - k h s - h o | "
                       "k - h - s - h - k - k h s - h h",
                       true});
    return s;
}

}  // namespace

void make_sounds(const std::string& data_dir) {
    for (const Effect& e : effects()) write_ogg(data_dir + "/" + e.name + ".ogg", render_effect(e), 1);
    write_ogg(data_dir + "/crawlem.ogg", render_song(crawlem()), 2);
}

}  // namespace assets::crawlex
