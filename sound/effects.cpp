/*
 * Makes each effect by mixing tones and noise bursts into a silent buffer of the clip's length,
 * then scaling the finished mix to a fixed peak. Gains therefore only balance the parts within one
 * clip and do not set its final loudness. Noise comes from a generator with a seed fixed per
 * effect, so each run yields the same samples; the program's check mode relies on that when it
 * compares stored files with fresh ones.
 */
#include "effects.h"

namespace bw::sound {

namespace {

// Footsteps repeat every few tenths of a second while a character walks: well under the other effects.
constexpr float kFootstepPeak = 0.25f;  // -12 dBFS

// Takes the buffer by value so that callers can move theirs in. It must come after the last part
// is mixed, since a later one would shift the peak.
Samples normalised(Samples samples) {
    normalisePeak(samples, kEffectPeak);
    return samples;
}

// A struck bell: a quick attack, a ringing decay and a few soft overtones.
Tone bell(int midiNote, double seconds, double decay, float gain = 1.0f) {
    Tone tone;
    tone.frequency = noteHz(midiNote);
    tone.seconds = seconds;
    tone.decay = decay;
    tone.gain = gain;
    // A 30 ms fade brings the bell to zero, as a cut in mid-ring would click.
    tone.release = 0.03;
    // Pairs of frequency multiple and amplitude. Note 76, about 659 Hz, also sounds at about 1319,
    // 1978 and 2769 Hz; the uneven 4.2 gives the metallic edge.
    tone.partials = {{1.0, 1.0f}, {2.0, 0.35f}, {3.0, 0.12f}, {4.2, 0.05f}};
    return tone;
}

}  // namespace

// The second bell is seven semitones higher and louder. It starts at 0.07 s and lasts 0.38 s, so
// it ends with the clip at 0.45 s.
Samples mergeChime() {
    Samples out = silence(0.45);
    addTone(out, 0.0, bell(76, 0.38, 0.12, 0.8f));
    addTone(out, 0.07, bell(83, 0.38, 0.16));
    return normalised(std::move(out));
}

// The pitch glides by equal ratios, passing about 531 Hz halfway at 0.035 s, and then stays at 880
// Hz while the tone dies away.
Samples itemPop() {
    Samples out = silence(0.18);
    Tone pop;
    pop.frequency = 320.0;
    pop.glideTo = 880.0;
    pop.glideSeconds = 0.07;
    pop.seconds = 0.18;
    pop.decay = 0.05;
    pop.partials = {{1.0, 1.0f}, {2.0, 0.2f}};
    addTone(out, 0.0, pop);
    return normalised(std::move(out));
}

Samples creatorReadyArpeggio() {
    Samples out = silence(0.7);
    const int notes[] = {84, 88, 91};
    // Each bell is shortened by its own delay, so all three end together at 0.7 s; the gains climb
    // 0.7, 0.85, 1.0.
    for (int i = 0; i < 3; ++i) addTone(out, 0.08 * i, bell(notes[i], 0.7 - 0.08 * i, 0.2, 0.7f + 0.15f * i));
    return normalised(std::move(out));
}

Samples blockedThud() {
    Samples out = silence(0.3);
    Tone thud;
    thud.frequency = 140.0;
    thud.glideTo = 55.0;
    thud.glideSeconds = 0.12;
    thud.seconds = 0.3;
    thud.decay = 0.09;
    addTone(out, 0.0, thud);
    // Another seed gives other noise, so the stored clip would have to be written again to match.
    Random random(7);
    Noise knock;
    knock.seconds = 0.08;
    knock.gain = 0.6f;
    knock.decay = 0.025;
    // Three equal corners hold the filter still at 400 Hz instead of sweeping it.
    knock.lowpassFrom = knock.lowpassPeak = knock.lowpassTo = 400.0;
    addNoise(out, 0.0, knock, random);
    return normalised(std::move(out));
}

// Noise alone, without a pitch. It swells for 0.12 s and fades from 0.14 s on, while the filter is
// widest at the midpoint, 0.16 s, so loudness and brightness crest almost together.
Samples swapSwoosh() {
    Samples out = silence(0.32);
    Random random(11);
    Noise swoosh;
    swoosh.seconds = 0.32;
    swoosh.attack = 0.12;
    swoosh.release = 0.18;
    swoosh.lowpassFrom = 300.0;
    swoosh.lowpassPeak = 3200.0;
    swoosh.lowpassTo = 400.0;
    addNoise(out, 0.0, swoosh, random);
    return normalised(std::move(out));
}

Samples buttonTick() {
    Samples out = silence(0.06);
    Tone tick;
    tick.frequency = 1800.0;
    tick.seconds = 0.06;
    tick.attack = 0.001;
    // After 0.06 s the decay has brought the level below one percent, so the short clip does not
    // end audibly cut.
    tick.decay = 0.012;
    tick.partials = {{1.0, 1.0f}, {2.0, 0.3f}};
    addTone(out, 0.0, tick);
    return normalised(std::move(out));
}

Samples taskStartChime() {
    Samples out = silence(0.9);
    addTone(out, 0.0, bell(79, 0.8, 0.3, 0.7f));
    addTone(out, 0.0, bell(86, 0.8, 0.3, 0.5f));
    // The top note enters 0.1 s after the lower pair and ends with the clip at 0.9 s.
    addTone(out, 0.1, bell(91, 0.8, 0.35));
    return normalised(std::move(out));
}

// The length must exceed 0.5 s, as the closing chord gets what remains after that point: 2.0 s
// leaves it 1.5 s. The last rising note starts at 0.36 s and rings until 0.86 s, over the start of
// the chord.
Samples levelStartJingle(double seconds) {
    Samples out = silence(seconds);
    const int rising[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) addTone(out, 0.12 * i, bell(rising[i], 0.5, 0.16, 0.8f));
    const double chordStart = 0.5;
    for (int note : {72, 76, 79, 84}) {
        Tone held = bell(note, seconds - chordStart, 0.35, 0.45f);
        // Replaces the bell's 30 ms release, so the chord fades out over its last quarter second.
        held.release = 0.25;
        addTone(out, chordStart, held);
    }
    return normalised(std::move(out));
}

// A soft step on a path: a muffled knock over a short scuff of grit. Quieter than the other effects, as it
// repeats while a character walks.
Samples footstep() {
    Samples out = silence(0.16);
    Random random(23);
    Noise knock;
    knock.seconds = 0.1;
    knock.decay = 0.02;
    knock.lowpassFrom = knock.lowpassPeak = knock.lowpassTo = 500.0;
    addNoise(out, 0.0, knock, random);
    Noise scuff;
    scuff.seconds = 0.14;
    scuff.gain = 0.25f;
    scuff.attack = 0.01;
    scuff.decay = 0.04;
    scuff.lowpassFrom = 2500.0;
    scuff.lowpassPeak = 1800.0;
    scuff.lowpassTo = 900.0;
    // Draws on the same generator as the knock, so swapping the two calls would change the samples
    // of both.
    addNoise(out, 0.01, scuff, random);
    Tone body;
    body.frequency = 110.0;
    body.glideTo = 70.0;
    body.seconds = 0.08;
    body.gain = 0.5f;
    body.decay = 0.025;
    addTone(out, 0.0, body);
    // Scales to its own peak, half that of the other effects, instead of going through the shared
    // helper.
    normalisePeak(out, kFootstepPeak);
    return out;
}

// A short rising pluck for the next speaker.
Samples phraseChangeBlip() {
    Samples out = silence(0.22);
    Tone pluck;
    pluck.frequency = noteHz(74);
    // Five semitones up, from about 587 to 784 Hz, within the first 0.04 s.
    pluck.glideTo = noteHz(79);
    pluck.glideSeconds = 0.04;
    pluck.seconds = 0.2;
    pluck.decay = 0.06;
    pluck.partials = {{1.0, 1.0f}, {2.0, 0.25f}, {3.0, 0.08f}};
    addTone(out, 0.0, pluck);
    return normalised(std::move(out));
}

// Two bright bells, a fourth apart, for a task that appears.
Samples newTaskDing() {
    Samples out = silence(0.8);
    addTone(out, 0.0, bell(84, 0.5, 0.14, 0.75f));
    addTone(out, 0.11, bell(89, 0.68, 0.22));
    return normalised(std::move(out));
}

// A quick rising run of high bells over a breath of air, for a decoration picked in the strip.
Samples decorChoiceSparkle() {
    Samples out = silence(0.6);
    const int notes[] = {88, 91, 95, 100};
    // Starts are 0.045 s apart and lengths shrink to match, so the bells all end at 0.5 s; the
    // gain grows from 0.55 to 0.85.
    for (int i = 0; i < 4; ++i) addTone(out, 0.045 * i, bell(notes[i], 0.5 - 0.045 * i, 0.1, 0.55f + 0.1f * i));
    Random random(31);
    Noise air;
    air.seconds = 0.3;
    air.gain = 0.12f;
    air.attack = 0.05;
    air.release = 0.2;
    air.lowpassFrom = 4000.0;
    air.lowpassPeak = 7000.0;
    air.lowpassTo = 3000.0;
    addNoise(out, 0.0, air, random);
    return normalised(std::move(out));
}

// A swell of air that opens into a shimmering chord: a map object turning into its new look.
Samples stateChangeShimmer() {
    Samples out = silence(1.1);
    Random random(37);
    Noise swell;
    swell.seconds = 0.55;
    swell.gain = 0.5f;
    // The attack ends at 0.3 s, just where the 0.25 s release of the 0.55 s burst begins, so the
    // swell crests without a plateau. The chord enters at 0.25 s, under that crest.
    swell.attack = 0.3;
    swell.release = 0.25;
    swell.lowpassFrom = 400.0;
    swell.lowpassPeak = 4500.0;
    swell.lowpassTo = 1200.0;
    addNoise(out, 0.0, swell, random);
    const int chord[] = {79, 83, 86, 91};
    for (int i = 0; i < 4; ++i) {
        Tone shimmer = bell(chord[i], 0.7, 0.25, 0.5f);
        shimmer.release = 0.2;
        addTone(out, 0.25 + 0.035 * i, shimmer);
    }
    return normalised(std::move(out));
}

Samples wheelTick() {
    Samples out = silence(0.05);
    Tone knock;
    knock.frequency = 950.0;
    knock.seconds = 0.05;
    knock.attack = 0.0005;
    knock.decay = 0.008;
    // The second partial, at 2565 Hz, is no whole multiple of the first, which makes this a knock
    // and not a note.
    knock.partials = {{1.0, 1.0f}, {2.7, 0.4f}};
    addTone(out, 0.0, knock);
    return normalised(std::move(out));
}

Samples wheelStop() {
    Samples out = silence(0.5);
    addTone(out, 0.0, bell(84, 0.45, 0.2, 0.8f));
    // Seven semitones above the first bell; it ends at 0.48 s, inside the clip.
    addTone(out, 0.08, bell(91, 0.4, 0.25));
    return normalised(std::move(out));
}

Samples dailyPrizeFanfare() {
    Samples out = silence(1.1);
    const int notes[] = {72, 76, 79, 84};
    // The last note carries the full gain as the goal of the run; it starts at 0.36 s and ends at
    // 1.06 s.
    for (int i = 0; i < 4; ++i) addTone(out, 0.12 * i, bell(notes[i], 0.7, 0.3, i == 3 ? 1.0f : 0.7f));
    return normalised(std::move(out));
}

}  // namespace bw::sound
