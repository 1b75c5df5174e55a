/*
 * Tests the controller that decides which story tasks of a world are offered, finishable and done,
 * and what finishing or editing one costs. The fixture builds it over the main board and a fixture
 * story, and subscribes it to the local player record. A test changes that record and publishes
 * it, and the controller recomputes its lists; in the other direction, an approval enters the
 * queue of pending actions and its replay on the record comes back to the controller. Board tasks
 * come from fake extra sources, so their binding and reads can be counted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/board/tables/merge_tables_manager.h"
#include "game/content/worlds/approve_task_action.h"
#include "game/content/worlds/world_task_controller_fixture.h"
#include "game/economy/levels/experience_lock_manager.h"
#include "game/economy/levels/experience_manager.h"
#include "game/economy/wallet/coins_manager.h"
#include "record/player/player_short.h"
#include "shell/managers/manager_loading_services.h"
#include "support/board/tables_fixture.h"
#include "support/economy/recording_analytics.h"

namespace bw {
namespace {

using test::editorIds;

// The pairs are task id and server id, where 10 or more means done. Order and repeated ids are
// kept, which the tests with two records of one task rely on, and the bought lists start empty.
std::vector<CompletedTask> records(const std::vector<std::pair<std::int32_t, std::int32_t>>& taskAndServerIds) {
    std::vector<CompletedTask> tasks;
    for (const auto& [taskId, serverId] : taskAndServerIds) tasks.emplace_back(taskId, serverId);
    return tasks;
}

// The main world's controller over the fixture story and the main board, following the local record.
class WorldTaskControllerTest : public test::TablesFixture {
protected:
    // Installs hooks that point into this fixture: the analytics pointer refers to a member and
    // the lambda captures this. The destructor has to take both out again.
    WorldTaskControllerTest() {
        startManagers();
        EconomyAnalytics::install(&analytics);
        ManagerLoadingServices::current().cancelNotification = [this](std::string_view category) {
            cancelled.emplace_back(category);
        };
    }
    // The controller goes first, while the hooks it may call are still in place. Without the two
    // resets, a later test could call into a destroyed fixture.
    ~WorldTaskControllerTest() override {
        drop();
        ManagerLoadingServices::current().cancelNotification = nullptr;
        EconomyAnalytics::install(nullptr);
    }

    // May be called repeatedly in one test; the previous controller is dropped first, so that just
    // one follows the record. By default there are no extra sources and the story is the shared
    // fixture.
    void build(std::vector<IExtraTaskControllerPtr> extras = {}, SerAllTasksPtr story = test::fixtureStory()) {
        drop();
        controller = std::make_shared<WorldTaskController>("main", context,
                                                           MergeTablesManager::Instance().getMainTableController(),
                                                           std::move(story), std::move(extras));
        test::followPlayer(queue.api, following, *controller);
    }
    // The subscription's callback holds a plain reference to the controller, so it has to end
    // before the controller is released. With no controller built yet this does nothing, which
    // lets build() and the destructor call it freely.
    void drop() {
        following.unsubscribeAll();
        controller.reset();
    }
    // Puts the world's records into the local record and republishes it.
    void setWorld(const std::vector<std::pair<std::int32_t, std::int32_t>>& taskAndServerIds) {
        // Starts from an empty value, so the call replaces the whole part: other worlds, earlier
        // tasks and bought decors are gone afterwards.
        PlayerAllWorlds worlds;
        worlds.getOrCreateWorld("main").setCompletedTask(records(taskAndServerIds));
        record().worlds = std::make_shared<RawJsonRecord>(worlds.toJSON());
        // Assigning the part alone tells nobody; the controller learns of the new records through
        // this notification.
        queue.api.notifyPlayerUpdated();
    }
    void setCoins(std::int32_t coins) {
        record().coreData->coins = coins;
        queue.api.notifyPlayerUpdated();
    }
    std::vector<std::int32_t> active() const { return editorIds(controller->activeMapTasks().value()); }
    // Keeps the order of the queue, on which the checks of what is queued before what depend.
    std::vector<std::string> queuedIds() const {
        std::vector<std::string> ids;
        for (const PendingActionParcel& parcel : queue.pending.holder()->pending_actions)
            ids.push_back(parcel.actionType);
        return ids;
    }
    int logged(std::string_view text) const { return log.count(text); }
    // Returns a copy because the task found lives inside the local worlds value, and a pointer to
    // it would dangle. A missing world and a missing task both give nullopt.
    std::optional<CompletedTask> recordOf(std::int32_t taskId) {
        const PlayerAllWorlds worlds = PlayerAllWorlds::read(record().worlds);
        const PlayerWorld* world = worlds.getWorld("main");
        const CompletedTask* task = world ? world->getTask(taskId) : nullptr;
        return task ? std::optional<CompletedTask>(*task) : std::nullopt;
    }

    test::CountingContext context;
    // Separate from context, so that drop() can end the record subscription alone and
    // context.registered does not include it.
    ManualSubjectContext following;
    test::RecordingAnalytics analytics;
    std::vector<std::string> cancelled;
    std::shared_ptr<WorldTaskController> controller;
};

TEST_F(WorldTaskControllerTest, TheDayScanOffersTasksWhoseDependenciesAreDone) {
    struct Case {
        const char* name;
        std::int32_t level;
        std::vector<std::pair<std::int32_t, std::int32_t>> world;
        std::vector<std::int32_t> active;
        std::int32_t day;
    };
    // A task is offered when it is not done, its dependencies are done and its gates are open.
    // With {1, 9}, task 1 is still open because 9 is below 10, so it is offered again and 2 and 3
    // wait. In the last two cases tasks 1 to 7 are done: at level 3 the cloud hides day 3, leaving
    // no task and day 2, while at level 4 with the cloud unlocked task 8 appears and the day is 3.
    const std::vector<Case> cases = {
        {.name = "a new player sees the first task", .level = 1, .world = {}, .active = {1}, .day = 1},
        {.name = "a level gate holds task 2 back", .level = 1, .world = {{1, 10}}, .active = {3}, .day = 1},
        {.name = "at level 2 both follow task 1", .level = 2, .world = {{1, 10}}, .active = {2, 3}, .day = 1},
        {.name = "a record below 10 is not done", .level = 2, .world = {{1, 9}}, .active = {1}, .day = 1},
        {.name = "a later day's task is offered once its dependencies are done; its day is current",
         .level = 2,
         .world = {{1, 10}, {2, 10}, {3, 10}},
         .active = {4},
         .day = 2},
        {.name = "a day behind a locked cloud counts for nothing, even with done tasks",
         .level = 3,
         .world = {{1, 10}, {2, 10}, {3, 10}, {4, 10}, {5, 11}, {6, 10}, {7, 10}},
         .active = {},
         .day = 2},
        {.name = "the cloud opens at level 4 once unlocked: day 3 counts",
         .level = 4,
         .world = {{1, 10}, {2, 10}, {3, 10}, {4, 10}, {5, 11}, {6, 10}, {7, 10}},
         .active = {8},
         .day = 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Level and records are set while no controller exists, so the new one starts from them
        // and carries no current day over from the case before.
        drop();
        setPlayerLevel(c.level);
        setWorld(c.world);
        build();
        // Reaching level 4 is not relied on to open the cloud; the unlock is a step of its own.
        // The locks are reached through the controller, so it has to come after build().
        if (c.level >= 4) controller->cloudLocks()->unlock("cloud_day3");
        EXPECT_EQ(active(), c.active);
        EXPECT_EQ(controller->getCurrentDayId(), c.day);
    }
}

TEST_F(WorldTaskControllerTest, TheCurrentDayIsTheGreatestCountingDayAndStaysWhenNoneCounts) {
    // Days 4, 0, 4 and 2, in file order, hold tasks 1, 2, 3 and 4. The other tasks wait for task
    // 2, so at first only day 0 has anything to offer.
    const std::string story = R"({"d": [
        {"di": 4, "t": [{"ti": 1, "d": [2]}]},
        {"di": 0, "t": [{"ti": 2}]},
        {"di": 4, "t": [{"ti": 3, "d": [2]}]},
        {"di": 2, "t": [{"ti": 4, "d": [2]}]}]})";
    build({}, std::make_shared<const SerAllTasks>(test::readStory(story)));
    EXPECT_EQ(active(), (std::vector<std::int32_t>{2}));
    EXPECT_EQ(controller->getCurrentDayId(), 0) << "only a day of id 0 counts";

    setWorld({{2, 10}});
    // Finishing task 2 frees the rest. The list keeps file order and is not sorted by day, while
    // the current day is the greatest of 4, 4 and 2.
    EXPECT_EQ(active(), (std::vector<std::int32_t>{1, 3, 4}));
    EXPECT_EQ(controller->getCurrentDayId(), 4);
    const WorldTaskController::DayInfo info = controller->getDayInfo({{2, 1}});
    ASSERT_NE(info.maxDay, nullptr);
    EXPECT_EQ(info.maxDay, controller->story().days.front()) << "on a tie the first day in file order";

    // Takes the progress back: only day 0 has an open task again, but the current day does not
    // fall from 4 to 0.
    setWorld({});
    EXPECT_EQ(active(), (std::vector<std::int32_t>{2}));
    EXPECT_EQ(controller->getCurrentDayId(), 4) << "no day above 0 counts: the last day stays";
}

TEST_F(WorldTaskControllerTest, APlayerUpdateThatChangesNoDoneTaskRepublishesNothing) {
    build();
    setWorld({{1, 10}});
    int published = 0;
    ManualSubjectContext listener;
    // The counter is still 0 after subscribing, so with true as the last argument the value
    // already present is not delivered and only later publications count.
    controller->activeMapTasks().subscribe(
        &listener, [&published] { ++published; }, true);
    // Task 1 changes its variant from 10 to 11 and task 2 gets a record that is not done. The set
    // of done tasks is {1} before and after, so the list is left alone.
    setWorld({{1, 11}, {2, 0}});
    EXPECT_EQ(published, 0) << "the same tasks are done";
    setWorld({{1, 11}, {3, 10}});
    EXPECT_EQ(published, 1);
    // The callback refers to a local counter, and the controller outlives this test body, so the
    // subscription ends here.
    listener.unsubscribeAll();

    ManualSubjectContext own;
    // Has no board and does not follow the record, so the test sees what construction does by
    // itself and passes the worlds in by hand.
    WorldTaskController unwired("main", own, nullptr, test::fixtureStory(), {});
    EXPECT_EQ(logged("[Caught] tableController is null"), 1);
    EXPECT_EQ(unwired.activeMapTasks().value(), nullptr) << "nothing is built without a board";
    unwired.onPlayerUpdated(PlayerAllWorlds());
    EXPECT_EQ(editorIds(unwired.activeMapTasks().value()), (std::vector<std::int32_t>{1}))
        << "the first update builds them";
    EXPECT_EQ(unwired.cloudLocks(), nullptr);
    // Ends the subscriptions while the controller is still alive; own is declared first and so is
    // destroyed after it.
    own.unsubscribeAll();
}

TEST_F(WorldTaskControllerTest, FinishableTasksFollowCoinsAndRepublishOnlyOnChange) {
    build();
    int finishablePublished = 0;
    int readyPublished = 0;
    ManualSubjectContext listener;
    controller->canFinishMapTasks().subscribe(
        &listener, [&] { ++finishablePublished; }, true);
    controller->readyToFinishMapTasks().subscribe(
        &listener, [&] { ++readyPublished; }, true);

    // A change of items makes the controller check again. There are too few coins for task 1, so
    // the result is the same empty list and a count of 0.
    mainController().onItemsOnTableChanged().setValue(7);
    EXPECT_EQ(finishablePublished, 0) << "items that change nothing leave the list alone";
    EXPECT_EQ(readyPublished, 0) << "an equal count notifies nobody";

    // Task 1 costs 50. Exactly 50 is enough, 60 leaves the same task finishable and publishes
    // nothing, and 49 empties the list. The count thus goes from 0 to 1 and back to 0, which makes
    // two publications.
    setCoins(50);
    EXPECT_EQ(editorIds(controller->canFinishMapTasks().value()), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(controller->readyToFinishMapTasks().value(), 1);
    EXPECT_EQ(finishablePublished, 1);
    setCoins(60);
    EXPECT_EQ(finishablePublished, 1);
    setCoins(49);
    // The list is empty then, not null.
    EXPECT_TRUE(controller->canFinishMapTasks().value()->empty());
    EXPECT_EQ(readyPublished, 2);
    listener.unsubscribeAll();
}

TEST_F(WorldTaskControllerTest, ApprovingSpendsTheCoinsFirstThenGrantsAndQueuesTheApproval) {
    build();
    setCoins(70);
    const SerTaskPtr task = controller->getTaskById(1);
    ASSERT_NE(task, nullptr);
    // Read before finishing, because the check below is on the gain of 5 and not on a total.
    const std::int32_t experience = ExperienceManager::Instance().experience().value();

    ASSERT_TRUE(controller->finishTask(*task, 11));
    const std::vector<std::string> ids = queuedIds();
    // An id that is not queued gets the position ids.size(). The first check rules that out for
    // the coins, and a missing experience save would fail the comparison with the approval.
    const auto position = [&ids](std::string_view id) { return std::find(ids.begin(), ids.end(), id) - ids.begin(); };
    ASSERT_LT(position("economics.coins.use-coins"), static_cast<long>(ids.size()));
    EXPECT_LT(position("economics.coins.use-coins"), position("merge.experience.save"));
    EXPECT_LT(position("merge.experience.save"), position(ApproveTaskAction::kActionId));
    EXPECT_EQ(queuedOf(ApproveTaskAction::kActionId).front().data->ToString(),
              R"({"taskId":1,"worldId":"main","serverId":11,"isEdit":false})");
    // 70 coins less the price of 50.
    EXPECT_EQ(record().coreData->coins, 20);
    EXPECT_EQ(ExperienceManager::Instance().experience().value(), experience + 5);
    EXPECT_EQ(test::itemIds(*mainController().pendingContent().value()), (std::vector<std::string>{"tool:2"}));
    ASSERT_EQ(analytics.innerCurrencyUsages.size(), 1u);
    EXPECT_EQ(analytics.innerCurrencyUsages.front().productId, "task.main.world.1");
    EXPECT_EQ(analytics.innerCurrencyUsages.front().referer, RefererCategory::MapTask);
    EXPECT_EQ(cancelled, (std::vector<std::string>{"uncompletedTask"}));
    ASSERT_TRUE(recordOf(1));
    EXPECT_EQ(recordOf(1)->serverId, 11);
    // The record did not exist, so the choice replaced is 0 and that is what enters the bought
    // list; 11 is the current choice and is not listed.
    EXPECT_EQ(recordOf(1)->boughtDecors, (std::vector<std::int32_t>{0}));
    EXPECT_TRUE(controller->isMapTaskDone(1)) << "the replay reaches the controller";
    // Task 2 also depends on task 1 but waits for level 2, so only task 3 follows.
    EXPECT_EQ(active(), (std::vector<std::int32_t>{3}));
}

TEST_F(WorldTaskControllerTest, WithTooFewCoinsNothingIsApproved) {
    build();
    setCoins(49);
    // Counted after setCoins, so only what the failed attempt adds could make a difference.
    const std::size_t queued = queuedIds().size();
    // One coin short of 50. Paying is the first step and decides the rest, so a refusal leaves no
    // prize, record or cancelled notification behind.
    EXPECT_FALSE(controller->finishTask(*controller->getTaskById(1), 10));
    EXPECT_EQ(queuedIds().size(), queued) << "no coins, experience, prize or approval";
    EXPECT_TRUE(mainController().pendingContent().value()->empty());
    EXPECT_FALSE(recordOf(1));
    EXPECT_TRUE(cancelled.empty());
    EXPECT_EQ(logged("task.main.world.1 not approved"), 1);
}

TEST_F(WorldTaskControllerTest, AFreeTaskQueuesOnlyItsApprovalAndItsPrizes) {
    build();
    setWorld({{1, 10}});
    const std::size_t queued = queuedIds().size();
    ASSERT_TRUE(controller->finishTask(*controller->getTaskById(3), 10));
    const std::vector<std::string> all = queuedIds();
    // Only the entries behind the old end of the queue belong to this approval. Saves of the board
    // depend on the board and not on the task, so they are filtered out by their prefix.
    std::vector<std::string> added(all.begin() + static_cast<long>(queued), all.end());
    added.erase(std::remove_if(added.begin(), added.end(),
                               [](const std::string& id) { return id.rfind("merge.table.", 0) == 0; }),
                added.end());
    // With nothing to pay there is no coin action, and this task brings no experience save either.
    EXPECT_EQ(added, (std::vector<std::string>{ApproveTaskAction::kActionId})) << "besides the board's own saves";
    EXPECT_EQ(test::itemIds(*mainController().pendingContent().value()),
              (std::vector<std::string>{"paint:1", "paint:1"}));
    EXPECT_TRUE(analytics.innerCurrencyUsages.empty());
}

TEST_F(WorldTaskControllerTest, TwoApprovalsOfOneTaskAreBothQueuedAndReplayedInOrder) {
    build();
    setWorld({{1, 10}, {2, 10}, {3, 10}, {4, 10}});
    // Task 4 starts at 10. The edit to 12 stores 10 as bought and the edit to 11 stores 12, giving
    // {10, 12} with 11 as the current choice.
    ASSERT_TRUE(controller->editDecor(4, 12));
    ASSERT_TRUE(controller->editDecor(4, 11));
    const std::vector<PendingActionParcel> approvals = queuedOf(ApproveTaskAction::kActionId);
    ASSERT_EQ(approvals.size(), 2u);
    EXPECT_EQ(approvals[0].data->ToString(), R"({"taskId":4,"worldId":"main","serverId":12,"isEdit":true})");
    EXPECT_EQ(approvals[1].data->getInt("serverId"), 11);
    ASSERT_TRUE(recordOf(4));
    EXPECT_EQ(recordOf(4)->serverId, 11);
    EXPECT_EQ(recordOf(4)->boughtDecors, (std::vector<std::int32_t>{10, 12}));
    EXPECT_EQ(controller->getCurrentServerId(4), 11);
    EXPECT_TRUE(controller->isDecorBought(4, 12));

    // The start at 10 was written straight into the record and was never queued. A blank player
    // therefore begins at 0, and the same two actions give {0, 12}.
    Player replayed;
    queue.pending.applyPendingActions(replayed);
    const PlayerAllWorlds worlds = PlayerAllWorlds::read(replayed.worlds);
    EXPECT_EQ(worlds.getWorld("main")->getTask(4)->boughtDecors, (std::vector<std::int32_t>{0, 12}));
}

TEST_F(WorldTaskControllerTest, OnlyStoryTasksCountAsDone) {
    build();
    // Of the four records only task 1 counts: 77 and 78 are not in the story, and 2 has a server
    // id below 10. The story has ten tasks, so nine remain.
    setWorld({{1, 10}, {77, 10}, {2, 0}, {78, 12}});
    EXPECT_EQ(controller->getDoneTasks(), 1);
    EXPECT_EQ(controller->getRemainingMapTasks(), 9);
    EXPECT_FALSE(controller->isAllTasksDone());
    EXPECT_TRUE(controller->isMapTaskDone(77)) << "the record stays a done record";
    ASSERT_TRUE(recordOf(77)) << "records are never rewritten";

    std::vector<std::pair<std::int32_t, std::int32_t>> all = {{77, 10}};
    for (std::int32_t id = 1; id <= 10; ++id) all.emplace_back(id, 10);
    setWorld(all);
    EXPECT_EQ(controller->getDoneTasks(), 10);
    EXPECT_EQ(controller->getRemainingMapTasks(), 0);
    EXPECT_TRUE(controller->isAllTasksDone());
    // Removes task 10 and keeps 77. There are still ten done records, as many as the story has
    // tasks, so comparing bare counts would wrongly report the end.
    all.pop_back();
    setWorld(all);
    EXPECT_FALSE(controller->isAllTasksDone()) << "ten records, one of them outside the story";
}

TEST_F(WorldTaskControllerTest, DecorPricesFollowTheModeTheRecordAndThePriceList) {
    build();
    SerTask task;
    task.setTasksEditorId(5);
    // Variant 14 is listed twice to show that the first price, 30, wins over 99. Variant 12 has a
    // price too, though it is free in a first choice.
    task.paidDecorPrices = std::vector<SerTask::PricePair>{{12, 25}, {14, 30}, {14, 99}};
    struct Case {
        const char* name;
        std::vector<std::pair<std::int32_t, std::int32_t>> world;
        std::int32_t serverId;
        TaskPricingMode mode;
        std::int32_t price;
    };
    // The price depends on the variant, the mode and the current choice. Variant 12 costs 0 as a
    // first choice or in a free edit and 25 in an ordinary edit from 11, but 0 again when it is
    // already the current one. Variant 14 costs 30 even as a first choice.
    const std::vector<Case> cases = {
        {.name = "a free variant in the first choice",
         .world = {},
         .serverId = 12,
         .mode = TaskPricingMode::FirstChoice,
         .price = 0},
        {.name = "a free variant edited for free",
         .world = {{5, 11}},
         .serverId = 12,
         .mode = TaskPricingMode::FreeEditExisting,
         .price = 0},
        {.name = "variant 12 in an edit pays its price",
         .world = {{5, 11}},
         .serverId = 12,
         .mode = TaskPricingMode::EditExisting,
         .price = 25},
        {.name = "the current variant in an edit is free",
         .world = {{5, 12}},
         .serverId = 12,
         .mode = TaskPricingMode::EditExisting,
         .price = 0},
        {.name = "a paid variant takes the first price listed",
         .world = {{5, 11}},
         .serverId = 14,
         .mode = TaskPricingMode::FirstChoice,
         .price = 30},
        {.name = "a paid variant without a price costs 0",
         .world = {{5, 11}},
         .serverId = 15,
         .mode = TaskPricingMode::EditExisting,
         .price = 0},
        {.name = "no decor still reads the price",
         .world = {},
         .serverId = 14,
         .mode = TaskPricingMode::NoDecor,
         .price = 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The bought lists are empty here, so no price in the table is 0 because of an earlier
        // purchase.
        setWorld(c.world);
        EXPECT_EQ(controller->getPriceForServerId(task, c.serverId, c.mode), c.price);
        // Free means exactly a price of 0, which includes variant 15, for which no price is
        // listed.
        EXPECT_EQ(controller->isDecorFree(task, c.serverId, c.mode), c.price == 0);
    }
    // The later record makes 11 the current choice, so the edit to 14 stores 11 as bought. The 12
    // of the earlier record is neither current nor bought, and its price of 25 still applies.
    setWorld({{5, 12}, {5, 11}});
    ASSERT_TRUE(controller->editDecor(5, 14));
    EXPECT_EQ(controller->getPriceForServerId(task, 11, TaskPricingMode::EditExisting), 0) << "bought before the edit";
    EXPECT_EQ(controller->getPriceForServerId(task, 12, TaskPricingMode::EditExisting), 25)
        << "the later record of the task answers";
}

TEST_F(WorldTaskControllerTest, APaidVariantWithoutAPriceIsLoggedOnce) {
    build();
    const SerTaskPtr fountain = controller->getTaskById(5);
    EXPECT_EQ(controller->getPaidDecorPrice(*fountain, 15), 60);
    EXPECT_EQ(controller->getPaidDecorPrice(*fountain, 16), 0);
    // Asked a second time on purpose: the answer is 0 again, but the log gets no second line.
    // Variants 12 and 10 also give 0 and are not logged.
    EXPECT_EQ(controller->getPaidDecorPrice(*fountain, 16), 0);
    EXPECT_EQ(controller->getPaidDecorPrice(*fountain, 12), 0);
    EXPECT_EQ(controller->getPaidDecorPrice(*fountain, 10), 0);
    EXPECT_EQ(logged("has no price"), 1) << "once for the paid variant, never for the free ones";
}

TEST_F(WorldTaskControllerTest, AChangeOfDecorIsOfferedForTheNearestStateGroupOnly) {
    // The shared story is const, so a copy is made to add an entry. Its tasks are looked up in the
    // copy, since the checks below compare pointers.
    auto story = std::make_shared<SerAllTasks>(*test::fixtureStory());
    story->variationTasks["square"] = story->getTaskById(1);
    build({}, story);
    setWorld({{1, 10}});
    using Groups = std::vector<std::optional<std::string>>;
    // Groups run from the nearest outwards. Places without a group are skipped, and the first
    // named one decides: "square" leads to task 1, which is done, so that task is returned.
    EXPECT_EQ(controller->getChangeVariationTask(Groups{std::nullopt, "square"}), story->getTaskById(1));
    EXPECT_EQ(controller->getChangeVariationTask(Groups{std::nullopt, "fountain", "square"}), nullptr)
        << "the fountain's task is not done; groups further up are not asked";
    // An unknown group also ends the search; "square" behind it would have an answer but is not
    // reached.
    EXPECT_EQ(controller->getChangeVariationTask(Groups{"well", "square"}), nullptr) << "a state group without a task";
    EXPECT_EQ(controller->getChangeVariationTask(Groups{std::nullopt}), nullptr);
    setWorld({{1, 10}, {5, 12}});
    EXPECT_EQ(controller->getChangeVariationTask(Groups{std::nullopt, "fountain", "square"}), story->getTaskById(5));
}

TEST_F(WorldTaskControllerTest, ConstructionRebuildsTheBoardTasksOncePerSourceThatDelivers) {
    auto extra = std::make_shared<test::FakeExtraController>();
    const auto boardTask =
        std::make_shared<test::FixtureBoardTask>(std::vector<MergeItemQuantity>{{"paint:2", 1}}, "b");
    // Offered before the controller exists, so construction itself has to pick the task up.
    extra->offered.setValue({boardTask});
    build({extra});
    EXPECT_EQ(extra->inits, 1);
    EXPECT_EQ(extra->boundTo, controller.get());
    EXPECT_EQ(extra->boardTaskReads, 3) << "one subscription, then one rebuild for the offer and one for the level";
    ASSERT_EQ(controller->activeLevelTasks().value().size(), 1u);
    EXPECT_TRUE(controller->isRequiredForTask("paint:2"));

    extra->offered.setValue({boardTask});
    EXPECT_EQ(controller->activeLevelTasks().value().front(), boardTask) << "the same ids publish nothing new";
    // Withdrawing the offer without any change to the player record is enough to drop "paint:2"
    // from the required items.
    extra->offered.setValue({});
    EXPECT_FALSE(controller->isRequiredForTask("paint:2")) << "the required set follows the board tasks";

    extra->done = 4;
    EXPECT_EQ(controller->getBoardDoneTasks(TaskType::MainTask), 4);
    // The fake allows exactly the task whose id is set here, so the answer shows that the
    // controller passes the question on to the source.
    extra->finishable = "b";
    EXPECT_TRUE(controller->canFinishTask(*boardTask));
    // A board task goes to its source to be finished, where the fake stores it; no variant is
    // passed, unlike for a map task.
    controller->finishTask(boardTask);
    ASSERT_EQ(extra->finished.size(), 1u);
}

TEST_F(WorldTaskControllerTest, ThePopUpListsTheMapTasksThenEachExtraSourcesOwn) {
    auto first = std::make_shared<test::FakeExtraController>();
    auto second = std::make_shared<test::FakeExtraController>();
    const auto a = std::make_shared<test::FixtureBoardTask>(std::vector<MergeItemQuantity>{{"paint:2", 1}}, "a");
    const auto b = std::make_shared<test::FixtureBoardTask>(std::vector<MergeItemQuantity>{{"tool:2", 1}}, "b");
    first->listed = {a};
    second->listed = {b};
    build({first, second});
    std::vector<std::string> expected;
    for (const IMapTaskPtr& task : *controller->activeMapTasks().value()) expected.push_back(task->taskId());
    // Without a map task the comparison would say nothing about map tasks coming before those of
    // the sources. The sources follow in the order given to build().
    ASSERT_FALSE(expected.empty());
    expected.insert(expected.end(), {"a", "b"});
    std::vector<std::string> listed;
    for (const ITaskPtr& task : controller->getTasksForTaskPopUp()) listed.push_back(task->taskId());
    EXPECT_EQ(listed, expected);
}

TEST_F(WorldTaskControllerTest, AFriendsCopyReadsTheFriendsWorldAndBindsNothingAgain) {
    auto extra = std::make_shared<test::FakeExtraController>();
    build({extra});
    setWorld({{1, 10}});
    // Taken after the player's own controller is set up. The fake registers a subscription
    // whenever it is bound, so binding it again for a copy would raise this number as well as
    // inits.
    const int registered = context.registered;

    PlayerShort friendRecord;
    PlayerAllWorlds friendWorlds;
    friendWorlds.getOrCreateWorld("main").setCompletedTask(records({{1, 10}, {2, 10}, {3, 10}}));
    friendRecord.worlds = std::make_shared<RawJsonRecord>(friendWorlds.toJSON());
    // Two visits, because a binding that piles up from copy to copy would show on the second one.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        const auto copy = WorldTaskController::createCopyForPlayer(*controller, friendRecord);
        EXPECT_EQ(copy->worldId(), "main");
        EXPECT_EQ(copy->tableController(), controller->tableController());
        EXPECT_EQ(&copy->story(), &controller->story());
        EXPECT_EQ(copy->extraTaskControllers(), controller->extraTaskControllers());
        // The friend has finished tasks 1 to 3 and is offered 4, while the player has finished
        // only 1. The checks after the loop show that the player's own state is untouched.
        EXPECT_EQ(copy->getDoneTasks(), 3);
        EXPECT_EQ(editorIds(copy->activeMapTasks().value()), (std::vector<std::int32_t>{4}));
    }
    EXPECT_EQ(extra->inits, 1) << "the board tasks stay bound to the player's own controller";
    EXPECT_EQ(extra->boundTo, controller.get());
    EXPECT_EQ(context.registered, registered) << "no subscription joins the managers' context";
    EXPECT_EQ(controller->getDoneTasks(), 1);
    EXPECT_EQ(active(), (std::vector<std::int32_t>{3}));
}

TEST_F(WorldTaskControllerTest, TheHolidayWorldSharesTheMapLocks) {
    build();
    ManualSubjectContext own;
    WorldTaskController holiday("holiday", own, MergeTablesManager::Instance().getMainTableController(),
                                test::fixtureStory("holidayTasks"), {});
    // The same object, not equal locks: a cloud unlocked through one world's controller is
    // unlocked for the other too.
    EXPECT_EQ(holiday.cloudLocks(), controller->cloudLocks());
    EXPECT_EQ(ExperienceLockManager::Instance().getController("map"), controller->cloudLocks());
    // The controller id stays "main" although the world is "holiday", so it cannot be used to tell
    // the two worlds apart.
    EXPECT_EQ(holiday.controllerId(), "main");
    EXPECT_EQ(holiday.taskPrizesDestination(), TaskPrizesDestination::PendingItems);
    own.unsubscribeAll();
}

}  // namespace
}  // namespace bw
