// The four music tracks, written as chord charts and melody lines played by a
// handful of synthesized instruments. The two looping themes are rendered
// twice end to end and the second pass is kept, so reverb and ringing notes
// from the end of the loop already sound at its start: the seam is inaudible.
#include <cctype>
#include <cmath>
#include <sstream>
#include <string>

#include "tools/soundgen/SoundFile.h"

namespace soundgen {

namespace {

constexpr int kMusicKbps = 128;
// Both renderLoop and finishJingle normalize to this level as their last step, so all four tracks
// share one peak.
constexpr double kMusicPeak = 0.8;

struct Note {
    double beat;
    double beats;
    int midi;  // -1 for a rest
};

// "E5:1 r:0.5 C#6:1.5" -> notes one after another from beat 0.
std::vector<Note> line(const std::string& text) {
    // The index is the letter minus 'A', while the values count semitones above C, so the table
    // starts at 9. Note letters must be upper case A to G, as nothing checks the range.
    static constexpr int kPitchClass[7] = {9, 11, 0, 2, 4, 5, 7};  // A..G
    std::vector<Note> notes;
    std::istringstream in(text);
    std::string token;
    double beat = 0.0;
    while (in >> token) {
        size_t colon = token.find(':');
        double beats = std::stod(token.substr(colon + 1));
        int midi = -1;
        if (token[0] != 'r') {
            size_t i = 1;
            int pc = kPitchClass[token[0] - 'A'];
            if (token[i] == '#') ++pc, ++i;
            if (token[i] == 'b') --pc, ++i;
            // Octaves are numbered so that C4 is 60. "A5" gives 12 * 6 + 9 = 81, and "G#5" gives
            // 12 * 6 + 8 = 80.
            midi = 12 * (std::stoi(token.substr(i, colon - i)) + 1) + pc;
        }
        notes.push_back({beat, beats, midi});
        // Rests advance the beat as well, which keeps the notes after them in place.
        beat += beats;
    }
    return notes;
}

struct Chord {
    int root;  // pitch class, 0 = C
    bool minor;
    int third() const { return minor ? 3 : 4; }
};

// Voicings kept in one octave band so chord changes move smoothly.
int chordBase(const Chord& c) { return 48 + c.root + (c.root < 5 ? 12 : 0); }
// Roots below E go up an octave, so bass roots stay between 40 and 51: E gives 40, C gives 48 and
// D sharp gives 51.
int bassRoot(const Chord& c) { return 36 + c.root + (c.root < 4 ? 12 : 0); }

// Converts beats to seconds for the arrangements. The jingles leave `bars` empty because they
// place their chords by hand and need only seconds(); beats() would then be 0.
struct Song {
    double bpm;
    std::vector<Chord> bars;  // one chord per 4/4 bar
    double seconds(double beat) const { return beat * 60.0 / bpm; }
    double beats() const { return 4.0 * static_cast<double>(bars.size()); }
};

// Instruments. `t` is in seconds, `vel` 0..1.

void celesta(Samples& s, double t, int midi, double dur, double vel) {
    double hz = midiToHz(midi);
    // The bell rings 0.8 s past the written length, so neighbouring notes overlap. The
    // whole-number ratio of 4 keeps the FM sidebands on harmonics of the note.
    addBell(s, t, {hz, dur + 0.8, 0.35 * vel, 4.0, 1.2, 0.45});
    addTone(s, t, {hz, 0, dur + 0.6, Wave::Sine, 0.2 * vel, {0.004, 0.5, 0.0, 0.1}});
}

// There is no duration parameter: a struck bar decays by itself, whatever length the melody gives
// the note. The partial two octaves up fades with a 20 ms time constant and is heard only as the
// knock.
void marimba(Samples& s, double t, int midi, double vel) {
    double hz = midiToHz(midi);
    addTone(s, t, {hz, 0, 0.5, Wave::Sine, 0.45 * vel, {0.002, 0.18, 0.0, 0.05}});
    addTone(s, t, {hz * 4.0, 0, 0.1, Wave::Sine, 0.12 * vel, {0.001, 0.02, 0.0, 0.02}});
}

void harp(Samples& s, double t, int midi, double vel) {
    double hz = midiToHz(midi);
    addTone(s, t, {hz, 0, 1.2, Wave::Triangle, 0.3 * vel, {0.002, 0.35, 0.0, 0.1}});
    addTone(s, t, {hz * 2.0, 0, 0.5, Wave::Sine, 0.08 * vel, {0.002, 0.12, 0.0, 0.05}});
}

void padChord(Samples& s, double t, const Chord& c, double dur, double vel) {
    int base = chordBase(c);
    // Each chord tone gets two saws, the second about 7 cents sharp and with a slower vibrato, so
    // the pair drifts in and out of phase instead of sounding static.
    for (int semis : {0, c.third(), 7}) {
        double hz = midiToHz(base + semis);
        // Attack and release scale with the length, so pads of any duration swell and fade: a 3 s
        // chord rises for 0.9 s and falls for 1.05 s. A decay of 0 holds the level in between.
        Envelope env{dur * 0.3, 0.0, 0.0, dur * 0.35};
        addTone(s, t, {hz, 0, dur, Wave::Saw, 0.06 * vel, env, 4.0, 0.05});
        addTone(s, t, {hz * 1.004, 0, dur, Wave::Saw, 0.06 * vel, env, 3.3, 0.05});
    }
}

void bass(Samples& s, double t, int midi, double dur, double vel) {
    double hz = midiToHz(midi);
    Envelope env{0.01, 0.3, 0.5, 0.06};
    addTone(s, t, {hz, 0, dur, Wave::Sine, 0.5 * vel, env});
    addTone(s, t, {hz * 2.0, 0, dur, Wave::Triangle, 0.1 * vel, env});
}

// The thump comes from the pitch drop from 150 to 45 Hz, while the level fades with an 80 ms time
// constant.
void kick(Samples& s, double t, double vel) {
    addTone(s, t, {150, 45, 0.25, Wave::Sine, 0.8 * vel, {0.001, 0.08, 0.0, 0.03}});
}

// The generator is passed by reference, so successive hits use different noise. Adding or
// reordering noise hits therefore changes all later ones drawn from the same generator.
void hat(Samples& s, double t, double vel, Rng& rng) {
    addNoise(s, t, {0.05, 0.3 * vel, FilterType::Highpass, 7000, 0, 0.7, {0.001, 0.015, 0.0, 0.01}}, rng);
}

void shaker(Samples& s, double t, double vel, Rng& rng) {
    addNoise(s, t, {0.09, 0.25 * vel, FilterType::Bandpass, 6000, 0, 1.0, {0.03, 0.0, 0.0, 0.05}}, rng);
}

void clap(Samples& s, double t, double vel, Rng& rng) {
    addNoise(s, t, {0.14, 0.5 * vel, FilterType::Bandpass, 1800, 0, 1.2, {0.002, 0.04, 0.0, 0.03}}, rng);
    addTone(s, t, {220, 180, 0.05, Wave::Sine, 0.2 * vel, {0.001, 0.02, 0.0, 0.01}});
}

void cymbal(Samples& s, double t, double vel, Rng& rng) {
    addNoise(s, t, {1.5, 0.25 * vel, FilterType::Highpass, 5000, 0, 0.7, {0.002, 0.5, 0.0, 0.2}}, rng);
}

// The parts of one arrangement, mixed at the end with their own treatment.
struct Mix {
    Samples lead, chords, low, drums;

