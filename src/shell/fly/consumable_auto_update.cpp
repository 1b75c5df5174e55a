/*
 * Keeps the number on a balance counter and lets flights take it over. A count of freeze requests
 * decides who moves it: at zero refresh() shows the real balance, above zero only the flights'
 * subtractions and additions do. Flying pieces are made here too, under the counter's parent.
 */
#include "shell/fly/consumable_auto_update.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "shell/tween/u_tween_action.h"

namespace bw {

void ConsumableAutoUpdate::refresh() {
    if (animationModeRequests_ > 0) return;
    updateCount(getCurrentCount());
}

void ConsumableAutoUpdate::enableAnimationMode() {
    // Must come before the increment, because refresh() does nothing once a request is held; the
    // flight then starts from the current balance.
    if (animationModeRequests_ == 0) refresh();
    ++animationModeRequests_;
}

void ConsumableAutoUpdate::disableAnimationMode() {
    --animationModeRequests_;
    // With two flights the first release goes from 2 to 1 and the number stays frozen; the second
    // reaches 0 and shows the real balance.
    if (animationModeRequests_ == 0) refresh();
}

void ConsumableAutoUpdate::updateCount(std::int32_t count) {
    if (animationModeRequests_ > 0 || count == displayedCount_) return;
    displayedCount_ = count;
    // A negative count is remembered but not drawn. The starting value of -1 makes a first balance
    // of 0 count as a change.
    if (count >= 0) updateDisplay(count);
}

void ConsumableAutoUpdate::subtractCount(std::int32_t count) {
    // With 100 shown and a prize of 20 the counter drops to 80, and the landing pieces bring it
    // back to 100.
    if (animationModeRequests_ == 1) displayedCount_ -= count;
    updateDisplay(displayedCount_);
}

void ConsumableAutoUpdate::addCount(std::int32_t count) {
    displayedCount_ += count;
    updateDisplay(displayedCount_);
    showPulseAnimation();
}

void ConsumableAutoUpdate::showPulseAnimation() {
    UTweenManager* tween = tween_.get();
    UTweenable* node = tweenNode_.get();
    if (tween == nullptr || node == nullptr) return;
    // Landings can follow each other faster than a pulse ends, so the running one is stopped
    // before it can compete for the scale.
    tween->stopAllActionsByField(node, UTweenAction::Field::Scale);
    TweenActionPtr pulse = UTweenAction::ScaleTo(kPulseUpSeconds, kPulseScale);
    pulse->then(UTweenAction::ScaleTo(kPulseDownSeconds, 1.0f));
    tween->runAction(node, pulse);
}

IConsumablePrizeFlyingPiece* ConsumableAutoUpdate::createPrizePiece() {
    engine::Transform* parent = transform().parent();
    if (parent == nullptr) return nullptr;
    const std::optional<std::string> pieceTemplate = flyingPrizeTemplate();
    if (!pieceTemplate) {
        engine::Log::exception("[Caught] the flying prize template of " + gameObject().name() + " is missing");
        return nullptr;
    }
    const auto made = engine::Engine::current().templates().instantiate(*pieceTemplate, &parent->gameObject());
    if (!made) return nullptr;
    return made->root->getComponent<ConsumablePrizeFlyingPiece>();
}

UTweenable* ConsumablePrizeFlyingPiece::tweenNode() {
    if (!tweenNode_) {
        UTweenable* node = gameObject().getComponent<UTweenable>();
        if (node == nullptr) node = gameObject().addComponent<UTweenable>();
        tweenNode_ = engine::Ref<UTweenable>(node);
    }
    return tweenNode_.get();
}

}  // namespace bw
