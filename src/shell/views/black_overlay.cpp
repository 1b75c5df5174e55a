#include "shell/views/black_overlay.h"

#include "shell/tween/find_or_add_component.h"

#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "shell/tween/u_tween_async_extensions.h"

namespace bw {

void BlackOverlay::awake() {
    if (!node) node = &UTweenAsyncExtensions::getTweenNode(*this);
    if (!tween) tween = &findOrAddComponent<UTweenManager>(gameObject());
    if (auto* button = getComponent<ui::Button>()) {
        button->onClick().add([self = engine::Ref<BlackOverlay>(this)] {
            if (BlackOverlay* overlay = self.get()) overlay->onClick();
        });
    }
    if (shownOnCreate) {
        show();
    } else {
        gameObject().setActive(false);
    }
}

void BlackOverlay::show() {
    _is_shown = true;
    gameObject().setActive(true);
    fadeTo(targetAlpha);
}

void BlackOverlay::hide() {
    _is_shown = false;
    fadeTo(0.0f);
}

void BlackOverlay::fadeTo(float alpha) {
    UTweenManager* manager = tween.get();
    if (!manager) return;
    manager->stopAllActions(node.get());
    manager->runAction(node.get(), UTweenAction::FadeToWidget(kFadeSeconds, alpha));
}

void BlackOverlay::onClick() {
    if (_is_shown) signalOnClick.invoke();
}

}  // namespace bw
