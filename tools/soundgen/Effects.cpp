// Effect recipes. Positive sounds stay in C major pentatonic so that any two
// that overlap (a pop, a star, a coin) still agree with each other.
#include <algorithm>
#include <array>
#include <cmath>

#include "tools/soundgen/SoundFile.h"

namespace soundgen {

namespace {

constexpr int kEffectKbps = 128;
constexpr double kPeak = 0.85;  // about -1.4 dBFS: room for the encoder's overshoot
// Saturated, noisy sounds overshoot more once encoded.
constexpr double kDensePeak = 0.6;
// MIDI note numbers for C D E G A C, starting three octaves above middle C (60). sparkle() picks
// from them at random, so a note added here must fit with all the others.
constexpr std::array<double, 6> kSparkleNotes = {96, 98, 100, 103, 105, 108};
// Two octaves of C D E G A as MIDI numbers. Several recipes index it without wrapping, and
// combo(4) reaches the last entry, index 9, so the table can't be shortened without checking them.
constexpr std::array<double, 10> kPentatonic = {84, 86, 88, 91, 93, 96, 98, 100, 103, 105};

// Last step of nearly all recipes, and its order matters: the sound is brought to its exact
// length, which cuts reverb and bell tails, then faded so the cut doesn't click, and normalized
// last so that the peak is measured on what is really kept. The fade is a fifth of the length,
// capped at 0.1 s: swipe() at 0.22 s fades over 0.044 s, and anything from 0.5 s up over 0.1 s.
Samples finish(Samples s, double length, double peak = kPeak) {
    padTo(s, length);
    s.resize(static_cast<size_t>(toSamples(length)));
    // A short sound gets a short fade; long tails fade over their last fifth.
    fadeOut(s, std::min(0.1, length * 0.2));
    normalize(s, peak);
    return s;
}

// A struck sound. Takes the decay before the attack, the reverse of the order in Envelope, so that
// most calls can leave the attack at 1 ms.
Envelope hit(double decay, double attack = 0.001) { return {attack, decay, 0.0, 0.01}; }
// A rise and a release with no decay between them. Callers such as whoosh() divide the duration
// between the two.
Envelope swell(double attack, double release) { return {attack, 0.0, 0.0, release}; }

// A celesta-like strike: harmonic modulator, soft index.
void chime(Samples& s, double at, double midi, double amp, double decay = 0.3) {
    // The bell is given four times its decay as length so that it can ring out: decay 0.2 takes
    // 0.8 s. Near the end of a short recipe finish() cuts that tail.
    addBell(s, at, {midiToHz(midi), decay * 4.0, amp, 4.0, 1.1, decay});
    // An octave higher, at 15 % of the level and with half the decay, so it colours the strike and
    // is gone before the main note.
    addTone(s, at, {midiToHz(midi + 12), 0, decay * 2.0, Wave::Sine, amp * 0.15, hit(decay * 0.5)});
}

// Glass: an inharmonic ratio gives the brittle shimmer.
void glass(Samples& s, double at, double hz, double amp, double decay = 0.12) {
    // Takes hertz, unlike chime(), which takes a MIDI number; callers that think in notes convert
    // with midiToHz() first.
    addBell(s, at, {hz, decay * 4.0, amp, 2.76, 1.6, decay});
}

// Scatters `count` tiny bells at random times from `at` to `at + span`. Each grain draws its time,
// note and level from the recipe's own generator, so changing `count` also changes the random
// values that later steps of the same recipe receive. A count of 0 adds nothing and draws nothing.
void sparkle(Samples& s, double at, double span, int count, double amp, Rng& rng) {
    for (int i = 0; i < count; ++i) {
        double t = at + rng.uniform() * span;
        double note = kSparkleNotes[rng.next() % kSparkleNotes.size()];
        addBell(s, t, {midiToHz(note), 0.25, amp * rng.range(0.4, 1.0), 3.5, 0.8, 0.06});
    }
}

// The soap-bubble pop: a very fast upward blip with a glassy ring on top.
void pop(Samples& s, double at, double hz, double amp, Rng& rng) {
    // Sweeps from half of `hz` to 1.4 times it in 50 ms: 1000 Hz runs from 500 to 1400.
    addTone(s, at, {hz * 0.5, hz * 1.4, 0.05, Wave::Sine, amp, hit(0.015)});
    // Starts 4 ms late and an octave above `hz`, so the ring seems to come out of the blip instead
    // of masking its start.
    glass(s, at + 0.004, hz * 2.0, amp * 0.35, 0.06);
    addNoise(s, at, {0.006, amp * 0.3, FilterType::Highpass, 4000, 0, 0.7, hit(0.002)}, rng);
}

// A water drop: a sine that bends upward as the cavity closes.
void blip(Samples& s, double at, double hz, double amp) {
    // The 2 ms attack, twice the default of hit(), softens the start so the drop doesn't click.
    addTone(s, at, {hz, hz * 2.2, 0.05, Wave::Sine, amp, hit(0.02, 0.002)});
}

// Noise through a band that moves from `from` to `to`, so the order of the two sets the direction:
// swipe() rises from 800 to 3500, shootBooster() falls from 3000 to 600. The level peaks a little
// before the middle, at 45 % of the duration.
void whoosh(Samples& s, double at, double dur, double from, double to, double amp, Rng& rng) {
    addNoise(s, at, {dur, amp, FilterType::Bandpass, from, to, 1.2, swell(dur * 0.45, dur * 0.55)}, rng);
}

// The decay follows the duration at 30 %, so a longer thump also rings longer: 0.35 s gives a
// decay of about 0.1 s.
void thump(Samples& s, double at, double from, double to, double dur, double amp) {
    addTone(s, at, {from, to, dur, Wave::Sine, amp, hit(dur * 0.3)});
}

// A puff of noise whose filter closes from 700 to 250, with a slower attack than hit() gives, so
// it sounds like pushed air and not like a knock. The low tone at 30 % of the level adds body.
void flap(Samples& s, double at, double amp, Rng& rng) {
    addNoise(s, at, {0.06, amp, FilterType::Lowpass, 700, 250, 1.2, {0.008, 0.02, 0.0, 0.01}}, rng);
    addTone(s, at, {110, 70, 0.05, Wave::Sine, amp * 0.3, hit(0.02)});
}

void squeak(Samples& s, double at, double from, double to, double dur, double amp) {
    // The closing 30.0 and 1.0 make a fast, deep wobble; compare the 5.0 and 0.08 of the slow
    // vibrato in brass().
    addTone(s, at, {from, to, dur, Wave::Sine, amp, {0.005, 0.0, 0.0, dur * 0.4}, 30.0, 1.0});
}

void crackle(Samples& s, double at, double span, int count, double amp, Rng& rng) {
    for (int i = 0; i < count; ++i) {
        // Squaring bunches the sparks towards the start, like a discharge dying out.
        double u = rng.uniform();
        // With u = 0.5 the spark lands at a quarter of the span, so about half of all sparks fall
        // within the first quarter.
        double t = at + u * u * span;
        double dur = rng.range(0.003, 0.012);
        // The decay is tied to the spark's own random length, so that even a 3 ms spark has time
        // to die away.
        addNoise(s, t, {dur, amp * rng.range(0.3, 1.0), FilterType::Highpass, 2500, 0, 0.7, hit(dur * 0.4)},
                 rng);
    }
}

// Muted brass: a saw through a formant-like resonance with a slow vibrato.
void brass(Samples& s, double at, double midi, double dur, double amp) {
    Voice v{midiToHz(midi), 0, dur, amp, {700, 1200, 2600}, {0.03, 0.0, 0.0, 0.06}, 5.0, 0.08};
    addVoice(s, at, v);
}

Samples swipe() {
    // Recipes that use noise or random timing start from a fixed seed of their own instead of the
    // clock, so changing one recipe doesn't disturb the random values of another.
    Rng rng(1);
    Samples s;
    whoosh(s, 0.0, 0.16, 800, 3500, 0.6, rng);
    addTone(s, 0.03, {600, 900, 0.08, Wave::Triangle, 0.2, hit(0.03)});
    return finish(s, 0.22);
}

Samples shoot() {
    Rng rng(2);
    Samples s;
    // Tone and noise both fall in pitch, which gives the feel of something leaving; swipe() rises
    // instead.
    addTone(s, 0.0, {1100, 280, 0.14, Wave::Sine, 0.6, hit(0.05)});
    addNoise(s, 0.0, {0.1, 0.3, FilterType::Bandpass, 2500, 800, 0.9, hit(0.03)}, rng);
    return finish(s, 0.25);
}

Samples wallBounce(double hz) {
    // Seeding from the pitch gives each of the three variants its own noise burst without another
    // parameter.
    Rng rng(static_cast<uint64_t>(hz));
    Samples s;
    addTone(s, 0.0, {hz, hz * 0.92, 0.09, Wave::Sine, 0.6, hit(0.025)});
    // 2.7 is no whole multiple of the base tone, so the partial sounds like a hard surface and not
    // like a musical overtone.
    addTone(s, 0.0, {hz * 2.7, 0, 0.05, Wave::Sine, 0.2, hit(0.012)});
    addNoise(s, 0.0, {0.01, 0.3, FilterType::Highpass, 3000, 0, 0.7, hit(0.003)}, rng);
    // Peaks at 0.7, below the default, so a bounce stays quieter than most other effects.
    return finish(s, 0.14, 0.7);
}

Samples wallBounce1() { return wallBounce(1400); }
Samples wallBounce2() { return wallBounce(1700); }
Samples wallBounce3() { return wallBounce(1150); }

// A rubbery boing for the web-coated bounce.
Samples boing(double hz) {
    Samples s;
    // The pitch sags to 70 % while 18.0 and 0.6 make it wobble, which gives the rubbery feel.
    // Nothing here is random, so there is no generator.
    addTone(s, 0.0, {hz, hz * 0.7, 0.28, Wave::Sine, 0.6, hit(0.09), 18.0, 0.6});
    // Starts an octave above the main tone and falls by the same ratio, but in 0.2 s instead of
    // 0.28 s, so it runs slightly ahead of it.
    addTone(s, 0.0, {hz * 2.0, hz * 1.4, 0.2, Wave::Triangle, 0.15, hit(0.05)});
    return finish(s, 0.3);
}

Samples boing1() { return boing(520); }
Samples boing2() { return boing(620); }
Samples boing3() { return boing(440); }

// `variant` runs from 0 to 3 and raises the squeaks by 250 Hz a step while the thump stays the
// same. Variant 3 squeaks from 2550 up to 3350 and back down to 2650.
Samples batHit(int variant) {
    Rng rng(static_cast<uint64_t>(80 + variant));
    Samples s;
    double lift = variant * 250.0;
    squeak(s, 0.0, 1800 + lift, 2600 + lift, 0.09, 0.35);
    // Starts 10 ms before the first squeak ends and at the pitch that one reaches, so the two join
    // into a single cry that goes up and down.
    squeak(s, 0.08, 2600 + lift, 1900 + lift, 0.08, 0.25);
    thump(s, 0.0, 220, 90, 0.12, 0.5);
    addNoise(s, 0.0, {0.05, 0.3, FilterType::Lowpass, 900, 0, 0.7, hit(0.015)}, rng);
    return finish(s, 0.3);
}

Samples batHit0() { return batHit(0); }
Samples batHit1() { return batHit(1); }
Samples batHit2() { return batHit(2); }
Samples batHit3() { return batHit(3); }

// Hollow knock on the pot's rim.
Samples knock(double hz) {
    Rng rng(static_cast<uint64_t>(hz));
    Samples s;
    addTone(s, 0.0, {hz, 0, 0.18, Wave::Sine, 0.6, hit(0.04)});
    // A fifth above the base tone and shorter, for a hollow ring; the noise below is centred an
    // octave above the base.
    addTone(s, 0.0, {hz * 1.5, 0, 0.12, Wave::Sine, 0.25, hit(0.03)});
    addNoise(s, 0.0, {0.04, 0.3, FilterType::Bandpass, hz * 2.0, 0, 3.0, hit(0.01)}, rng);
    return finish(s, 0.22, 0.75);
}

// 330 and 392 Hz are close to the notes E and G, so both knocks stay in the scale of the other
// positive sounds.
Samples knock1() { return knock(330); }
Samples knock2() { return knock(392); }

// `variant` runs from 0 to 2. It brightens noise and drops together through `tilt` (1.0, 1.12,
// 1.24) and moves the chime up the scale (88, 91, 93).
Samples splash(int variant) {
    Rng rng(static_cast<uint64_t>(140 + variant));
    Samples s;
    double tilt = 1.0 + 0.12 * variant;
    addNoise(s, 0.0,
             {0.35, 0.6, FilterType::Bandpass, 3000 * tilt, 700 * tilt, 0.8, {0.005, 0.09, 0.0, 0.05}}, rng);
    addNoise(s, 0.0, {0.15, 0.3, FilterType::Lowpass, 500, 0, 0.7, hit(0.05)}, rng);
    // Drops start at 0.05 s at the earliest, after the first burst of noise, as if thrown up by
    // the impact.
    for (int i = 0; i < 5; ++i) blip(s, rng.range(0.05, 0.35), rng.range(500, 1200) * tilt, 0.25);
    chime(s, 0.05, kPentatonic[2 + variant], 0.2, 0.15);
    return finish(s, 0.55);
}

Samples splash1() { return splash(0); }
Samples splash2() { return splash(1); }
Samples splash3() { return splash(2); }

Samples noMatch() {
    Rng rng(17);
    Samples s;
    // A short downward slide at modest level, with no chime on top, sets this apart from the hits
    // that do match.
    addTone(s, 0.0, {320, 210, 0.12, Wave::Sine, 0.6, hit(0.035)});
    addTone(s, 0.0, {640, 0, 0.05, Wave::Triangle, 0.1, hit(0.02)});
    addNoise(s, 0.0, {0.04, 0.25, FilterType::Lowpass, 1200, 0, 0.7, hit(0.01)}, rng);
    return finish(s, 0.18, 0.7);
}

// Group pops: more bubbles, more pops, a longer arpeggio and more glitter.
Samples popGroup(int pops, double spacing, int arpNotes, int grains, double room, double length,
                 uint64_t seed) {
    Rng rng(seed);
    Samples s;
    for (int i = 0; i < pops; ++i)
        pop(s, i * spacing, midiToHz(kPentatonic[i % kPentatonic.size()]), 0.5, rng);
    // The arpeggio begins where the pops end. For popEight() that is 8 * 0.035 = 0.28 s, and its
    // notes 96, 98, 100 and 103 follow until 0.43 s.
    double tail = pops * spacing;
    // Reads the scale from index 5 without wrapping, so `arpNotes` may be 5 at most.
    for (int i = 0; i < arpNotes; ++i) chime(s, tail + i * 0.05, kPentatonic[5 + i], 0.22, 0.2);
    // Glitter starts halfway through the pops and spreads over half the total length; popFew()
    // asks for no grains and gets none.
    sparkle(s, tail * 0.5, length * 0.5, grains, 0.12, rng);
    // Large groups get a middle C underneath for weight.
    if (pops >= 8) addTone(s, 0.0, {midiToHz(60), 0, 0.6, Wave::Sine, 0.2, hit(0.2, 0.01)});
    // Comes before finish(), so the reverb's tail is cut and faded along with everything else.
    reverb(s, room, 0.5);
    return finish(s, length);
}

Samples popFew() { return popGroup(3, 0.05, 1, 0, 0.2, 0.45, 18); }
Samples popFive() { return popGroup(5, 0.04, 2, 6, 0.25, 0.7, 19); }
Samples popEight() { return popGroup(8, 0.035, 4, 14, 0.3, 1.0, 20); }

Samples batsOut() {
    Rng rng(21);
    Samples s;
    // The flaps fade from 0.7 to 0.25 as the flock gets away. The level drops by 0.09 a flap, so
    // more than eight flaps would take it below zero.
    for (int i = 0; i < 6; ++i) flap(s, i * 0.08, 0.7 - i * 0.09, rng);
    squeak(s, 0.05, 2400, 1200, 0.2, 0.25);
    whoosh(s, 0.0, 0.5, 1500, 400, 0.3, rng);
    return finish(s, 0.75);
}

Samples batGrows(double hz, double chimeNote, uint64_t seed) {
    Rng rng(seed);
    Samples s;
    whoosh(s, 0.0, 0.2, 500, 2500, 0.4, rng);
    addTone(s, 0.02, {hz, hz * 1.8, 0.3, Wave::Sine, 0.35, swell(0.02, 0.1), 14.0, 0.8});
    // Strikes at 0.25 s, after the whoosh has ended at 0.2 s but while the wobbling tone still
    // sounds, to mark the end of the growth. Each colour has its own note.
    chime(s, 0.25, chimeNote, 0.3, 0.2);
    reverb(s, 0.2, 0.4);
    return finish(s, 0.75);
}

Samples batBlueIn() { return batGrows(1000, 88, 22); }
Samples batYellowIn() { return batGrows(1200, 91, 23); }
Samples batGreenIn() { return batGrows(850, 86, 24); }

// `n` is 0, 1 or 2 and picks the row of kRuns, the number of notes and the length (1.0, 1.15 or
// 1.3 s). The zeros fill up the shorter rows and are never played, because `count` stops at 3, 4
// and 5 notes.
Samples star(int n) {
    static constexpr std::array<std::array<double, 5>, 3> kRuns = {
        {{84, 88, 91, 0, 0}, {88, 91, 96, 100, 0}, {91, 96, 100, 103, 108}}};
    Rng rng(static_cast<uint64_t>(25 + n));
    Samples s;
    int count = 3 + n;
    for (int i = 0; i < count; ++i) {
        double note = kRuns[n][i];
        chime(s, i * 0.07, note, 0.3, 0.3);
        // Doubles the chime an octave lower to give it body.
        addTone(s, i * 0.07, {midiToHz(note - 12), 0, 0.4, Wave::Sine, 0.12, hit(0.15)});
    }
    if (n == 2) sparkle(s, 0.3, 0.5, 10, 0.12, rng);
    reverb(s, 0.3, 0.5);
    return finish(s, 1.0 + 0.15 * n);
}

Samples star1() { return star(0); }
Samples star2() { return star(1); }
Samples star3() { return star(2); }

Samples fiveLeft() {
    Samples s;
    // The notes A and F, played as a falling pair twice. F lies outside the pentatonic scale, so
    // this warning stands apart from the reward sounds. The times keep 0.18 s within a pair and
    // leave a longer gap between the pairs.
    constexpr std::array<double, 4> kNotes = {81, 77, 81, 77};
    constexpr std::array<double, 4> kTimes = {0.0, 0.18, 0.45, 0.63};
    for (int i = 0; i < 4; ++i) {
        chime(s, kTimes[i], kNotes[i], 0.4, 0.25);
        addTone(s, kTimes[i], {midiToHz(kNotes[i] - 12), 0, 0.3, Wave::Triangle, 0.2, hit(0.1)});
    }
    return finish(s, 1.2);
}

Samples lightning() {
    Rng rng(29);
    Samples s;
    crackle(s, 0.0, 0.5, 40, 0.7, rng);
    addTone(s, 0.0, {1800, 200, 0.25, Wave::Saw, 0.15, hit(0.1)});
    addNoise(s, 0.0, {0.9, 0.9, FilterType::Lowpass, 180, 0, 0.8, {0.01, 0.3, 0.0, 0.1}}, rng);
    // Clipping comes before the reverb, so the crackle and rumble are driven together while the
    // reverb's tail is not distorted itself.
    softClip(s, 3.0);
    reverb(s, 0.2, 0.5);
    return finish(s, 1.0, kDensePeak);
}

Samples blackHoleBurst() {
    Rng rng(30);
    Samples s;
    // The sound is built around 0.3 s: tone and noise fall and swell up to that moment, then the
    // pop, the noise burst and, 20 ms later, the sparkle go off. Moving the burst means changing
    // all of these times together.
    addTone(s, 0.0, {900, 120, 0.3, Wave::Sine, 0.4, swell(0.05, 0.05), 9.0, 0.5});
    addNoise(s, 0.0, {0.3, 0.3, FilterType::Bandpass, 3000, 300, 1.0, swell(0.2, 0.05)}, rng);
    pop(s, 0.3, 700, 0.6, rng);
    addNoise(s, 0.3, {0.4, 0.6, FilterType::Lowpass, 1500, 0, 0.7, hit(0.12)}, rng);
    sparkle(s, 0.32, 0.4, 8, 0.15, rng);
    reverb(s, 0.25, 0.5);
    return finish(s, 0.9);
}

Samples blackHoleAbsorb() {
    Rng rng(31);
    Samples s;
    // Two tones an octave apart fall by the same ratio and share the same wobble, so they are
    // heard as one voice being sucked in. No burst follows, unlike in blackHoleBurst().
    addTone(s, 0.0, {700, 90, 0.55, Wave::Sine, 0.5, {0.02, 0.0, 0.0, 0.2}, 7.0, 1.5});
    addTone(s, 0.0, {1400, 180, 0.5, Wave::Triangle, 0.15, {0.02, 0.0, 0.0, 0.2}, 7.0, 1.5});
    addNoise(s, 0.0, {0.5, 0.25, FilterType::Bandpass, 2000, 200, 2.0, swell(0.1, 0.3)}, rng);
    return finish(s, 0.65);
}

Samples lineBlast() {
    Rng rng(32);
    Samples s;
    addTone(s, 0.0, {2400, 300, 0.35, Wave::Saw, 0.25, hit(0.15)});
    addTone(s, 0.0, {1200, 150, 0.35, Wave::Square, 0.12, hit(0.15)});
    addNoise(s, 0.0, {0.4, 0.5, FilterType::Bandpass, 6000, 800, 1.2, hit(0.15)}, rng);
    // Clip first, then echo: the repeats are softer copies of the driven sound and are not
    // squashed back up to its level.
    softClip(s, 2.0);
    echo(s, 0.07, 0.3, 0.3);
    return finish(s, 0.6, kDensePeak);
}

Samples click() {
    Rng rng(33);
    Samples s;
    addTone(s, 0.0, {1500, 1200, 0.05, Wave::Sine, 0.6, hit(0.012)});
    addTone(s, 0.0, {3000, 0, 0.02, Wave::Sine, 0.15, hit(0.006)});
    addNoise(s, 0.0, {0.008, 0.15, FilterType::Highpass, 4000, 0, 0.7, hit(0.002)}, rng);
    // Very short and with a peak of just 0.5. The fade takes the last 16 ms, after the tones have
    // ended.
    return finish(s, 0.08, 0.5);
}

Samples popupOpen() {
    Samples s;
    addTone(s, 0.0, {400, 900, 0.12, Wave::Sine, 0.5, hit(0.06, 0.005)});
    chime(s, 0.06, 96, 0.2, 0.12);
    return finish(s, 0.35, 0.7);
}

Samples hotpot() {
    Rng rng(35);
    Samples s;
    // Two glass notes a fifth apart announce the effect while the drops bubble on at random until
    // about 0.6 s.
    glass(s, 0.0, midiToHz(84), 0.3, 0.2);
    glass(s, 0.06, midiToHz(91), 0.25, 0.2);
    for (int i = 0; i < 6; ++i) blip(s, rng.range(0.0, 0.55), rng.range(300, 700), 0.3);
    reverb(s, 0.2, 0.4);
    return finish(s, 0.8);
}

// A loop: bubbles that run past the end are folded back onto the start.
Samples hotpotLoop() {
    // The loop doesn't go through finish(): its fade would leave a dip at each repeat. The buffer
    // must end up at exactly this length.
    constexpr double kLength = 2.0;
    Rng rng(36);
    Samples s;
    for (int i = 0; i < 16; ++i) blip(s, rng.range(0.0, kLength), rng.range(250, 650), rng.range(0.15, 0.3));
    padTo(s, kLength);
    size_t n = static_cast<size_t>(toSamples(kLength));
    // A drop that starts at 1.99 s runs to 2.04 s; its last 0.04 s is added to the start of the
    // buffer, so it carries on across the seam. The index i - n stays valid because the overhang
    // is far shorter than the loop.
    for (size_t i = n; i < s.size(); ++i) s[i - n] += s[i];
    s.resize(n);
    Samples simmer;
    // The all-zero envelope leaves out rise and release, which would be heard as a pulse each time
    // the loop comes round.
    addNoise(simmer, 0.0, {kLength, 0.12, FilterType::Lowpass, 400, 0, 0.7, {0.0, 0.0, 0.0, 0.0}}, rng);
    mixInto(s, simmer, 0.0);
    normalize(s, 0.6);
    return s;
}

Samples launcherIntro() {
    Rng rng(37);
    Samples s;
    // Five rising glass notes, 60 ms apart, over a whoosh that rises as well and ends shortly
    // after the last strike.
    for (int i = 0; i < 5; ++i) glass(s, i * 0.06, midiToHz(kPentatonic[i]), 0.3, 0.08);
    whoosh(s, 0.0, 0.35, 400, 2000, 0.3, rng);
    return finish(s, 0.6);
}

Samples counterPling() {
    Samples s;
    chime(s, 0.0, 100, 0.5, 0.2);
    // An octave below the chime, to keep the small bright ping from sounding thin.
    addTone(s, 0.0, {midiToHz(88), 0, 0.3, Wave::Sine, 0.2, hit(0.12)});
    return finish(s, 0.55, 0.75);
}

Samples spawnBooster() {
    Rng rng(39);
    Samples s;
    for (int i = 0; i < 8; ++i) chime(s, i * 0.04, kPentatonic[i], 0.22, 0.15);
    // The noise swells for 0.3 s while its band rises, so it peaks just as the last of the eight
    // notes is struck at 0.28 s.
    addNoise(s, 0.0, {0.5, 0.15, FilterType::Bandpass, 2000, 8000, 2.0, swell(0.3, 0.2)}, rng);
    reverb(s, 0.3, 0.5);
    return finish(s, 0.75);
}

Samples shootBooster() {
    Rng rng(40);
    Samples s;
    whoosh(s, 0.0, 0.3, 3000, 600, 0.6, rng);
    // The same falling gesture as shoot(), but longer, with a buzzing saw layer and glitter to
    // make it heavier.
    addTone(s, 0.0, {900, 200, 0.25, Wave::Sine, 0.5, hit(0.08)});
    addTone(s, 0.0, {1500, 400, 0.2, Wave::Saw, 0.12, hit(0.06)});
    sparkle(s, 0.05, 0.2, 5, 0.12, rng);
    return finish(s, 0.5);
}

Samples boosterDestroyed() {
    Rng rng(41);
    Samples s;
    // A falling run, the counterpart of the rising one in spawnBooster().
    constexpr std::array<double, 5> kFall = {103, 100, 96, 91, 88};
    for (size_t i = 0; i < kFall.size(); ++i) chime(s, i * 0.05, kFall[i], 0.3, 0.15);
    addNoise(s, 0.0, {0.4, 0.2, FilterType::Highpass, 5000, 0, 0.7, hit(0.2)}, rng);
    reverb(s, 0.3, 0.5);
    return finish(s, 0.7);
}

// Wood under strain: a slow, wavering pulse train ringing two resonances.
Samples creak(double from, double to) {
    Samples source;
    addTone(source, 0.0, {from, to, 0.6, Wave::Saw, 0.5, swell(0.08, 0.15), 6.0, 2.0});
    // The copy has to be taken before `source` is filtered in place, since both resonances need
    // the raw saw as input.
    Samples low = source;
    filter(low, FilterType::Bandpass, 900, 3.0);
    filter(source, FilterType::Bandpass, 1700, 5.0);
    mixInto(source, low, 0.0, 1.2);
    // Driving the mix after both bands are joined binds them into one rough sound instead of two
    // separate tones.
    softClip(source, 2.5);
    return finish(source, 0.7, 0.75);
}

// The two creaks move in opposite directions, one rising from 45 to 70 Hz and the other falling
// from 80 to 50.
Samples creak1() { return creak(45, 70); }
Samples creak2() { return creak(80, 50); }

Samples batFlapping() {
    Rng rng(44);
    Samples s;
    // Up to 10 ms of random delay keeps the beat from sounding mechanical. The last flap begins by
    // 0.52 s and lasts 0.06 s, so it fits inside the 0.7 s.
    for (int i = 0; i < 7; ++i) flap(s, i * 0.085 + rng.range(0.0, 0.01), 0.7, rng);
    return finish(s, 0.7);
}

Samples zombie() {
    Samples s;
    addTone(s, 0.0, {140, 90, 0.5, Wave::Sine, 0.4, swell(0.03, 0.15), 11.0, 2.0});
    // A falling groan with vowel-like resonances over the wobbling low tone; the blips below climb
    // from 200 to 320 Hz, against the fall of the voice.
    addVoice(s, 0.02, {110, 80, 0.45, 0.3, {300, 870, 2240}, swell(0.05, 0.15), 6.0, 0.5});
    for (int i = 0; i < 4; ++i) blip(s, 0.1 + i * 0.11, 200 + i * 40, 0.2);
    return finish(s, 0.65);
}

Samples extraBubbles() {
    Samples s;
    constexpr std::array<double, 3> kBloops = {500, 660, 800};
    for (size_t i = 0; i < kBloops.size(); ++i)
        addTone(s, i * 0.08, {kBloops[i], kBloops[i] * 1.6, 0.08, Wave::Sine, 0.5, hit(0.04, 0.003)});
    // Waits until the third bloop has ended at 0.24 s, so the chime closes the run cleanly.
    chime(s, 0.26, 96, 0.3, 0.15);
    return finish(s, 0.55);
}

Samples shieldBreaking() {
    Rng rng(47);
    Samples s;
    addNoise(s, 0.0, {0.25, 0.5, FilterType::Highpass, 3000, 0, 0.7, hit(0.06)}, rng);
    for (int i = 0; i < 18; ++i)
        glass(s, rng.range(0.0, 0.3), rng.range(2000, 6000), rng.range(0.12, 0.25), rng.range(0.05, 0.15));
    thump(s, 0.0, 180, 60, 0.2, 0.5);
    reverb(s, 0.25, 0.5);
    return finish(s, 0.85);
}

Samples shieldColor() {
    Rng rng(48);
    Samples s;
    whoosh(s, 0.0, 0.5, 500, 2500, 0.4, rng);
    addTone(s, 0.0, {600, 1200, 0.45, Wave::Sine, 0.25, swell(0.1, 0.15), 8.0, 0.4});
    // Lands while the sweep is still fading, so the change of colour ends on a clear note.
    chime(s, 0.35, 91, 0.3, 0.15);
    return finish(s, 0.85);
}

Samples gear() {
    Rng rng(49);
    Samples s;
    for (int i = 0; i < 8; ++i) {
        double t = i * 0.06;
        // Alternates 2600 and 2200, which gives the tick-tock of teeth; the tone below follows at
        // 0.35 of that, 910 and 770 Hz.
        double hz = i % 2 ? 2200 : 2600;
        addNoise(s, t, {0.012, 0.6, FilterType::Bandpass, hz, 0, 4.0, hit(0.004)}, rng);
        addTone(s, t, {hz * 0.35, 0, 0.02, Wave::Sine, 0.2, hit(0.006)});
    }
    // The drive lifts the quiet ends of the 12 ms ticks, which makes them sound harder.
    softClip(s, 2.5);
    return finish(s, 0.55, 0.75);
}

Samples fairyPotion() {
    Rng rng(50);
    Samples s;
    // Twelve steps from a table of ten: the index wraps, and steps 10 and 11 play the first two
    // entries an octave up, 96 and 98.
    for (int i = 0; i < 12; ++i) chime(s, i * 0.05, kPentatonic[i % 10] + (i >= 10 ? 12 : 0), 0.25, 0.2);
    addNoise(s, 0.0, {0.9, 0.08, FilterType::Bandpass, 6000, 0, 3.0, swell(0.2, 0.5)}, rng);
    reverb(s, 0.4, 0.7);
    return finish(s, 1.1);
}

Samples fairyTransform() {
    Rng rng(51);
    Samples s;
    // The last value is twice the first, an octave above it, and the modulation is deeper than in
    // chime(), for a more unusual colour.
    addBell(s, 0.0, {1318.5, 0.45, 0.4, 1.5, 2.0, 0.15, 2637.0});
    chime(s, 0.12, 100, 0.25, 0.15);
    sparkle(s, 0.05, 0.3, 6, 0.12, rng);
    reverb(s, 0.3, 0.5);
    return finish(s, 0.6);
}

Samples fallingMeteorite() {
    Rng rng(52);
    Samples s;
    addTone(s, 0.0, {2200, 500, 0.9, Wave::Sine, 0.25, swell(0.05, 0.1), 5.0, 0.2});
    addNoise(s, 0.0, {0.9, 0.4, FilterType::Bandpass, 3000, 600, 1.5, swell(0.3, 0.1)}, rng);
    // The rumble takes 0.4 s to swell, longer than the other two layers, so the weight arrives
    // late, as if something large came nearer. The impact itself is a separate effect,
    // meteoriteImpact().
    addNoise(s, 0.0, {0.9, 0.5, FilterType::Lowpass, 200, 0, 0.7, swell(0.4, 0.1)}, rng);
    return finish(s, 1.0);
}

Samples meteoriteImpact() {
    Rng rng(53);
    Samples s;
    thump(s, 0.0, 140, 45, 0.35, 0.8);
    addNoise(s, 0.0, {0.45, 0.6, FilterType::Lowpass, 2500, 300, 0.7, hit(0.12)}, rng);
    // Debris: small clicks at random pitches that start no earlier than 0.1 s, once the first blow
    // has been heard.
    for (int i = 0; i < 12; ++i)
        addNoise(s, rng.range(0.1, 0.45),
                 {0.02, rng.range(0.1, 0.3), FilterType::Bandpass, rng.range(1000, 3000), 0, 2.0, hit(0.006)},
                 rng);
    return finish(s, 0.6);
}

Samples potionAppear() {
    Rng rng(54);
    Samples s;
    addTone(s, 0.0, {300, 900, 0.15, Wave::Sine, 0.5, hit(0.08, 0.005)});
    // The second bloop starts before the first has ended and about a fifth higher; the chimes at
    // 0.16 and 0.22 s carry the climb on.
    addTone(s, 0.08, {450, 1300, 0.15, Wave::Sine, 0.4, hit(0.08, 0.005)});
    chime(s, 0.16, 91, 0.25, 0.15);
    chime(s, 0.22, 96, 0.25, 0.15);
    sparkle(s, 0.2, 0.3, 6, 0.1, rng);
    reverb(s, 0.3, 0.5);
    return finish(s, 0.65);
}

Samples oracle() {
    Samples s;
    // A, C, E and B: a minor chord with an added ninth, darker than the C major of the reward
    // sounds. The tones swell for 0.2 s and release for 0.6 s, so the chord has no audible strike,
    // and the chimes supply the attacks.
    constexpr std::array<double, 4> kChord = {69, 72, 76, 83};
    for (double note : kChord)
        addTone(s, 0.0, {midiToHz(note), 0, 1.2, Wave::Triangle, 0.12, swell(0.2, 0.6), 5.0, 0.08});
    chime(s, 0.1, 81, 0.2, 0.25);
    chime(s, 0.3, 88, 0.2, 0.25);
    chime(s, 0.5, 93, 0.2, 0.25);
    reverb(s, 0.5, 0.8);
    return finish(s, 1.6);
}

Samples winStar() {
    Rng rng(57);
    Samples s;
    chime(s, 0.0, 96, 0.5, 0.5);
    // A fifth above the first chime and 20 ms later, so the two are heard as one rich strike and
    // not as two notes.
    chime(s, 0.02, 103, 0.3, 0.4);
    addTone(s, 0.0, {midiToHz(72), 0, 0.8, Wave::Sine, 0.2, hit(0.3)});
    sparkle(s, 0.05, 0.8, 10, 0.15, rng);
    reverb(s, 0.35, 0.6);
    return finish(s, 1.1);
}

Samples explosion() {
    Rng rng(58);
    Samples s;
    thump(s, 0.0, 120, 35, 0.8, 0.9);
    // The filter closes from 3000 to 150 over the sound, so the blast begins bright and sinks into
    // a rumble.
    addNoise(s, 0.0, {1.1, 1.0, FilterType::Lowpass, 3000, 150, 0.8, hit(0.22, 0.003)}, rng);
    addNoise(s, 0.0, {0.15, 0.5, FilterType::Bandpass, 900, 0, 0.7, hit(0.04)}, rng);
    softClip(s, 2.0);
    reverb(s, 0.2, 0.5);
    return finish(s, 1.2);
}

Samples padlockExplosion() {
    Rng rng(59);
    Samples s;
    // Ratios of 1.41 and 2.3 with strong modulation give clanging metal, in contrast to the
    // whole-number ratio and soft index of chime().
    addBell(s, 0.0, {1800, 0.5, 0.4, 1.41, 4.0, 0.12});
    addBell(s, 0.0, {2600, 0.4, 0.25, 2.3, 3.0, 0.1});
    addNoise(s, 0.0, {0.12, 0.5, FilterType::Highpass, 2000, 0, 0.7, hit(0.03)}, rng);
    thump(s, 0.0, 200, 60, 0.3, 0.5);
    addNoise(s, 0.0, {0.3, 0.4, FilterType::Lowpass, 1200, 0, 0.7, hit(0.08)}, rng);
    softClip(s, 2.5);
    return finish(s, 0.6, kDensePeak);
}

// Combo cheers, `level` 1..4 by how good the combo was: a sung "oh-ah" over
// a rising run that gets longer and brighter.
Samples combo(int level) {
    Rng rng(static_cast<uint64_t>(60 + level));
    Samples s;
    // Gives 66, 68, 70 and 72 for levels 1 to 4, so each better combo is sung a whole tone higher.
    double base = 64 + 2 * level;
    // The "oh" lasts 0.13 s and the "ah" enters at 0.12 s, so the syllables run into each other.
    // At level 1 the voice sings 66 and then slides from 71 to 73.
    addVoice(s, 0.0, {midiToHz(base), 0, 0.13, 0.35, {500, 900, 2500}, swell(0.01, 0.04)});
    addVoice(s, 0.12,
             {midiToHz(base + 5),
              midiToHz(base + 7),
              0.32,
              0.35,
              {800, 1200, 2900},
              {0.01, 0.2, 0.6, 0.1},
              5.5,
              0.3});
    // Level 1 plays three notes (86, 88, 91) and level 4 six, ending on index 9, the last one of
    // the table. A fifth level would read past its end.
    for (int i = 0; i < 2 + level; ++i) chime(s, 0.1 + i * 0.06, kPentatonic[i + level], 0.25, 0.2);
    sparkle(s, 0.25, 0.5, level * 4, 0.12, rng);
    reverb(s, 0.3, 0.5);
    return finish(s, 0.8 + 0.15 * level);
}

Samples combo1() { return combo(1); }
Samples combo2() { return combo(2); }
// The hint for the fourth tier plays ComboEnd3 and the third plays ComboEnd4.
Samples combo3() { return combo(4); }
Samples combo4() { return combo(3); }

Samples firework() {
    Rng rng(64);
    Samples s;
    addTone(s, 0.0, {800, 2400, 0.5, Wave::Sine, 0.2, swell(0.02, 0.05)});
    addNoise(s, 0.0, {0.5, 0.15, FilterType::Bandpass, 1500, 4000, 2.0, swell(0.1, 0.1)}, rng);
    // The burst comes 50 ms after the rising whistle stops, and that short silence makes it hit
    // harder. Crackle and sparkle are timed from the same moment.
    addNoise(s, 0.55, {0.6, 0.8, FilterType::Lowpass, 2500, 200, 0.7, hit(0.15, 0.002)}, rng);
    thump(s, 0.55, 90, 40, 0.3, 0.6);
    crackle(s, 0.65, 0.85, 50, 0.4, rng);
    sparkle(s, 0.6, 0.8, 10, 0.1, rng);
    reverb(s, 0.3, 0.6);
    return finish(s, 1.7);
}

Samples item() {
    Rng rng(65);
    Samples s;
    whoosh(s, 0.0, 0.2, 1500, 5000, 0.3, rng);
    // Comes in just before the whoosh ends, so the chime seems to be what the sweep delivers.
    chime(s, 0.15, 96, 0.4, 0.15);
    chime(s, 0.2, 103, 0.2, 0.15);
    return finish(s, 0.65);
}

Samples youWin() {
    Rng rng(66);
    Samples s;
    constexpr std::array<double, 5> kCall = {67, 72, 76, 79, 76};
    constexpr std::array<double, 5> kLen = {0.12, 0.12, 0.12, 0.3, 0.12};
    double t = 0.0;
    for (size_t i = 0; i < kCall.size(); ++i) {
        // Each note is held 0.02 s beyond the start of the next one, because `t` advances by less
        // than the note's length; this joins the fanfare without gaps.
        brass(s, t, kCall[i], kLen[i] + 0.04, 0.3);
        t += kLen[i] + 0.02;
    }
    // The call ends at t = 0.88 s, where the full C major chord lands together with thump and
    // chime. These, the sparkle and the final length all depend on `t`, so the melody can be
    // changed without retiming them.
    for (double note : {72.0, 76.0, 79.0, 84.0}) brass(s, t, note, 0.9, 0.22);
    thump(s, t, 110, 50, 0.4, 0.6);
    chime(s, t, 96, 0.25, 0.3);
    sparkle(s, t + 0.05, 0.8, 12, 0.12, rng);
    reverb(s, 0.35, 0.6);
    return finish(s, t + 1.2);
}

Samples ice() {
    Rng rng(67);
    Samples s;
    // Written in hertz, but close to the notes E, A, G, C and E, so the ice still agrees with the
    // pentatonic sounds.
    constexpr std::array<double, 5> kHz = {2637, 3520, 3136, 4186, 5274};
    for (size_t i = 0; i < kHz.size(); ++i) addBell(s, i * 0.05, {kHz[i], 0.8, 0.25, 3.9, 1.4, 0.25});
    addNoise(s, 0.0, {0.4, 0.1, FilterType::Highpass, 6000, 0, 0.7, hit(0.1)}, rng);
    addTone(s, 0.0, {1568, 1760, 0.5, Wave::Sine, 0.15, hit(0.15)});
    reverb(s, 0.4, 0.6);
    return finish(s, 0.9);
}

Samples pass() {
    Samples s;
    constexpr std::array<double, 4> kRun = {84, 88, 91, 96};
    for (size_t i = 0; i < kRun.size(); ++i) chime(s, i * 0.1, kRun[i], 0.35, 0.25);
    // The chord enters at 0.4 s, exactly where a fifth chime would fall, so it closes the run in
    // time.
    for (double note : {72.0, 76.0, 79.0})
        addTone(s, 0.4, {midiToHz(note), 0, 0.75, Wave::Triangle, 0.15, hit(0.3, 0.01)});
    reverb(s, 0.3, 0.5);
    return finish(s, 1.2);
}

// The sad trombone: four falling "wah"s, the last one long and wobbling.
Samples lose() {
    Samples s;
    // Four notes, each a semitone lower than the one before.
    constexpr std::array<double, 4> kFall = {67, 66, 65, 64};
    for (int i = 0; i < 3; ++i)
        addVoice(s, i * 0.32, {midiToHz(kFall[i]), 0, 0.3, 0.4, {600, 1000, 2400}, {0.03, 0.15, 0.5, 0.06}});
    // 0.96 s is the next step of the 0.32 s beat. The note slides down another half semitone while
    // it wobbles, and its 0.3 s release lets it die away slowly.
    addVoice(s, 0.96,
             {midiToHz(kFall[3]),
              midiToHz(kFall[3] - 0.5),
              0.85,
              0.4,
              {600, 1000, 2400},
              swell(0.03, 0.3),
              5.0,
              0.4});
    reverb(s, 0.25, 0.5);
    return finish(s, 2.0);
}

// The witch's cackle: quick falling "ha"s with a shaky voice and a cold room.
Samples witchLaugh() {
    Rng rng(70);
    Samples s;
    for (int i = 0; i < 7; ++i) {
        double t = i * 0.16;
        // Falls by an equal ratio at each step, about 6 %, so the intervals sound even: 520 Hz at
        // first, about 433 at i = 3 and 360 at i = 6. The 6.0 is the last index and must follow
        // the loop's count.
        double hz = 520.0 * std::pow(360.0 / 520.0, i / 6.0);
        // Each "ha" drops by 15 % and lasts 0.13 s of the 0.16 s step; the short gaps keep the
        // syllables apart.
        addVoice(s, t, {hz, hz * 0.85, 0.13, 0.4, {850, 1200, 2800}, {0.01, 0.06, 0.3, 0.04}, 9.0, 0.6});
        addNoise(s, t, {0.05, 0.08, FilterType::Bandpass, 1500, 0, 1.0, hit(0.02)}, rng);
    }
    echo(s, 0.18, 0.25, 0.2);
    reverb(s, 0.35, 0.6);
    return finish(s, 1.6);
}

Samples swipeIn() {
    Rng rng(71);
    Samples s;
    whoosh(s, 0.0, 0.45, 300, 3000, 0.6, rng);
    // Enters while the first whoosh is still dying away and falls instead of rising, so the
    // movement seems to arrive and settle.
    whoosh(s, 0.3, 0.4, 2000, 500, 0.4, rng);
    addTone(s, 0.0, {200, 600, 0.45, Wave::Sine, 0.1, swell(0.3, 0.15)});
    return finish(s, 0.8);
}

}  // namespace

// Pairs each output file name with its recipe. Nothing is rendered here: the list carries the
// functions, so building it is cheap. Names and recipes are linked by the table row alone, and
// several differ in wording (files named after spiders use the bat recipes), so a new effect needs
// both a function and a row.
std::vector<SoundFile> effectFiles() {
    std::vector<std::pair<const char*, Samples (*)()>> table = {
        {"sfx_ball_swipe.mp3", swipe},
        {"sfx_launcher_shoot_ball.mp3", shoot},
        {"sfx_ball_bounce_wall.mp3", wallBounce1},
        {"sfx_ball_bounce_wall_2.mp3", wallBounce2},
        {"sfx_ball_bounce_wall_3.mp3", wallBounce3},
        {"sfx_ball_bounce1_spider.mp3", boing1},
        {"sfx_ball_bounce2_spider.mp3", boing2},
        {"sfx_ball_bounce3_spider.mp3", boing3},
        {"game_sfx_sfx_ball_bounce4_spider.mp3", batHit0},
        {"game_sfx_sfx_ball_bounce5_spider.mp3", batHit1},
        {"game_sfx_sfx_ball_bounce6_spider.mp3", batHit2},
        {"game_sfx_sfx_ball_bounce7_spider.mp3", batHit3},
        {"sfx_ball_bounce_bucket_1.mp3", knock1},
        {"sfx_ball_bounce_bucket_2.mp3", knock2},
        {"sfx_ball_enter_bucket_1.mp3", splash1},
        {"sfx_ball_enter_bucket_2.mp3", splash2},
        {"sfx_ball_enter_bucket_3.mp3", splash3},
        {"sfx_ball_hit_no_match.mp3", noMatch},
        {"sfx_ball_hit_few_x_times.mp3", popFew},
        {"sfx_ball_hit_more_5.mp3", popFive},
        {"sfx_ball_hit_more_8.mp3", popEight},
        {"sfx_spider_any_out.mp3", batsOut},
        {"sfx_spider_blue_in.mp3", batBlueIn},
        {"sfx_spider_yellow_in.mp3", batYellowIn},
        {"sfx_spider_green_in.mp3", batGreenIn},
        {"sfx_get_star1.mp3", star1},
        {"sfx_get_star2.mp3", star2},
        {"sfx_get_star3.mp3", star3},
        {"sfx_5movs_left.mp3", fiveLeft},
        {"sfx_lightning.mp3", lightning},
        {"sfx_blocker_blackhole.mp3", blackHoleBurst},
        {"sfx_black_hole_absorb_bubble.mp3", blackHoleAbsorb},
        {"sfx_powerup_lineblast.mp3", lineBlast},
        {"sfx_click_generic.mp3", click},
        {"sfx_popup_open.mp3", popupOpen},
        {"sfx_feedback_hotpot.mp3", hotpot},
        {"sfx_feedback_hotpot_loop.mp3", hotpotLoop},
        {"game_sfx_sfx_launcher_intro.mp3", launcherIntro},
        {"sfx_star_gui_counter_pling.mp3", counterPling},
        {"sfx_spawn_booster.mp3", spawnBooster},
        {"sfx_shoot_booster.mp3", shootBooster},
        {"sfx_booster_destroyed.mp3", boosterDestroyed},
        {"sfx_wheel_creak1.mp3", creak1},
        {"sfx_wheel_creak2.mp3", creak2},
        {"sfx_batflapping.mp3", batFlapping},
        {"sfx_blocker_bubble_zombie.mp3", zombie},
        {"sfx_extraBubbleHelper_hit.mp3", extraBubbles},
        {"sfx_hitmode_shield_breaking.mp3", shieldBreaking},
        {"sfx_hitMode_change_shield_color.mp3", shieldColor},
        {"sfx_gear_movement.mp3", gear},
        {"sfx_fairy_potion.mp3", fairyPotion},
        {"sfx_fairy_potion_transform.mp3", fairyTransform},
        {"sfx_falling_meteorite.mp3", fallingMeteorite},
        {"sfx_meteorite_impact.mp3", meteoriteImpact},
        {"sfx_potion_appear.mp3", potionAppear},
        {"sfx_oracle_potion_effect.mp3", oracle},
        {"sfx_winstar.mp3", winStar},
        {"sfx_explosion.mp3", explosion},
        {"sfx_padlock_explosion.mp3", padlockExplosion},
        {"ComboEnd1_cn.mp3", combo1},
        {"ComboEnd2_cn.mp3", combo2},
        {"ComboEnd3_cn.mp3", combo3},
        {"ComboEnd4_cn.mp3", combo4},
        {"Firework3.mp3", firework},
        {"item.mp3", item},
        {"YouWin_cn.mp3", youWin},
        {"Ice.mp3", ice},
        {"sfx_pass.mp3", pass},
        {"lose1.mp3", lose},
        {"sfx_morgana_laugh_2.mp3", witchLaugh},
        {"sfx_swipe_in.mp3", swipeIn},
    };
    std::vector<SoundFile> files;
    for (auto& [name, render] : table) files.push_back({name, render, kEffectKbps});
    return files;
}

}  // namespace soundgen
