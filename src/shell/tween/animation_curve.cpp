#include "shell/tween/animation_curve.h"

#include <algorithm>

namespace bw {

namespace {

float segmentSlope(const Keyframe& left, const Keyframe& right) {
    const float span = right.time - left.time;
    return span > 0.0f ? (right.value - left.value) / span : 0.0f;
}

float hermite(const Keyframe& left, const Keyframe& right, float time) {
    const float h = right.time - left.time;
    if (h <= 0.0f) return right.value;
    const float s = (time - left.time) / h;
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (2.0f * s3 - 3.0f * s2 + 1.0f) * left.value + (s3 - 2.0f * s2 + s) * h * left.outTangent +
           (-2.0f * s3 + 3.0f * s2) * right.value + (s3 - s2) * h * right.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

void AnimationCurve::addKey(Keyframe key) {
    const auto after =
        std::upper_bound(keys_.begin(), keys_.end(), key.time, [](float t, const Keyframe& k) { return t < k.time; });
    keys_.insert(after, key);
}

float AnimationCurve::evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    const auto right =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    return hermite(*(right - 1), *right, time);
}

void AnimationCurve::smoothTangents(std::size_t index, float weight) {
    if (index >= keys_.size() || keys_.size() < 2) return;
    Keyframe& key = keys_[index];
    float slope = 0.0f;
    if (index == 0) {
        slope = segmentSlope(keys_[0], keys_[1]);
    } else if (index + 1 == keys_.size()) {
        slope = segmentSlope(keys_[index - 1], key);
    } else {
        const float before = segmentSlope(keys_[index - 1], key);
        const float after = segmentSlope(key, keys_[index + 1]);
        const float share = (1.0f - weight) * 0.5f;
        slope = share * before + (1.0f - share) * after;
    }
    key.inTangent = slope;
    key.outTangent = slope;
}

}  // namespace bw
