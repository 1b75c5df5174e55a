#include "screens/economy/energy/energy_pop_up.h"

#include <string>

#include "core/prizes/i_scene_prize_destinations.h"
#include "core/translation/translation.h"
#include "game/economy/energy/energy_manager.h"
#include "game/economy/energy/energy_route_services.h"
#include "game/economy/wallet/crystals_manager.h"
#include "platform/async/fire_and_forget.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"
#include "screens/economy/energy/energy_pop_up_layout.h"
#include "screens/economy/sales/backward_timer.h"
#include "shell/fly/consumable_prize_destination.h"
#include "shell/fly/scene_fly_animation_viewer.h"
#include "shell/scenes/game_scene.h"
#include "shell/widgets/candy_button.h"
#include "shell/widgets/rewarded_video_button.h"
#include "shell/widgets/state_layout.h"

namespace bw {

namespace {

void setOfferAvailable(ui::Widget* container, bool available) {
    if (container) container->setAlpha(available ? 1.0f : EnergyPopUp::NOT_ACTIVE_ALPHA);
}

}  // namespace

std::string_view stateName(EnergyPopUp::Mode mode) {
    switch (mode) {
        case EnergyPopUp::Mode::Full:
            return "Full";
        case EnergyPopUp::Mode::NotFull:
            return "NotFull";
        case EnergyPopUp::Mode::Unlimited:
            return "Unlimited";
    }
    return "";
}

std::string_view stateName(EnergyPopUp::BuyMode mode) {
    switch (mode) {
        case EnergyPopUp::BuyMode::WithVideo:
            return "WithVideo";
        case EnergyPopUp::BuyMode::WithoutVideo:
            return "WithoutVideo";
    }
    return "";
}

std::string_view stateName(EnergyPopUp::WatchVideoMode mode) {
    switch (mode) {
        case EnergyPopUp::WatchVideoMode::Button:
            return "Button";
        case EnergyPopUp::WatchVideoMode::Timer:
            return "Timer";
        case EnergyPopUp::WatchVideoMode::Full:
            return "Full";
    }
    return "";
}

void EnergyPopUp::createPopUp(GameScene* parent, bool isTutorial, Callback<EnergyPopUp> callback) {
    openPopUp<EnergyPopUp>(parent, kScene, [isTutorial, callback = std::move(callback)](EnergyPopUp* popUp) {
        if (popUp) popUp->isTutorial_ = isTutorial;
        if (callback) callback(popUp);
    });
}

void EnergyPopUp::registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kScene, buildEnergyPopUp);
}

bool EnergyPopUp::canAcceptClicks() const {
    return PopUp::canAcceptClicks() && !isFlyAnimationActive_;
}

void EnergyPopUp::start() {
    const engine::Ref<EnergyPopUp> self(this);
    if (CandyButton* button = refillButton.get()) {
        button->signalOnClick().addListener([self] {
            if (EnergyPopUp* popUp = self.get()) popUp->onRefillClick();
        });
    }
    if (RewardedVideoButton* button = watchVideoRewardedButton.get()) {
        button->signalOnClick.addListener([self] {
            if (EnergyPopUp* popUp = self.get()) popUp->onWatchVideoClick();
        });
    }
    EnergyManager& energy = EnergyManager::Instance();
    energy.isEnergyFull().subscribe(
        &context_,
        [self](const bool& isFull) {
            if (EnergyPopUp* popUp = self.get()) popUp->refreshMode(isFull);
        },
        false);
    energy.currentRefillPriceStep().subscribe(
        &context_,
        [self](const std::int32_t& /*step*/) {
            if (EnergyPopUp* popUp = self.get()) popUp->setCorrectPrice();
        },
        false);

    const std::string title = Translation::_("Buy Energy");
    setTitle(title);
    if (ui::Label* label = mainLabel.get()) label->setText(title);
    if (engine::GameObject* pointer = arrow.get()) pointer->setActive(isTutorial_);
    if (ui::Label* label = energyForCrystals.get()) label->setText(std::to_string(kRefillEnergy));
    if (ui::Label* label = energyForVideo.get()) label->setText(std::to_string(energy.getEnergyForVideo()));
    if (StateLayout* layout = buyModeLayout.get()) {
        layout->setState(static_cast<BuyMode>(energy.buyMode()));
    }
    setVideoButtonMode();
    if (BackwardTimer* timer = energyForVideoTimer.get()) {
        timer->signalOnTimeUp.addListener([self] {
            if (EnergyPopUp* popUp = self.get()) popUp->setVideoButtonMode();
        });
        timer->startTimer(energy.getTimeToNextEnergyForVideo());
    }
}

void EnergyPopUp::onDestroy() {
    context_.unsubscribeAll();
    // Hidden pop-ups are destroyed too; only one that never hid went with its scene.
    if (!hideStarted()) signalOnLost.invoke();
    PopUp::onDestroy();
}

void EnergyPopUp::setCorrectPrice() {
    shownPrice_ = isTutorial_ ? 0 : EnergyManager::Instance().getCorrectRefillPrice();
    if (CandyButton* button = refillButton.get()) button->setButtonText(std::to_string(shownPrice_));
}

