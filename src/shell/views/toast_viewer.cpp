/*
 * Queues a toast through the tween manager's delay, then builds it from a template and runs its
 * motion and fade. A counter taken at the request and given back when the toast ends limits how
 * many exist, and a stored end time spaces their starts.
 */
#include "shell/views/toast_viewer.h"

#include "shell/tween/find_or_add_component.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "shell/tween/u_tween_async_extensions.h"
#include "shell/tween/u_tweenable.h"
#include "shell/widgets/candy_label.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace bw {

namespace {

// A function-local static exists from its first use, whatever the order in which other statics are
// initialised.
std::function<int()>& topMostDepth() {
    // Slot: filled when the game is installed.
    static std::function<int()> depth;
    return depth;
}

}  // namespace

void ToastViewer::setTopMostDepth(std::function<int()> depth) {
    topMostDepth() = std::move(depth);
}

UTweenManager& ToastViewer::ensureTween() {
    if (!tween) tween = &findOrAddComponent<UTweenManager>(gameObject());
    return *tween;
}

void ToastViewer::showToast(std::string_view text) {
    if (toastsCount_ >= MAX_TOAST_COUNT) return;
    UTweenManager& manager = ensureTween();
    gameObject().setActive(true);
    const float now = static_cast<float>(engine::Engine::current().time().time());
    // Counted now and not when the toast appears, so a waiting toast also blocks new ones.
    ++toastsCount_;
    // At time 10 with a stored end of 10.3, the wait is 0.3 and the new end 10.8; with an end
    // already past, the wait is 0 and the new end 10.5.
    const float wait = lastToastEndTime_ > now ? lastToastEndTime_ - now : 0.0f;
    lastToastEndTime_ = std::max(now, lastToastEndTime_) + MIN_TIME_BETWEEN_TOASTS;
    manager.delayTime(wait, [self = engine::Ref<ToastViewer>(this), message = std::string(text)] {
        if (ToastViewer* viewer = self.get()) viewer->startToastAnimation(message);
    });
    // Asked anew for each toast, as the top depth can change.
    if (ui::Panel* toasts = panel.get()) toasts->setDepth(topMostDepth() ? topMostDepth()() : 0);
}

void ToastViewer::startToastAnimation(const std::string& text) {
    std::optional<engine::TemplateInstance> toast =
        engine::Engine::current().templates().instantiate(templateToastLabel, toastStartPoint.get());
    if (!toast) {
        engine::Log::error("[ToastViewer] No toast template " + templateToastLabel);
        // No action chain exists yet to give the count back.
        --toastsCount_;
        return;
    }
    if (auto* label = toast->root->getComponentInChildren<CandyLabel>(true)) label->setText(text);
    UTweenable* node = toast->root->addComponent<UTweenable>();
    const Vector2 start = node->getPosition();
    // The count comes back when the toast is removed, or when its chain is cut short (the toast was destroyed).
    const CallbackVoid toastGone = [self = engine::Ref<ToastViewer>(this)] {
        if (ToastViewer* viewer = self.get()) --viewer->toastsCount_;
    };
    TweenActionPtr ended = UTweenAction::CallFunc(toastGone);
    ended->onChainAbandoned = toastGone;
    UTweenManager& manager = ensureTween();
    // Two chains run side by side: 0.8 s visible plus 0.2 s of fading equals the 1 s of movement,
    // so the toast is transparent just when the other chain removes it. Change these durations
    // together.
    manager.runAction(node,
                      UTweenAction::DelayTime(kVisibleSeconds)->then(UTweenAction::FadeToWidget(kFadeSeconds, 0.0f)));
    manager.runAction(node, UTweenAction::MoveTo(TOAST_DURATION, {start.x, start.y + MOVE_TOAST})
                                ->then(UTweenAction::RemoveFromParent())
                                ->then(ended));
}

}  // namespace bw
