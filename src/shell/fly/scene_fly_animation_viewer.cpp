/*
 * Flies prizes across a scene in two ways. A consumable flight freezes its counter, shifts the
 * number by the whole amount, launches pieces one after another and moves the number back portion
 * by portion as they land; a shared FlyTask carries its state from step to step. When nothing
 * remains to credit, the freeze is released after a short delay and the caller is told. Item icons
 * fly separately, without a counter, and only the last one reports the end.
 */
#include "shell/fly/scene_fly_animation_viewer.h"

#include <algorithm>
#include <cmath>

#include "platform/async/completion_source.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/ui/sprite.h"
#include "shell/tween/easing.h"
#include "shell/tween/u_tween_action.h"
#include "shell/tween/u_tweenable.h"

namespace bw {

namespace {

Vector2 flat(const engine::Vector3& point) {
    return {point.x, point.y};
}

float distance(Vector2 from, Vector2 to) {
    return std::hypot(to.x - from.x, to.y - from.y);
}

}  // namespace

SceneFlyAnimationViewer::SceneFlyAnimationViewer(UTweenManager& tween, ui::Panel& panel)
    : tween_(&tween), panel_(&panel) {}

async::Task<> SceneFlyAnimationViewer::startAnimation(std::int32_t amount,
                                                      IConsumablePrizeDestination& prizeDestination,
                                                      SceneAnimationViewerParams args) {
    return fly(amount, prizeDestination, std::move(args), false);
}

async::Task<> SceneFlyAnimationViewer::startReverseAnimation(std::int32_t amount,
                                                             IConsumablePrizeDestination& prizeDestination,
                                                             SceneAnimationViewerParams args) {
    return fly(amount, prizeDestination, std::move(args), true);
}

async::Task<> SceneFlyAnimationViewer::fly(std::int32_t amount, IConsumablePrizeDestination& prizeDestination,
                                           SceneAnimationViewerParams args, bool reverse) {
    // Nothing to fly: the callback runs during this call and no freeze is taken.
    if (amount == 0) {
        if (args.onAnimationFinished) args.onAnimationFinished();
        return async::Task<>::completed();
    }
    auto task = std::make_shared<FlyTask>();
    // The freeze comes before the shift below, because subtractCount() changes the stored number
    // only while one is held.
    task->freeze = FlightFreeze(prizeDestination.autoUpdate());
    if (IConsumableAutoUpdate* counter = task->freeze.counter(); counter != nullptr && !args.doNotSubtract) {
        if (reverse) {
            // A reverse flight shows a payment: with 80 left after paying 20, the counter first
            // goes up to 100 and the leaving pieces take it back down to 80.
            counter->addCount(amount);
        } else {
            counter->subtractCount(amount);
        }
    }
    task->amount = amount;
    task->remainingAmount = amount;
    // Only the address is kept, so the destination must live at least until the last piece has
    // been launched.
    task->prizeDestination = &prizeDestination;
    task->reverse = reverse;
    async::CompletionSource<> finished;
    task->args = std::move(args);
    // Wraps the caller's callback so that the end of the flight completes the returned task first
    // and then calls it.
    task->args.onAnimationFinished = [finished, previous = std::move(task->args.onAnimationFinished)]() mutable {
        finished.trySetResult();
        if (previous) previous();
    };
    startRoutine(launchPieces(task));
    return finished.task();
}

engine::Routine SceneFlyAnimationViewer::launchPieces(std::shared_ptr<FlyTask> task) {
    putOnTop();
    const std::int32_t asked = task->args.pieces;
    // A requested number is capped by the amount, so that each piece carries at least 1: 8 asked
    // for an amount of 3 gives 3. Without a request, 4 gives 4 pieces and 100 gives 5.
    task->pieces = asked > 0 ? std::min(asked, task->amount) : (task->amount > 4 ? PIECES : task->amount);
    for (std::int32_t i = 0; i < task->pieces; ++i) {
        // The pause also precedes the first piece.
        co_await engine::WaitSeconds{PAUSE_BETWEEN_PIECES};
        launchPiece(task, i);
    }
}

void SceneFlyAnimationViewer::launchPiece(const std::shared_ptr<FlyTask>& task, std::int32_t index) {
    IConsumablePrizeFlyingPiece* piece = nullptr;
    IConsumableAutoUpdate* counter = task->prizeDestination->autoUpdate();
    engine::Transform* target = task->prizeDestination->destination();
    try {
        if (counter != nullptr) piece = counter->createPrizePiece();
    } catch (const std::exception& error) {
        engine::Log::error(std::string("[SceneFlyAnimationViewer] no flying piece: ") + error.what());
    }
    UTweenManager* tween = tween_.get();
    UTweenable* node = piece != nullptr ? piece->tweenNode() : nullptr;
    engine::Transform* frame = piece != nullptr ? piece->transform().parent() : nullptr;
    // When a piece cannot fly, its share is credited at once, so the amounts still add up and the
    // flight can end. A piece already made is removed.
    if (piece == nullptr || target == nullptr || tween == nullptr || node == nullptr || frame == nullptr) {
        if (piece != nullptr) engine::destroy(&piece->sceneObject());
        creditPiece(task, index);
        return;
    }
    const engine::Vector3 origin = task->args.originPosition;
    const engine::Vector3 destination = target->position();
    Vector2 start;
    Vector2 end;
    Vector2 control;
    if (task->reverse) {
        // The move runs in the coordinates of the piece's parent, so both world positions are
        // converted; the piece itself is placed by world position.
        start = flat(frame->inverseTransformPoint(destination));
        end = flat(frame->inverseTransformPoint(origin));
        piece->transform().setPosition(destination);
        control = {0.0f, 0.0f};
    } else {
        start = flat(frame->inverseTransformPoint(origin));
        end = flat(frame->inverseTransformPoint(destination));
        piece->transform().setPosition(origin);
        // This control point bends the path: the piece leaves sideways and arrives vertically.
        control = {end.x, start.y};
    }
    // Uses the straight distance, not the length of the curve: 800 units take 0.5 s.
    const float duration = distance(start, end) / FLY_SPEED;
    piece->onAnimationStarted();
    const engine::Ref<engine::GameObject> pieceObject(&piece->sceneObject());
    TweenActionPtr move = UTweenAction::MoveToBezier(duration, control, end);
    // The viewer and the piece are held by reference and checked on landing, since either may be
    // gone by then. This step precedes the removal, so the piece can still be told that it has
    // landed.
    move->then(UTweenAction::CallFunc([self = engine::Ref<SceneFlyAnimationViewer>(this), task, index, pieceObject] {
            if (SceneFlyAnimationViewer* viewer = self.get()) viewer->creditPiece(task, index);
            if (engine::GameObject* object = pieceObject.get()) {
                if (auto* landed = object->getComponent<ConsumablePrizeFlyingPiece>()) landed->onAnimationFinished();
            }
        }))
        ->then(UTweenAction::RemoveFromParent());
    tween->runAction(node, move);
}

void SceneFlyAnimationViewer::creditPiece(const std::shared_ptr<FlyTask>& task, std::int32_t index) {
    const std::int32_t portion = task->amount / task->pieces;
    // The division rounds down and the last piece takes the rest: 23 in 5 pieces gives 4, 4, 4, 4
    // and 7. The comparison with the remaining amount keeps it from going below zero.
    const std::int32_t credit =
        (portion > task->remainingAmount || index == task->pieces - 1) ? task->remainingAmount : portion;
    task->remainingAmount -= credit;
    // Goes through the freeze, which yields none if the counter has been destroyed; the portion
    // callback and the end of the flight do not depend on the counter.
    if (IConsumableAutoUpdate* counter = task->freeze.counter()) {
        if (task->reverse) {
            counter->subtractCount(credit);
        } else {
            counter->addCount(credit);
        }
    }
    if (task->args.onOnePortionAdded) task->args.onOnePortionAdded(credit);
    if (task->remainingAmount <= 0) startRoutine(releaseLater(task));
}

engine::Routine SceneFlyAnimationViewer::releaseLater(std::shared_ptr<FlyTask> task) {
    co_await engine::WaitSeconds{kReleaseDelaySeconds};
    // Released before the callback, so if no other flight holds the counter, it shows the real
    // balance by the time the caller is told.
    task->freeze.release();
    if (task->args.onAnimationFinished) task->args.onAnimationFinished();
}

void SceneFlyAnimationViewer::setParentDepth(int depth) {
    // Lasts until the next consumable flight, which raises the panel to the topmost depth.
    if (ui::Panel* panel = panel_.get()) panel->setDepth(depth + 8);
}

void SceneFlyAnimationViewer::putOnTop() {
    if (ui::Panel* panel = panel_.get()) panel->setDepth(kTopMostDepth);
}

UTweenable* SceneFlyAnimationViewer::createItem(const std::string& sprite, engine::GameObject& animationZone) {
    engine::GameObject* icon = engine::GameObject::create(sprite, &animationZone);
    auto* picture = icon->addComponent<ui::Sprite>();
    picture->setSprite(sprite);
    picture->setDepth(kIconDepth);
    return icon->addComponent<UTweenable>();
}

void SceneFlyAnimationViewer::startItemsAnimation(const std::vector<std::string>& sprite,
                                                  ItemsFlyViewerParams flyParams) {
    std::vector<std::string> sprites;
    // Empty names are dropped first, so a list made up only of them finishes at once like an empty
    // one.
    std::copy_if(sprite.begin(), sprite.end(), std::back_inserter(sprites),
                 [](const std::string& name) { return !name.empty(); });
    if (sprites.empty()) {
        if (flyParams.onAnimationFinished) flyParams.onAnimationFinished();
        return;
    }
    if (!flyParams.parent) {
        engine::Log::exception("[Caught] startItemsAnimation parent is null");
        if (flyParams.onAnimationFinished) flyParams.onAnimationFinished();
        return;
    }
    startRoutine(flyItems(std::move(sprites), std::move(flyParams)));
}

engine::Routine SceneFlyAnimationViewer::flyItems(std::vector<std::string> sprites, ItemsFlyViewerParams flyParams) {
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        co_await engine::WaitSeconds{PAUSE_BETWEEN_ITEMS};
        // Only the last icon carries the callback, so it runs at most once, even if an earlier
        // icon is still flying.
        const CallbackVoid callback = i + 1 == sprites.size() ? flyParams.onAnimationFinished : CallbackVoid();
        // Fetched again after each pause, because the parent may be destroyed while the routine
        // waits.
        engine::GameObject* parent = flyParams.parent.get();
        UTweenable* node = parent != nullptr ? createItem(sprites[i], *parent) : nullptr;
        UTweenManager* tween = tween_.get();
        if (node == nullptr || tween == nullptr || i >= flyParams.originPosition.size()) {
            if (callback) callback();
            co_return;
        }
        engine::Transform& frame = parent->transform();
        const Vector2 start = flat(frame.inverseTransformPoint(flyParams.originPosition[i]));
        const Vector2 end = flat(frame.inverseTransformPoint(flyParams.destinationPosition));
        node->transform().setLocalPosition({start.x, start.y, 0.0f});
        if (auto* picture = node->gameObject().getComponent<ui::Sprite>())
            picture->setSize(flyParams.size, flyParams.size);
        // The minimum equals two scale steps, which keeps the delay below from becoming negative.
        // A distance of 240 gives 0.2 s and is raised to 0.4 s; 1200 gives 1 s.
        const float duration = std::max(distance(start, end) / FLY_SPEED_ITEMS, MIN_ANIMATION_DURATION);
        node->setScale({flyParams.startScale, flyParams.startScale});
        TweenActionPtr scale = UTweenAction::Ease(Easing::EaseInOut(), UTweenAction::ScaleTo(SCALE_DURATION, 1.0f));
        // Fills the time between growing and the final scaling, so both chains take equally long:
        // for 1 s that is 0.2 s, 0.6 s and 0.2 s.
        scale->then(UTweenAction::DelayTime(duration - 2 * SCALE_DURATION))
            ->then(UTweenAction::ScaleTo(SCALE_DURATION, flyParams.endScale));
        tween->runAction(node, scale);
        TweenActionPtr move = UTweenAction::MoveToBezier(duration, {end.x, start.y}, end);
        move->then(UTweenAction::CallFunc([callback] {
                if (callback) callback();
            }))
            ->then(UTweenAction::RemoveFromParent());
        // Runs alongside the scale chain on the same node; this chain removes the icon at its end.
        tween->runAction(node, move);
    }
}

}  // namespace bw
