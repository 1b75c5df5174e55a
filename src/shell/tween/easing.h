#pragma once

#include "shell/tween/animation_curve.h"

#include <functional>
#include <memory>

namespace bw {

using EasingCurve = std::shared_ptr<const AnimationCurve>;

// The ready-made easing curves of tween actions: keyframed curves from 0 to 1, each built on first use and
// shared by every action that uses it.
class Easing {
public:
    enum class EasingFunction { EaseOut = 0, EaseOutBack = 1, EaseIn = 2, EaseInBack = 3, EaseInOut = 4 };
    enum class EasingFunctionGenerated { EaseElasticOut = 0, EaseElasticIn = 1, EaseIn2 = 2, EaseOut2 = 3 };
    // (time, min, max, duration) -> value.
    using Generator = std::function<float(float, float, float, float)>;

    static constexpr float TOLERANCE = 0.0001f;
    static constexpr int kGeneratedResolution = 30;

    static EasingCurve Linear();
    static EasingCurve EaseOut() { return get(EasingFunction::EaseOut); }
    static EasingCurve EaseOutBack() { return get(EasingFunction::EaseOutBack); }
    static EasingCurve EaseIn() { return get(EasingFunction::EaseIn); }
    static EasingCurve EaseInBack() { return get(EasingFunction::EaseInBack); }
    static EasingCurve EaseInOut() { return get(EasingFunction::EaseInOut); }
    static EasingCurve EaseElasticOut() { return getGenerated(EasingFunctionGenerated::EaseElasticOut); }
    static EasingCurve EaseElasticIn() { return getGenerated(EasingFunctionGenerated::EaseElasticIn); }
    static EasingCurve EaseIn2() { return getGenerated(EasingFunctionGenerated::EaseIn2); }
    static EasingCurve EaseOut2() { return getGenerated(EasingFunctionGenerated::EaseOut2); }

    // A number outside the table gives the linear curve.
    static EasingCurve get(EasingFunction function);
    static EasingCurve getGenerated(EasingFunctionGenerated function);

    // Keys (0, 0) with both slopes start_tangent and (1, 1) with both slopes end_tangent.
    static AnimationCurve createSimpleCurve(float start_tangent, float end_tangent);
    // `resolution` keys at i / (resolution - 1) with the generator's values over (0, 1, 1), slopes smoothed;
    // empty for a resolution of 0 or less.
    static AnimationCurve GenerateCurve(const Generator& generator, int resolution);

    static float _EaseIn_Power(float time, float rate);
    static float _EaseOut_Power(float time, float rate);
    static float _EaseIn2(float t, float b, float c, float d);
    static float _EaseOut2(float t, float b, float c, float d);
    static float _ElasticEaseOut(float t, float b, float c, float d);
    static float _ElasticEaseIn(float t, float b, float c, float d);
};

}  // namespace bw
