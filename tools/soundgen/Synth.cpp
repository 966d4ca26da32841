/*
 * Builds sounds by adding tones, bells, noise and voices into mono float buffers, then processes
 * whole buffers in place. The add functions convert start and length to samples, grow the buffer
 * through ensure and add to what is there, so layers may overlap. Pitch comes from glide and, for
 * tones and voices, vibrato; level comes from Envelope::at. Oscillator phase is counted in cycles
 * from 0 to 1 and carried between samples. The order of whole-buffer steps matters: a reverb after
 * normalize can push the peak past the level just set.
 */
#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace soundgen {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;
// Filter sweeps recompute coefficients this often; finer gains nothing audible.
constexpr int kSweepStep = 32;

// Smooths the jump of a saw or square edge (polyBLEP) so high notes do not alias.
double blep(double phase, double inc) {
    // The correction covers one sample on each side of the wrap, running from 0 up to 1 just
    // before it and from -1 back to 0 after it. A saw at phase 0 thus yields -1 + 1 = 0, the
    // middle of its jump.
    if (phase < inc) {
        double t = phase / inc;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - inc) {
        double t = (phase - 1.0) / inc;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double wrap(double phase) { return phase - std::floor(phase); }

double oscillator(Wave wave, double phase, double inc) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Triangle:
            return 1.0 - 4.0 * std::fabs(phase - 0.5);
        case Wave::Saw:
            return 2.0 * phase - 1.0 - blep(phase, inc);
        case Wave::Square:
            // A square has two edges: the rise at phase 0 and the fall at 0.5. The second
            // correction is shifted by half a cycle and subtracted because that edge goes down.
            return (phase < 0.5 ? 1.0 : -1.0) + blep(phase, inc) - blep(wrap(phase + 0.5), inc);
    }
    return 0.0;
}

// Exponential glide: equal musical steps per unit time.
double glide(double from, double to, double t, double dur) {
    // A target of 0 means no glide, and it would also break the ratio below. Halfway from 150 to
    // 45 Hz the result is about 82 Hz, the geometric mean.
    if (to <= 0.0 || dur <= 0.0) return from;
    return from * std::pow(to / from, std::min(1.0, t / dur));
}

double vibrato(double hz, double depth, double t) {
    if (hz <= 0.0 || depth == 0.0) return 1.0;
    return std::pow(2.0, depth * std::sin(kTwoPi * hz * t) / 12.0);
}

void ensure(Samples& out, size_t size) {
    // Only ever grows the buffer, since shrinking would cut off layers already in it.
    if (out.size() < size) out.resize(size, 0.f);
}

// Feedback comb with a one-pole lowpass in the loop (the "damping" of a hall).
struct Comb {
    std::vector<float> line;
    size_t pos = 0;
    float store = 0.f;
    float process(float x, float feedback, float damp) {
        // The old value is read before the slot is overwritten, so the delay equals the line's
        // length, which must not be zero.
        float y = line[pos];
        store = y * (1.f - damp) + store * damp;
        line[pos] = x + store * feedback;
        pos = (pos + 1) % line.size();
        return y;
    }
};

struct Allpass {
    std::vector<float> line;
    size_t pos = 0;
    float process(float x) {
        float delayed = line[pos];
        float y = delayed - x;
        line[pos] = x + delayed * 0.5f;
        pos = (pos + 1) % line.size();
        return y;
    }
};

}  // namespace

// Negative times become 0, so a start position cannot index before the buffer.
int toSamples(double seconds) { return static_cast<int>(std::lround(std::max(0.0, seconds) * kRate)); }

double midiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

