/*
 * Shows the progress of a time constraint and keeps it moving. The renderer stores the latest
 * constraint itself, so one that is set before the widget exists is handed over in renderSelf.
 * From then on both setConstraint and a repeating routine go through updateTimer, which reads the
 * widget's own copy.
 */
#include "board_scene/rendering/time_constraint_overlay.h"

#include "board_scene/rendering/overlay_size.h"
#include "core/time/backend_time_manager.h"
#include "platform/engine/routine.h"

namespace bw {

namespace {

// The reference is taken by value because the coroutine outlives the call, and renderSelf passes a
// temporary. It is read again after every wait, so the loop ends once the widget is gone.
engine::Routine refreshTimer(engine::Ref<TimeConstraintWidget> widget) {
    while (TimeConstraintWidget* target = widget.get()) {
        target->updateTimer();
        co_await engine::WaitSeconds{0.2};
    }
}

}  // namespace

void TimeConstraintWidget::setWidth(int width) {
    const int size = overlayRootSize(width, SIZE_SCALE);
    for (ui::Widget* each : {rootWidget.get(), static_cast<ui::Widget*>(background.get()),
                             static_cast<ui::Widget*>(fill.get()), static_cast<ui::Widget*>(overlay.get())})
        if (each) each->setWidth(size);
}

void TimeConstraintWidget::setHeight(int height) {
    const int size = overlayRootSize(height, SIZE_SCALE);
    for (ui::Widget* each : {rootWidget.get(), static_cast<ui::Widget*>(background.get()),
                             static_cast<ui::Widget*>(fill.get()), static_cast<ui::Widget*>(overlay.get())})
        if (each) each->setHeight(size);
}

void TimeConstraintWidget::setDepth(int depth) {
    if (background) background->setDepth(depth + 2);
    if (fill) fill->setDepth(depth + 2);
    // The overlay goes one step above the background and fill, which share a depth.
    if (overlay) overlay->setDepth(depth + 3);
}

void TimeConstraintWidget::updateTimer() {
    const BackendTimeManager* time = BackendTimeManager::Instance();
    // Returning before setActive leaves the widget as it was, shown or hidden, until time becomes
    // valid.
    if (!time || !time->isTimeValid() || !rootWidget) return;
    rootWidget->gameObject().setActive(lastConstraint.has_value());
    if (lastConstraint && progressBar) progressBar->setValue(lastConstraint->getPercents());
}

void TimeConstraintRenderer::renderSelf(IContentTemplateHost& contentRenderer, engine::GameObject& parent) {
    // The base call comes first, since the widget is fetched only after it.
    SpriteBasedItemRenderer::renderSelf(contentRenderer, parent);
    TimeConstraintWidget* widget = itemWidget();
    if (!widget) return;
    // Must be set before the routine starts, or its first refresh would find no constraint and
    // hide the timer.
    widget->lastConstraint = lastConstraint_;
    widget->startRoutine(refreshTimer(engine::Ref<TimeConstraintWidget>(widget)));
}

void TimeConstraintRenderer::setConstraint(const std::optional<TimeConstraintInfo>& timeConstraintInfo) {
    if (TimeConstraintWidget* widget = itemWidget()) {
        widget->lastConstraint = timeConstraintInfo;
        // Refreshes at once instead of leaving the old state up for as long as 0.2 s.
        widget->updateTimer();
    }
    // Compares with the previous value, so it must run before the assignment below. Going from a
    // constraint to none plays the sound; a second none in a row is silent.
    if (lastConstraint_ && !timeConstraintInfo) api().playSound(api().animationAssets().soundCreatorReady);
    lastConstraint_ = timeConstraintInfo;
}

}  // namespace bw
