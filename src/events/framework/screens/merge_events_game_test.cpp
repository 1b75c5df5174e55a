/*
 * Draws a debug panel for inspecting, stopping and starting board events. isActive has to be true
 * before drawWidget runs, since drawWidget uses the manager directly. The buttons act through the
 * manager, except for the one that opens an event's board scene.
 */
#include "events/framework/screens/merge_events_game_test.h"

#include <fmt/format.h>

#include "core/time/time_format_ms.h"
#include "events/framework/merge_events_manager.h"
#include "game/content/tasks/task_controller_extensions.h"

namespace bw {

bool MergeEventsGameTest::isActive() const {
    return parent().isPlaying() && MergeEventsManager::hasInstance() && MergeEventsManager::Instance().isReady();
}

void MergeEventsGameTest::resetTime(const IMergeEvent& event) {
    const MergeEventStatusPtr status = event.getStatus();
    if (!status) return;
    // Works on a copy, so that the changed start time reaches the event only through the manager's
    // save.
    MergeEventStatus reset = *status;
    reset.startTime = BackendTime::Unknown();
    MergeEventsManager::Instance().saveNewStatus(reset, PendingActionMode::SaveImmediately);
}

void MergeEventsGameTest::drawWidget() {
    MergeEventsManager& manager = MergeEventsManager::Instance();
    const BackendTime now = BackendTime::BackendNow();
    Header("Active events");
    for (const IMergeEventPtr& event : manager.getActiveEvents()) {
        Label(event->eventId(), debug_gui::LabelStyle::Bold);
        // Remaining is the end minus now, while past events below take now minus the end, so both
        // read as positive: an end 30 minutes ahead gives 30 minutes, one 10 minutes ago gives 10.
        Label("Remaining: " + TimeFormatMS::formatTime(event->getEventEndTime().timeSince(now)));
        Label("Prizes:", debug_gui::LabelStyle::Bold);
        for (const MergeItemQuantity& won : event->getStatus()->prizesWon) {
            Label(fmt::format("- x{0} - {1}", won.amount, won.mergeItemSerializationId));
        }
        if (Button("Open table")) TaskControllerExtensions::openMergeLevelScene(event->getTasksController(), {});
        if (Button("Reset time")) resetTime(*event);
        if (Button("Stop " + event->eventId())) manager.stopEvent(event->eventId());
    }
    Header("Past events");
    for (const IMergeEventPtr& event : manager.getPastEvents()) {
        Label(event->eventId(), debug_gui::LabelStyle::Bold);
        Label("Finished: " + TimeFormatMS::formatTime(now.timeSince(event->getEventEndTime())));
        if (Button("Reset time")) resetTime(*event);
    }
    Header("Start event");
    // The choice is kept under a key and not in a local, so it lasts from one draw to the next;
    // the start button appears once it is set.
    const std::string chosen = GetString(kChosenEventKey);
    DropdownFormatted("Event", chosen, manager.getSupportedEvents(),
                      [this](const std::string& id) { SetString(kChosenEventKey, id); });
    if (!chosen.empty() && Button("Start " + chosen)) manager.startNewEvent(chosen);
}

}  // namespace bw
