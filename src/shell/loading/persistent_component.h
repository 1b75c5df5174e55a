#pragma once

#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace bw {

// The component of type T on an object that survives scene changes, made on first use in the current engine.
// A new engine gets a new one.
template <typename T>
T& persistentComponent(const std::string& objectName) {
    static engine::Ref<T> instance;
    if (T* alive = instance.get()) return *alive;
    engine::GameObject* object = engine::GameObject::create(objectName);
    object->dontDestroyOnLoad();
    T* component = object->addComponent<T>();
    instance = component;
    return *component;
}

}  // namespace bw
