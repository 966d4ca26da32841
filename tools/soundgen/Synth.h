// A small offline synthesizer: every sound the game ships is built from these
// pieces (oscillators with pitch glides, envelopes, FM bells, filtered noise,
// formant voices, echo and reverb). Everything is plain arithmetic on mono
// float buffers at one fixed rate, and randomness comes only from Rng seeds,
// so the same recipe gives the same samples on every run.
#pragma once

#include <cstdint>
#include <vector>

namespace soundgen {

constexpr int kRate = 44100;  // samples per second

using Samples = std::vector<float>;

// Seconds to samples, rounded to the nearest sample.
int toSamples(double seconds);
double midiToHz(double midi);

// SplitMix64: tiny, well mixed and fully deterministic for a given seed.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t next();
    double uniform();                    // [0, 1)
    double range(double lo, double hi);  // [lo, hi)
    double bipolar() { return range(-1.0, 1.0); }

private:
    uint64_t state_;
};

enum class Wave { Sine, Triangle, Saw, Square };

// Attack ramps up linearly; then the level falls exponentially with time
// constant `decay` seconds (0 = holds at 1) towards `sustain`; the last
// `release` seconds of the note fade linearly to silence.
struct Envelope {
    double attack = 0.005;
    double decay = 0.0;
    double sustain = 0.0;
    double release = 0.02;
    double at(double t, double dur) const;
};

// One oscillator note whose pitch glides exponentially from `freq` to
// `endFreq` (Hz; 0 = no glide). Vibrato depth is in semitones.
struct Tone {
    double freq = 440.0;
    double endFreq = 0.0;
    double dur = 0.2;  // seconds
    Wave wave = Wave::Sine;
    double amp = 0.5;
    Envelope env;
    double vibratoHz = 0.0;
    double vibratoDepth = 0.0;
};

// Two-operator FM: a modulator at freq × ratio whose index fades with
// the note, which is what makes the bright strike and soft tail of a bell.
struct Bell {
    double freq = 880.0;
    double dur = 0.6;
    double amp = 0.4;
    double ratio = 3.5;
    double index = 2.0;
    double decay = 0.25;  // amplitude time constant, seconds
    double endFreq = 0.0;
};

enum class FilterType { Lowpass, Highpass, Bandpass };

// Noise through a resonant filter whose centre sweeps exponentially from
// `freq` to `endFreq` (Hz; 0 = fixed).
struct Noise {
    double dur = 0.2;
    double amp = 0.4;
    FilterType filter = FilterType::Bandpass;
    double freq = 1000.0;
    double endFreq = 0.0;
    double q = 1.0;
    Envelope env;
};

// A sung vowel: a buzzy source through three formant resonances.
struct Voice {
    double freq = 220.0;
    double endFreq = 0.0;
    double dur = 0.3;
    double amp = 0.5;
    double formants[3] = {800.0, 1150.0, 2900.0};  // an open "ah"
    Envelope env;
    double vibratoHz = 0.0;
    double vibratoDepth = 0.0;
};

// RBJ biquad; the coefficients may be changed between samples for sweeps.
class Biquad {
public:
    void set(FilterType type, double freq, double q);
    float process(float x);

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Layers: each adds into `out` starting at `at` seconds, growing it as needed.
void addTone(Samples& out, double at, const Tone& tone);
void addBell(Samples& out, double at, const Bell& bell);
void addNoise(Samples& out, double at, const Noise& noise, Rng& rng);
void addVoice(Samples& out, double at, const Voice& voice);
void mixInto(Samples& out, const Samples& in, double at, double gain = 1.0);

// Whole-buffer processing.
void filter(Samples& s, FilterType type, double freq, double q = 0.707);
void echo(Samples& s, double delaySeconds, double feedback, double mix);
// A small Schroeder-style hall; `size` 0..1 scales the room, `mix` is wet level.
void reverb(Samples& s, double mix, double size);
// Gentle saturation so stacked layers and sharp transients round off; the
// buffer is scaled to a peak of 1 first, so `drive` means the same everywhere.
void softClip(Samples& s, double drive);
// Scales so the largest magnitude equals `peak` (linear, 0..1).
void normalize(Samples& s, double peak);
void fadeOut(Samples& s, double seconds);
void padTo(Samples& s, double seconds);

}  // namespace soundgen
