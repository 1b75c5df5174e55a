/*
 * Renders sine tones and filtered noise into float buffers. Times in seconds become sample
 * positions, a silent buffer is allocated first, and tones and noise are added on top through a
 * shared envelope and mixing step. Nothing limits the sum while mixing, so the scaling to a peak
 * belongs at the end.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "wav_file.h"

namespace bw::sound {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Multiplies a linear attack, an exponential decay and a linear release; a zero time switches that
// part off. With 1 s, attack 0.1, decay 0.3 and release 0.2, the level is 0.5 at 0.05 s, about
// 0.37 at 0.4 s and about 0.035 at 0.9 s.
double envelope(double t, double seconds, double attack, double decay, double release) {
    double level = attack > 0.0 && t < attack ? t / attack : 1.0;
    if (decay > 0.0 && t > attack) level *= std::exp(-(t - attack) / decay);
    const double left = seconds - t;
    if (release > 0.0 && left < release) level *= std::max(0.0, left / release);
    return level;
}

// Rounds to the nearest sample. The time must not be negative, as the result is unsigned.
std::size_t sampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

void mixAt(Samples& out, std::size_t index, float value, bool wrap) {
    if (wrap) {
        // In a ring of 1000 samples, index 1010 lands on 10; without wrapping it is dropped.
        out[index % out.size()] += value;
    } else if (index < out.size()) {
        out[index] += value;
    }
}

}  // namespace

double Random::next() {
    state_ = state_ * 1664525u + 1013904223u;
    // Drops the low eight bits and scales the rest to a range from 0 up to, but not including, 1.
    return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 24);
}

double noteHz(int midiNote) {
    // Note 69 is 440 Hz, and twelve notes up double it: 81 is 880 Hz.
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

Samples silence(double seconds) {
    return Samples(sampleCount(seconds), 0.0f);
}

void addTone(Samples& out, double startSeconds, const Tone& tone, bool wrap) {
    // An empty ring would make the wrapped index divide by zero.
    if (out.empty()) return;
    const std::size_t start = sampleCount(startSeconds);
    const std::size_t count = sampleCount(tone.seconds);
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double frequency = tone.frequency;
        if (tone.glideTo > 0.0) {
            const double progress = std::min(1.0, t / tone.glideSeconds);
            frequency = tone.frequency * std::pow(tone.glideTo / tone.frequency, progress);
        }
        double value = 0.0;
        if (tone.partials.empty()) value = std::sin(phase);
        for (const auto& [multiple, amplitude] : tone.partials) value += amplitude * std::sin(phase * multiple);
        // The phase is summed step by step from the current frequency, which keeps the wave
        // continuous during a glide.
        phase = std::fmod(phase + kTwoPi * frequency / kSampleRate, kTwoPi * 64.0);
        const double level = envelope(t, tone.seconds, tone.attack, tone.decay, tone.release);
        mixAt(out, start + i, static_cast<float>(value * level * tone.gain), wrap);
    }
}

void addNoise(Samples& out, double startSeconds, const Noise& noise, Random& random) {
    const std::size_t start = sampleCount(startSeconds);
    const std::size_t count = sampleCount(noise.seconds);
    double filtered = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double progress = t / noise.seconds;
        // The corner moves linearly to its peak at half time and on to its end value: 300, 3200,
        // 400 gives 1750 Hz at a quarter and 1800 Hz at three quarters.
        const double corner = progress < 0.5
                                  ? noise.lowpassFrom + (noise.lowpassPeak - noise.lowpassFrom) * progress * 2.0
                                  : noise.lowpassPeak + (noise.lowpassTo - noise.lowpassPeak) * (progress - 0.5) * 2.0;
        // A one-pole lowpass: the higher the corner, the closer the output follows the raw noise.
        const double coefficient = 1.0 - std::exp(-kTwoPi * corner / kSampleRate);
        filtered += coefficient * (random.nextSigned() - filtered);
        const double level = envelope(t, noise.seconds, noise.attack, noise.decay, noise.release);
        mixAt(out, start + i, static_cast<float>(filtered * level * noise.gain), false);
    }
}

void normalisePeak(Samples& samples, float peak) {
    float loudest = 0.0f;
    for (float sample : samples) loudest = std::max(loudest, std::abs(sample));
    // Silence has no peak to scale by, so it stays as it is.
    if (loudest <= 0.0f) return;
    const float scale = peak / loudest;
    for (float& sample : samples) sample *= scale;
}

}  // namespace bw::sound
