#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/callbacks/signals.h"
#include "events/travel/screens/travel_world_route_base.h"
#include "platform/engine/ref.h"
#include "platform/ui/label.h"
#include "shell/popups/pop_up.h"

namespace bw {

namespace engine {
class SceneManager;
}

class BackwardTimer;
class CandyButton;
class GGButton;
class MergeEventPrizesList;
class StateLayout;

// The layouts of a travel event's main pop-up.
enum class MergeEventLayout : std::int32_t {
    EventDescription = 0,
    EventFinished = 1,
    EventFinishedNoPrize = 2,
    EventFinishedBuyOut = 3,
};
std::string_view stateName(MergeEventLayout layout);

// A travel event's main pop-up: the countdown and play while it runs, the extension offer once its time is up,
// and the winnings to collect when it is over. A finished event's close collects.
class TravelEventWelcomePopUp : public PopUp, public ITravelWorldPopUp {
public:
    static constexpr const char* kScene = "TravelEventWelcomePopUp";

    // Opens the pop-up over the active scene and sets it up for the event; none when it cannot open.
    static void createPopUp(const std::shared_ptr<IMergeEvent>& event, Callback<TravelEventWelcomePopUp> onCreated);
    static void registerScene(engine::SceneManager& scenes);

    void init(const std::shared_ptr<IMergeEvent>& event);
    bool isBuyoutMode() const;
    void onPlayClick();
    void onBuyExtendClick();
    void onInfoClick();
    void givePrizeAndClose();
    void launchFlyAnimation(CallbackVoid callback);

    bool tryToClose() override;
    bool canAcceptClicks() const override;
    bool doNotStartOnInvalidTime() const override { return true; }

    SignalVoid& signalOnPlay() override { return signalOnPlay_; }
    SignalVoid& signalOnClose() override { return PopUp::signalOnClose(); }
    SignalVoid& signalOnExtend() override { return signalOnExtend_; }
    SignalVoid& signalOnFinishEvent() override { return signalOnFinishEvent_; }
    SignalVoid& signalOnInfo() override { return signalOnInfo_; }

    MergeEventLayout layout() const { return layout_; }
    bool isEventFinished() const { return isEventFinished_; }
    bool isFlyAnimationActive() const { return isFlyAnimationActive_; }

    engine::Ref<BackwardTimer> timer;
    engine::Ref<CandyButton> playButton;
    engine::Ref<CandyButton> finishButton;
    engine::Ref<CandyButton> buyButton;
    engine::Ref<MergeEventPrizesList> prizesList;
    engine::Ref<StateLayout> mainLayout;
    engine::Ref<GGButton> infoButton;
    engine::Ref<ui::Label> descriptionLabel;

private:
    SignalVoid signalOnPlay_;
    SignalVoid signalOnExtend_;
    SignalVoid signalOnFinishEvent_;
    SignalVoid signalOnInfo_;
    std::shared_ptr<IMergeEvent> currentEvent_;
    std::vector<MergeItemQuantity> prizes_;
    MergeEventLayout layout_ = MergeEventLayout::EventDescription;
    bool isEventFinished_ = false;
    bool isFlyAnimationActive_ = false;
    bool animationStarted_ = false;
};

}  // namespace bw
