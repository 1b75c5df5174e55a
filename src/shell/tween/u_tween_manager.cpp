/*
 * Drives tween steps from one list, running_, which update walks. startStep runs an immediate step
 * on the spot and goes on to its successor, while a timed one is attached to its node and appended
 * to the list. When its time is up, update takes it out and finishTask writes the final value,
 * detaches it and starts what follows; its callback waits in callbacks_ until the frame's finished
 * steps have been handled. Stopping a step or destroying the manager takes steps out early and
 * reports them as abandoned.
 */
#include "shell/tween/u_tween_manager.h"

#include "core/utils/exception_message.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "shell/tween/u_tweenable.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

namespace bw {

namespace {

// Logs whatever the work throws, so one failing step or callback does not keep the others from
// their turn in the frame.
template <typename Work>
void callLogged(Work&& work) {
    try {
        work();
    } catch (...) {
        engine::Log::exception(fmt::format("UTweenManager: {}", currentExceptionMessage()));
    }
}

}  // namespace

void UTweenManager::runAction(UTweenable* node, TweenActionPtr action, int actionTag) {
    startStep(node, action, actionTag, action);
}

void UTweenManager::startStep(UTweenable* node, const TweenActionPtr& action, int actionTag,
                              const TweenActionPtr& chain) {
    if (!action) return;
    if (!node) {
        // This is also the way out when a node vanished between two steps: finishTask passes null
        // here and the waiting steps are told.
        action->notifyChainAbandoned();
        return;
    }
    // Following steps and repetitions are started with tag 0 and so keep the tag they already
    // have.
    if (actionTag != 0) action->tag = actionTag;
    if (action->_immediate) {
        runImmediateAction(node, action, chain);
        return;
    }
    UTweenManager* previous = node->manager_.get();
    if (previous && previous != this) {
        engine::Log::error("Animation one Tweenable in different managers=" + node->gameObject().name());
    }
    node->manager_ = this;
    if constexpr (DEBUG_FIND_DUPLICATES) node->debugFindDuplicateActions(*action);
    node->onActionAttachOnNode(action);
    running_.push_back({action, chain});
}

// Calls back and then re-enters startStep, so a run of immediate steps finishes within one call,
// up to the first timed step.
void UTweenManager::runImmediateAction(UTweenable* node, const TweenActionPtr& action, const TweenActionPtr& chain) {
    if (action->_callback) {
        action->_node = node;
        action->_callback();
    }
    if (action->_nextAction) startStep(node, action->_nextAction, 0, chain);
}

void UTweenManager::delayTime(float delay, CallbackVoid callback) {
    if (std::isnan(delay)) engine::Log::exception("UTweenManager: NaN time passed");
    TweenActionPtr timer = UTweenAction::createAction(delay);
    timer->_callback = std::move(callback);
    running_.push_back({timer, timer});
}

void UTweenManager::stopAction(const TweenActionPtr& action, UTweenable* node) {
    if (!action) return;
    // Only a step found in the list reports abandonment, so stopping it a second time does not
    // report again. The report comes last, when the step is already off the list and its node.
    const auto listed = std::find_if(running_.begin(), running_.end(),
                                     [&action](const Running& entry) { return entry.action == action; });
    const bool wasRunning = listed != running_.end();
    if (wasRunning) running_.erase(listed);
    if (node) node->onActionDetachFromNode(action);
    if (wasRunning) action->notifyChainAbandoned();
}

void UTweenManager::stopWhere(UTweenable* node, const std::function<bool(const UTweenAction&)>& matches) {
    if (!node) return;
    // Works on a copy, since each stopAction removes an entry from the node's own list. The latest
    // attached step is stopped first.
    const std::vector<TweenActionPtr> attached = node->actions();
    for (auto it = attached.rbegin(); it != attached.rend(); ++it) {
        if (matches(**it)) stopAction(*it, node);
    }
}

void UTweenManager::stopAllActions(UTweenable* node) {
    stopWhere(node, [](const UTweenAction&) { return true; });
}

void UTweenManager::stopAllActionsByTag(UTweenable* node, int actionTag) {
    stopWhere(node, [actionTag](const UTweenAction& action) { return action.tag == actionTag; });
}

void UTweenManager::stopAllActionsByField(UTweenable* node, UTweenAction::Field field) {
    stopWhere(node, [field](const UTweenAction& action) { return action._field == field; });
}

void UTweenManager::update() {
    if (running_.empty()) return;
    const float dt = engine::Engine::current().time().deltaTime();
    // Callbacks from the last frame step are dropped here rather than after their calls, so what
    // they capture can live on until then.
    callbacks_.clear();

    const std::size_t count = running_.size();
    std::vector<std::size_t> finishedPositions;
    for (std::size_t i = 0; i < count && i < running_.size(); ++i) {
        // Holds its own pointer, because a setter run by tweenAction may start a step and make
        // running_ reallocate.
        const TweenActionPtr action = running_[i].action;
        action->_timeLeft -= dt;
        if (action->_tween) callLogged([&action] { action->tweenAction(); });
        if (action->_timeLeft <= 0.0f) finishedPositions.push_back(i);
    }
    if (finishedPositions.empty()) return;

    std::vector<Running> finishing(finishedPositions.size());
    // Goes from the back so that erasing leaves the earlier positions valid: with positions 1 and
    // 4, entry 4 goes first and 1 still names its own entry. Filling finishing[k] keeps the list
    // order.
    for (std::size_t k = finishedPositions.size(); k-- > 0;) {
        const auto position = static_cast<std::ptrdiff_t>(finishedPositions[k]);
        finishing[k] = std::move(running_[finishedPositions[k]]);
        running_.erase(running_.begin() + position);
    }
    for (const Running& entry : finishing) callLogged([&] { finishTask(entry); });
    callCollectedCallbacks();
}

void UTweenManager::finishTask(const Running& entry) {
    const TweenActionPtr& action = entry.action;
    // The last frame usually overshoots the duration, so the end value is written explicitly.
    if (action->_tween) action->tweenActionSet(1.0f);
    // Read before detaching, which clears the step's node; the next step needs it.
    UTweenable* node = action->_node.get();
    if (node) {
        node->onActionDetachFromNode(action);
    } else {
        action->_node.reset();
    }
    if (action->_callback) callbacks_.push_back(action->_callback);
    if (action->_nextAction) {
        startStep(node, action->_nextAction, 0, entry.chain);
        return;
    }
    const TweenActionPtr head = action->_repeatNext.lock();
    if (!head) return;
    // A count of 3 gives three passes in all: it drops to 2 and 1, restarting each time, then to
    // 0, which ends the chain.
    --action->_repeatTimes;
    if (action->_repeatTimes > 0 || action->_repeateForever) startStep(node, head, 0, entry.chain);
}

void UTweenManager::callCollectedCallbacks() {
    for (std::size_t i = 0; i < callbacks_.size(); ++i) {
        // The copy stays intact even if callbacks_ changes during the call.
        const CallbackVoid callback = callbacks_[i];
        callLogged(callback);
    }
}

UTweenManager::~UTweenManager() {
    // The list is emptied first, so a handler that calls stopAction finds nothing running and
    // causes no second report.
    const std::vector<Running> abandoned = std::move(running_);
    running_.clear();
    for (const Running& entry : abandoned) {
        if (UTweenable* node = entry.action->_node.get()) node->onActionDetachFromNode(entry.action);
        entry.action->notifyChainAbandoned();
    }
}

}  // namespace bw
