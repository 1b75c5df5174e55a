/*
 * Positions a scroll view's content and keeps it within bounds. centerOn measures from the reset
 * position, moves, restricts, and leaves a routine to restrict again.
 */
#include "shell/ui_kit/scroll_view_extensions.h"

#include "platform/engine/game_object.h"
#include "platform/ui/scroll_view.h"
#include "shell/ui_kit/ui_kit_extensions.h"

namespace bw::ScrollViewExtenstions {

void restrict(ui::ScrollView& scrollView) {
    scrollView.restrictWithinBounds(true, scrollView.canMoveHorizontally(), scrollView.canMoveVertically());
}

engine::Routine restrictNextFrame(ui::ScrollView& scrollView) {
    co_await engine::WaitFrame{};
    restrict(scrollView);
}

void centerOn(ui::ScrollView& scrollView, const engine::GameObject& target) {
    scrollView.resetPosition();
    // Content that need not move stays at its reset position.
    if (!scrollView.shouldMove()) return;
    const engine::Vector3 distance = UiKitExtensions::distanceToTarget(scrollView, target.transform().position());
    // Content moves against the distance: a target at 120 needs a shift of -120.
    scrollView.moveRelative(distance * -1.0f);
    restrict(scrollView);
    scrollView.startRoutine(restrictNextFrame(scrollView));
}

}  // namespace bw::ScrollViewExtenstions
