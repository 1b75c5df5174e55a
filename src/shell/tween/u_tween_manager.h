#pragma once

#include "core/callbacks/callback_types.h"
#include "platform/engine/component.h"
#include "shell/tween/u_tween_action.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace bw {

class UTweenable;

// Runs tween actions on any number of nodes: once per frame (its update, while its object is alive and active)
// it advances every running timed action by the scaled frame time, finishes those whose time is up (final
// value, then the next step of the chain or a repetition) and then calls their callbacks in order. Steps
// started during a frame step first advance in the next one. Main thread only.
//
// A chain that is stopped, whose node is gone when a step starts, or whose manager goes away before the chain
// ends has its remaining steps told so (UTweenAction::onChainAbandoned).
class UTweenManager : public engine::Component {
public:
    static constexpr bool DEBUG_FIND_DUPLICATES = false;

    ~UTweenManager() override;

    // Starts an action or chain on a node; nothing for a missing action or node. A non-zero tag is written into
    // this action only. An immediate action runs at once.
    void runAction(UTweenable* node, TweenActionPtr action, int actionTag = 0);
    // A node-less timer: calls back once `delay` seconds have passed.
    void delayTime(float delay, CallbackVoid callback);

    // Removes the action from the running list and detaches it from its node: no final value, no callback,
    // the rest of its chain never starts.
    void stopAction(const TweenActionPtr& action, UTweenable* node);
    void stopAllActions(UTweenable* node);
    void stopAllActionsByTag(UTweenable* node, int actionTag);
    void stopAllActionsByField(UTweenable* node, UTweenAction::Field field);

    std::size_t runningCount() const { return running_.size(); }

protected:
    void update() override;

private:
    // A running step and the step its chain was started from, which keeps every step of the chain alive.
    struct Running {
        TweenActionPtr action;
        TweenActionPtr chain;
    };

    void startStep(UTweenable* node, const TweenActionPtr& action, int actionTag, const TweenActionPtr& chain);
    void runImmediateAction(UTweenable* node, const TweenActionPtr& action, const TweenActionPtr& chain);
    void finishTask(const Running& entry);
    void stopWhere(UTweenable* node, const std::function<bool(const UTweenAction&)>& matches);
    void callCollectedCallbacks();

    std::vector<Running> running_;
    std::vector<CallbackVoid> callbacks_;
};

}  // namespace bw
