#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/runtime/manager.h"
#include "core/subjects/manual_subject_context.h"
#include "core/subjects/subject.h"
#include "events/framework/i_merge_event.h"
#include "record/pending/pending_action.h"

namespace bw {

class Player;

// What the start-up gives the board events' manager: the factories of the events this build runs, and where an
// event's start is reported.
struct MergeEventsSetup {
    std::vector<IMergeGameEventFactoryPtr> eventsFactories;
    std::function<void(const InGameEventInfo&)> logEventStart;
};

// The owner of every board event: knows the factories by event id, keeps one event object per id, feeds each
// its status from the record, chooses, starts and stops events and raises the framework's signals. Statuses
// change only through "merge-events.set-status" (saveNewStatus); the replayed copy comes back through the
// record.
class MergeEventsManager : public Manager<MergeEventsManager> {
public:
    explicit MergeEventsManager(MergeEventsSetup setup = {});

    void init() override;
    void onRelogin() override;

    IMergeGameEventFactory* getFactory(const std::string& eventId) const;
    // The cached event, or a new one from the id's factory; none without a factory or an event.
    IMergeEventPtr getOrCreateEvent(const std::string& eventId);
    void onPlayerUpdated(const Player& player);

    // Cached events, in the order they were first made.
    std::vector<IMergeEventPtr> getActiveEvents() const;
    std::vector<IMergeEventPtr> getPastEvents() const;
    std::vector<std::string> getSupportedEvents() const;
    bool isEventActive(const std::string& eventId) const;
    bool isEventActive(MergeEventType type) const;

    // Stops the active events of the same type, then starts this one and plans a delivery.
    IMergeEventPtr startNewEvent(const std::string& eventId);
    // Stops the event when it is active, then plans a delivery in any case.
    void stopEvent(const std::string& eventId);
    void stopEvent(const IMergeEvent& event);
    void stopEventInternal(const std::string& eventId);
    void stopAllEventsByType(MergeEventType type);
    // Queues the status as the record's status of its event id.
    void saveNewStatus(const MergeEventStatus& status, PendingActionMode mode);

    // The cached event's end time; unknown without one.
    BackendTime getLastEventTime(const std::string& eventId) const;
    bool wasEverLaunched(const std::string& eventId) const;
    // The factory whose event should start next; none while game time is not valid.
    IMergeGameEventFactory* chooseNextEvent() const;

    bool isReady() const { return isReady_; }
    ISubjectContext& context() { return context_; }
    Subject<>& signalOnEventStart() { return signalOnEventStart_; }
    Subject<IMergeGameEventPtr>& signalOnEventTimeUp() { return signalOnEventTimeUp_; }
    Subject<IMergeEventPtr>& signalOnActiveEventFinish() { return signalOnActiveEventFinish_; }
    Subject<IMergeEventPtr>& signalOnActiveEventExtend() { return signalOnActiveEventExtend_; }

private:
    IMergeEventPtr cachedEvent(const std::string& eventId) const;
    void planDelivery();

    MergeEventsSetup setup_;
    std::map<std::string, IMergeGameEventFactoryPtr> factoriesDictionary_;
    // In the order of creation; nothing is ever removed.
    std::vector<std::pair<std::string, IMergeEventPtr>> eventsCache_;
    ManualSubjectContext context_;
    Subject<> signalOnEventStart_;
    Subject<IMergeGameEventPtr> signalOnEventTimeUp_;
    Subject<IMergeEventPtr> signalOnActiveEventFinish_;
    Subject<IMergeEventPtr> signalOnActiveEventExtend_;
    bool isReady_ = false;
};

}  // namespace bw
