/*
 * Gives the economy one place to reach the ad services, backed by a fallback that plays nothing
 * while no implementation is installed. The static functions of RewardedVideoServices share one
 * slot, so an install decides what later current() calls return. Naming a referrer is separate and
 * touches no shared state.
 */
#include "game/economy/rewards/rewarded_video_services.h"

#include "core/runtime/current_slot.h"

#include <utility>

namespace bw {

namespace {

class NoRewardedVideos final : public IRewardedVideoServices {
public:
    bool isReadyToShow() const override { return false; }
    void showVideoRoute(VideoAdReferrer, std::function<void(bool)> callback) override {
        // The answer comes before the method returns, so a caller's callback must be ready to run
        // inside the call. Invoking an empty std::function would throw, hence the test.
        if (callback) callback(false);
    }
    void showVideoAndLoadNextRoute(VideoAdReferrer referrer, std::function<void(bool)> callback) override {
        // With no next video to wait for, this answers false at once as well.
        showVideoRoute(referrer, std::move(callback));
    }
    void logFlowPoint(std::string_view, std::string_view) override {}
};

using ServicesSlot = CurrentSlot<IRewardedVideoServices, NoRewardedVideos>;

}  // namespace

std::string videoAdReferrerName(VideoAdReferrer referrer) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point at
    // a new one left out here.
    switch (referrer) {
        case VideoAdReferrer::Energy:
            return "Energy";
        case VideoAdReferrer::Task:
            return "Task";
        case VideoAdReferrer::AdditionalMoves:
            return "AdditionalMoves";
        case VideoAdReferrer::AnimalSkin:
            return "AnimalSkin";
        case VideoAdReferrer::AnimalCloth:
            return "AnimalCloth";
        case VideoAdReferrer::DailyBonus:
            return "DailyBonus";
        case VideoAdReferrer::StartingBoosters:
            return "StartingBoosters";
        case VideoAdReferrer::MapDecor:
            return "MapDecor";
        case VideoAdReferrer::MultipleRewardedVideo:
            return "MultipleRewardedVideo";
        case VideoAdReferrer::BuyCoinsFreeVideo:
            return "BuyCoinsFreeVideo";
        case VideoAdReferrer::BuyBoosterVideo:
            return "BuyBoosterVideo";
        case VideoAdReferrer::AdditionalMovesVideoMultiple:
            return "AdditionalMovesVideoMultiple";
        case VideoAdReferrer::LoseFreeCoins:
            return "LoseFreeCoins";
        case VideoAdReferrer::RandomStartingBooster:
            return "RandomStartingBooster";
    }
    // Reached only by a number cast to the type without an enumerator of its own: 99 gives "99".
    return std::to_string(static_cast<std::int32_t>(referrer));
}

IRewardedVideoServices& RewardedVideoServices::current() {
    return ServicesSlot::current();
}

void RewardedVideoServices::install(IRewardedVideoServices* services) {
    ServicesSlot::install(services);
}

bool RewardedVideoServices::isInstalled() {
    // Asks for the installed pointer, because current() returns an object in either case and could
    // not tell the two apart.
    return ServicesSlot::installed() != nullptr;
}

}  // namespace bw
