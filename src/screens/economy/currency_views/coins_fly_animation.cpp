/*
 * Flies coins between two scene points and pays a score into a counter in parts as they arrive.
 * startFly makes one shared Flight, launch sends the coins off one by one, and each coin ends in
 * land, which adds its parts; the last coin starts finish, which releases the counter and calls
 * the end callback. The coins draw on one common remainder, so the parts add up to exactly the
 * score. Routines and tween callbacks hold the Flight by shared_ptr, which keeps it alive until
 * the last of them is done.
 */
#include "screens/economy/currency_views/coins_fly_animation.h"

#include "platform/engine/game_object.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"
#include "shell/sound/sound_manager.h"
#include "shell/tween/u_tween_action.h"
#include "shell/tween/u_tweenable.h"

namespace bw {

namespace {

// Goes through world space, so the point needn't be a child of the zone; the z value is dropped.
Vector2 inZone(engine::GameObject& zone, engine::GameObject& point) {
    const engine::Vector3 local = zone.transform().inverseTransformPoint(point.transform().position());
    return {local.x, local.y};
}

}  // namespace

std::int32_t CoinsFlyAnimation::nextPart(std::int32_t remainder, bool lastPart) {
    // Integer division, so a remainder below 10 gives 0 until the last part. A score of 100 is
    // paid as 10, 9, 8, 7, 6, 6, 5, 4, 4 and finally 41.
    return lastPart ? remainder : remainder / 10;
}

UTweenManager& CoinsFlyAnimation::tween() {
    if (!tween_) tween_ = engine::Ref<UTweenManager>(gameObject().addComponent<UTweenManager>());
    return *tween_.get();
}

void CoinsFlyAnimation::startFly(Params params) {
    auto flight = std::make_shared<Flight>();
    flight->remainder = params.scoreToAddDuringAnimation;
    flight->freeze = FlightFreeze(coinsQuantity.get());
    if (IConsumableAutoUpdate* counter = flight->freeze.counter(); counter != nullptr && params.shouldSubstractCount) {
        // Steps the counter back by the whole score, so the parts bring it up again to where it
        // stood.
        counter->subtractCount(params.scoreToAddDuringAnimation);
    }
    // Moved last, because the lines above still read params.
    flight->params = std::move(params);
    startRoutine(launch(flight));
}

engine::Routine CoinsFlyAnimation::launch(std::shared_ptr<Flight> flight) {
    // These raw pointers are used only before the first co_await, so none is held across a pause.
    const ConsumableAutoUpdate* counter = coinsQuantity.get();
    const ui::Widget* widget = counter != nullptr ? counter->getComponent<ui::Widget>() : nullptr;
    if (widget != nullptr && flight->params.startSize > 0) {
        // Shrinks or grows the coin to the counter's height: height 60 with a start size of 80
        // gives 0.75. A start size of 0 would divide by zero, so the scale then stays 1.
        flight->scale = static_cast<float>(widget->height()) / static_cast<float>(flight->params.startSize);
    }
    for (int i = 0; i < kCoins; ++i) {
        // The pause also comes before the first coin, so launches fall at about 0.06 to 0.30
        // seconds.
        co_await engine::WaitSeconds{kLaunchPauseSeconds};
        launchCoin(flight, i);
    }
    if (soundCollectCoins) SoundManager::playEffect(soundCollectCoins);
}

void CoinsFlyAnimation::launchCoin(const std::shared_ptr<Flight>& flight, int index) {
    engine::GameObject* zone = animationZone.get();
    engine::GameObject* from = coinsFlyFrom.get();
    engine::GameObject* to = coinsFlyTo.get();
    if (zone == nullptr || from == nullptr || to == nullptr) {
        // No coin can be drawn, but its parts are still paid, so the score is complete and the end
        // callback still comes.
        startRoutine(land(flight, index));
        return;
    }
    engine::GameObject* coin = engine::GameObject::create("FlyingCoin", zone);
    auto* picture = coin->addComponent<ui::Sprite>();
    picture->setSprite(flight->params.customSprite.value_or(coinsClip));
    picture->setDepth(kDepth);
    const int size = flight->params.startSize;
    picture->setSize(size, size);
    auto* node = coin->addComponent<UTweenable>();
    const Vector2 start = inZone(*zone, *from);
    coin->transform().setLocalPosition({start.x, start.y, 0.0f});
    node->setRotation(kRotationDegrees);
    tween().runAction(node, UTweenAction::ScaleTo(kFlySeconds, flight->scale));
    TweenActionPtr move = UTweenAction::MoveToBezier(kFlySeconds, flight->params.maxPos, inZone(*zone, *to));
    // land is started on this component rather than on the coin, because the coin is removed in
    // the next step of the chain.
    move->then(UTweenAction::CallFunc([self = engine::Ref<CoinsFlyAnimation>(this), flight, index] {
            if (CoinsFlyAnimation* animation = self.get()) animation->startRoutine(animation->land(flight, index));
        }))
        ->then(UTweenAction::RemoveFromParent());
    tween().runAction(node, move);
}

engine::Routine CoinsFlyAnimation::land(std::shared_ptr<Flight> flight, int index) {
    co_await engine::WaitSeconds{kPartPauseSeconds};
    addPart(*flight, false);
    co_await engine::WaitSeconds{kPartPauseSeconds};
    // Integer division: index 3 gives 4 / 5 = 0 and index 4 gives 5 / 5 = 1, so only the final
    // coin pays the rest.
    const bool last = (index + 1) / kCoins == 1;
    addPart(*flight, last);
    if (last) startRoutine(finish(flight));
}

void CoinsFlyAnimation::addPart(Flight& flight, bool lastPart) {
    const std::int32_t part = nextPart(flight.remainder, lastPart);
    flight.remainder -= part;
    if (IConsumableAutoUpdate* counter = flight.freeze.counter()) counter->addCount(part);
    if (flight.params.onCoinsAdded) flight.params.onCoinsAdded(part);
}

engine::Routine CoinsFlyAnimation::finish(std::shared_ptr<Flight> flight) {
    co_await engine::WaitSeconds{kReleaseSeconds};
    // Released before the callback, so the callback finds this flight's hold on the counter
    // already gone.
    flight->freeze.release();
    if (flight->params.onAnimationEnd) flight->params.onAnimationEnd();
}

}  // namespace bw
