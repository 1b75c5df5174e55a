/*
 * Builds and runs the pop-up that shows the coins earned by watching a video. The registered
 * builder assembles the widgets, and createPopUp fills them through init before the caller
 * receives the pop-up and adds its listeners. Collecting raises the claim signal first, then
 * starts a task that flies the coins, counts the label down and closes. The pop-up credits no
 * coins and starts no video itself: both are left to whoever listens to its signals.
 */
#include "screens/economy/rewards/rewarded_video_pop_up.h"

#include <string>

#include "core/prizes/i_scene_prize_destinations.h"
#include "core/translation/translation.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "shell/fly/scene_fly_animation_viewer.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/widgets/candy_button.h"
#include "shell/widgets/state_layout.h"

namespace bw {

namespace {

using ButtonsMode = RewardedVideoPopUp::ButtonsMode;

constexpr float kCoinsY = 15.0f;
constexpr float kButtonsY = -185.0f;
// With buttons 420 wide, centres at -225 and 225 leave a gap of 30 between them.
constexpr float kButtonOffset = 225.0f;
constexpr int kButtonWidth = 420;
constexpr int kButtonHeight = 150;

// The button is created at x 0; the state layout gives it its final place.
CandyButton& addButton(engine::GameObject& parent, const std::string& name, const std::string& title) {
    CandyButton& button = addPopUpButton(parent, name, 0.0f, kButtonsY, title);
    if (ui::Sprite* face = button.background.get()) face->setSize(kButtonWidth, kButtonHeight);
    // The text area is 370 by 110, which leaves a margin of 25 at the sides and 20 above and
    // below.
    if (button.label) button.label->setSize(kButtonWidth - 50, kButtonHeight - 40);
    return button;
}

StateLayoutNode placed(engine::GameObject& object, float x) {
    StateLayoutNode node{&object};
    node.changePosition = true;
    node.localPosition = {x, kButtonsY, 0.0f};
    return node;
}

void buildRewardedVideoPopUp(engine::GameObject& root) {
    auto* popUp = root.addComponent<RewardedVideoPopUp>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::MiddleRectangle);
    ui::Label& coins = addPopUpText(*frame.content, "Coins", 0.0f, kCoinsY, 700, 170);
    coins.setFontSize(130);
    coins.setFont(render::FontFace::Bold);
    popUp->coinsLabel = &coins;
    popUp->buttonCollect = &addButton(*frame.content, "Collect", "Collect");
    popUp->buttonMore = &addButton(*frame.content, "More", "Watch again");

    auto* layout = frame.content->addComponent<StateLayout>();
    StateLayoutVariant both;
    both.id = std::string(stateName(ButtonsMode::Standart));
    both.visibleNodes = {placed(popUp->buttonCollect->gameObject(), -kButtonOffset),
                         placed(popUp->buttonMore->gameObject(), kButtonOffset)};
    // Without the second button, collect moves from -225 to the middle.
    StateLayoutVariant collectOnly;
    collectOnly.id = std::string(stateName(ButtonsMode::NoMore));
    collectOnly.visibleNodes = {placed(popUp->buttonCollect->gameObject(), 0.0f)};
    layout->variants = {std::move(both), std::move(collectOnly)};
    // Follows the assignment of the variants, so that the cache is built from them; init sets the
    // state later.
    layout->rebuildCache();
    popUp->stateLayout = layout;
    // The root's panel is dereferenced here, so it has to be on the root by this point.
    popUp->flyAnimation = root.addComponent<SceneFlyAnimationViewer>(*root.addComponent<UTweenManager>(),
                                                                     *root.getComponent<ui::Panel>());
}

}  // namespace

std::string_view stateName(RewardedVideoPopUp::ButtonsMode mode) {
    switch (mode) {
        case ButtonsMode::Standart:
            return "Standart";
        case ButtonsMode::NoMore:
            return "NoMore";
    }
    return "";
}

