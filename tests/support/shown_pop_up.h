#pragma once

#include <concepts>

#include "platform/engine/game_object.h"
#include "shell/popups/pop_up.h"
#include "shell/scenes/game_scene.h"

namespace bw::test {

// The pop-up of class T open over the scene and not hiding, if any.
template <std::derived_from<PopUp> T>
T* shownPopUp(const GameScene& scene) {
    for (const auto& child : scene.children()) {
        if (engine::GameObject* object = child.get()) {
            if (T* popUp = object->getComponent<T>(); popUp && !popUp->hideStarted()) return popUp;
        }
    }
    return nullptr;
}

}  // namespace bw::test
