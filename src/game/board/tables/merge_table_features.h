#pragma once

namespace bw {

// A board's feature switches.
struct MergeTableFeatures {
    bool rewardedVideoBubble = true;
    bool inventory = true;
    bool mainTutorials = true;
    bool howToPlay = false;

    bool operator==(const MergeTableFeatures&) const = default;
};

struct MergeTableFeatureSets {
    // Video bubbles, inventory and main tutorials; no how-to-play.
    static constexpr MergeTableFeatures mainGame{true, true, true, false};
    // Only how-to-play.
    static constexpr MergeTableFeatures inGameEvent{false, false, false, true};
};

}  // namespace bw
