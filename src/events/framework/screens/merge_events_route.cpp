/*
 * Walks a snapshot of the active board events, giving each a continuation that opens the next, and
 * after the last one tries to start a new event. Both scene routes go through displayChildRoutes.
 * The caller's callback travels along the chain to its end, or runs at once when the events'
 * manager does not exist.
 */
#include "events/framework/screens/merge_events_route.h"

#include <memory>
#include <utility>
#include <vector>

#include "events/framework/merge_events_manager.h"

namespace bw {

namespace {

// Lets only the first call through, and lets go of the callback then: an event keeps its route's callback, which
// holds the list of events, the event among them.
CallbackVoid once(CallbackVoid callback) {
    // Copies of the lambda share one pending callback, so a call through one copy spends it for
    // the others. It is emptied before it runs, so a nested call finds nothing.
    return [pending = std::make_shared<CallbackVoid>(std::move(callback))] {
        CallbackVoid first = std::exchange(*pending, nullptr);
        if (first) first();
    };
}

void showEventsFrom(std::shared_ptr<const std::vector<IMergeEventPtr>> events, std::size_t next,
                    CallbackVoid callback) {
    if (next >= events->size()) {
        // The callback is passed as a copy, so it can still run here when no event starts.
        if (!MergeEventsRoute::startNewEvent(callback) && callback) callback();
        return;
    }
    const IMergeEventPtr& event = (*events)[next];
    event->startEventRoute(MergeRoutePlacement::OnSceneOpen,
                           once([events, next, callback] { showEventsFrom(events, next + 1, callback); }));
}

}  // namespace

void MergeEventsRoute::miniRoute(GameScene* /*scene*/, MiniRouteParams& /*args*/, CallbackVoid callback) {
    displayChildRoutes(std::move(callback));
}

void MergeEventsRoute::inGameRoute(GameScene* /*scene*/, CallbackVoid callback) {
    displayChildRoutes(std::move(callback));
}

void MergeEventsRoute::displayChildRoutes(CallbackVoid callback) {
    if (!MergeEventsManager::hasInstance()) {
        if (callback) callback();
        return;
    }
    auto events = std::make_shared<const std::vector<IMergeEventPtr>>(MergeEventsManager::Instance().getActiveEvents());
    showEventsFrom(std::move(events), 0, std::move(callback));
}

bool MergeEventsRoute::startNewEvent(CallbackVoid onPresented) {
    if (!MergeEventsManager::hasInstance()) return false;
    MergeEventsManager& manager = MergeEventsManager::Instance();
    const IMergeGameEventFactory* factory = manager.chooseNextEvent();
    if (!factory) return false;
    const std::string eventId = factory->eventId();
    // Asked before the start, so that this launch cannot count as an earlier one.
    const bool isFirstLaunch = !manager.wasEverLaunched(eventId);
    const IMergeEventPtr event = manager.startNewEvent(eventId);
    if (!event) return false;
    event->startEventLaunchAnimation(isFirstLaunch, once(std::move(onPresented)));
    return true;
}

}  // namespace bw
