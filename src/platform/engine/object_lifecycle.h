#pragma once

#include "platform/engine/ref.h"

#include <cstddef>
#include <vector>

namespace bw::engine {

class Component;
class GameObject;
class RoutineRunner;
class RepeatingCalls;

// Calls the lifecycle callbacks of components: activation, the per-frame passes and the deferred
// destruction. Owned by the Engine.
class ObjectLifecycle {
public:
    ObjectLifecycle(RoutineRunner& routines, RepeatingCalls& repeatingCalls)
        : routines_(routines), repeatingCalls_(repeatingCalls) {}

    void componentAdded(Component& component);
    void setComponentEnabled(Component& component, bool enabled);
    // Brings `object` and its subtree in line with the active state implied by its parent.
    void refreshActivation(GameObject& object);

    void requestDestroy(GameObject& object);
    void requestDestroy(Component& component);
    // Destroys now (the flush, scene unloads during shutdown).
    void destroyNow(GameObject& object);

    void runStarts();
    void runUpdates();
    void runLateUpdates();
    // Destroys everything asked for this frame, including what onDestroy callbacks ask for.
    void flush();

    void broadcastApplicationPause(bool paused);
    void broadcastApplicationQuit();

    std::size_t liveComponentCount() const;

private:
    void propagate(GameObject& object, bool parentActive);
    void activate(Component& component);
    void deactivate(Component& component, bool stopRoutines);
    void enable(Component& component);
    void disable(Component& component);
    void destroyComponentNow(Component& component);
    void callDestroy(GameObject& object);
    void endHostedWork(GameObject& object);
    std::vector<Ref<Component>> liveSnapshot() const;
    void compactLive();

    RoutineRunner& routines_;
    RepeatingCalls& repeatingCalls_;
    std::vector<Component*> live_;  // enabled components of active objects, in enabling order; null = gone
    std::size_t liveHoles_ = 0;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
};

}  // namespace bw::engine