void RewardedVideoPopUp::createPopUp(GameScene* parent, const Params& params, Callback<RewardedVideoPopUp> callback) {
    openPopUp<RewardedVideoPopUp>(parent, kScene, [params, callback = std::move(callback)](RewardedVideoPopUp* popUp) {
        // A failed open skips init but still reaches the callback with null, which lets the caller
        // finish without a pop-up.
        if (popUp) popUp->init(params);
        if (callback) callback(popUp);
    });
}

void RewardedVideoPopUp::registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kScene, buildRewardedVideoPopUp);
}

// createPopUp calls this once; another call would add the click listeners a second time.
void RewardedVideoPopUp::init(const Params& params) {
    params_ = params;
    setTitle(Translation::_("Congratulations"));
    if (ui::Label* label = coinsLabel.get()) label->setText("+" + std::to_string(params.coinsReward));
    if (StateLayout* layout = stateLayout.get()) {
        layout->setState(params.showWatchMore ? ButtonsMode::Standart : ButtonsMode::NoMore);
    }
    const engine::Ref<RewardedVideoPopUp> self(this);
    if (CandyButton* more = buttonMore.get(); more && params.showWatchMore) {
        more->signalOnClick().addListener([self] {
            // Once collect is clicked the coins are claimed and flying, so a late tap must not
            // start another video.
            if (RewardedVideoPopUp* popUp = self.get(); popUp && !popUp->isCollectButtonClick_)
                popUp->signalOnWatchMore_.invoke();
        });
    }
    if (CandyButton* collect = buttonCollect.get()) {
        collect->signalOnClick().addListener([self] {
            if (RewardedVideoPopUp* popUp = self.get()) popUp->onCollectClick();
        });
    }
}

void RewardedVideoPopUp::onCollectClick() {
    // Also ignores a click that arrives while the pop-up is already closing.
    if (isCollectButtonClick_ || hideStarted()) return;
    isCollectButtonClick_ = true;
    // Starts at the full reward and falls as portions land: for 60 coins, a first portion of 20
    // turns "+60" into "+40".
    sumCoinsToAddDuringAnimation_ = params_.coinsReward;
    // Raised before the flight, so the claim does not depend on the animation reaching its end.
    onClaimClick_.invoke();
    async::fireAndForget(flyCoinsAndClose(engine::Ref<RewardedVideoPopUp>(this)));
}

void RewardedVideoPopUp::showRest() {
    if (ui::Label* label = coinsLabel.get()) label->setText("+" + std::to_string(sumCoinsToAddDuringAnimation_));
}

// Static and given a Ref, because the pop-up may be destroyed while the task is suspended; after
// the wait it is looked up again through self.
async::Task<> RewardedVideoPopUp::flyCoinsAndClose(engine::Ref<RewardedVideoPopUp> self) {
    RewardedVideoPopUp* popUp = self.get();
    ITopPanelPrizeDestinations* topPanel = popUp && popUp->params_.prizeDestinations
                                               ? popUp->params_.prizeDestinations->topPanelPrizeDestinations()
                                               : nullptr;
    IConsumablePrizeDestination* destination = topPanel ? topPanel->coins() : nullptr;
    SceneFlyAnimationViewer* viewer = popUp ? popUp->flyAnimation.get() : nullptr;
    // If any of these is missing there is nothing to fly or nowhere to fly it, and the pop-up
    // closes straight away.
    if (popUp && destination && viewer && popUp->coinsLabel && popUp->params_.coinsReward > 0) {
        SceneAnimationViewerParams args;
        args.originPosition = popUp->coinsLabel->gameObject().transform().position();
        args.onOnePortionAdded = [self](std::int32_t portion) {
            if (RewardedVideoPopUp* live = self.get()) {
                live->sumCoinsToAddDuringAnimation_ -= portion;
                live->showRest();
            }
        };
        const std::int32_t amount = popUp->params_.coinsReward;
        try {
            co_await viewer->startAnimation(amount, *destination, std::move(args));
        } catch (...) {
            // Cancelled with the pop-up: nothing is left to close.
        }
    }
    // Reached with or without a flight; popUp may dangle after the wait, so it is not used here.
    if (RewardedVideoPopUp* live = self.get()) live->hideInitiated();
}

}  // namespace bw
