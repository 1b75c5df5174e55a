#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "core/callbacks/callback_types.h"
#include "game/economy/analytics/economy_analytics.h"

namespace bw {

class EnergyPopUp;
class GameScene;

// The free-energy tutorial's progress as the energy flow reads and writes it.
class IFreeEnergyTutorial {
public:
    virtual ~IFreeEnergyTutorial() = default;
    virtual bool canStart() const = 0;
    // 0 not started, 1 started from the energy flow.
    virtual std::int32_t progressId() const = 0;
    virtual void setProgressId(std::int32_t progressId) = 0;
    virtual void markAsStarted() = 0;
    virtual void markAsFinished() = 0;
    // Shows the free refill lesson on the pop-up's refill button.
    virtual void startTutorial(EnergyPopUp& popUp, CallbackVoid callback) = 0;
};

// What the energy flow asks of the subsystems above the economy. The game installs its implementation at
// start-up; until then no tutorial starts, no video is shown (the flow hears of a failed video), the energy
// sale ends at once and the opened pop-up is not reported.
class IEnergyRouteServices {
public:
    virtual ~IEnergyRouteServices() = default;

    // None when the tutorial cannot run in this build.
    virtual IFreeEnergyTutorial* freeEnergyTutorial() = 0;
    // Plays the energy video (product "energy") and calls back once with whether it was watched.
    virtual void showRewardedVideo(std::int32_t amount, const std::optional<InGameEventInfo>& currentEvent,
                                   std::function<void(bool)> callback) = 0;
    // Offers the energy sale on the scene; `ended` runs once when that is over.
    virtual void startEnergySale(GameScene* scene, CallbackVoid ended) = 0;
    virtual void logOpenEnergyPopUp() = 0;
};

class EnergyRouteServices {
public:
    static IEnergyRouteServices& current();
    // Not owned. nullptr uninstalls.
    static void install(IEnergyRouteServices* services);
    // False while current() answers with the stand-in.
    static bool isInstalled();
};

}  // namespace bw
