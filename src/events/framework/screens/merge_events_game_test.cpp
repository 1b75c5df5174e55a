#include "events/framework/screens/merge_events_game_test.h"

#include <fmt/format.h>

#include "core/time/time_format_ms.h"
#include "events/framework/merge_events_manager.h"
#include "game/content/tasks/task_controller_extensions.h"

namespace bw {

bool MergeEventsGameTest::isActive() const {
    return MergeEventsManager::hasInstance() && MergeEventsManager::Instance().isReady();
}

void MergeEventsGameTest::resetTime(const IMergeEvent& event) {
    const MergeEventStatusPtr status = event.getStatus();
    if (!status) return;
    MergeEventStatus reset = *status;
    reset.startTime = BackendTime::Unknown();
    MergeEventsManager::Instance().saveNewStatus(reset, PendingActionMode::SaveImmediately);
}

void MergeEventsGameTest::drawWidget(debug_gui::GameTestCanvas& canvas) {
    MergeEventsManager& manager = MergeEventsManager::Instance();
    const BackendTime now = BackendTime::BackendNow();
    canvas.label("Active events");
    for (const IMergeEventPtr& event : manager.getActiveEvents()) {
        canvas.label(event->eventId());
        canvas.label("Remaining: " + TimeFormatMS::formatTime(event->getEventEndTime().timeSince(now)));
        canvas.label("Prizes:");
        for (const MergeItemQuantity& won : event->getStatus()->prizesWon) {
            canvas.label(fmt::format("- x{0} - {1}", won.amount, won.mergeItemSerializationId));
        }
        if (canvas.button("Open table")) TaskControllerExtensions::openMergeLevelScene(event->getTasksController(), {});
        if (canvas.button("Reset time")) resetTime(*event);
        if (canvas.button("Stop " + event->eventId())) manager.stopEvent(event->eventId());
    }
    canvas.label("Past events");
    for (const IMergeEventPtr& event : manager.getPastEvents()) {
        canvas.label(event->eventId());
        canvas.label("Finished: " + TimeFormatMS::formatTime(now.timeSince(event->getEventEndTime())));
        if (canvas.button("Reset time")) resetTime(*event);
    }
    canvas.label("Start event");
    const std::string chosen = canvas.getString(kChosenEventKey);
    canvas.dropdown("Event", chosen, manager.getSupportedEvents(),
                    [&canvas](const std::string& id) { canvas.setString(kChosenEventKey, id); });
    if (!chosen.empty() && canvas.button("Start " + chosen)) manager.startNewEvent(chosen);
}

}  // namespace bw
