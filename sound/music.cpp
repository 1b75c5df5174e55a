#include "music.h"

#include <array>

namespace bw::sound {

namespace {

constexpr int kBars = 16;
constexpr int kBeatsPerBar = 4;

// A chord as its root (the bass note) and three tones of the pad, in MIDI notes.
struct Chord {
    int bass;
    std::array<int, 3> tones;
};

Tone padTone(int note, double seconds, float gain) {
    Tone tone;
    tone.frequency = noteHz(note);
    tone.seconds = seconds;
    tone.gain = gain;
    tone.attack = 0.6;
    tone.release = 0.9;
    tone.partials = {{1.0, 1.0f}, {2.0, 0.25f}, {3.0, 0.08f}};
    return tone;
}

Tone pluck(int note, double seconds, double decay, float gain, float overtone) {
    Tone tone;
    tone.frequency = noteHz(note);
    tone.seconds = seconds;
    tone.gain = gain;
    tone.decay = decay;
    tone.release = 0.05;
    tone.partials = {{1.0, 1.0f}, {2.0, overtone}, {4.0, overtone * 0.4f}};
    return tone;
}

struct Song {
    double beatSeconds;
    std::array<Chord, 8> chords;  // two bars each
    std::array<int, 5> scale;     // the melody's notes
    std::uint32_t seed;
    bool arpeggio;  // the board's running figure instead of a sparse melody
};

Samples render(const Song& song) {
    const double barSeconds = song.beatSeconds * kBeatsPerBar;
    Samples out = silence(barSeconds * kBars);
    Random random(song.seed);
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = song.chords[(bar / 2) % song.chords.size()];
        const double barStart = bar * barSeconds;
        if (bar % 2 == 0) {
            for (int note : chord.tones) addTone(out, barStart, padTone(note, barSeconds * 2 + 0.6, 0.10f), true);
        }
        for (int beat : {0, 2}) {
            addTone(out, barStart + beat * song.beatSeconds, pluck(chord.bass, 1.2, 0.5, 0.30f, 0.3f), true);
        }
        for (int eighth = 0; eighth < kBeatsPerBar * 2; ++eighth) {
            const double at = barStart + eighth * song.beatSeconds / 2;
            if (song.arpeggio) {
                static constexpr std::array<int, 8> kFigure{0, 1, 2, 1, 0, 2, 1, 2};
                const int note = chord.tones[kFigure[eighth]] + 12;
                addTone(out, at, pluck(note, 0.5, 0.16, 0.12f, 0.15f), true);
            } else if (random.next() < (eighth == 0 ? 0.9 : 0.35)) {
                const int note = eighth == 0 ? chord.tones[0] + 12 : song.scale[random.nextBelow(5)];
                addTone(out, at, pluck(note, 1.0, 0.35, 0.16f, 0.25f), true);
            }
        }
    }
    normalisePeak(out, kMusicPeak);
    return out;
}

}  // namespace

Samples townLoop() {
    // C, Am, F, G, C, Em, F, G at 80 beats a minute: 48 s.
    const Song song{
        0.75,
        {Chord{36, {60, 64, 67}}, Chord{45, {57, 60, 64}}, Chord{41, {57, 60, 65}}, Chord{43, {59, 62, 67}},
         Chord{36, {60, 64, 67}}, Chord{40, {59, 64, 67}}, Chord{41, {57, 60, 65}}, Chord{43, {59, 62, 67}}},
        {72, 74, 76, 79, 81},
        2024u,
        false};
    return render(song);
}

Samples boardLoop() {
    // F, Dm, Bb, C, F, Gm, Bb, C at 100 beats a minute: 38.4 s.
    const Song song{
        0.6,
        {Chord{41, {65, 69, 72}}, Chord{38, {62, 65, 69}}, Chord{46, {62, 65, 70}}, Chord{48, {64, 67, 72}},
         Chord{41, {65, 69, 72}}, Chord{43, {62, 67, 70}}, Chord{46, {62, 65, 70}}, Chord{48, {64, 67, 72}}},
        {77, 79, 81, 84, 86},
        4051u,
        true};
    return render(song);
}

}  // namespace bw::sound
