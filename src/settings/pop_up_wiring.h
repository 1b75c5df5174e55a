#pragma once

#include <concepts>

#include "platform/engine/ref.h"
#include "shell/popups/pop_up.h"
#include "shell/widgets/gg_button.h"

namespace bw {

// Opens the pop-up scene T::kScene over `parent`; once the window exists runs its init(), then `callback`.
template <std::derived_from<PopUp> T>
void openAndInit(GameScene* parent, PopUp::Callback<T> callback) {
    PopUp::openPopUp<T>(parent, T::kScene, [callback = std::move(callback)](T* popUp) {
        if (popUp) popUp->init();
        if (callback) callback(popUp);
    });
}

// A click on `button` runs `handler` on `target` while it still exists.
template <typename T>
void bindClick(const engine::Ref<GGButton>& button, T& target, void (T::*handler)()) {
    if (GGButton* clicked = button.get()) {
        clicked->signalOnClick().addListener([self = engine::Ref<T>(&target), handler] {
            if (T* alive = self.get()) (alive->*handler)();
        });
    }
}

}  // namespace bw