uint64_t Rng::next() {
    // The state advances by a fixed step, and the mixing below works on a copy. Unsigned overflow
    // wraps by definition, so the sequence is the same on every platform.
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Keeps the top 53 bits, which a double holds exactly, and divides by 2^53, so the result stays
// below 1.
double Rng::uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

double Rng::range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

double Envelope::at(double t, double dur) const {
    if (t < 0.0 || t >= dur) return 0.0;
    double level = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
    // With a decay of 0 this is skipped and `sustain` has no effect.
    if (decay > 0.0 && t > attack) level = sustain + (1.0 - sustain) * std::exp(-(t - attack) / decay);
    double left = dur - t;
    // Release multiplies the level instead of replacing it, so a note too short to finish its
    // attack still fades out. With 5 ms left of a 20 ms release the factor is 0.25.
    if (release > 0.0 && left < release) level *= left / release;
    return level;
}

void Biquad::set(FilterType type, double freq, double q) {
    // The upper limit, 19845 Hz, stays below half the sample rate, where the design breaks down.
    freq = std::clamp(freq, 10.0, kRate * 0.45);
    double w = kTwoPi * freq / kRate;
    double cw = std::cos(w);
    double alpha = std::sin(w) / (2.0 * std::max(q, 0.05));
    double a0 = 1.0 + alpha;
    double b0 = 0, b1 = 0, b2 = 0;
    switch (type) {
        case FilterType::Lowpass:
            b0 = b2 = (1.0 - cw) / 2.0;
            b1 = 1.0 - cw;
            break;
        case FilterType::Highpass:
            b0 = b2 = (1.0 + cw) / 2.0;
            b1 = -(1.0 + cw);
            break;
        case FilterType::Bandpass:
            b0 = alpha;
            b2 = -alpha;
            break;
    }
    // Dividing by a0 here saves process a division. The sample history is left alone, so a sweep
    // continues from the current signal.
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = -2.0 * cw / a0;
    a2_ = (1.0 - alpha) / a0;
}

float Biquad::process(float x) {
    double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

void addTone(Samples& out, double at, const Tone& tone) {
    int start = toSamples(at);
    int n = toSamples(tone.dur);
    ensure(out, static_cast<size_t>(start + n));
    double phase = 0.0;
    for (int i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kRate;
        double f =
            glide(tone.freq, tone.endFreq, t, tone.dur) * vibrato(tone.vibratoHz, tone.vibratoDepth, t);
        double inc = std::min(f / kRate, 0.5);
        out[start + i] +=
            static_cast<float>(tone.amp * tone.env.at(t, tone.dur) * oscillator(tone.wave, phase, inc));
        // Phase is accumulated because the frequency changes during the note; computing it as
        // frequency times time would make the wave jump.
        phase = wrap(phase + inc);
    }
}

void addBell(Samples& out, double at, const Bell& bell) {
    int start = toSamples(at);
    int n = toSamples(bell.dur);
    ensure(out, static_cast<size_t>(start + n));
    double carrier = 0.0;
    double modulator = 0.0;
    Envelope env{0.002, bell.decay, 0.0, std::min(0.05, bell.dur * 0.3)};
    for (int i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kRate;
        double f = glide(bell.freq, bell.endFreq, t, bell.dur);
        // The index fades faster than the level: bright strike, pure tail.
        double index = bell.index * std::exp(-t / (bell.decay * 0.6));
        double y = std::sin(kTwoPi * carrier + index * std::sin(kTwoPi * modulator));
        out[start + i] += static_cast<float>(bell.amp * env.at(t, bell.dur) * y);
        carrier = wrap(carrier + f / kRate);
        modulator = wrap(modulator + f * bell.ratio / kRate);
    }
}

void addNoise(Samples& out, double at, const Noise& noise, Rng& rng) {
    int start = toSamples(at);
    int n = toSamples(noise.dur);
    ensure(out, static_cast<size_t>(start + n));
    Biquad bq;
    for (int i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kRate;
        // The test also holds at i = 0, so the filter is set before the first sample.
        if (i % kSweepStep == 0)
            bq.set(noise.filter, glide(noise.freq, noise.endFreq, t, noise.dur), noise.q);
        float x = bq.process(static_cast<float>(rng.bipolar()));
        out[start + i] += static_cast<float>(noise.amp * noise.env.at(t, noise.dur) * x);
    }
}

void addVoice(Samples& out, double at, const Voice& voice) {
    int start = toSamples(at);
    int n = toSamples(voice.dur);
    ensure(out, static_cast<size_t>(start + n));
    std::array<Biquad, 3> formants;
    constexpr std::array<double, 3> kQ = {6.0, 9.0, 12.0};
    constexpr std::array<double, 3> kGain = {1.0, 0.7, 0.35};
    // The formants stay fixed while the source pitch glides, so the vowel keeps its colour.
    for (int k = 0; k < 3; ++k) formants[k].set(FilterType::Bandpass, voice.formants[k], kQ[k]);
    double phase = 0.0;
    for (int i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kRate;
        double f =
            glide(voice.freq, voice.endFreq, t, voice.dur) * vibrato(voice.vibratoHz, voice.vibratoDepth, t);
        double inc = std::min(f / kRate, 0.5);
        float source = static_cast<float>(oscillator(Wave::Saw, phase, inc));
        double y = 0.0;
        for (int k = 0; k < 3; ++k) y += kGain[k] * formants[k].process(source);
        out[start + i] += static_cast<float>(voice.amp * 2.5 * voice.env.at(t, voice.dur) * y);
        phase = wrap(phase + inc);
    }
}

void mixInto(Samples& out, const Samples& in, double at, double gain) {
    size_t start = static_cast<size_t>(toSamples(at));
    // `in` must be a different buffer from `out`, because growing `out` would change the loop's
    // limit.
    ensure(out, start + in.size());
    for (size_t i = 0; i < in.size(); ++i) out[start + i] += static_cast<float>(gain * in[i]);
}

void filter(Samples& s, FilterType type, double freq, double q) {
    Biquad bq;
    bq.set(type, freq, q);
    for (float& x : s) x = bq.process(x);
}

void echo(Samples& s, double delaySeconds, double feedback, double mix) {
    // The delay is at least one sample, since each wet value reads an earlier one. The first
    // repeat has full level and later ones shrink by `feedback`. The buffer is not lengthened, so
    // a tail needs padding beforehand.
    size_t d = static_cast<size_t>(std::max(1, toSamples(delaySeconds)));
    Samples wet(s.size(), 0.f);
    for (size_t i = d; i < s.size(); ++i) wet[i] = static_cast<float>(s[i - d] + feedback * wet[i - d]);
    for (size_t i = 0; i < s.size(); ++i) s[i] += static_cast<float>(mix * wet[i]);
}

void reverb(Samples& s, double mix, double size) {
    // Freeverb's tunings, mutually prime so the echoes never line up.
    constexpr std::array<int, 8> kCombs = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    constexpr std::array<int, 4> kAllpasses = {556, 441, 341, 225};
    // A size of 0.7 gives a scale of 0.88, so the 1116-sample comb shrinks to 982, and a feedback
    // of 0.902.
    double scale = 0.6 + 0.4 * std::clamp(size, 0.0, 1.0);
    std::vector<Comb> combs;
    for (int len : kCombs) combs.push_back({std::vector<float>(static_cast<size_t>(len * scale), 0.f)});
    std::vector<Allpass> allpasses;
    for (int len : kAllpasses) allpasses.push_back({std::vector<float>(static_cast<size_t>(len), 0.f)});
    float feedback = static_cast<float>(0.72 + 0.26 * std::clamp(size, 0.0, 1.0));
    constexpr float kDamp = 0.35f;
    constexpr float kInput = 0.045f;  // Freeverb's input gain times its wet scale
    for (float& x : s) {
        float in = x * kInput;
        float wet = 0.f;
        // The combs run in parallel on the same input; the allpasses then run in series to thicken
        // their summed echoes.
        for (Comb& c : combs) wet += c.process(in, feedback, kDamp);
        for (Allpass& a : allpasses) wet = a.process(wet);
        x += static_cast<float>(mix * wet);
    }
}

void normalize(Samples& s, double peak) {
    float top = 0.f;
    for (float x : s) top = std::max(top, std::fabs(x));
    // A silent or empty buffer is left alone, which avoids dividing by zero.
    if (top <= 0.f) return;
    float k = static_cast<float>(peak / top);
    for (float& x : s) x *= k;
}

void softClip(Samples& s, double drive) {
    normalize(s, 1.0);
    // Dividing by tanh(drive) keeps the peak at 1 while lifting quieter samples: with a drive of
    // 1.2, 0.5 becomes about 0.64. The drive must not be 0.
    double norm = std::tanh(drive);
    for (float& x : s) x = static_cast<float>(std::tanh(drive * x) / norm);
}

void fadeOut(Samples& s, double seconds) {
    size_t n = std::min(s.size(), static_cast<size_t>(toSamples(seconds)));
    // Counts back from the end, so the last sample is multiplied by 0. A fade longer than the
    // buffer covers all of it.
    for (size_t i = 0; i < n; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

void padTo(Samples& s, double seconds) { ensure(s, static_cast<size_t>(toSamples(seconds))); }

}  // namespace soundgen
