#include "events/framework/screens/merge_events_route.h"

#include <memory>
#include <vector>

#include "events/framework/merge_events_manager.h"

namespace bw {

namespace {

// Lets only the first call through.
CallbackVoid once(CallbackVoid callback) {
    return [callback = std::move(callback), called = std::make_shared<bool>(false)] {
        if (*called) return;
        *called = true;
        if (callback) callback();
    };
}

void showEventsFrom(std::shared_ptr<const std::vector<IMergeEventPtr>> events, std::size_t next,
                    CallbackVoid callback) {
    if (next >= events->size()) {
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
    const bool isFirstLaunch = !manager.wasEverLaunched(eventId);
    const IMergeEventPtr event = manager.startNewEvent(eventId);
    if (!event) return false;
    event->startEventLaunchAnimation(isFirstLaunch, once(std::move(onPresented)));
    return true;
}

}  // namespace bw
