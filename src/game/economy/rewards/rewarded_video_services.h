#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace bw {

// Where a rewarded video is shown from; the values are fixed.
enum class VideoAdReferrer : std::int32_t {
    Energy = 0,
    Task = 1,
    AdditionalMoves = 2,
    AnimalSkin = 3,
    AnimalCloth = 4,
    DailyBonus = 5,
    StartingBoosters = 6,
    MapDecor = 7,
    MultipleRewardedVideo = 8,
    BuyCoinsFreeVideo = 9,
    BuyBoosterVideo = 10,
    AdditionalMovesVideoMultiple = 11,
    LoseFreeCoins = 12,
    RandomStartingBooster = 13
};

// The enumeration name ("Energy"); a value outside the enumeration gives its number.
std::string videoAdReferrerName(VideoAdReferrer referrer);

// What the rewards read of the ad and analytics services above the economy: whether a video is ready, its
// showing, and analytics flow points. The game installs its implementation at start-up; until then no video is
// ready, every showing fails and flow points go nowhere.
class IRewardedVideoServices {
public:
    virtual ~IRewardedVideoServices() = default;

    virtual bool isReadyToShow() const = 0;
    // Shows a video and calls back once with whether it was watched to the end.
    virtual void showVideoRoute(VideoAdReferrer referrer, std::function<void(bool)> callback) = 0;
    // The same, but the callback comes only after the wait for the next video.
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
