#pragma once

#include <cstdint>

namespace bw {

// The limits of video-paid board help and the bubble frequency of the player's segment; built on demand by
// the monetization services and kept by a board's rules from their construction.
struct MonetizationPolicy {
    // Video speed-ups per day.
    std::int32_t speedUpRewardedDailyLimit = 20;
    // Milliseconds between two energy videos.
    std::int64_t energyVideoInterval = 15 * 60 * 1000;
    std::int32_t energyVideoMaxSteps = 2;
    // The longest remaining time, in milliseconds, that a video may skip.
    std::int64_t maxSpeedUpTime = 300 * 60 * 1000;
    // Bubbles opened by video per day and per session.
    std::int32_t maxVideoBubbles = 1000;
    std::int32_t maxVideoBubblesPerSession = 1000;
    // The highest item rarity of a bubble a video may open.
    std::int32_t maxRewardedVideoBubbleRarity = 60;
    // Merges between two bubbles.
    std::int32_t intervalBetweenBubbles = 10;
    // Merges since the last video bubble before a video may open one.
    std::int32_t intervalBetweenRvBubbles = 10;
    // The lowest item level (from 0) of a bubble.
    std::int32_t minBubbleLevel = 3;
};

}  // namespace bw
