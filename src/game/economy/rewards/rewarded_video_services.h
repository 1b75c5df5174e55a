#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace bw {

// Where a rewarded video is shown from; the values are fixed.
enum class VideoAdReferrer : std::int32_t {
    Energy = 0,
    DailyBonus = 5,
    MultipleRewardedVideo = 8,
    BuyCoinsFreeVideo = 9
};

// What the rewards read of the ad and analytics services above the economy: whether a video is ready, its
// showing, and analytics flow points. The game installs its implementation at start-up; until then no video is
// ready, every showing fails and flow points go nowhere.
class IRewardedVideoServices {
public:
    virtual ~IRewardedVideoServices() = default;

    virtual bool isReadyToShow() const = 0;
    // Shows a video, waits for the next fill and calls back once with whether it was watched to the end.
    virtual void showVideoAndLoadNextRoute(VideoAdReferrer referrer, std::function<void(bool)> callback) = 0;
    virtual void logFlowPoint(std::string_view category, std::string_view name) = 0;
};

class RewardedVideoServices {
public:
    static IRewardedVideoServices& current();
    // Not owned. nullptr uninstalls.
    static void install(IRewardedVideoServices* services);
    // False while current() answers with the stand-in.
    static bool isInstalled();
};

}  // namespace bw
