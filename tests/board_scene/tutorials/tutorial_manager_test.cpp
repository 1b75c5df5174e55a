/*
 * Tests the tutorial manager against the real pending queue and a fresh player record: how
 * finished ids are stored, saved, reset and merged, which tutorial may run, and where the start of
 * the game leads. Finished ids live in the player's record, and changes made through the manager
 * are queued as a save of the whole set. The tests read both places, along with the recorded
 * analytics, to see that they agree. The manager is renewed before and after each test because it
 * is shared by the whole process.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "board_scene/tutorials/recording_tutorial_analytics.h"
#include "board_scene/tutorials/tutorial_manager.h"
#include "core/secure/secured_key_value.h"
#include "game/content/tasks/ser_task.h"
#include "shell/loading/loading_task_v2.h"
#include "support/frame_loop.h"
#include "support/log_capture.h"
#include "support/server/game_holders_scope.h"
#include "support/server/server_fixture.h"

namespace bw {
namespace {

using Ids = std::set<std::string>;

// The game's manager over the real queue and a fresh current record.
class TutorialManagerTest : public ::testing::Test {
protected:
    // The queue is prepared to the end before the record is published, and both happen before a
    // test first asks for the manager's statuses.
    TutorialManagerTest() {
        TutorialManager::relogin();
        loop.run(queue.pending.prepareForUse());
        queue.publishFreshRecord();
    }
    ~TutorialManagerTest() override { TutorialManager::relogin(); }

    TutorialManager& manager() { return TutorialManager::Instance(); }
    MergePlayer& record() { return *queue.localApi.currentPlayer(); }
    Ids recorded() { return AllTutorialStatuses::of(record()).finishedTutorials; }
    // Writes the record directly and goes round the manager, so no save is queued and the counts
    // in the tests stay exact.
    void setRecorded(const Ids& ids) {
        AllTutorialStatuses statuses;
        statuses.finishedTutorials = ids;
        record().tutorialStatuses = std::make_shared<RawJsonRecord>(statuses.toJSON());
    }
    // Returns the tutorial saves still waiting in the queue. An action of another class would stay
    // in the list as null, so a test can notice it.
    std::vector<std::shared_ptr<TutorialStatusSaveAction>> queuedSaves() const {
        std::vector<std::shared_ptr<TutorialStatusSaveAction>> saves;
        for (const PendingActionParcel& parcel : queue.pending.holder()->pending_actions) {
            if (parcel.actionType != "merge.tutorial.save") continue;
            saves.push_back(std::dynamic_pointer_cast<TutorialStatusSaveAction>(parcel.action));
        }
        return saves;
    }
    // Reads the ids back from an action's parameters, which must hold the tutorialStatuses object.
    static Ids idsOf(const JSONObject& params) {
        AllTutorialStatuses statuses;
        statuses.fromJSON(*params.getObject("tutorialStatuses"));
        return statuses.finishedTutorials;
    }

    test::LogCapture log;
    test::FrameLoop loop;
    test::QueueFixture queue;
    // Takes the queue, so it has to come after it.
    test::GameHoldersScope holders{queue};
    test::RecordingTutorialAnalytics analytics;
};

TEST_F(TutorialManagerTest, TheStatusesRecordReadsAMissingListAsAnEmptySet) {
    AllTutorialStatuses statuses;
    statuses.fromJSON(JSONObject::createFromString(R"({"finishedTutorials":["b","a","b"]})"));
    EXPECT_EQ(statuses.finishedTutorials, (Ids{"a", "b"})) << "no order, no duplicates";
    EXPECT_EQ(statuses.toJSON().ToString(), R"({"finishedTutorials":["a","b"]})");
    // Reading into the same object must drop the two ids from before, not keep them.
    statuses.fromJSON(JSONObject::createFromString("{}"));
    EXPECT_TRUE(statuses.finishedTutorials.empty());

    record().tutorialStatuses = nullptr;
    EXPECT_TRUE(manager().statuses().finishedTutorials.empty()) << "a merge part without the record";
    EXPECT_FALSE(manager().howToMerge.isFinished());
}

TEST_F(TutorialManagerTest, FinishingSavesTheSetOnceAndReportsTheFtueFinishEveryTime) {
    TutorialProgress& lesson = manager().howToMerge;
    lesson.markAsStarted();
    EXPECT_TRUE(manager().isTutorialActive());
    EXPECT_TRUE(manager().tutorialActive().value());
    lesson.markAsFinished();
    EXPECT_FALSE(manager().isTutorialActive()) << "finishing the active lesson ends it";
    EXPECT_FALSE(manager().tutorialActive().value());
    EXPECT_EQ(recorded(), (Ids{"How-To-Merge"}));
    ASSERT_EQ(queuedSaves().size(), 1u);

    // The second finish repeats only the ftue Finish line; neither the save nor the Tutorial
    // Finished line comes again.
    lesson.markAsFinished();
    EXPECT_EQ(queuedSaves().size(), 1u) << "an already finished id queues no save";
    EXPECT_EQ(analytics.events,
              (std::vector<std::string>{"ftue_flow How-To-Merge Start", "Tutorial Finished How-To-Merge",
                                        "ftue_flow How-To-Merge Finish", "ftue_flow How-To-Merge Finish"}));
}

TEST_F(TutorialManagerTest, TheFinishReportsTheWholeSecondsSinceTheStart) {
    std::int64_t now = 10'000;
    // The clock is replaced so that the test sets the time, which is counted in milliseconds.
    manager().now = [&now] { return now; };
    manager().shop.markAsFinished();
    manager().openChest.markAsStarted();
    now += 4'700;
    manager().openChest.markAsFinished();
    // The entries are the shop's finish without a start, the chest's start, and the chest's
    // finish, where 4700 ms are cut down to 4 whole seconds.
    EXPECT_EQ(analytics.durations, (std::vector<std::int64_t>{0, 0, 4})) << "never started: 0";
}

TEST_F(TutorialManagerTest, ThePendingItemsHintAndTheWheelLessonShareOneId) {
    // Both progresses use the id Add-Prize-Item, so finishing either one finishes the other, and
    // the second finish finds the id in the set and queues no save.
    manager().pendingItems.markAsFinished();
    EXPECT_TRUE(manager().dailyBonus.isFinished());
    EXPECT_EQ(recorded(), (Ids{"Add-Prize-Item"}));
    manager().dailyBonus.markAsFinished();
    EXPECT_EQ(queuedSaves().size(), 1u);

    setRecorded({});
    manager().resetTutorials();
    manager().dailyBonus.markAsFinished();
    EXPECT_TRUE(manager().pendingItems.isFinished()) << "and the reverse";
}

TEST_F(TutorialManagerTest, OneBlockingTutorialRunsAtATime) {
    TutorialManager& tutorials = manager();
    tutorials.generatorsUsage.markAsStarted();
    EXPECT_TRUE(tutorials.generatorsUsage.isActive());
    EXPECT_TRUE(tutorials.generatorsUsage.canStart()) << "the active one is not another tutorial";
    // The refusal is also logged, with the id that was refused and the id that holds the place.
    EXPECT_FALSE(tutorials.shop.canStart());
    EXPECT_TRUE(log.contains("Can't start tutorial Tutorial-Shop because Generators-Usage is active"));
    EXPECT_TRUE(tutorials.pendingItems.canStart()) << "a hint ignores the active tutorial";
    tutorials.pendingItems.markAsStarted();
    EXPECT_TRUE(tutorials.generatorsUsage.isActive()) << "a hint never becomes the active one";

    // Only the active tutorial's own cancel frees the place, so a lesson that never started cannot
    // end another one.
    tutorials.shop.cancelStart();
    EXPECT_TRUE(tutorials.isTutorialActive()) << "cancelling another id changes nothing";
    tutorials.generatorsUsage.cancelStart();
    EXPECT_FALSE(tutorials.isTutorialActive());
    EXPECT_TRUE(tutorials.shop.canStart());
}

TEST_F(TutorialManagerTest, ANewManagerAfterReLoginIsFreeOfTheOldLesson) {
    manager().firstMapTask.markAsStarted();
    manager().firstMapTask.progressId = 1;
    ASSERT_TRUE(manager().isTutorialActive());

    TutorialManager::relogin();
    // The manager is fetched again after the login, since a reference taken earlier would belong
    // to the old one.
    TutorialManager& fresh = manager();
    EXPECT_FALSE(fresh.isTutorialActive());
    EXPECT_FALSE(fresh.tutorialActive().value());
    EXPECT_TRUE(fresh.shop.canStart()) << "no lesson of the old manager blocks the new one";
    // The step that the old manager had reached is not carried over.
    EXPECT_EQ(fresh.firstMapTask.progressId, 0);
    EXPECT_FALSE(log.contains("Can't start tutorial"));
}

TEST_F(TutorialManagerTest, AResetMakesAFinishedRecordAnswerAtOnce) {
    TutorialProgress& lesson = manager().inventory;
    lesson.markAsFinished();
    ASSERT_TRUE(lesson.isFinished());
    manager().resetTutorial("Put-Item-Into-Storage");
    // The same progress object that answered true before must now answer false, without a new
    // manager.
    EXPECT_FALSE(lesson.isFinished());
    const auto saves = queuedSaves();
    // The finish queued one save and the reset another, but only the later one, with an empty set,
    // is left.
    ASSERT_EQ(saves.size(), 1u) << "the new save replaced the unsent one";
    EXPECT_TRUE(saves[0]->statuses().finishedTutorials.empty());
    manager().resetTutorial("Put-Item-Into-Storage");
    // Compares the pointers, so it also shows that the queued save was not swapped for an equal
    // one.
    EXPECT_EQ(queuedSaves(), saves) << "an absent id changes nothing";

    manager().shop.markAsFinished();
    ASSERT_TRUE(manager().shop.isFinished());
    manager().resetTutorials();
    EXPECT_FALSE(manager().shop.isFinished());
    EXPECT_TRUE(recorded().empty());
}

TEST_F(TutorialManagerTest, TheSaveHoldsItsOwnCopyOfTheSet) {
    manager().howToMerge.markAsFinished();
    const auto saves = queuedSaves();
    ASSERT_EQ(saves.size(), 1u);
    // Rules out the null that the cast in queuedSaves gives for an action of another class.
    ASSERT_TRUE(saves[0]);
    // Someone changes the record's set in place after the replay.
    record().tutorialStatuses->json().set("finishedTutorials", JSONArray::toArray(std::vector<std::string>{"x"}));
    EXPECT_EQ(idsOf(saves[0]->getActionParams()), (Ids{"How-To-Merge"}));

    // Replays the save on two blank players. If they shared one record, emptying the first
    // player's list would empty the second's as well, and perhaps the save's own.
    MergePlayer other;
    saves[0]->updatePlayer(other);
    MergePlayer again;
    saves[0]->updatePlayer(again);
    EXPECT_NE(other.tutorialStatuses, again.tutorialStatuses) << "each replay gets a fresh copy";
    other.tutorialStatuses->json().set("finishedTutorials", JSONArray::toArray(std::vector<std::string>{}));
    EXPECT_EQ(AllTutorialStatuses::of(again).finishedTutorials, (Ids{"How-To-Merge"}));
    EXPECT_EQ(idsOf(saves[0]->getActionParams()), (Ids{"How-To-Merge"}));
}

TEST_F(TutorialManagerTest, ANewSaveReplacesTheUnsentOne) {
    manager().howToMerge.markAsFinished();
    manager().shop.markAsFinished();
    const auto saves = queuedSaves();
    ASSERT_EQ(saves.size(), 1u);
    // A save carries the whole set, so dropping the earlier one loses nothing: the later one holds
    // both ids.
    EXPECT_EQ(saves[0]->statuses().finishedTutorials, (Ids{"How-To-Merge", "Tutorial-Shop"}));
}

TEST_F(TutorialManagerTest, TheOldLocalSetJoinsTheServersAndIsSavedAtOnce) {
    // The record and the old local entry overlap in How-To-Merge, so joining two ids with two ids
    // gives three.
    setRecorded({"Welcome-Dialog", "How-To-Merge"});
    AllTutorialStatuses old;
    old.finishedTutorials = {"How-To-Merge", "Open-Chest"};
    // Must be written before init(), which reads the entry and clears it.
    SecuredKeyValue::write(TutorialManager::KEY, old);

    loop.run(manager().init());
    const Ids joined{"Welcome-Dialog", "How-To-Merge", "Open-Chest"};
    EXPECT_EQ(recorded(), joined);
    const auto saves = queuedSaves();
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0]->statuses().finishedTutorials, joined) << "the server gets both sets";
    loop.step(2);

    TutorialManager::relogin();
    // A record with none of the old ids shows whether the local entry is gone: if it were still
    // there, Open-Chest would be joined in again. The one save counted below is left from the
    // first init().
    setRecorded({"Speed-Up-Item"});
    loop.run(manager().init());
    EXPECT_EQ(recorded(), (Ids{"Speed-Up-Item"})) << "the old entry was cleared";
    EXPECT_EQ(queuedSaves().size(), 1u);
}

TEST_F(TutorialManagerTest, InitGivesARecordWithoutStatusesAnEmptyOne) {
    record().tutorialStatuses = nullptr;
    loop.run(manager().init());
    ASSERT_TRUE(record().tutorialStatuses);
    EXPECT_TRUE(recorded().empty());
    // Filling in the empty record is no change to the finished set, so nothing is queued.
    EXPECT_TRUE(queuedSaves().empty());
}

TEST_F(TutorialManagerTest, TheWelcomeFlowStartsTheGameOnceThenTheBoardThenTheTown) {
    // This task never calls its end callback, so the welcome stays active until openFirstLevel()
    // finishes it.
    TutorialManager::setWelcomeTownTask([](CallbackVoid) { return LoadingTaskV2::empty(); });
    EXPECT_NE(manager().redirectOnStart(), nullptr);
    EXPECT_TRUE(manager().welcomeDialog.isActive()) << "the welcome holds the routes";
    EXPECT_TRUE(manager().tutorialActive().value());
    EXPECT_FALSE(manager().welcomeDialog.isFinished());
    TutorialManager::setWelcomeTownTask(nullptr);
    manager().openFirstLevel();
    EXPECT_TRUE(manager().welcomeDialog.isFinished()) << "the end of the welcome script";
    EXPECT_FALSE(manager().tutorialActive().value());

    setRecorded({"Welcome-Dialog"});
    EXPECT_NE(manager().redirectOnStart(), nullptr) << "the board, while the first map task is not finished";
    // The route follows from two ids: without Welcome-Dialog it is the welcome, with that id alone
    // the board, and with First-Map-Task-Completed as well a null task, which stands for the town.
    setRecorded({"Welcome-Dialog", "First-Map-Task-Completed"});
    EXPECT_EQ(manager().redirectOnStart(), nullptr) << "the town";
}

TEST_F(TutorialManagerTest, WithoutTheTownsWelcomeTheWelcomeEndsAtOnce) {
    // With no town task to wait for, redirectOnStart() itself finishes the welcome, queues its
    // save and reports the board's loading step.
    TutorialManager::setWelcomeTownTask(nullptr);
    EXPECT_NE(manager().redirectOnStart(), nullptr);
    EXPECT_TRUE(manager().welcomeDialog.isFinished());
    EXPECT_FALSE(manager().isTutorialActive());
    EXPECT_EQ(analytics.steps, (std::vector<FirstSessionStep>{FirstSessionStep::MergeScene_StartLoading}));
    ASSERT_EQ(queuedSaves().size(), 1u);
    EXPECT_EQ(queuedSaves()[0]->statuses().finishedTutorials, (Ids{"Welcome-Dialog"}));
}

TEST_F(TutorialManagerTest, OnlyAStoryMapTasksEndRaisesTheFinishedSignal) {
    int raised = 0;
    // Holds the subscription, which is ended by hand at the bottom because the callback refers to
    // the local counter.
    ManualSubjectContext context;
    manager().signalOnTaskFinished().subscribe(&context, [&raised] { ++raised; });
    SerTask task;
    // A nonzero editor id and no paid decor order make the one case here that raises the signal.
    task.setTasksEditorId(5);
    manager().onTaskFinished(task);
    EXPECT_EQ(raised, 1);
    task.setTasksEditorId(0);
    manager().onTaskFinished(task);
    EXPECT_EQ(raised, 1) << "no editor id";
    // The id is nonzero again, so that the paid decor order alone keeps the signal from being
    // raised.
    task.setTasksEditorId(7);
    task.paidDecorOrder = std::vector<std::int32_t>{1000};
    manager().onTaskFinished(task);
    EXPECT_EQ(raised, 1) << "a holiday task";
    context.unsubscribeAll();
}

}  // namespace
}  // namespace bw
