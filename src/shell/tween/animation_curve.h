#pragma once

#include <cstddef>
#include <vector>

namespace bw {

// One key of a curve: its time, value and the slopes on its two sides.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// A keyframed curve in single precision. Between two neighbouring keys the value follows the cubic Hermite
// segment of their values and slopes (the left key's out-slope, the right key's in-slope); before the first key
// and after the last one it holds their values. An empty curve is 0 everywhere.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    const std::vector<Keyframe>& keys() const { return keys_; }
    // Keeps the keys ordered by time.
    void addKey(Keyframe key);

    float evaluate(float time) const;
    float operator()(float time) const { return evaluate(time); }

    // Gives the key at `index` smoothed slopes: an inner key takes a mean of the slopes of the two segments beside
    // it, leaning towards the one before (weight -1) or after (weight 1), their plain mean at weight 0; the first
    // and last keys take the slope of their one segment.
    void smoothTangents(std::size_t index, float weight);

private:
    std::vector<Keyframe> keys_;
};

}  // namespace bw
