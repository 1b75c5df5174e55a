/*
 * Turns a tap on a booster button into an effect on the board's selected item. The tap passes a
 * stock check or a purchase, then the booster is taken from stock, and an icon flight applies it
 * on landing. The board's input is blocked during the flight, and the blocks are listed so that
 * destroying the panel can lift them. Callbacks hold the panel through a Ref because they can run
 * after it is gone.
 */
#include "board_scene/boosters/merge_booster_panel.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "screens/economy/currency_views/pop_up_purchase_item.h"
#include "screens/economy/currency_views/scene_prizes.h"

namespace bw {

void MergeBoosterPanel::init(MergeGameRunner& gameRunner) {
    init(std::make_unique<RunnerBoosterPanelBoard>(gameRunner));
}

void MergeBoosterPanel::init(std::unique_ptr<IBoosterPanelBoard> board) {
    board_ = std::move(board);
}

void MergeBoosterPanel::start() {
    for (BoosterInfo& info : boosters) {
        BoosterButton* button = info.button.get();
        if (button == nullptr) continue;
        button->signalOnClick().addListener([self = engine::Ref<MergeBoosterPanel>(this)](BoosterButton* clicked) {
            if (MergeBoosterPanel* panel = self.get(); panel != nullptr && clicked != nullptr) {
                panel->onBoosterClick(*clicked);
            }
        });
    }
}

void MergeBoosterPanel::onDestroy() {
    // The flying icons are parented to this panel's object, so their finish callbacks may not come
    // once it is destroyed. Lifting the blocks here keeps the board from staying locked.
    for (const std::shared_ptr<BlockGUI>& block : flights_) block->unblockGUI();
    flights_.clear();
}

// The pointer leads into the boosters vector, so adding or removing entries afterwards can
// invalidate it. A booster without a button gives null.
IConsumablePrizeDestination* MergeBoosterPanel::prizeDestinationOf(Booster booster) {
    for (BoosterInfo& info : boosters) {
        if (info.button && info.button->booster() == booster) return &info.boosterPrizeDestination;
    }
    return nullptr;
}

void MergeBoosterPanel::disableBoosters() {
    ++boosterDisables_;
    setButtonsEnabled(false);
}

void MergeBoosterPanel::enableBoosters() {
    // Stopping at zero keeps a surplus enable from cancelling a later disable. After two disables
    // and one enable the count is 1 and the buttons stay off.
    boosterDisables_ = std::max(0, boosterDisables_ - 1);
    setButtonsEnabled(boosterDisables_ == 0);
}

void MergeBoosterPanel::setButtonsEnabled(bool enabled) {
    for (BoosterInfo& info : boosters) {
        if (BoosterButton* button = info.button.get()) button->setIsEnabled(enabled);
    }
}

RefererCategory MergeBoosterPanel::getCategoryByBoosterId(Booster booster) {
    return booster == Booster::Breakdown ? RefererCategory::BoosterSplit : RefererCategory::BoosterSupercharger;
}

void MergeBoosterPanel::onBoosterClick(BoosterButton& button) {
    // Nothing is bought for a panel that no board uses yet.
    if (!board_) return;
    // An unlimited booster skips both the stock check and the decrement.
    if (button.isUnlimited()) {
        useBooster(button, true);
        return;
    }
    ensureBooster(button.booster(), [self = engine::Ref<MergeBoosterPanel>(this),
                                     target = engine::Ref<BoosterButton>(&button)](const auto& result) {
        MergeBoosterPanel* panel = self.get();
        BoosterButton* clicked = target.get();
        // A booster bought for a video is used as free, without a decrement. One from stock or
        // from another purchase arrives with false here and is taken from stock in useBooster.
        if (panel != nullptr && clicked != nullptr && result.success)
            panel->useBooster(*clicked, result.boughtForVideo);
    });
}

// With stock at hand the callback runs before this returns; otherwise it runs when the purchase
// answers, which may be later. Without a buyBooster function a missing booster ends the tap
// silently.
void MergeBoosterPanel::ensureBooster(Booster booster, BuyBoosterRoute::CallbackPurchaseResult callback) {
    if (BoosterManager::Instance().canUseBooster(booster)) {
        callback({booster, true, false});
        return;
    }
    if (!buyBooster) return;
    buyBooster(booster, {getCategoryByBoosterId(booster), ""}, board_ ? board_->currentEvent() : std::nullopt,
               [callback = std::move(callback)](const BuyBoosterRoute::PurchaseResult& result) {
                   if (!result.success) return;
                   if (result.boughtForVideo) {
                       callback(result);
                   } else {
                       // After an ordinary purchase the manager is asked again, so success means
                       // that the booster can be used now and not just that the purchase went
                       // through.
                       callback({result.booster, BoosterManager::Instance().canUseBooster(result.booster), false});
                   }
               });
}

void MergeBoosterPanel::useBooster(BoosterButton& button, bool isFree) {
    if (!board_) return;
    const Booster booster = button.booster();
    // This check and the one for a selected item come before the decrement, so a tap that can't be
    // applied costs nothing.
    if (!BoosterManager::checkIfCanApplyBooster(booster, *board_)) return;
    const std::optional<std::string> itemId = board_->selectedItemId();
    if (!itemId) return;
    if (!isFree) BoosterManager::Instance().decrementBooster(*itemId, booster, board_->currentEvent());
    const engine::Vector3 buttonPosition = button.transform().position();
    const ScenePrizes prizes = ScenePrizes::ofActiveScene();
    const std::optional<engine::Vector3> itemPosition = board_->selectedItemPosition();
    // Without a flight the booster applies at once, so a booster taken is never left unused.
    if (prizes.viewer == nullptr || !itemPosition) {
        board_->useBooster(booster, buttonPosition);
        return;
    }
    auto block = std::make_shared<BlockGUI>();
    // Without a view object nothing is blocked, but the block is still listed so that the end of
    // the flight is handled the same way.
    if (engine::GameObject* view = board_->viewObject()) block->blockLayer(*view);
    flights_.push_back(block);
    const ui::Sprite* icon = button.iconSprite.get();
    ItemsFlyViewerParams params;
    params.originPosition = {icon != nullptr ? icon->transform().position() : buttonPosition};
    params.destinationPosition = *itemPosition;
    params.startScale = kFlyScale;
    params.endScale = kFlyScale;
    params.size = kFlySize;
    params.parent = &gameObject();
    // The block is lifted before the panel is looked up, so input comes back even when the panel
    // is gone. The shared pointer keeps the block alive until then.
    params.onAnimationFinished = [self = engine::Ref<MergeBoosterPanel>(this), block, booster, buttonPosition] {
        block->unblockGUI();
        MergeBoosterPanel* panel = self.get();
        if (panel == nullptr) return;
        std::erase(panel->flights_, block);
        if (panel->board_) panel->board_->useBooster(booster, buttonPosition);
    };
    prizes.viewer->startItemsAnimation({boosterSpriteName(booster)}, std::move(params));
}

}  // namespace bw
