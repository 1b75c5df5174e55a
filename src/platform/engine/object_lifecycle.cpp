#include "platform/engine/object_lifecycle.h"

#include "platform/engine/component.h"
#include "platform/engine/guarded_call.h"
#include "platform/engine/repeating_calls.h"
#include "platform/engine/routine_runner.h"
#include "platform/engine/scene.h"

namespace bw::engine {
namespace {

// Rounds of destruction per flush; requests made by the last round's onDestroy wait for the next frame.
constexpr int kFlushRounds = 64;

}  // namespace

void ObjectLifecycle::componentAdded(Component& component) {
    if (component.gameObject_->activeInHierarchy_) activate(component);
}

void ObjectLifecycle::setComponentEnabled(Component& component, bool enabled) {
    if (component.enabled_ == enabled) return;
    component.enabled_ = enabled;
    if (!component.awoken_ || component.destroyed_) return;
    if (enabled && component.gameObject_->activeInHierarchy_ && !component.live_) {
        enable(component);
    } else if (!enabled && component.live_) {
        disable(component);
    }
}

void ObjectLifecycle::refreshActivation(GameObject& object) {
    propagate(object, object.parent_ ? object.parent_->activeInHierarchy_ : true);
}

void ObjectLifecycle::propagate(GameObject& object, bool parentActive) {
    const bool active = parentActive && object.activeSelf_ && !object.suspended_ && !object.destroying_;
    if (active == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = active;
    // A callback may flip the object back; the loops stop as soon as the state they serve is gone.
    if (active) {
        for (std::size_t i = 0; i < object.components_.size() && object.activeInHierarchy_; ++i) {
            activate(*object.components_[i]);
        }
    } else {
        for (std::size_t i = 0; i < object.components_.size() && !object.activeInHierarchy_; ++i) {
            deactivate(*object.components_[i], true);
        }
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        propagate(*object.children_[i], object.activeInHierarchy_);
    }
}

void ObjectLifecycle::activate(Component& component) {
    if (component.destroyed_) return;
    if (!component.awoken_) {
        component.awoken_ = true;
        callGuarded([&] { component.awake(); });
    }
    if (component.enabled_ && !component.live_ && component.gameObject_->activeInHierarchy_ && !component.destroyed_) {
        enable(component);
    }
}

void ObjectLifecycle::deactivate(Component& component, bool stopRoutines) {
    if (component.live_) disable(component);
    if (stopRoutines) routines_.stopAll(component);
}

void ObjectLifecycle::enable(Component& component) {
    component.live_ = true;
    component.liveIndex_ = live_.size();
    live_.push_back(&component);
    if (!component.started_) pendingStart_.emplace_back(&component);
    callGuarded([&] { component.onEnable(); });
}

void ObjectLifecycle::disable(Component& component) {
    component.live_ = false;
    live_[component.liveIndex_] = nullptr;
    ++liveHoles_;
    callGuarded([&] { component.onDisable(); });
}

void ObjectLifecycle::requestDestroy(GameObject& object) {
    if (object.destroyRequested_) return;
    object.destroyRequested_ = true;
    destroyObjects_.emplace_back(&object);
}

void ObjectLifecycle::requestDestroy(Component& component) {
    if (component.destroyRequested_) return;
    component.destroyRequested_ = true;
    destroyComponents_.emplace_back(&component);
}

void ObjectLifecycle::callDestroy(GameObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        if (component.destroyed_) continue;
        component.destroyed_ = true;
        if (component.awoken_) callGuarded([&] { component.onDestroy(); });
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) callDestroy(*object.children_[i]);
}

void ObjectLifecycle::endHostedWork(GameObject& object) {
    for (auto& component : object.components_) {
        routines_.stopAll(*component);
        repeatingCalls_.cancelAll(*component);
    }
    for (auto& child : object.children_) endHostedWork(*child);
}

void ObjectLifecycle::destroyNow(GameObject& object) {
    if (object.destroying_) return;
    object.destroying_ = true;
    propagate(object, false);
    callDestroy(object);
    endHostedWork(object);
    object.detach().reset();
}

void ObjectLifecycle::destroyComponentNow(Component& component) {
    if (component.destroyed_) return;
    deactivate(component, true);
    component.destroyed_ = true;
    if (component.awoken_) callGuarded([&] { component.onDestroy(); });
    routines_.stopAll(component);
    repeatingCalls_.cancelAll(component);
    auto& list = component.gameObject_->components_;
    std::erase_if(list, [&component](const auto& entry) { return entry.get() == &component; });
}

void ObjectLifecycle::runStarts() {
    if (pendingStart_.empty()) return;
    std::vector<Ref<Component>> pending;
    pending.swap(pendingStart_);
    for (auto& ref : pending) {
        Component* component = ref.get();
        if (!component || component->started_ || !component->live_) continue;
        component->started_ = true;
        callGuarded([&] { component->start(); });
    }
}

void ObjectLifecycle::runUpdates() {
    const std::size_t count = live_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = live_[i];
        if (component && component->started_) callGuarded([&] { component->update(); });
    }
}

void ObjectLifecycle::runLateUpdates() {
    const std::size_t count = live_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = live_[i];
        if (component && component->started_) callGuarded([&] { component->lateUpdate(); });
    }
}

void ObjectLifecycle::flush() {
    for (int round = 0; round < kFlushRounds && (!destroyObjects_.empty() || !destroyComponents_.empty()); ++round) {
        std::vector<Ref<Component>> components;
        components.swap(destroyComponents_);
        for (auto& ref : components) {
            if (Component* component = ref.get()) destroyComponentNow(*component);
        }
        std::vector<Ref<GameObject>> objects;
        objects.swap(destroyObjects_);
        for (auto& ref : objects) {
            if (GameObject* object = ref.get()) destroyNow(*object);
        }
    }
    compactLive();
}

void ObjectLifecycle::compactLive() {
    if (liveHoles_ == 0) return;
    std::size_t kept = 0;
    for (Component* component : live_) {
        if (!component) continue;
        component->liveIndex_ = kept;
        live_[kept++] = component;
    }
    live_.resize(kept);
    liveHoles_ = 0;
}

std::vector<Ref<Component>> ObjectLifecycle::liveSnapshot() const {
    std::vector<Ref<Component>> snapshot;
    snapshot.reserve(live_.size());
    for (Component* component : live_) {
        if (component) snapshot.emplace_back(component);
    }
    return snapshot;
}

void ObjectLifecycle::broadcastApplicationPause(bool paused) {
    for (auto& ref : liveSnapshot()) {
        Component* component = ref.get();
        if (component && component->live_) callGuarded([&] { component->onApplicationPause(paused); });
    }
}

void ObjectLifecycle::broadcastApplicationQuit() {
    for (auto& ref : liveSnapshot()) {
        Component* component = ref.get();
        if (component && component->live_) callGuarded([&] { component->onApplicationQuit(); });
    }
}

std::size_t ObjectLifecycle::liveComponentCount() const {
    return live_.size() - liveHoles_;
}

}  // namespace bw::engine
