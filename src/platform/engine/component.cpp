#include "platform/engine/component.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"

#include <fmt/format.h>
#include <stdexcept>

namespace bw::engine {

Component::Component() : gameObject_(GameObject::constructingOwner()) {
    if (!gameObject_) throw std::logic_error("Components are made with GameObject::addComponent.");
}

Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject_->transform();
}

void Component::setEnabled(bool enabled) {
    Engine::current().lifecycle().setComponentEnabled(*this, enabled);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_->activeInHierarchy();
}

RoutineId Component::startRoutine(Routine routine) {
    if (!gameObject_->activeInHierarchy() || destroyed_) {
        Log::error(
            fmt::format("Routine couldn't be started because the game object '{}' is inactive", gameObject_->name()));
        return {};
    }
    return Engine::current().routines().start(std::move(routine), *this);
}

void Component::stopRoutine(RoutineId id) {
    Engine::current().routines().stop(id);
}

void Component::stopAllRoutines() {
    Engine::current().routines().stopAll(*this);
}

InvokeId Component::invokeRepeating(std::function<void()> call, double firstDelay, double interval) {
    return Engine::current().repeatingCalls().add(*this, std::move(call), firstDelay, interval);
}

void Component::cancelInvoke() {
    Engine::current().repeatingCalls().cancelAll(*this);
}

void Component::cancelInvoke(InvokeId id) {
    Engine::current().repeatingCalls().cancel(id);
}

void destroy(GameObject* object) {
    if (object) Engine::current().lifecycle().requestDestroy(*object);
}

void destroy(Component* component) {
    if (component) Engine::current().lifecycle().requestDestroy(*component);
}

}  // namespace bw::engine
