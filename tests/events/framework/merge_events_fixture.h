/*
 * Gives the framework tests a pending action queue over a fresh player record and an events
 * manager built on test factories. A test adds factories and stores statuses first, then calls
 * startManager(), which copies the factory list and initialises the manager. The factories, their
 * events and the start logger write to one journal, so its order shows the order of calls across
 * all of them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "events/framework/merge_events_manager.h"
#include "events/framework/merge_game_event_set_status.h"
#include "events/framework/test_board_event.h"
#include "record/pending/pending_action_parcel.h"
#include "support/frame_loop.h"
#include "support/server/game_holders_scope.h"
#include "support/server/server_fixture.h"

namespace bw::test {

constexpr std::int64_t kHour = 3'600'000;

// The game's holders and queue over a fresh record, and a board events' manager over test factories.
class MergeEventsFixture : public ::testing::Test {
protected:
    MergeEventsFixture() {
        loop.run(queue.pending.prepareForUse());
        queue.publishFreshRecord();
    }
    ~MergeEventsFixture() override {
        // Subscriptions and the installed instance are cleared here, while the manager and the
        // queue still exist; the members are destroyed only after this body.
        queue.localApi.ManagersContext().unsubscribeAll();
        MergeEventsManager::installForTests(nullptr);
    }

    // Has to be called before startManager() to have an effect on that manager. The returned
    // pointer lets a test adjust the factory or reach the event it made.
    std::shared_ptr<TestBoardEventFactory> factory(const std::string& id, std::int64_t minIntervalMs = 0) {
        auto made = std::make_shared<TestBoardEventFactory>(id, journal, minIntervalMs);
        factories.push_back(made);
        return made;
    }
    void startManager() {
        MergeEventsSetup setup;
        setup.eventsFactories.assign(factories.begin(), factories.end());
        setup.logEventStart = [this](const InGameEventInfo& info) { journal.push_back("logged " + info.id); };
        manager = std::make_shared<MergeEventsManager>(std::move(setup));
        // Installed before init() because test events reach the manager through Instance(). A raw
        // pointer is passed, and the fixture's shared pointer is what keeps the manager alive.
        MergeEventsManager::installForTests(manager.get());
        manager->init();
    }
    // Puts the status in the record as the game server would have it.
    void storeStatus(const MergeEventStatus& status) {
        queue.pending.addAction(std::make_shared<MergeGameEventSetStatus>(status), PendingActionMode::SaveLater);
    }
    static MergeEventStatus status(const std::string& id, bool active, std::int64_t startedAgoMs) {
        MergeEventStatus made;
        made.eventId = id;
        made.isActive = active;
        // The start is given as an age: with events of one hour, an age of six hours means an end
        // five hours ago.
        made.startTime = BackendTime::createFromBackendTime(BackendTime::BackendNow().asBackendTime() - startedAgoMs);
        return made;
    }
    PlayerMergeEvents recordEvents() const { return readMergeEvents(*queue.api.currentPlayer()); }
    std::size_t queued(std::string_view actionId) const {
        std::size_t count = 0;
        for (const auto& parcel : queue.pending.holder()->pending_actions)
            count += parcel.actionType == actionId ? 1 : 0;
        return count;
    }
    std::vector<std::string> activeIds() const {
        std::vector<std::string> ids;
        for (const IMergeEventPtr& event : manager->getActiveEvents()) ids.push_back(event->eventId());
        return ids;
    }

    FrameLoop loop;
    QueueFixture queue;
    GameHoldersScope holders{queue};
    std::vector<std::string> journal;
    std::vector<std::shared_ptr<TestBoardEventFactory>> factories;
    std::shared_ptr<MergeEventsManager> manager;
};

}  // namespace bw::test
