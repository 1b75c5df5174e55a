/*
 * Runs the life cycle of board events between the player record and the event objects. Record
 * updates create or refresh cached events; starting and stopping go the other way, through queued
 * status actions whose result comes back with a later record update. init must run first, because
 * without factories no event can be made. Active and past events are worked out from the cache on
 * each call, not kept as separate lists.
 */
#include "events/framework/merge_events_manager.h"

#include <algorithm>

#include "core/time/backend_time.h"
#include "core/utils/random_source.h"
#include "events/framework/merge_game_event_set_status.h"
#include "game/economy/common/player_record_access.h"
#include "record/player/player.h"

namespace bw {

MergeEventsManager::MergeEventsManager(MergeEventsSetup setup) : setup_(std::move(setup)) {}

void MergeEventsManager::init() {
    for (const IMergeGameEventFactoryPtr& factory : setup_.eventsFactories) {
        // Null factories are skipped, and of two with the same event id the later one wins.
        if (factory) factoriesDictionary_[factory->eventId()] = factory;
    }
    subscribeToPlayerRecord(*this, &MergeEventsManager::onPlayerUpdated);
    isReady_ = true;
}

void MergeEventsManager::onRelogin() {
    // This is the context getOrCreateEvent gives to the factories, so subscriptions that events
    // made through it end here too.
    context_.unsubscribeAll();
}

IMergeGameEventFactory* MergeEventsManager::getFactory(const std::string& eventId) const {
    const auto found = factoriesDictionary_.find(eventId);
    return found != factoriesDictionary_.end() ? found->second.get() : nullptr;
}

IMergeEventPtr MergeEventsManager::cachedEvent(const std::string& eventId) const {
    const auto found = std::find_if(eventsCache_.begin(), eventsCache_.end(),
                                    [&eventId](const auto& entry) { return entry.first == eventId; });
    return found != eventsCache_.end() ? found->second : nullptr;
}

IMergeEventPtr MergeEventsManager::getOrCreateEvent(const std::string& eventId) {
    if (IMergeEventPtr cached = cachedEvent(eventId)) return cached;
    IMergeGameEventFactory* factory = getFactory(eventId);
    if (!factory) return nullptr;
    IMergeEventPtr event = factory->getEvent(context_);
    if (event) eventsCache_.emplace_back(eventId, event);
    return event;
}

void MergeEventsManager::onPlayerUpdated(const Player& player) {
    // The loop keeps the result of readMergeEvents alive because it binds to a data member of it;
    // a getter returning a reference would not do so before C++23. Statuses without a factory are
    // passed over.
    for (const MergeEventStatus& status : readMergeEvents(player).currentEvents) {
        if (IMergeEventPtr event = getOrCreateEvent(status.eventId)) {
            event->updateStatus(std::make_shared<const MergeEventStatus>(status));
        }
    }
}

std::vector<IMergeEventPtr> MergeEventsManager::getActiveEvents() const {
    std::vector<IMergeEventPtr> active;
    for (const auto& entry : eventsCache_) {
        if (MergeEventsExtensions::isEventActive(*entry.second)) active.push_back(entry.second);
    }
    return active;
}

std::vector<IMergeEventPtr> MergeEventsManager::getPastEvents() const {
    std::vector<IMergeEventPtr> past;
    for (const auto& entry : eventsCache_) {
        if (!MergeEventsExtensions::isEventActive(*entry.second)) past.push_back(entry.second);
    }
    return past;
}

std::vector<std::string> MergeEventsManager::getSupportedEvents() const {
    std::vector<std::string> ids;
    for (const auto& entry : factoriesDictionary_) ids.push_back(entry.first);
    return ids;
}

bool MergeEventsManager::isEventActive(const std::string& eventId) const {
    const std::vector<IMergeEventPtr> active = getActiveEvents();
    return std::any_of(active.begin(), active.end(),
                       [&eventId](const IMergeEventPtr& event) { return event->eventId() == eventId; });
}

bool MergeEventsManager::isEventActive(MergeEventType type) const {
    const std::vector<IMergeEventPtr> active = getActiveEvents();
    return std::any_of(active.begin(), active.end(),
                       [type](const IMergeEventPtr& event) { return event->eventType() == type; });
}

IMergeEventPtr MergeEventsManager::startNewEvent(const std::string& eventId) {
    IMergeGameEventFactory* factory = getFactory(eventId);
    if (!factory) return nullptr;
    // Events of the same type stop before the new one starts, so that two of a type do not run
    // side by side. This also stops a running event with the very same id, and it happens even
    // when the factory then gives no event.
    stopAllEventsByType(factory->eventType());
    IMergeEventPtr event = getOrCreateEvent(eventId);
    if (event) {
        event->startNewEvent();
        signalOnEventStart_.emit();
        if (setup_.logEventStart) setup_.logEventStart(event->eventInfo());
    }
    planDelivery();
    return event;
}

void MergeEventsManager::stopEvent(const std::string& eventId) {
    stopEventInternal(eventId);
    planDelivery();
}

void MergeEventsManager::stopEvent(const IMergeEvent& event) {
    stopEvent(event.eventId());
}

void MergeEventsManager::stopEventInternal(const std::string& eventId) {
    // For an event that is not active, stopEvent is not called, so its prizes are not handed out
    // again.
    if (!isEventActive(eventId)) return;
    // An active event comes from eventsCache_, so this lookup finds it as long as the event's own
    // eventId() equals the id it was cached under.
    IMergeEventPtr event = cachedEvent(eventId);
    // The event ends first, from the status it still holds; the inactive copy is queued next, and
    // the finish signal comes last.
    event->stopEvent();
    MergeEventStatus stopped = *event->getStatus();
    stopped.isActive = false;
    saveNewStatus(stopped, PendingActionMode::SaveLater);
    signalOnActiveEventFinish_.emit(event);
}

void MergeEventsManager::stopAllEventsByType(MergeEventType type) {
    // getActiveEvents returns its own list of shared pointers, so stopping events inside the loop
    // does not disturb it.
    for (const IMergeEventPtr& event : getActiveEvents()) {
        if (event->eventType() == type) stopEventInternal(event->eventId());
    }
}

void MergeEventsManager::saveNewStatus(const MergeEventStatus& status, PendingActionMode mode) {
    queuePendingAction(std::make_shared<MergeGameEventSetStatus>(status), mode);
}

BackendTime MergeEventsManager::getLastEventTime(const std::string& eventId) const {
    const IMergeEventPtr event = cachedEvent(eventId);
    return event ? event->getEventEndTime() : BackendTime::Unknown();
}

bool MergeEventsManager::wasEverLaunched(const std::string& eventId) const {
    return cachedEvent(eventId) != nullptr;
}

IMergeGameEventFactory* MergeEventsManager::chooseNextEvent() const {
    if (!BackendTime::isTimeValid()) return nullptr;
    const std::int64_t now = BackendTime::BackendNow().asBackendTime();
    std::vector<IMergeGameEventFactory*> kept;
    for (const IMergeGameEventFactoryPtr& factory : setup_.eventsFactories) {
        if (!factory || isEventActive(factory->eventType())) continue;
        const BackendTime last = getLastEventTime(factory->eventId());
        // An event with no known end counts as ended at 0, so the whole of now has elapsed. The
        // gap must be longer than the interval: with an interval of 100 and an end at 900, now at
        // 1000 is too early and 1001 will do.
        const std::int64_t elapsed = now - (last.isTimeSet() ? last.asBackendTime() : 0);
        if (factory->minInterval() < elapsed && factory->canStart()) kept.push_back(factory.get());
    }
    if (kept.empty()) return nullptr;
    MersenneRandomSource random = MersenneRandomSource::seededFromEntropy();
    // kept is not empty here, so size() - 1 cannot wrap around. The shuffle settles ties, because
    // the stable sort below keeps the order of equal times: with last ends of 500, 0 and 0, chance
    // decides which of the two zeros comes first.
    for (std::size_t i = kept.size() - 1; i > 0; --i) {
        const auto j = static_cast<std::size_t>(random.range(0, static_cast<std::int32_t>(i + 1)));
        std::swap(kept[i], kept[j]);
    }
    const auto lastTime = [this](const IMergeGameEventFactory* factory) {
        const BackendTime last = getLastEventTime(factory->eventId());
        return last.isTimeSet() ? last.asBackendTime() : 0;
    };
    std::stable_sort(kept.begin(), kept.end(),
                     [&lastTime](const IMergeGameEventFactory* a, const IMergeGameEventFactory* b) {
                         return lastTime(a) < lastTime(b);
                     });
    return kept.front();
}

void MergeEventsManager::planDelivery() {
    // stopEventInternal queues with SaveLater, so a start that stops several events sends once, at
    // the end.
    ApiPendingActions::Instance().sendFromBuffer();
}

}  // namespace bw
