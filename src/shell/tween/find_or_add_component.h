#pragma once

#include "platform/engine/game_object.h"

namespace bw {

// The object's component of type T, added when it has none.
template <typename T>
T& findOrAddComponent(engine::GameObject& object) {
    if (T* found = object.getComponent<T>()) return *found;
    return *object.addComponent<T>();
}

}  // namespace bw
