/*
 * Runs the Paris trip through the real events manager, table controllers and energy manager. A
 * test either starts a trip or stores a status with chosen times, then reads the event's end time,
 * offer, prizes and tasks. Statuses travel as queued actions and are read back through the event.
 * The cases cover the 72-hour run, the 15-minute extension, handing over the winnings, finishing a
 * task on the board and the wait before the next trip. Tests share the fixture's links and
 * manager, which are installed globally for each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/framework/event_groups_catalogue.h"
#include "events/framework/merge_event_task.h"
#include "events/framework/merge_events_manager.h"
#include "events/framework/merge_game_event_set_status.h"
#include "events/travel/screens/travel_world_paris_event.h"
#include "events/travel/travel_world_event_manager.h"
#include "events/travel/travel_world_paris_groups.h"
#include "game/board/model/merge_items_catalogue.h"
#include "game/board/tables/merge_tables_manager.h"
#include "game/content/catalogue/items_list.h"
#include "game/economy/energy/energy_manager.h"
#include "support/board/tables_fixture.h"

namespace bw {
namespace {

using P = TravelWorldParis;
constexpr std::int64_t kHour = 3'600'000;
constexpr std::int64_t kMinute = 60'000;

std::string dessert(int level) {
    return std::string(P::kDesserts) + ":" + std::to_string(level);
}
std::string filming(int level) {
    return std::string(P::kFilming) + ":" + std::to_string(level);
}

// The Paris trip over real boards: its groups laid over the game's catalogue, the story links and a board
// events' manager that knows only the Paris factory.
class TravelWorldEventTest : public test::TablesFixture {
protected:
    TravelWorldEventTest() {
        startManagers();
        // The links are installed before the events manager is built and initialized, and the
        // managers started above come before both. Keep this order when adding another manager.
        TravelWorldEventManager::installForTests(&links);
        MergeEventsSetup setup;
        setup.eventsFactories = {std::make_shared<TravelWorldParisEventFactory>()};
        manager = std::make_shared<MergeEventsManager>(std::move(setup));
        MergeEventsManager::installForTests(manager.get());
        manager->init();
    }
    ~TravelWorldEventTest() override {
        // Listeners go first, because the tests subscribe lambdas that refer to their own locals,
        // and those are gone by now. The two global pointers are cleared in this body, while the
        // members they point to still exist.
        queue.localApi.ManagersContext().unsubscribeAll();
        MergeEventsManager::installForTests(nullptr);
        TravelWorldEventManager::installForTests(nullptr);
    }

    static std::int64_t now() { return BackendTime::BackendNow().asBackendTime(); }
    std::shared_ptr<TravelWorldParisEvent> paris() {
        // The result is null when there is no event or it has another type, so tests assert it
        // before use.
        return std::dynamic_pointer_cast<TravelWorldParisEvent>(manager->getOrCreateEvent(P::ID));
    }
    // Puts the status in the record as the game server would have it.
    void storeStatus(const MergeEventStatus& status) {
        queue.pending.addAction(std::make_shared<MergeGameEventSetStatus>(status), PendingActionMode::SaveLater);
    }
    // A running or past trip started the given time ago, bought out the given time ago when asked.
    MergeEventStatus storeStarted(std::int64_t startedAgo, std::optional<std::int64_t> boughtAgo = std::nullopt,
                                  std::vector<MergeItemQuantity> prizes = {}) {
        MergeEventStatus status;
        status.eventId = P::ID;
        status.isActive = true;
        status.startTime = BackendTime::createFromBackendTime(now() - startedAgo);
        // An empty `boughtAgo` leaves the buy-out time unset, while 0 means bought at this very
        // moment. The two lead to different end times.
        if (boughtAgo) status.buyOutTime = BackendTime::createFromBackendTime(now() - *boughtAgo);
        status.prizesWon = std::move(prizes);
        storeStatus(status);
        return status;
    }
    MergeContentList mainPending() {
        // Returns a copy, so the result does not follow later changes to the pending items.
        return *MergeTablesManager::Instance().getMainTableController()->pendingContent().value();
    }

    EventGroupsCatalogue catalogue{ItemsList::Instance(), travelWorldParisGroups()};
    test::ScopedCatalogue installed{catalogue};
    TravelWorldEventManager links;
    std::shared_ptr<MergeEventsManager> manager;
};

TEST_F(TravelWorldEventTest, AStartStoresAFreshBoardAndThreeTasksAndRunsSeventyTwoHours) {
    // Taken before the start, so that the stored start time can be checked to be no earlier than
    // the call.
    const std::int64_t startedAt = now();
    const auto event = std::dynamic_pointer_cast<TravelWorldParisEvent>(manager->startNewEvent(P::ID));
    ASSERT_TRUE(event);
    const MergeEventStatusPtr status = event->getStatus();
    ASSERT_TRUE(status) << "the queued status came back through the record";
    EXPECT_TRUE(status->isActive);
    EXPECT_EQ(status->tasks.size(), 3u);
    EXPECT_TRUE(status->prizesWon.empty());
    EXPECT_EQ(event->getEventEndTime().asBackendTime(), status->startTime.asBackendTime() + 72 * kHour);
    EXPECT_GE(status->startTime.asBackendTime(), startedAt);
    EXPECT_TRUE(event->canContinuePlaying());
    EXPECT_FALSE(event->canExtend()) << "no offer while the trip runs";
    EXPECT_NE(storedBoard(TravelWorldEventBase::TABLE_ID), nullptr) << "the fresh board is saved";
    // A start queues exactly one status action, which carries the start time and all three tasks
    // together.
    EXPECT_EQ(queuedOf("merge-events.set-status").size(), 1u);
}

struct EndCase {
    const char* name;
    std::int64_t startedAgo;
    std::optional<std::int64_t> boughtAgo;
    // The end, counted from now.
    std::int64_t endsIn;
};

class TravelWorldEndTimeTest : public TravelWorldEventTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(TravelWorldEndTimeTest, TheEndIsTheStartPlusTheTripOrTheBuyOutPlusTheExtension) {
    const EndCase& c = GetParam();
    storeStarted(c.startedAgo, c.boughtAgo);
    const auto event = paris();
    ASSERT_TRUE(event && event->getStatus());
    // The equality is exact to the millisecond, so it relies on now() giving the same value here
    // as when the status was stored.
    EXPECT_EQ(event->getEventEndTime().asBackendTime() - now(), c.endsIn) << c.name;
    // The end itself no longer belongs to the trip: with `endsIn` at 0, playing on is refused.
    EXPECT_EQ(event->canContinuePlaying(), c.endsIn > 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Paris, TravelWorldEndTimeTest,
    ::testing::Values(EndCase{"an hour left", 71 * kHour, std::nullopt, kHour},
                      EndCase{"ended at the 72nd hour", 72 * kHour, std::nullopt, 0},
                      EndCase{"ten minutes past", 72 * kHour + 10 * kMinute, std::nullopt, -10 * kMinute},
                      EndCase{"bought ten minutes after the end", 72 * kHour + 10 * kMinute, 0, 15 * kMinute},
                      EndCase{"bought long after a late start", 200 * kHour, 5 * kMinute, 10 * kMinute},
                      EndCase{"bought early, the start does not count", kHour, 20 * kMinute, -5 * kMinute}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(TravelWorldEventTest, TheExtensionIsOfferedOnceAfterTheEndAndBuysFifteenMinutesOfUnlimitedEnergy) {
    storeStarted(72 * kHour + 10 * kMinute);
    const auto event = paris();
    ASSERT_TRUE(event);
    EXPECT_TRUE(event->canExtend());
    event->setIsBuyoutShown(true);
    EXPECT_FALSE(event->canExtend()) << "an offer shown is not made again";
    // Clears the shown flag so that the refusal after the purchase can only come from the purchase
    // and not from an offer already shown.
    event->setIsBuyoutShown(false);

    int extendedSignals = 0;
    int managerSignals = 0;
    event->onEventExtended().subscribe(&queue.localApi.ManagersContext(), [&] { ++extendedSignals; });
    manager->signalOnActiveEventExtend().subscribe(
        &queue.localApi.ManagersContext(), [&](const IMergeEventPtr&) { ++managerSignals; }, false);
    const std::int64_t boughtAt = now();
    event->extend();
    ASSERT_TRUE(event->getStatus()->buyOutTime.isTimeSet());
    EXPECT_EQ(event->getStatus()->buyOutTime.asBackendTime(), boughtAt);
    // The 15 minutes count from the purchase, not from the old end, so the 10 minutes that passed
    // since then are not lost.
    EXPECT_EQ(event->getEventEndTime().asBackendTime(), boughtAt + 15 * kMinute);
    EXPECT_TRUE(event->canContinuePlaying());
    EXPECT_TRUE(EnergyManager::Instance().isUnlimitedEnergy());
    EXPECT_EQ(extendedSignals, 1);
    EXPECT_EQ(managerSignals, 1);
    EXPECT_FALSE(event->canExtend()) << "bought: not again in this run, even once its 15 minutes are over";

    // The flag is set again so that the new start has something to reset. The check uses the old
    // `event` pointer, so the manager has to reuse the same event object for the new trip.
    event->setIsBuyoutShown(true);
    manager->startNewEvent(P::ID);
    EXPECT_FALSE(event->isBuyoutShown()) << "a new trip may be extended again";
}

TEST_F(TravelWorldEventTest, StoppingTwiceHandsTheWinningsToTheMainBoardOnceAndReportsBothStops) {
    storeStarted(73 * kHour, std::nullopt, {{filming(0), 2}, {filming(1), 1}});
    // An item already waiting on the main board shows where the winnings go. They are expected in
    // front of it and unrolled into single items: {filming(0), 2} becomes two entries.
    MergeTablesManager::Instance().getMainTableController()->addItemsToTable({{"tool:0", 1}}, false);
    const auto event = paris();
    ASSERT_TRUE(event);
    int finished = 0;
    event->onEventFinished().subscribe(&queue.localApi.ManagersContext(), [&] { ++finished; });

    event->stopEvent();
    // The second stop signals again but must not give the prizes twice; prizeGiven() reports that
    // they have been handed over.
    event->stopEvent();
    EXPECT_EQ(finished, 2);
    EXPECT_TRUE(event->prizeGiven());
    EXPECT_EQ(test::itemIds(mainPending()), (std::vector<std::string>{filming(0), filming(0), filming(1), "tool:0"}))
        << "the winnings once, in front of what was pending";
}

TEST_F(TravelWorldEventTest, FinishingATaskTakesItsItemsFirstAndOnlyThenAddsThePrizeAndTheChainsNextTask) {
    manager->startNewEvent(P::ID);
    const auto event = paris();
    // Works on a copy of the status and replaces the first task with a known one, because the
    // items a fresh trip asks for are picked at random. The changed copy takes effect only once it
    // is stored.
    MergeEventStatus status = *event->getStatus();
    MergeEventTaskInfo asked;
    asked.taskId = 0;
    asked.taskSequenceId = 0;
    asked.mergeItems = {{dessert(1), 2}};
    asked.prizeItems = {{filming(0), 1}};
    status.tasks[0] = asked;
    storeStatus(status);
    const MergeEventTask task(asked, P::ID, MergeEventType::TravelWorld);
    const MergeTableControllerPtr board = event->getTableController();
    ASSERT_TRUE(board);

    const auto putDessert = [&board](Point cell) {
        // Changes a clone and hands it to the controller as a new table, so the table that others
        // may hold is not modified in place. The item matches the asked dessert(1).
        MergeTable table = board->lastTable().value()->clone();
        table.getCell(cell)->content =
            std::make_shared<MergeCellContent>(MergeItemsCatalogue::current().getItem(P::kDesserts, 1));
        board->setNewTable(table, PendingActionMode::SaveLater);
    };
    // The cells (2, 0) and (3, 7) are written as "-" in the Paris board table, so a dessert put
    // there replaces no other item.
    putDessert({2, 0});
    // With one of two desserts on the board the call must change nothing at all: no prize, the
    // same task in the status, and the dessert still in its cell.
    event->finishTask(task);
    EXPECT_TRUE(event->getStatus()->prizesWon.empty()) << "one of two desserts: nothing is finished";
    EXPECT_EQ(event->getStatus()->tasks[0].taskSequenceId, 0);
    EXPECT_TRUE(board->lastTable().value()->getCell({2, 0})->content) << "nothing taken";

    putDessert({3, 7});
    event->finishTask(task);
    const MergeEventStatusPtr after = event->getStatus();
    EXPECT_EQ(after->prizesWon, (std::vector<MergeItemQuantity>{{filming(0), 1}}));
    EXPECT_FALSE(board->lastTable().value()->getCell({2, 0})->content);
    EXPECT_FALSE(board->lastTable().value()->getCell({3, 7})->content);
    ASSERT_EQ(after->tasks.size(), 3u);
    // The successor is looked up at the back of the list, since the finished task leaves its place
    // and the next one is appended.
    EXPECT_EQ(after->tasks.back().taskId, 0);
    EXPECT_EQ(after->tasks.back().taskSequenceId, 1) << "the chain's next task takes the place";
}

struct IntervalCase {
    const char* name;
    std::int64_t endedAgo;
    // Selects the interval that applies: below 20 remaining tasks it is one hour, from 20 on it is
    // 72 hours.
    std::int32_t remainingMapTasks;
    bool startsAgain;
};

// The story link open and the main world with the case's remaining map tasks.
class TravelWorldIntervalTest : public TravelWorldEventTest, public ::testing::WithParamInterface<IntervalCase> {
protected:
    TravelWorldIntervalTest() {
        TravelMainWorld& world = TravelMainWorld::current();
        // The main world is a shared global, so it is copied before anything is changed, and the
        // destructor puts the copy back. Without that, the altered hooks would leak into later
        // tests.
        saved = world;
        world.taskController = nullptr;
        // The number is copied into the lambda, so the hook does not depend on the test parameter
        // when it is called later.
        world.remainingMapTasks = [remaining = GetParam().remainingMapTasks] { return remaining; };
        links.activeTask().setValue(links.worldEventTasks().front());
        world.isTaskDone = [](std::int32_t editorId) { return editorId == TravelWorldEventManager::TASK_TO_START; };
    }
    ~TravelWorldIntervalTest() override { TravelMainWorld::current() = saved; }

    TravelMainWorld saved;
};

TEST_P(TravelWorldIntervalTest, ACollectedTripStartsAgainOnlyAfterTheIntervalSinceItsEnd) {
    const IntervalCase& c = GetParam();
    // The trip lasts 72 hours, so adding them to `endedAgo` places its end exactly that long ago.
    storeStarted(72 * kHour + c.endedAgo);
    ASSERT_TRUE(paris() && manager->isEventActive(P::ID)) << "over but not yet collected";
    // A trip that is over stays active until it is stopped, so the next one can be chosen only
    // after this call. The interval counts from the trip's end and not from this stop: the stop
    // happens just now in all cases, yet two of them may start again.
    manager->stopEvent(P::ID);
    ASSERT_FALSE(manager->isEventActive(P::ID));
    EXPECT_EQ(manager->chooseNextEvent() != nullptr, c.startsAgain) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Paris, TravelWorldIntervalTest,
    ::testing::Values(IntervalCase{"ended 10 minutes ago, 72 hours apart", 10 * kMinute, 20, false},
                      IntervalCase{"ended 10 minutes ago, near the story's end", 10 * kMinute, 19, false},
                      IntervalCase{"ended 2 hours ago, near the story's end", 2 * kHour, 19, true},
                      IntervalCase{"ended 2 hours ago, 72 hours apart", 2 * kHour, 20, false},
                      IntervalCase{"ended 73 hours ago", 73 * kHour, 20, true}),
    [](const ::testing::TestParamInfo<IntervalCase>& info) { return "case" + std::to_string(info.index); });

}  // namespace
}  // namespace bw
