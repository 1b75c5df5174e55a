/*
 * Keeps the pocket's scale in step with whether it has an item renderer. Setting a renderer stores
 * a plain, non-owning pointer and starts the grow or shrink tween, while taps go out through the
 * callback.
 */
#include "board_scene/scene/pending_content_view.h"

#include "board_scene/scene/cell_content_view.h"
#include "board_scene/scene/tasks_view.h"
#include "platform/engine/game_object.h"
#include "shell/ui_kit/ui_kit_extensions.h"

namespace bw {

void PendingContentView::start() {
    if (contentButton) contentButton->signalOnClick().addListener([this] { onClick(); });
    // Applied without a tween, so a renderer set before start shows at full size at once.
    if (node) node->setScale(shown_ ? Vector2{1.0f, 1.0f} : Vector2{0.0f, 0.0f});
}

void PendingContentView::init(TasksView& parent) {
    // A drag that starts on the pocket scrolls the panel like one on a row.
    if (parent.scrollView) UiKitExtensions::addDragScrollViewColliders(*parent.scrollView, gameObject(), true);
}

void PendingContentView::setContentRenderer(CellContentRenderer* renderer) {
    renderer_ = renderer;
    if (auto* view = dynamic_cast<CellContentView*>(renderer); view && pendingContentPlace) {
        view->attachTo(*pendingContentPlace);
    }
    show(renderer != nullptr);
}

void PendingContentView::playIdleAnimation(IdleAnimationType type) {
    if (renderer_) renderer_->playIdleAnimation(type);
}

void PendingContentView::onClick() {
    if (onPendingContentClick) onPendingContentClick();
}

void PendingContentView::show(bool shown) {
    // Swapping one item for another leaves the state true, so the grow tween does not replay.
    if (shown == shown_) return;
    shown_ = shown;
    if (!tween || !node) return;
    // Stops a running scale tween first, or a quick hide would compete with the show before it.
    tween->stopAllActionsByField(node.get(), UTweenAction::Field::Scale);
    tween->runAction(node.get(), UTweenAction::ScaleTo(SHOW_DURATION, shown ? 1.0f : 0.0f));
}

}  // namespace bw
