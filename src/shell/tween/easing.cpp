#include "shell/tween/easing.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace bw {

namespace {

constexpr float kTwoPi = 6.2831855f;

struct Tangents {
    float start;
    float end;
};

constexpr std::array<Tangents, 5> tangents{{
    {2.685534f, 0.009043597f},  // EaseOut
    {4.56f, 0.08f},             // EaseOutBack
    {0.009043597f, 2.685534f},  // EaseIn
    {0.08f, 4.56f},             // EaseInBack
    {0.0f, 0.0f},               // EaseInOut
}};

const std::array<Easing::Generator, 4>& generators() {
    static const std::array<Easing::Generator, 4> table{
        Easing::_ElasticEaseOut,
        Easing::_ElasticEaseIn,
        Easing::_EaseIn2,
        Easing::_EaseOut2,
    };
    return table;
}

template <std::size_t N, typename Make>
EasingCurve cachedCurve(std::array<EasingCurve, N>& cache, std::size_t index, Make&& make) {
    if (!cache[index]) cache[index] = std::make_shared<const AnimationCurve>(make());
    return cache[index];
}

}  // namespace

EasingCurve Easing::Linear() {
    static const EasingCurve linear = std::make_shared<const AnimationCurve>(createSimpleCurve(1.0f, 1.0f));
    return linear;
}

EasingCurve Easing::get(EasingFunction function) {
    // Cache of constant data: each curve made from its tangents on first use.
    static std::array<EasingCurve, tangents.size()> curves;
    const auto index = static_cast<std::size_t>(function);
    if (index >= tangents.size()) return Linear();
    return cachedCurve(curves, index,
                       [index] { return createSimpleCurve(tangents[index].start, tangents[index].end); });
}

EasingCurve Easing::getGenerated(EasingFunctionGenerated function) {
    // Cache of constant data: each curve sampled from its generator on first use.
    static std::array<EasingCurve, 4> generated_curves;
    const auto index = static_cast<std::size_t>(function);
    if (index >= generated_curves.size()) return Linear();
    return cachedCurve(generated_curves, index,
                       [index] { return GenerateCurve(generators()[index], kGeneratedResolution); });
}

AnimationCurve Easing::createSimpleCurve(float start_tangent, float end_tangent) {
    return AnimationCurve(
        {Keyframe{0.0f, 0.0f, start_tangent, start_tangent}, Keyframe{1.0f, 1.0f, end_tangent, end_tangent}});
}

AnimationCurve Easing::GenerateCurve(const Generator& generator, int resolution) {
    AnimationCurve curve;
    if (resolution <= 0) return curve;
    for (int i = 0; i < resolution; ++i) {
        const float time = resolution > 1 ? static_cast<float>(i) / static_cast<float>(resolution - 1) : 0.0f;
        curve.addKey(Keyframe{time, generator(time, 0.0f, 1.0f, 1.0f), 0.0f, 0.0f});
    }
    for (std::size_t i = 0; i < curve.keys().size(); ++i) curve.smoothTangents(i, 0.0f);
    return curve;
}

float Easing::_EaseIn_Power(float time, float rate) {
    return std::pow(time, rate);
}

float Easing::_EaseOut_Power(float time, float rate) {
    return std::pow(time, 1.0f / rate);
}

float Easing::_EaseIn2(float t, float, float, float) {
    return _EaseIn_Power(t, 2.0f);
}

float Easing::_EaseOut2(float t, float, float, float) {
    return _EaseOut_Power(t, 2.0f);
}

float Easing::_ElasticEaseOut(float t, float b, float c, float d) {
    const float u = t / d;
    if (std::fabs(u - 1.0f) < TOLERANCE) return b + c;
    const float p = 0.3f * d;
    const float s = p / 4.0f;
    return c * std::pow(2.0f, -10.0f * u) * std::sin((u * d - s) * kTwoPi / p) + c + b;
}

float Easing::_ElasticEaseIn(float t, float b, float c, float d) {
    const float u = t / d - 1.0f;
    if (std::fabs(u) < TOLERANCE) return b + c;
    const float p = 0.3f * d;
    const float s = p / 4.0f;
    return b - c * std::pow(2.0f, 10.0f * u) * std::sin((u * d - s) * kTwoPi / p);
}

}  // namespace bw
