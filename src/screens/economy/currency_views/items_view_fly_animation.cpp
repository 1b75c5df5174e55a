#include "screens/economy/currency_views/items_view_fly_animation.h"

#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "screens/economy/currency_views/scene_prizes.h"

namespace bw {

void ItemsViewFlyAnimation::startFly(float scale, CallbackVoid callback) {
    const ScenePrizes prizes = ScenePrizes::ofActiveScene();
    SaleItemsView* view = itemsView.get();
    IConsumablePrizeDestination* coins = prizes.topPanel != nullptr ? prizes.topPanel->coins() : nullptr;
    if (!prizes.canFly() || view == nullptr || coins == nullptr || coins->destination() == nullptr) {
        // Nothing to fly to: the opener still goes on.
        if (callback) callback();
        return;
    }
    using State = PopUpPurchaseItem::PurchaseModeState;
    std::vector<std::string> boosterSprites;
    ItemsFlyViewerParams boosters;
    bool callbackTaken = false;
    const std::size_t count = view->purchaseItems.size();
    for (std::size_t i = 0; i < count; ++i) {
        PopUpPurchaseItem* slot = view->purchaseItems[i].get();
        const bool last = i + 1 == count;
        if (slot == nullptr || !slot->hasItem()) continue;
        ui::Sprite* icon = slot->getIconSprite();
        const engine::Vector3 origin = icon != nullptr ? icon->transform().position() : slot->transform().position();
        const PopUpPurchaseItem::Item& item = slot->cachedItem();
        if (item.state == State::Booster) {
            boosterSprites.push_back(boosterSpriteName(item.boosterId));
            boosters.originPosition.push_back(origin);
            continue;
        }
        IConsumablePrizeDestination* target =
            item.state == State::Energy ? prizes.topPanel->energy() : prizes.topPanel->coins();
        if (target == nullptr) continue;
        SceneAnimationViewerParams params;
        params.originPosition = origin;
        if (last) {
            params.onAnimationFinished = callback;
            callbackTaken = true;
        }
        static_cast<void>(
            prizes.viewer->startAnimation(static_cast<std::int32_t>(item.quantity), *target, std::move(params)));
    }
    boosters.destinationPosition = coins->destination()->position();
    boosters.startScale = scale;
    boosters.endScale = kEndScale;
    if (count > 0) {
        if (PopUpPurchaseItem* first = view->purchaseItems.front().get()) {
            if (const auto* widget = first->getComponent<ui::Widget>()) boosters.size = widget->width();
        }
    }
    if (engine::GameObject* zone = animationZone.get()) boosters.parent = zone;
    if (!callbackTaken) boosters.onAnimationFinished = callback;
    prizes.viewer->startItemsAnimation(boosterSprites, std::move(boosters));
}

}  // namespace bw
