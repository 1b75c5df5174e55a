#pragma once

#include "platform/engine/object.h"
#include "platform/engine/repeating_calls.h"
#include "platform/engine/routine.h"

#include <functional>
#include <vector>

namespace bw::engine {

class GameObject;
class Transform;

// Behaviour attached to a scene object, which owns it. Create with GameObject::addComponent<T>(args...);
// the constructor may already use gameObject().
//
// Lifecycle callbacks, in this order for one component:
//   awake        once, when the component exists and its object is active in the hierarchy (at once when
//                added to an active object, else at the object's first activation); also when disabled
//   onEnable     after awake, and whenever the component becomes enabled and active again
//   start        once, before its first update: at the start of the update phase of the next frame
//   update       each frame, in the update phase (components added during the phase wait for the next frame)
//   lateUpdate   each frame, after the routine phase
//   onDisable    when disabled, deactivated, or before its destruction
//   onDestroy    at the flush of the frame in which it or its object was destroyed (only if awake ran)
// and, to every enabled component of an active object: onApplicationPause(paused), onApplicationQuit.
// A callback that throws is logged as an exception; the others still run.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <typename T>
    T* getComponent() const;
    template <typename T>
    std::vector<T*> getComponents() const;
    template <typename T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* getComponentInParent(bool includeInactive = false) const;

    // Starts a routine hosted by this component; its first step runs now. On an object that is not active
    // in the hierarchy nothing starts: the error is logged and the id is empty.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    // Calls `call` after `firstDelay` seconds of scaled time, then every `interval` seconds, until canceled
    // or this component is destroyed. `interval` must be above zero.
    InvokeId invokeRepeating(std::function<void()> call, double firstDelay, double interval);
    void cancelInvoke();
    void cancelInvoke(InvokeId id);
    bool isInvoking() const { return invokeCount_ > 0; }

protected:
    Component();

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}

private:
    friend class GameObject;
    friend class ObjectLifecycle;
    friend class RoutineRunner;
    friend class RepeatingCalls;

    GameObject* gameObject_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // onEnable ran and onDisable has not
    bool destroyRequested_ = false;
    bool destroyed_ = false;
    std::size_t liveIndex_ = 0;
    int routineCount_ = 0;
    int invokeCount_ = 0;
};

// Asks for the destruction of an object or component (with its children and components) at the flush of
// this frame; a null pointer is ignored. Until then it goes on working; afterwards its Refs read as empty.
void destroy(GameObject* object);
void destroy(Component* component);

}  // namespace bw::engine

#include "platform/engine/game_object.h"
