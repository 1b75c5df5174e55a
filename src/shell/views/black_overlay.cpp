/*
 * Fades a screen-covering widget in and out and passes on its clicks. Awake fills in the missing
 * tween parts, hooks the button and stretches the anchors, then shows or deactivates the object;
 * show and hide share one fade routine.
 */
#include "shell/views/black_overlay.h"

#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "shell/tween/find_or_add_component.h"
#include "shell/tween/u_tween_async_extensions.h"
#include "shell/widgets/screen_anchoring.h"

namespace bw {

void BlackOverlay::awake() {
    if (!node) node = &UTweenAsyncExtensions::getTweenNode(*this);
    if (!tween) tween = &findOrAddComponent<UTweenManager>(gameObject());
    if (auto* button = getComponent<ui::Button>()) {
        // The weak reference lets a click after the overlay's destruction do nothing.
        button->onClick().add([self = engine::Ref<BlackOverlay>(this)] {
            if (BlackOverlay* overlay = self.get()) overlay->onClick();
        });
    }
    if (ui::WidgetAnchors* rect = widgetAnchorsOf(gameObject())) {
        myRect = rect;
        anchorToScreen(*rect);
        // Relative 0 is the left edge and 1 the right; offsets of -5 and 5 push both outward.
        setAnchor(rect->leftAnchor, 0.0f, -kScreenOutset);
        setAnchor(rect->rightAnchor, 1.0f, kScreenOutset);
        setAnchor(rect->bottomAnchor, 0.0f, -kScreenOutset);
        setAnchor(rect->topAnchor, 1.0f, kScreenOutset);
    }
    if (shownOnCreate) {
        show();
    } else {
        gameObject().setActive(false);
    }
}

void BlackOverlay::setAnchor(ui::AnchorPoint& anchor, float relative, float value) {
    if (!anchor.isSet()) return;
    anchor.relative = relative;
    anchor.absolute = value;
}

void BlackOverlay::show() {
    isShown_ = true;
    gameObject().setActive(true);
    fadeTo(targetAlpha);
}

void BlackOverlay::hide() {
    // Cleared before the fade, so clicks during the fade-out raise no signal.
    isShown_ = false;
    fadeTo(0.0f);
}

void BlackOverlay::fadeTo(float alpha) {
    UTweenManager* manager = tween.get();
    if (!manager) return;
    // A hide during the fade-in must not compete with it.
    manager->stopAllActions(node.get());
    manager->runAction(node.get(), UTweenAction::FadeToWidget(kFadeSeconds, alpha));
}

void BlackOverlay::onClick() {
    if (isShown_) signalOnClick.invoke();
}

}  // namespace bw
