/*
 * Tests how the events manager chooses, starts and stops events on top of the statuses kept in the
 * player record. Statuses are usually stored before startManager(), so the manager meets them as
 * the player's history. The journal and the manager's signals then show the order in which events
 * were stopped, started and logged, and the record shows what was kept. The choice of the next
 * event is tested with a table of cases, each describing its factories by past, interval and
 * readiness.
 */
#include <gtest/gtest.h>

#include <set>

#include "events/framework/merge_events_fixture.h"
#include "game/economy/common/record_parts.h"

namespace bw {
namespace {

using test::kHour;

class MergeEventsManagerTest : public test::MergeEventsFixture {};

TEST_F(MergeEventsManagerTest, WithoutFactoriesNothingIsActiveStartableOrChangedByStoredStatuses) {
    MergeEventStatus travel = status("travel-world", true, kHour);
    travel.tasks.emplace_back();
    storeStatus(travel);
    storeStatus(status("unknown-event", false, 5 * kHour));
    // Taken after both statuses are stored and before the manager starts, so any rewriting done by
    // the manager would show up in the final comparison.
    const std::string before = queue.api.currentPlayer()->ongoingEvents->json().ToString();
    startManager();
    queue.api.notifyPlayerUpdated();

    EXPECT_TRUE(manager->isReady());
    EXPECT_TRUE(manager->getActiveEvents().empty());
    EXPECT_TRUE(manager->getPastEvents().empty());
    EXPECT_TRUE(manager->getSupportedEvents().empty());
    EXPECT_EQ(manager->chooseNextEvent(), nullptr);
    // The record does hold a status for this id, but without a factory the manager does not report
    // it as launched.
    EXPECT_FALSE(manager->wasEverLaunched("travel-world"));
    EXPECT_EQ(manager->startNewEvent("travel-world"), nullptr);
    EXPECT_EQ(queue.api.currentPlayer()->ongoingEvents->json().ToString(), before) << "the record keeps them";
}

// A factory as the choice sees it: what its id did before now.
enum class History { NeverLaunched, Active, EndedFiveHoursAgo, EndedTenHoursAgo, EndedTwentyHoursAgo };

struct Candidate {
    std::string id;
    History history;
    std::int64_t minIntervalMs;
    bool canStart = true;
};

struct ChoiceCase {
    // Becomes the name of the generated test, so it has to be unique in the table and contain no
    // spaces.
    std::string name;
    std::vector<Candidate> candidates;
    // Holds every id that may come up over many draws; an empty set means that no draw may return
    // a factory.
    std::set<std::string> chosen;
};

class ChooseNextEventTest : public test::MergeEventsFixture, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ChooseNextEventTest, ChoosesAmongTheFactoriesDueTheEarliestEndedFirst) {
    for (const Candidate& candidate : GetParam().candidates) {
        factory(candidate.id, candidate.minIntervalMs)->startable = candidate.canStart;
        // Each test event lasts an hour: its end is one hour after its start.
        switch (candidate.history) {
            case History::NeverLaunched:
                break;
            case History::Active:
                // Half an hour into an event of one hour, so it is active by its flag and also by
                // the clock.
                storeStatus(status(candidate.id, true, kHour / 2));
                break;
            case History::EndedFiveHoursAgo:
                storeStatus(status(candidate.id, false, 6 * kHour));
                break;
            case History::EndedTenHoursAgo:
                storeStatus(status(candidate.id, false, 11 * kHour));
                break;
            case History::EndedTwentyHoursAgo:
                storeStatus(status(candidate.id, false, 21 * kHour));
                break;
        }
    }
    startManager();
    std::set<std::string> chosen;
    // The order among equally old factories is random: enough draws see every one of them.
    for (int draw = 0; draw < 64; ++draw) {
        // A null result adds nothing, which is how a case without a due factory ends with an empty
        // set. If two factories are equally likely, 64 draws miss one of them with a chance of 2
        // in 2^64.
        if (const IMergeGameEventFactory* next = manager->chooseNextEvent()) chosen.insert(next->eventId());
    }
    EXPECT_EQ(chosen, GetParam().chosen);
}

// A factory drops out if it cannot start, or if its interval has not passed since its event ended:
// five hours are too few for an interval of 72. All factories here share one type, so a single
// active event empties the choice. Among those left, never launched goes before ended, and an end
// twenty hours ago goes before one ten hours ago.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseNextEventTest,
    ::testing::Values(
        ChoiceCase{"TwoNeverLaunchedMayEachBeChosen",
                   {{"a", History::NeverLaunched, 72 * kHour}, {"b", History::NeverLaunched, 72 * kHour}},
                   {"a", "b"}},
        ChoiceCase{"EndedFiveHoursAgoWithA72HourIntervalIsNotDue", {{"a", History::EndedFiveHoursAgo, 72 * kHour}}, {}},
        ChoiceCase{"ANotDueFactoryLeavesTheOther",
                   {{"a", History::EndedFiveHoursAgo, 72 * kHour}, {"b", History::NeverLaunched, 72 * kHour}},
                   {"b"}},
        ChoiceCase{"AnActiveEventOfTheTypeBlocksEveryFactoryOfIt",
                   {{"a", History::Active, 0}, {"b", History::NeverLaunched, 0}},
                   {}},
        ChoiceCase{"AFactoryThatCannotStartIsSkipped", {{"a", History::NeverLaunched, 0, false}}, {}},
        ChoiceCase{"TheEarliestEndedComesFirst",
                   {{"a", History::EndedTenHoursAgo, kHour}, {"b", History::EndedTwentyHoursAgo, kHour}},
                   {"b"}},
        ChoiceCase{"ANeverLaunchedEventComesBeforeAnEndedOne",
                   {{"a", History::EndedTwentyHoursAgo, kHour}, {"b", History::NeverLaunched, kHour}},
                   {"b"}},
        ChoiceCase{"TheIntervalMustBeExceeded", {{"a", History::EndedTenHoursAgo, 10 * kHour}}, {}}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

TEST_F(MergeEventsManagerTest, StartingAnEventStopsTheActiveEventOfItsTypeFirst) {
    factory("a");
    factory("b");
    MergeEventStatus running = status("a", true, kHour / 2);
    // Prizes are put in so that the end of the test can tell a status that was merely made
    // inactive from one that was replaced by a blank one.
    running.prizesWon = {{"coins:0", 2}};
    storeStatus(running);
    startManager();
    std::vector<std::string> finished;
    manager->signalOnActiveEventFinish().subscribe(
        &queue.localApi.ManagersContext(),
        [&](const IMergeEventPtr& event) {
            // The active flag is read inside the callback. Had the signal been raised before the
            // status was saved, the entry would read "a active" and the comparison below would
            // fail.
            finished.push_back(event->eventId() + (MergeEventsExtensions::isEventActive(*event) ? " active" : ""));
        },
        true);
    int started = 0;
    manager->signalOnEventStart().subscribe(&queue.localApi.ManagersContext(), [&] { ++started; });

    const IMergeEventPtr event = manager->startNewEvent("b");
    ASSERT_NE(event, nullptr);
    // The old event is stopped before the new one writes its status, and the start is logged only
    // after that.
    EXPECT_EQ(journal, (std::vector<std::string>{"stop a", "start b", "logged b"}));
    EXPECT_EQ(finished, std::vector<std::string>{"a"}) << "raised once a's stored status is inactive";
    EXPECT_EQ(started, 1);
    EXPECT_EQ(activeIds(), std::vector<std::string>{"b"});
    EXPECT_TRUE(MergeEventsExtensions::isEventActive(*event)) << "the replayed status came back before the return";
    ASSERT_NE(recordEvents().getEventStatus("a"), nullptr);
    EXPECT_EQ(recordEvents().getEventStatus("a")->prizesWon, running.prizesWon) << "the stop keeps what was won";
    // The test event saves its status with SaveLater, so planning the send is up to the manager.
    EXPECT_TRUE(queue.pending.isSendPlanned());
}

TEST_F(MergeEventsManagerTest, StartingTheActiveEventAgainStopsItAndStartsItAfresh) {
    factory("a");
    // The hour of this event ran out an hour ago, yet its stored flag is still active, and the
    // flag is what makes the new start stop it first.
    MergeEventStatus running = status("a", true, 2 * kHour);
    running.prizesWon = {{"coins:0", 2}};
    storeStatus(running);
    startManager();
    int finished = 0;
    manager->signalOnActiveEventFinish().subscribe(
        &queue.localApi.ManagersContext(), [&](const IMergeEventPtr&) { ++finished; }, true);

    manager->startNewEvent("a");
    EXPECT_EQ(journal, (std::vector<std::string>{"stop a", "start a", "logged a"}));
    EXPECT_EQ(finished, 1);
    const PlayerMergeEvents stored = recordEvents();
    // The fresh status takes the place of the old one under the same id: one entry, active, with
    // no prizes and a later start. Compare the test above, where the stopped event has another id
    // and keeps its prizes.
    ASSERT_EQ(stored.currentEvents.size(), 1u);
    EXPECT_TRUE(stored.currentEvents[0].isActive);
    EXPECT_TRUE(stored.currentEvents[0].prizesWon.empty());
    EXPECT_GT(stored.currentEvents[0].startTime, running.startTime);
    EXPECT_EQ(queued(MergeGameEventSetStatus::kActionId), 1u) << "one parcel per event id, the last status";
}

TEST_F(MergeEventsManagerTest, StoppingTwiceStopsOnceAndPlansTheDeliveryEachTime) {
    factory("a");
    storeStatus(status("a", true, kHour / 2));
    startManager();
    manager->stopEvent("a");
    EXPECT_EQ(journal, std::vector<std::string>{"stop a"});
    EXPECT_TRUE(manager->getActiveEvents().empty());
    // A stopped event leaves the active list but remains known as a past one, which is also why it
    // still counts as launched.
    EXPECT_EQ(manager->getPastEvents().size(), 1u);
    EXPECT_TRUE(manager->wasEverLaunched("a"));

    // No active event is left for this call, so the event's own stopEvent() is not run again and
    // the journal keeps its single entry.
    manager->stopEvent("a");
    EXPECT_EQ(journal, std::vector<std::string>{"stop a"});
    EXPECT_TRUE(queue.pending.isSendPlanned());
}

TEST_F(MergeEventsManagerTest, AnUnknownIdStartsNothingAndSendsNothing) {
    factory("a");
    startManager();
    EXPECT_EQ(manager->startNewEvent("b"), nullptr);
    EXPECT_TRUE(journal.empty());
    // The test stored no status beforehand, so a pending action found here would have to come from
    // the manager.
    EXPECT_FALSE(queue.pending.holder()->hasPendingActions());
    EXPECT_FALSE(queue.pending.isSendPlanned());
}

TEST_F(MergeEventsManagerTest, AReloginDropsTheSubscriptionsAndANewManagerRebuildsFromTheRecord) {
    factory("a");
    startManager();
    manager->startNewEvent("a");
    manager->onRelogin();
    queue.localApi.ManagersContext().unsubscribeAll();

    // Cleared so that a value found later proves that the new manager asked the factory for
    // another event object.
    factories[0]->made = nullptr;
    startManager();
    EXPECT_EQ(activeIds(), std::vector<std::string>{"a"});
    ASSERT_NE(factories[0]->made, nullptr) << "a new event object of the stored status";
    // The new object is built without a status. Its one task was written by startNewEvent() on the
    // earlier object, so it can only have come back through the record.
    EXPECT_EQ(factories[0]->made->getStatus()->tasks.size(), 1u);
}

}  // namespace
}  // namespace bw
