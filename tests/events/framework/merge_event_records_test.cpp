/*
 * Checks how merge event statuses and backend event descriptions are read, written, stored and
 * replayed. A status travels as JSON inside a set-status action, which the registry rebuilds from
 * a parcel and whose replay puts it into the player's ongoing events. The backend side keeps a
 * table with one description per type and decides from start and length whether an event is
 * active. The queue and table tests share a fixture; the others work on plain values.
 */
#include <gtest/gtest.h>

#include "events/framework/backend_events_manager.h"
#include "events/framework/merge_events_fixture.h"
#include "events/framework/merge_game_event_set_status.h"
#include "record/actions/pending_action_registry.h"
#include "record/player/player.h"
#include "support/log_capture.h"

namespace bw {
namespace {

using test::kHour;

TEST(MergeEventStatusTest, WritesEverySixKeysAndReadsMissingOnesAsDefaults) {
    MergeEventStatus status;
    status.eventId = "travel-world";
    status.isActive = true;
    status.startTime = BackendTime::createFromBackendTime(1'700'000'000'000);
    MergeEventTaskInfo task;
    task.taskId = 3;
    task.taskSequenceId = 2;
    task.mergeItems = {{"toolbox:1", 2}};
    status.tasks = {task};
    status.prizesWon = {{"coins:0", 1}};
    // The key list is compared in order, so moving a key in toJSON fails here too. buyOutTime was
    // not set and is still written, as 0.
    const JSONObject written = status.toJSON();
    EXPECT_EQ(written.Keys(),
              (std::vector<std::string>{"eventId", "isActive", "startTime", "buyOutTime", "tasks", "prizesWon"}));
    EXPECT_EQ(written.getLong("buyOutTime"), 0) << "the unknown time";
    EXPECT_EQ(written.getArray("tasks")->getObject(0)->Keys(),
              (std::vector<std::string>{"taskId", "taskSequenceId", "mergeItems", "prizeItems"}));
    const auto read = JSONObject::read<MergeEventStatus>(written);
    // Comparing the two texts covers every written field, the nested task included, without
    // listing them.
    EXPECT_EQ(read.toJSON().ToString(), written.ToString());

    // A record with nothing but its id must load: missing flags are false, missing times unset and
    // missing lists empty.
    const auto empty = JSONObject::read<MergeEventStatus>(JSONObject::createFromString(R"({"eventId": "x"})"));
    EXPECT_FALSE(empty.isActive);
    EXPECT_FALSE(empty.startTime.isTimeSet());
    EXPECT_TRUE(empty.tasks.empty());
    EXPECT_TRUE(empty.prizesWon.empty());
}

TEST(MergeEventStatusTest, APrizeGrowsTheEntryOfItsItemOrIsAppended) {
    MergeEventStatus status;
    status.addPrize({"coins:0", 1});
    status.addPrize({"toolbox:2", 1});
    status.addPrize({"coins:0", 3});
    // The second coins prize adds to the first entry, 1 + 3 = 4, which keeps its place before the
    // toolbox.
    EXPECT_EQ(status.prizesWon, (std::vector<MergeItemQuantity>{{"coins:0", 4}, {"toolbox:2", 1}}));
}

// Stored statuses start at 1 and the one being set at 2, so the number in each expected pair tells
// which entry was replaced.
struct SetStatusCase {
    std::string name;
    std::vector<std::string> storedIds;
    std::string setId;
    // Event ids and start times (as markers) after the call.
    std::vector<std::pair<std::string, std::int64_t>> after;
};

class SetEventStatusTest : public ::testing::TestWithParam<SetStatusCase> {};

TEST_P(SetEventStatusTest, ReplacesTheFirstStatusOfTheIdOrAppends) {
    PlayerMergeEvents events;
    for (const std::string& id : GetParam().storedIds) {
        MergeEventStatus stored;
        stored.eventId = id;
        stored.startTime = BackendTime::createFromBackendTime(1);
        events.currentEvents.push_back(stored);
    }
    MergeEventStatus set;
    set.eventId = GetParam().setId;
    set.startTime = BackendTime::createFromBackendTime(2);
    // The id is passed beside the status that carries it too; the test keeps the two equal.
    events.setEventStatus(GetParam().setId, set);
    std::vector<std::pair<std::string, std::int64_t>> after;
    for (const MergeEventStatus& status : events.currentEvents) {
        after.emplace_back(status.eventId, status.startTime.asBackendTime());
    }
    EXPECT_EQ(after, GetParam().after);
    if (!GetParam().setId.empty()) {
        // A lookup returns the first match. With "a" present twice, it finds the replaced one at 2
        // and not the later one still at 1.
        EXPECT_EQ(events.getEventStatus(GetParam().setId)->startTime.asBackendTime(), 2);
    }
    EXPECT_EQ(events.getEventStatus(""), nullptr);
}

// For the ids a, b, a, setting "a" turns the starts 1, 1, 1 into 2, 1, 1: the scan stops at its
// first hit.
INSTANTIATE_TEST_SUITE_P(Cases, SetEventStatusTest,
                         ::testing::Values(SetStatusCase{"AnIdNotPresentIsAppended", {"a"}, "b", {{"a", 1}, {"b", 2}}},
                                           SetStatusCase{"OnlyTheFirstOfAnIdPresentTwiceIsReplaced",
                                                         {"a", "b", "a"},
                                                         "a",
                                                         {{"a", 2}, {"b", 1}, {"a", 1}}},
                                           SetStatusCase{"AnEmptyIdChangesNothing", {"a"}, "", {{"a", 1}}}),
                         [](const ::testing::TestParamInfo<SetStatusCase>& info) { return info.param.name; });

TEST(MergeGameEventSetStatusTest, TravelsThroughTheRegistryWithItsStatus) {
    MergeEventStatus status;
    status.eventId = "travel-world";
    status.isActive = true;
    status.prizesWon = {{"coins:0", 2}};
    const MergeGameEventSetStatus action(status);
    EXPECT_EQ(action.getActionParams().getObject("status")->ToString(), status.toJSON().ToString());
    // An action without a status leaves the key out instead of writing a null.
    EXPECT_FALSE(MergeGameEventSetStatus(std::nullopt).getActionParams().hasKey("status"));

    PendingActionRegistry registry;
    // The registry can build just the types registered with it, so this has to come before create.
    registerMergeEventsActions(registry);
    PendingActionParcel parcel;
    parcel.actionType = "merge-events.set-status";
    parcel.apiVersion = "1.0";
    parcel.data = action.getActionParams();
    // The cast yields null if the registry built another type, and the assert below stops the test
    // before the pointer is used.
    const auto rebuilt = std::dynamic_pointer_cast<MergeGameEventSetStatus>(registry.create(parcel));
    ASSERT_NE(rebuilt, nullptr);
    ASSERT_TRUE(rebuilt->status);
    EXPECT_EQ(rebuilt->status->toJSON().ToString(), status.toJSON().ToString());
}

TEST(MergeGameEventSetStatusTest, ItsReplayChangesOnlyMergeEventsOfTheOngoingEvents) {
    Player player;
    // The record is kept as raw JSON with keys this action knows nothing about. Replay must write
    // them back as they were, or a status change would wipe the player's other event data.
    player.ongoingEvents = std::make_shared<RawJsonRecord>(
        JSONObject::createFromString(R"({"dailyBonus": {"spins": 2}, "salesHistory": {"a": [1, 2]}})"));
    MergeEventStatus status;
    status.eventId = "travel-world";
    MergeGameEventSetStatus(status).updatePlayer(player);
    const JSONObject after = player.ongoingEvents->json();
    EXPECT_EQ(after.getObject("dailyBonus")->ToString(), R"({"spins":2})");
    EXPECT_EQ(after.getObject("salesHistory")->ToString(), R"({"a":[1,2]})");
    ASSERT_NE(readMergeEvents(player).getEventStatus("travel-world"), nullptr);
}

class MergeEventsQueueTest : public test::MergeEventsFixture {};

// Setting "a" twice leaves two queued actions, not three, and the later inactive status wins. The
// one for "b" has to survive, so replacing goes by id and not by action type alone.
TEST_F(MergeEventsQueueTest, AQueuedStatusReplacesTheQueuedOneOfItsIdOnly) {
    storeStatus(status("a", true, kHour));
    storeStatus(status("b", true, kHour));
    storeStatus(status("a", false, kHour));
    EXPECT_EQ(queued(MergeGameEventSetStatus::kActionId), 2u);
    EXPECT_FALSE(recordEvents().getEventStatus("a")->isActive);
    EXPECT_TRUE(recordEvents().getEventStatus("b")->isActive);
}

// The described events' table over a valid game time.
class BackendEventsManagerTest : public test::MergeEventsFixture {
protected:
    // The manager is reached through Instance() and so outlives the fixture; it is reset here
    // after each test.
    ~BackendEventsManagerTest() override { BackendEventsManager::relogin(); }
    test::LogCapture log;
    // Start and length default to 0, for tests that look at nothing but the type and id. Times are
    // in milliseconds.
    static std::shared_ptr<const BackendEventData> entry(const std::string& type, std::int32_t id,
                                                         std::int64_t startMs = 0, std::int64_t durationMs = 0) {
        auto made = std::make_shared<BackendEventData>();
        made->type = type;
        made->id = id;
        made->startDate = BackendTime::createFromBackendTime(startMs);
        made->duration = durationMs;
        return made;
    }
};

TEST_F(BackendEventsManagerTest, TheTableIsReplacedByEachListAndSkipsEntriesWithoutAType) {
    BackendEventsManager& manager = BackendEventsManager::Instance();
    // Two entries share a type, one has a blank type and one is null. The last two are skipped
    // without losing the rest, and of the ids 1 and 3 the later one stays. The types come back in
    // alphabetical order, not in list order.
    manager.updateActiveEvents({entry("magic-balls-event", 1), entry("bird-tree-event", 2),
                                entry("magic-balls-event", 3), entry("", 4), nullptr});
    EXPECT_EQ(manager.getActiveEventsTypes(), (std::vector<std::string>{"bird-tree-event", "magic-balls-event"}));
    EXPECT_EQ(BackendEventData::getEventId(manager.getActiveEventByType("magic-balls-event").get()), 3)
        << "the later entry of a type";
    EXPECT_TRUE(log.contains("BackendEventData has no type", engine::LogLevel::Warning));

    manager.updateActiveEvents({entry("bird-tree-event", 5)});
    EXPECT_EQ(manager.getActiveEventByType("magic-balls-event"), nullptr) << "types not listed go";
    // An empty list is a valid update and clears the table; it does not mean "no change".
    manager.updateActiveEvents({});
    EXPECT_TRUE(manager.getActiveEventsTypes().empty());
    EXPECT_EQ(BackendEventData::getEventId(nullptr), 0);
}

// One boundary of the active period per case, given as an offset because the current time differs
// on each run.
struct ActivityCase {
    std::string name;
    // Relative to now.
    std::int64_t startOffsetMs;
    std::int64_t durationMs;
    bool active;
};

// Takes WithParamInterface rather than TestWithParam, which would bring in a second
// ::testing::Test base beside the fixture's.
class BackendEventActivityTest : public BackendEventsManagerTest, public ::testing::WithParamInterface<ActivityCase> {};

TEST_P(BackendEventActivityTest, IsActiveFromItsStartToBeforeItsEnd) {
    // Read once and used both to build the event and to judge it. A second reading could be a
    // millisecond later and upset the cases that sit exactly on a boundary.
    const BackendTime now = BackendTime::BackendNow();
    const auto described =
        entry("magic-balls-event", 1, now.asBackendTime() + GetParam().startOffsetMs, GetParam().durationMs);
    EXPECT_EQ(BackendEventData::isActive(described.get(), now), GetParam().active);
}

// The start counts and the end does not: an event that began an hour ago and lasts an hour ends
// now and is inactive. With length 0 start and end coincide, so it is inactive even at its start.
INSTANTIATE_TEST_SUITE_P(Cases, BackendEventActivityTest,
                         ::testing::Values(ActivityCase{"StartingExactlyNow", 0, kHour, true},
                                           ActivityCase{"EndingExactlyNow", -kHour, kHour, false},
                                           ActivityCase{"NotYetStarted", 1, kHour, false},
                                           ActivityCase{"WithoutLength", 0, 0, false}),
                         [](const ::testing::TestParamInfo<ActivityCase>& info) { return info.param.name; });

TEST(BackendEventDataTest, ReadsOnlyThePresentKeysAndWritesOnlyTheSetOnes) {
    const auto read = JSONObject::read<BackendEventData>(
        JSONObject::createFromString(R"({"type": "magic-balls-event", "startDate": 100, "data": {"rate": 3}})"));
    EXPECT_EQ(read.duration, 0) << "no \"duration\": length 0";
    EXPECT_EQ(read.id, 0);
    // The end is start plus length: 100 + 0 = 100.
    EXPECT_EQ(BackendEventData::getEndTime(&read).asBackendTime(), 100);
    EXPECT_EQ(read.data.getInt("rate"), 3);
    // Unlike a status, a description leaves out what was not set: id and duration are absent, not
    // written as 0.
    EXPECT_EQ(read.toJSON().Keys(), (std::vector<std::string>{"type", "startDate", "data"}));
    // A null description is accepted: it has no end time and is not active, so callers may pass on
    // a failed lookup.
    EXPECT_FALSE(BackendEventData::getEndTime(nullptr).isTimeSet());
    EXPECT_FALSE(BackendEventData::isActive(nullptr, BackendTime::createFromBackendTime(100)));
}

}  // namespace
}  // namespace bw
