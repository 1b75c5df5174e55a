#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace bw::sound {

using Samples = std::vector<float>;

// A fixed-seed generator, so every run makes the same noise and the same melodies.
class Random {
public:
    explicit Random(std::uint32_t seed) : state_(seed) {}
    // Uniform in [0, 1).
    double next();
    // Uniform in [-1, 1).
    float nextSigned() { return static_cast<float>(next() * 2.0 - 1.0); }
    int nextBelow(int bound) { return static_cast<int>(next() * bound); }

private:
    std::uint32_t state_;
};

double noteHz(int midiNote);
Samples silence(double seconds);

struct Tone {
    double frequency = 440.0;
    // Frequency reached at the end by an exponential glide; 0 keeps the pitch.
    double glideTo = 0.0;
    double glideSeconds = 0.05;
    double seconds = 0.5;
    float gain = 1.0f;
    double attack = 0.004;
    // Exponential decay time constant after the attack; 0 holds the level.
    double decay = 0.0;
    // Linear fade at the end, so no tone stops with a click.
    double release = 0.01;
    // (multiple of the frequency, amplitude); none is the plain frequency.
    std::vector<std::pair<double, float>> partials;
};

// Mixes the tone in from `startSeconds`. With `wrap` the buffer is a loop: what runs past its end continues at
// its start.
void addTone(Samples& out, double startSeconds, const Tone& tone, bool wrap = false);

struct Noise {
    double seconds = 0.2;
    float gain = 1.0f;
    double attack = 0.002;
    double decay = 0.0;
    double release = 0.01;
    // A one-pole low-pass whose corner moves from `lowpassFrom` through `lowpassPeak` (at the middle) to
    // `lowpassTo`, in Hz.
    double lowpassFrom = 8000.0;
    double lowpassPeak = 8000.0;
    double lowpassTo = 8000.0;
};

void addNoise(Samples& out, double startSeconds, const Noise& noise, Random& random);

// Scales the buffer so its loudest sample is `peak`.
void normalisePeak(Samples& samples, float peak);

}  // namespace bw::sound
