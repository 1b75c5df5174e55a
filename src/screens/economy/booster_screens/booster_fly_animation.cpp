/*
 * Starts item flights through the active scene's viewer and picks the place where a purchased item
 * should land.
 */
#include "screens/economy/booster_screens/booster_fly_animation.h"

#include "screens/economy/currency_views/scene_prizes.h"

namespace bw {

void BoosterFlyAnimation::startFly(const std::vector<std::string>& sprites, ItemsFlyViewerParams params) {
    const ScenePrizes prizes = ScenePrizes::ofActiveScene();
    if (prizes.viewer == nullptr) {
        // There is no flight to wait for, but a caller that continues from this callback would
        // otherwise stop here.
        if (params.onAnimationFinished) params.onAnimationFinished();
        return;
    }
    // Replaces whatever parent the caller put in the parameters.
    params.parent = &gameObject();
    prizes.viewer->startItemsAnimation(sprites, std::move(params));
}

engine::Transform* BoosterFlyAnimation::getDefaultFlyDestination(PopUpPurchaseItem::PurchaseModeState state,
                                                                 GameScene* scene) {
    const ScenePrizes prizes = ScenePrizes::of(scene);
    using State = PopUpPurchaseItem::PurchaseModeState;
    if (state == State::Energy || state == State::Coins) {
        if (prizes.topPanel == nullptr) return nullptr;
        IConsumablePrizeDestination* counter =
            state == State::Energy ? prizes.topPanel->energy() : prizes.topPanel->coins();
        return counter != nullptr ? counter->destination() : nullptr;
    }
    // States other than energy and coins end up here. The result can be null on each path, so
    // callers have to test it.
    return prizes.destinations != nullptr ? prizes.destinations->prizePlayLevelDestination() : nullptr;
}

}  // namespace bw
