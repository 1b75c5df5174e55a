/*
 * Animates a spinner overlay whose counter decides when it starts and stops. The first show scales
 * the frame in, spins the inner part and dims the background; the last hide scales the frame out
 * and ends in coolDown, which switches the objects off. Calls in between start no animation.
 */
#include "shell/loading_scene/loading_overlay.h"

#include "platform/engine/game_object.h"
#include "shell/tween/easing.h"
#include "shell/tween/u_tween_action.h"

namespace bw {

void LoadingOverlay::awake() {
    if (shown_ == 0) gameObject().setActive(false);
    if (UTweenable* frame = loadingOuter.get()) frame->setScale({0.0f, 0.0f});
}

void LoadingOverlay::show() {
    gameObject().setActive(true);
    UTweenable* frame = loadingOuter.get();
    UTweenManager* manager = tween.get();
    ui::Panel* layer = panel.get();
    BlackOverlay* dimming = overlay.get();
    if (frame == nullptr || manager == nullptr || layer == nullptr || dimming == nullptr) return;
    if (shown_ == 0) {
        frame->gameObject().setActive(true);
        UTweenable* spinner = loadingInner.get();
        if (spinner != nullptr) manager->stopAllActions(spinner);
        // Stops a scale-out left from the last hide, so that it does not compete with the new
        // scale-in.
        manager->stopAllActions(frame);
        layer->setDepth(kTopMostDepth);
        if (spinner != nullptr) {
            // Each round turns 810 degrees, two and a quarter turns, in 2 seconds, easing in and
            // out.
            manager->runAction(spinner, UTweenAction::RepeatForever(UTweenAction::Ease(
                                            Easing::EaseInOut(), UTweenAction::RotateBy(kSpinSeconds, kSpinDegrees))));
        }
        manager->runAction(frame,
                           UTweenAction::Ease(Easing::EaseOutBack(), UTweenAction::ScaleTo(kScaleInSeconds, 1.0f)));
        dimming->show();
    }
    ++shown_;
}

void LoadingOverlay::hide() {
    if (shown_ == 0) return;
    --shown_;
    // With two shows open, the first hide stops here at 1 and the second starts the scale-out.
    if (shown_ > 0) return;
    if (BlackOverlay* dimming = overlay.get()) dimming->hide();
    UTweenable* frame = loadingOuter.get();
    UTweenManager* manager = tween.get();
    if (frame == nullptr || manager == nullptr) return;
    manager->stopAllActions(frame);
    TweenActionPtr scaleOut = UTweenAction::Ease(Easing::EaseOutBack(), UTweenAction::ScaleTo(kScaleOutSeconds, 0.0f));
    // The callback holds a Ref and checks it, since the overlay may be destroyed during the
    // scale-out.
    scaleOut->then(UTweenAction::CallFunc([self = engine::Ref<LoadingOverlay>(this)] {
        if (LoadingOverlay* live = self.get()) live->coolDown();
    }));
    manager->runAction(frame, scaleOut);
}

void LoadingOverlay::coolDown() {
    // A show during the scale-out has raised the count again; switching off now would hide a
    // wanted overlay.
    if (shown_ > 0) return;
    UTweenManager* manager = tween.get();
    UTweenable* frame = loadingOuter.get();
    if (manager != nullptr) {
        if (UTweenable* spinner = loadingInner.get()) manager->stopAllActions(spinner);
        if (frame != nullptr) manager->stopAllActions(frame);
    }
    if (frame != nullptr) {
        frame->setScale({0.0f, 0.0f});
        frame->gameObject().setActive(false);
    }
    gameObject().setActive(false);
}

}  // namespace bw