    Samples master(double room) {
        Samples out;
        mixInto(out, chords, 0.0);
        mixInto(out, lead, 0.0);
        // The order decides what gets reverb: chords and lead are already in the buffer, while
        // bass and drums are added afterwards and stay dry. reverb does not lengthen the buffer,
        // so its tail ends with the longer of chords and lead.
        reverb(out, room, 0.7);
        mixInto(out, low, 0.0);
        mixInto(out, drums, 0.0);
        // softClip scales to a peak of 1 first, so only the balance between the parts matters
        // here, not their absolute level.
        softClip(out, 1.2);
        return out;
    }
};

// Renders `arrange` for two consecutive passes and keeps the second one.
template <typename Arrange>
Samples renderLoop(const Song& song, double room, Arrange arrange) {
    Mix mix;
    double loop = song.seconds(song.beats());
    // The callback must place everything relative to its offset and start from the same random
    // seed each time. Otherwise the tail carried over from the first pass would not match the end
    // of the second.
    arrange(mix, 0.0);
    arrange(mix, loop);
    Samples both = mix.master(room);
    padTo(both, 2.0 * loop);
    size_t start = static_cast<size_t>(toSamples(loop));
    // The length is a difference of two rounded positions, not a rounding of `loop` itself, so the
    // slice cannot run past the padded buffer. For the map theme, 32 beats at 80 bpm last 24 s, so
    // the slice starts at sample 1058400.
    size_t length = static_cast<size_t>(toSamples(2.0 * loop)) - start;
    Samples out(both.begin() + static_cast<long>(start), both.begin() + static_cast<long>(start + length));
    // Normalizing after the cut measures the peak of the kept pass only.
    normalize(out, kMusicPeak);
    return out;
}

Samples finishJingle(Samples s, double length) {
    padTo(s, length);
    // The exact length is set before the fade, so that the fade ends on the final sample.
    // Normalizing comes last because the fade may lower the loudest point.
    s.resize(static_cast<size_t>(toSamples(length)));
    fadeOut(s, 0.4);
    normalize(s, kMusicPeak);
    return s;
}

// The map at night: slow A minor, a celesta tune over a rolling harp.
Samples mapTheme() {
    Song song{80,
              {{9, true}, {5, false}, {0, false}, {7, false}, {9, true}, {5, false}, {2, true}, {4, false}}};
    // Each quoted row fills one bar and must add up to 4 beats. The total has to match the chord
    // list, here 8 bars or 32 beats, or tune and harmony drift apart at the loop point.
    std::vector<Note> tune = line(
        "E5:1 A5:1 C6:1 B5:0.5 A5:0.5 "
        "C6:1.5 A5:0.5 F5:2 "
        "G5:1 C6:1 E6:1 D6:0.5 C6:0.5 "
        "D6:1.5 B5:0.5 G5:2 "
        "E5:1 A5:1 C6:1 E6:1 "
        "F6:1.5 E6:0.5 C6:2 "
        "D6:1 C6:0.5 A5:0.5 F5:1 A5:1 "
        "G#5:1.5 B5:0.5 E5:2");
    return renderLoop(song, 0.35, [&](Mix& mix, double offset) {
        // Seeding inside the callback gives both passes identical shaker noise.
        Rng rng(3);
        auto at = [&](double beat) { return offset + song.seconds(beat); };
        for (const Note& n : tune)
            if (n.midi >= 0) celesta(mix.lead, at(n.beat), n.midi, song.seconds(n.beats), 0.8);
        for (size_t bar = 0; bar < song.bars.size(); ++bar) {
            const Chord& c = song.bars[bar];
            double b = 4.0 * static_cast<double>(bar);
            int base = chordBase(c);
            // Semitone offsets for eight eighth notes, up the chord and back. For A minor the base
            // is 57, giving 57, 60, 64, 69, 72, 69, 64, 60.
            const int rolling[8] = {0, c.third(), 7, 12, 12 + c.third(), 12, 7, c.third()};
            for (int i = 0; i < 8; ++i)
                harp(mix.chords, at(b + 0.5 * i), base + rolling[i], i % 2 ? 0.5 : 0.7);
            padChord(mix.chords, at(b), c, song.seconds(4.0), 0.8);
            bass(mix.low, at(b), bassRoot(c), song.seconds(2.0), 0.7);
            // The second half of the bar moves to the fifth, 7 semitones above the root.
            bass(mix.low, at(b + 2.0), bassRoot(c) + 7, song.seconds(2.0), 0.5);
            for (int i = 0; i < 4; ++i) shaker(mix.drums, at(b + i + 0.5), 0.6, rng);
        }
    });
}

// The play screen: brisk C major with a marimba lead, off-beat chords and a beat.
Samples playTheme() {
    Song song{120,
              {{0, false},
               {7, false},
               {9, true},
               {5, false},
               {0, false},
               {7, false},
               {5, false},
               {7, false},
               {9, true},
               {4, true},
               {5, false},
               {0, false},
               {2, true},
               {7, false},
               {0, false},
               {7, false}}};
    std::vector<Note> tune = line(
        "E5:0.5 G5:0.5 C6:1 B5:0.5 G5:0.5 E5:1 "
        "D5:0.5 G5:0.5 B5:1 A5:0.5 G5:0.5 D5:1 "
        "C5:0.5 E5:0.5 A5:1 G5:0.5 E5:0.5 C5:0.5 E5:0.5 "
        "F5:1 A5:0.5 G5:0.5 F5:1 r:1 "
        "E5:0.5 G5:0.5 C6:1 D6:0.5 E6:0.5 C6:1 "
        "D6:0.5 B5:0.5 G5:1 A5:0.5 B5:0.5 D6:1 "
        "C6:0.5 A5:0.5 F5:1 G5:0.5 A5:0.5 C6:1 "
        "B5:1.5 A5:0.5 G5:1 r:1 "
        "A5:0.5 C6:0.5 E6:1 D6:0.5 C6:0.5 A5:1 "
        "G5:0.5 B5:0.5 E6:1 D6:0.5 B5:0.5 G5:1 "
        "F5:0.5 A5:0.5 C6:1 A5:0.5 C6:0.5 F6:1 "
        "E6:1.5 D6:0.5 C6:1 r:1 "
        "D6:0.5 F6:0.5 A6:1 F6:0.5 D6:0.5 A5:1 "
        "B5:0.5 D6:0.5 G6:1 F6:0.5 D6:0.5 B5:1 "
        "C6:0.5 E6:0.5 G6:1 E6:0.5 C6:0.5 G5:1 "
        "D6:1 B5:0.5 A5:0.5 G5:1 D5:1");
    return renderLoop(song, 0.22, [&](Mix& mix, double offset) {
        Rng rng(4);
        auto at = [&](double beat) { return offset + song.seconds(beat); };
        for (const Note& n : tune) {
            // A rest carries pitch -1, which midiToHz would turn into a real, very low frequency,
            // so it has to be skipped.
            if (n.midi < 0) continue;
            marimba(mix.lead, at(n.beat), n.midi, 0.9);
            // A quiet celesta an octave up on the long notes gives the tune its glow.
            if (n.beats >= 1.0) celesta(mix.lead, at(n.beat), n.midi + 12, song.seconds(n.beats), 0.25);
        }
        for (size_t bar = 0; bar < song.bars.size(); ++bar) {
            const Chord& c = song.bars[bar];
            double b = 4.0 * static_cast<double>(bar);
            int base = chordBase(c);
            padChord(mix.chords, at(b), c, song.seconds(4.0), 0.5);
            const int walk[4] = {0, 7, 12, 7};
            for (int i = 0; i < 4; ++i) {
                // The bass walks root, fifth, octave, fifth: 48, 55, 60, 55 on C. Notes last 0.8
                // of a beat, leaving a 0.1 s gap before the next at this tempo.
                bass(mix.low, at(b + i), bassRoot(c) + walk[i], song.seconds(0.8), i == 0 ? 0.9 : 0.7);
                for (int semis : {0, c.third(), 7}) marimba(mix.chords, at(b + i + 0.5), base + semis, 0.28);
                hat(mix.drums, at(b + i), 0.4, rng);
                hat(mix.drums, at(b + i + 0.5), 0.7, rng);
            }
            kick(mix.drums, at(b), 0.9);
            kick(mix.drums, at(b + 2.0), 0.8);
            kick(mix.drums, at(b + 2.5), 0.5);
            clap(mix.drums, at(b + 1.0), 0.6, rng);
            clap(mix.drums, at(b + 3.0), 0.6, rng);
        }
    });
}

// Level won: a rising call that lands on a bright C major chord.
Samples winJingle() {
    Song song{120, {}};
    Rng rng(5);
    Mix mix;
    auto at = [&](double beat) { return song.seconds(beat); };
    // The durations before C7 add up to 4 beats, so it lands together with the C major pad, the
    // strong kick and the cymbal. The loop has no rest check, so this line must contain only
    // pitched notes.
    for (const Note& n : line("G5:0.5 C6:0.5 E6:0.5 G6:0.5 E6:1 F6:0.5 G6:0.5 C7:2.5")) {
        celesta(mix.lead, at(n.beat), n.midi, song.seconds(n.beats), 0.9);
        marimba(mix.lead, at(n.beat), n.midi - 12, 0.6);
    }
    padChord(mix.chords, at(2.0), {5, false}, song.seconds(1.0), 1.0);
    padChord(mix.chords, at(3.0), {7, false}, song.seconds(1.0), 1.0);
    padChord(mix.chords, at(4.0), {0, false}, song.seconds(3.0), 1.2);
    bass(mix.low, at(2.0), 41, song.seconds(1.0), 0.8);
    bass(mix.low, at(3.0), 43, song.seconds(1.0), 0.8);
    // Written as a number because bassRoot would give 48 for C; 36 puts the final note an octave
    // lower.
    bass(mix.low, at(4.0), 36, song.seconds(2.5), 1.0);
    for (double beat : {0.0, 2.0, 3.0}) kick(mix.drums, at(beat), 0.8);
    kick(mix.drums, at(4.0), 1.0);
    cymbal(mix.drums, at(4.0), 1.0, rng);
    for (int i = 0; i < 8; ++i) hat(mix.drums, at(i * 0.5), 0.5, rng);
    // The last celesta note starts at 2 s and rings until 4.05 s, so 4.2 s holds it all.
    return finishJingle(mix.master(0.35), 4.2);
}

// Level lost: a falling line settling sadly on A minor.
Samples loseJingle() {
    Song song{100, {}};
    Mix mix;
    auto at = [&](double beat) { return song.seconds(beat); };
    for (const Note& n : line("E5:1 D5:1 B4:1 A4:2"))
        celesta(mix.lead, at(n.beat), n.midi, song.seconds(n.beats), 0.9);
    const Chord steps[4] = {{9, true}, {2, true}, {4, false}, {9, true}};
    for (int i = 0; i < 4; ++i) {
        // The last chord is held for 2.5 beats under the final A4, while the others last one beat
        // each.
        double beats = i < 3 ? 1.0 : 2.5;
        padChord(mix.chords, at(i), steps[i], song.seconds(beats), i < 3 ? 1.0 : 1.2);
        bass(mix.low, at(i), bassRoot(steps[i]), song.seconds(beats), i < 3 ? 0.6 : 0.8);
    }
    // The final bell would ring until 3.8 s; the cut at 3.6 s removes its end, and the fade hides
    // the cut.
    return finishJingle(mix.master(0.4), 3.6);
}

}  // namespace

std::vector<SoundFile> musicFiles() {
    // The entries hold function pointers, so building the list renders nothing.
    return {
        {"music/Game_scene.mp3", mapTheme, kMusicKbps},
        {"music/Game_TongYong.mp3", playTheme, kMusicKbps},
        {"music/Game_Win_KVD5_DEF.mp3", winJingle, kMusicKbps},
        {"music/Game_Lost_KVD5_DEF.mp3", loseJingle, kMusicKbps},
    };
}

}  // namespace soundgen
