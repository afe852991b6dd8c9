// Sound synthesis: effects from small parameter sets, looped music from
// note sequences. Everything is deterministic, so every build makes the
// same files.
#pragma once
#include <string>
#include <vector>

namespace assets {

enum class Wave { Sine, Square, Pulse, Saw, Triangle, Noise };

// One voice of an effect: a tone or noise gliding from f0 to f1 with an
// attack and a decaying envelope.
struct Voice {
    float start = 0.0f;        // seconds from the effect's start
    float length = 0.1f;       // seconds
    Wave wave = Wave::Square;
    float f0 = 440.0f;         // Hz at the start (for noise: the rate of new values)
    float f1 = 440.0f;         // Hz at the end, reached exponentially
    float glide = 1.0f;        // >1 glides late, <1 glides early
    float attack = 0.003f;     // seconds
    float hold = 0.0f;         // share of the length at full level before the decay
    float decay = 1.5f;        // decay curve power; larger dies faster
    float vib_rate = 0.0f;     // Hz
    float vib_depth = 0.0f;    // semitones
    float trem_rate = 0.0f;    // Hz of amplitude wobble
    float trem_depth = 0.0f;   // 0..1
    float lowpass = 1.0f;      // one-pole smoothing 0..1 (1 = none)
    float volume = 1.0f;
};

// How loud an effect is for its role in play: its RMS over the whole sound,
// in dB below full scale. Every program's effects of one role sit at the
// same level, so one game's shots are not much quieter than another's,
// while a shot stays quieter than an explosion.
namespace loudness {
inline constexpr float kShot = -15.0f;      // the player's own fire, heard all the time
inline constexpr float kHit = -13.5f;       // something struck or shot down
inline constexpr float kBlast = -12.0f;     // a ship lost, a big explosion
inline constexpr float kJingle = -14.0f;    // stages, bonuses, fanfares
inline constexpr float kPresence = -15.0f;  // enemies arriving, engines, hums under the play
inline constexpr float kConsole = -15.0f;   // the front-end's buttons
}  // namespace loudness

// The highest sample an effect is rendered with, -2 dBFS: the encoder's
// noise may lift a peak a little, and the file must stay under -1 dBFS.
inline constexpr float kEffectCeiling = 0.794f;

struct Effect {
    std::string name;          // file name without .ogg
    std::vector<Voice> voices;
    float loudness = loudness::kHit;  // RMS over the whole sound, dBFS
    float drive = 0.0f;        // soft saturation before normalising (0: none); makes noisy blasts denser
};

// Mono samples at kSampleRate: the voices mixed, DC removed, with short
// fades at both ends so it starts and stops without a click, scaled to the
// effect's loudness. A sound so spiky that its loudness would put a sample
// above kEffectCeiling is held at the ceiling instead, and so comes out
// quieter than asked.
std::vector<float> render_effect(const Effect& effect);

// RMS of samples in dB below full scale (-inf dB for silence).
float rms_db(const std::vector<float>& samples);

// Scales samples to an RMS of db dBFS, or less where that would put a
// sample above kEffectCeiling. Silence stays silent.
void set_loudness(std::vector<float>& samples, float db);

struct Instrument {
    Wave wave = Wave::Square;
    float attack = 0.005f, decay = 0.1f, sustain = 0.6f, release = 0.08f;  // seconds / level
    float volume = 0.3f;
    float pan = 0.0f;          // -1 left .. 1 right
    float vib_rate = 0.0f, vib_depth = 0.0f;  // Hz, semitones
    float detune = 0.0f;       // cents of a second oscillator (0: none)
    float lowpass = 1.0f;      // one-pole smoothing 0..1
    float gate = 0.85f;        // share of a note's steps it is held
    float echo = 0.0f;         // send to the echo, 0..1
};

// Notes: whitespace-separated tokens. A pitch "C4", "F#3", "Bb2" or a rest
// "-", each with an optional ":n" length in steps (default 1); "|" is a bar
// line and ignored. Drum parts use "k" (kick), "s" (snare), "h" (closed
// hat), "o" (open hat) and "-". A part shorter than the song repeats; its
// length must divide the song's length.
struct Part {
    Instrument instrument;
    std::string notes;
    bool drums = false;
};

struct Song {
    std::string name;
    float bpm = 120.0f;
    int steps_per_beat = 4;
    int steps = 64;            // length of the loop in steps
    std::vector<Part> parts;
    float echo_seconds = 0.0f; // echo delay (0: none)
    float echo_feedback = 0.3f;
    float peak = 0.8f;
};

// Stereo interleaved samples of exactly one loop. Notes that ring past the
// loop's end are folded back onto its start, and the echo and filters run
// around the loop, so its last sample joins its first without a click.
// Throws std::runtime_error on a malformed note sequence.
std::vector<float> render_song(const Song& song);

// Length of a song's loop in sample frames.
int song_frames(const Song& song);

}  // namespace assets
