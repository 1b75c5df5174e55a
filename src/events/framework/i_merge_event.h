#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/subjects/subject.h"
#include "core/subjects/subject_context.h"
#include "core/time/backend_time.h"
#include "events/framework/merge_event_status.h"
#include "game/board/tables/i_merge_game_event.h"
#include "game/board/tables/i_merge_table_builder.h"
#include "game/board/tables/merge_store_offer.h"
#include "game/content/tasks/i_task_controller.h"
#include "game/economy/analytics/economy_analytics.h"

namespace bw {

enum class ExtensionMode : std::int32_t { Crystals = 0 };

// An event whose time can be extended once for crystals.
class IExtendableEvent {
public:
    virtual ~IExtendableEvent() = default;

    virtual ExtensionMode extensionMode() const = 0;
    virtual bool canExtend() const = 0;
    virtual void setIsBuyoutShown(bool shown) = 0;
    // Crystals.
    virtual std::int32_t price() const = 0;
    // Milliseconds.
    virtual std::int64_t extendedEventDuration() const = 0;
    virtual void extend() = 0;
    virtual Subject<>& onEventExtended() = 0;
};

// A board event as the events' manager, its screens and the town see it: a time-limited event with a board and
// task list of its own, whose state is one status of the record (read only; changes go through the manager's
// saveNewStatus and come back through updateStatus).
class IMergeEvent : public IMergeGameEvent {
public:
    // Stable id of the event kind, also the key of its status.
    virtual const std::string& eventId() const = 0;
    // Translated.
    virtual std::string eventDisplayName() const = 0;
    virtual MergeEventType eventType() const = 0;
    // Raised when the event is stopped.
    virtual Subject<>& onEventFinished() = 0;
    // None when the event cannot be extended.
    virtual IExtendableEvent* extendableExtension() = 0;
    // The object template of the event's button in the town; none when it has none.
    virtual std::optional<std::string> eventButtonTemplate() const = 0;
    virtual InGameEventInfo eventInfo() const = 0;
    // Takes the status read from the record.
    virtual void updateStatus(const MergeEventStatusPtr& status) = 0;
    // The status last given; none before the first.
    virtual MergeEventStatusPtr getStatus() const = 0;
    // Unknown while game time is not valid.
    virtual BackendTime getEventEndTime() const = 0;
    // Resets the event's board and saves a fresh active status.
    virtual void startNewEvent() = 0;
    // Hands out what was won and raises onEventFinished.
    virtual void stopEvent() = 0;
    virtual MergeTableBuilderPtr getTableBuilder() = 0;
    virtual MergeTableControllerPtr getTableController() = 0;
    virtual ITaskControllerPtr getTasksController() = 0;
    // Ids of the sales bound to the event.
    virtual std::vector<std::string> getEventSales() const = 0;
    // The items the store's flash sale offers while the event runs.
    virtual std::vector<MergeOfferItem> generateFlashSaleItems() = 0;
    // The end time is still ahead.
    virtual bool canContinuePlaying() const = 0;
    // The presentation of a just-started event; the callback runs once when it ends.
    virtual void startEventLaunchAnimation(bool isFirstLaunch, CallbackVoid callback) = 0;
};

using IMergeEventPtr = std::shared_ptr<IMergeEvent>;

// Makes one kind of board event and says when it may start.
class IMergeGameEventFactory {
public:
    virtual ~IMergeGameEventFactory() = default;

    virtual const std::string& eventId() const = 0;
    virtual MergeEventType eventType() const = 0;
    // Milliseconds that must pass after the end of the last event of this id.
    virtual std::int64_t minInterval() const = 0;
    virtual bool canStart() const = 0;
    // A new event bound to the context; none when it cannot be made.
    virtual IMergeEventPtr getEvent(ISubjectContext& context) = 0;
};

using IMergeGameEventFactoryPtr = std::shared_ptr<IMergeGameEventFactory>;

// Finishes a task of an event board on behalf of its task controller.
class ITaskFinisher {
public:
    virtual ~ITaskFinisher() = default;
    virtual void finishTask(const ITask& task) = 0;
};

struct MergeEventsExtensions {
    // The event has a status and it is active.
    static bool isEventActive(const IMergeEvent& event);
};

}  // namespace bw
