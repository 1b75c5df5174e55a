#pragma once

#include <cstdint>
#include <string_view>

namespace bw {

// What the rate prompt remembers: the launch count of its last showing and whether the player rated.
class RateGamePopUp {
public:
    static constexpr std::string_view kShownKey = "rate.shown";
    static constexpr std::string_view kRatedKey = "rate.liked";

    // A launch count of 0 is stored as 1, so that 0 keeps meaning never shown.
    static void markShown(std::int32_t launch);
    // 0 when never shown.
    static std::int32_t getLastShownLaunch();
    // The settings' rate button calls it too.
    static void markRated();
    static bool isRated();
};

// What the like prompt remembers: shown once, and whether the player liked the page.
class LikeGamePopUp {
public:
    static constexpr std::string_view kShownKey = "like.shown";
    static constexpr std::string_view kLikedKey = "like.liked";

    static void markShown();
    static bool isShown();
    static void markLiked();
    static bool isLiked();
};

}  // namespace bw