void EnergyPopUp::refreshMode(bool isFull) {
    if (EnergyManager::Instance().isUnlimitedEnergy()) {
        setMode(Mode::Unlimited);
    } else {
        setMode(isFull ? Mode::Full : Mode::NotFull);
    }
    setVideoButtonMode();
}

void EnergyPopUp::setMode(Mode mode) {
    mode_ = mode;
    if (StateLayout* layout = stateLayout.get()) layout->setState(mode);
    const bool refillAvailable = mode == Mode::NotFull;
    setOfferAvailable(energyForCrystalsContainer.get(), refillAvailable);
    if (CandyButton* button = refillButton.get()) button->setIsEnabled(refillAvailable);
    BackwardTimer* timer = unlimitedEnergyTimer.get();
    if (!timer) return;
    if (mode != Mode::Unlimited) {
        timer->stopTimer();
        return;
    }
    const engine::Ref<EnergyPopUp> self(this);
    timer->signalOnTimeUp.removeAllListeners();
    timer->signalOnTimeUp.addListener([self] {
        if (EnergyPopUp* popUp = self.get()) popUp->refreshMode(EnergyManager::Instance().isEnergyFull().value());
    });
    timer->startTimer(EnergyManager::Instance().getUnlimitedEnergyEndTime());
}

void EnergyPopUp::setVideoButtonMode() {
    EnergyManager& energy = EnergyManager::Instance();
    if (energy.isEnergyFull().value() || energy.isUnlimitedEnergy()) {
        watchVideoMode_ = WatchVideoMode::Full;
    } else {
        const bool videoAvailable =
            energy.getTimeToNextEnergyForVideo() <= BackendTime::Now() || energy.getCorrectVideoRefillStep() != 0;
        watchVideoMode_ = videoAvailable ? WatchVideoMode::Button : WatchVideoMode::Timer;
    }
    if (StateLayout* layout = buyButtonLayout.get()) layout->setState(watchVideoMode_);
    setOfferAvailable(energyForVideoContainer.get(), watchVideoMode_ == WatchVideoMode::Button);
    if (ui::Label* label = energyForVideo.get()) label->setText(std::to_string(energy.getEnergyForVideo()));
}

void EnergyPopUp::onPopUpFullyVisible() {
    if (isTutorial_) {
        if (IFreeEnergyTutorial* tutorial = EnergyRouteServices::current().freeEnergyTutorial()) {
            tutorial->startTutorial(*this, [] {});
        }
    }
    signalOnFullyVisible.invoke();
}

void EnergyPopUp::onRefillClick() {
    if ((hideStarted() && animationStarted_) || !canAcceptClicks()) return;
    if (isTutorial_) {
        signalRefillForFreeEnergyClick.invoke();
        if (IFreeEnergyTutorial* tutorial = EnergyRouteServices::current().freeEnergyTutorial()) {
            tutorial->markAsFinished();
        }
        launchFlyAnimation(refillButton ? &refillButton->gameObject() : nullptr, kRefillEnergy, nullptr);
        return;
    }
    const bool enough = CrystalsManager::Instance().isEnoughCrystals(EnergyManager::Instance().getCorrectRefillPrice());
    signalRefillEnergyClick.invoke();
    // The flow hides the pop-up when the charge is refused.
    if (hideStarted()) return;
    if (enough) {
        launchFlyAnimation(refillButton ? &refillButton->gameObject() : nullptr, kRefillEnergy, nullptr);
    } else {
        hide();
    }
}

void EnergyPopUp::onWatchVideoClick() {
    if (hideStarted() || !canAcceptClicks() || animationStarted_) return;
    signalRefillRewardedVideo.invoke();
    hide();
}

void EnergyPopUp::launchFlyAnimationVideo(std::int32_t energyAmount, CallbackVoid callback) {
    launchFlyAnimation(watchVideoButton ? &watchVideoButton->gameObject() : nullptr, energyAmount, std::move(callback));
}

void EnergyPopUp::launchFlyAnimation(const engine::GameObject* from, std::int32_t amount, CallbackVoid callback) {
    auto* destinations = dynamic_cast<IScenePrizeDestinations*>(parentScene());
    ITopPanelPrizeDestinations* topPanel = destinations ? destinations->topPanelPrizeDestinations() : nullptr;
    ISceneFlyAnimationViewer* viewer = destinations ? destinations->flyAnimationViewer() : nullptr;
    IConsumablePrizeDestination* target = topPanel ? topPanel->energy() : nullptr;
    if (!viewer || !target || !from) {
        hide();
        if (callback) callback();
        return;
    }
    animationStarted_ = true;
    isFlyAnimationActive_ = true;
    SceneAnimationViewerParams params;
    params.originPosition = from->transform().position();
    params.onAnimationFinished = [self = engine::Ref<EnergyPopUp>(this), callback = std::move(callback)] {
        if (EnergyPopUp* popUp = self.get()) {
            popUp->isFlyAnimationActive_ = false;
            popUp->hide();
        }
        if (callback) callback();
    };
    async::fireAndForget(viewer->startAnimation(amount, *target, std::move(params)));
}

}  // namespace bw
