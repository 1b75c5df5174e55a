#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "game/economy/analytics/economy_analytics.h"
#include "platform/crypto/guid.h"
#include "platform/engine/ref.h"

namespace bw {

class EnergyPopUp;
class GameScene;

// One energy flow: it opens the energy pop-up on the active scene and acts on the player's choice (a paid
// refill, a video, the free tutorial refill), reopening the pop-up after a failed video or store visit, until
// the flow ends once: by a refill, a granted video's flight, a close (which offers the energy sale at 0
// energy), or a pop-up that could not open or went with its scene. One flow runs at a time per engine.
class EnergyRoute : public std::enable_shared_from_this<EnergyRoute> {
public:
    using Callback = std::function<void(bool success)>;

    // Below this player level the free-energy tutorial opens the pop-up at 0 energy.
    static constexpr std::int32_t kTutorialMaxLevel = 5;
    static constexpr const char* kVideoCreditId = "energy.rewarded_video";

    // Both start a flow on the active scene; while one runs they answer false at once and open nothing. The
    // callback runs once per flow, always with false.
    static void startShowEnergyPopUpRoute(std::optional<InGameEventInfo> newCurrentEvent, Callback callback);
    static void startNotEnoughEnergyRoute(std::optional<InGameEventInfo> newCurrentEvent, Callback callback);
    // The running flow's id in this engine, or none.
    static std::optional<crypto::Guid> activeRouteId();

    explicit EnergyRoute(GameScene* scene);

    void startRoute(Callback callback);
    void makeDefaultAction() { tryToUseEnergy(); }

    const crypto::Guid& routeId() const { return routeId_; }
    std::optional<InGameEventInfo> currentEvent;

private:
    static std::shared_ptr<EnergyRoute> create(std::optional<InGameEventInfo> newCurrentEvent);

    void tryToUseEnergy();
    void showEnergyPopUp(bool isTutorial, bool successVideoWatch, std::int32_t energyForVideo);
    void connect(EnergyPopUp& popUp, bool successVideoWatch, std::int32_t energyForVideo);
    void onRefillClick();
    void refillEnergyAndContinue(std::int32_t price);
    void showRewardedVideo();
    void onVideoEnded(bool watched, std::int32_t amount);
    // The end of the flow, once: the energy sale when the player has no energy, then the callback.
    void cancel();
    // The flow ends without a sale: its pop-up could not open or went with its scene.
    void abandon();
    void releaseCounters();
    void callCallback(bool success);
    void clearActiveRouteId();

    engine::Ref<GameScene> scene_;
    Callback lastCallback_;
    crypto::Guid routeId_ = crypto::Guid::newGuid();
    engine::Ref<EnergyPopUp> popUp_;
    bool ended_ = false;
    bool countersBlocked_ = false;
};

}  // namespace bw
