/*
 * Checks how story text becomes indexed days, tasks and cloud locks, and how these records are
 * written back as JSON. Stories come from the fixture text or are put together by dayJson and
 * storyJson, and readStory turns either into a SerAllTasks that the tests then question. Faulty
 * data, such as a dependency cycle or a missing price, is expected to leave error lines in the log
 * while the story still loads, so those tests count captured lines as well as reading the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/content/tasks/ser_all_tasks.h"
#include "support/engine_fixture.h"
#include "town/task_popup/story_fixture.h"

namespace bw {
namespace {

using test::readStory;
using test::storyFixtureText;

class StoryFilesTest : public test::EngineFixture {
protected:
    // Counts error lines only, and a line once however often the text occurs in it. The tests
    // compare with exact counts, so a message logged twice fails just as a missing one does.
    std::size_t errorsContaining(std::string_view text) const {
        std::size_t count = 0;
        for (const test::LogLine& line : logLines()) {
            if (line.level == engine::LogLevel::Error && line.text.find(text) != std::string::npos) ++count;
        }
        return count;
    }
};

TEST_F(StoryFilesTest, TheFixtureStoryIsIndexedWithoutItsDebugDay) {
    const SerAllTasks story = readStory(storyFixtureText("tasks"));
    // Asserted rather than expected, because days[2] is indexed below and a shorter list would be
    // read past its end.
    ASSERT_EQ(story.days.size(), 3u) << "the debug day is dropped";
    EXPECT_EQ(story.getTotalTasks(), 10);
    EXPECT_EQ(story.getTaskById(100), nullptr);
    EXPECT_EQ(story.maxDayId, 3);
    EXPECT_TRUE(story.isMaxDay(3));
    EXPECT_EQ(story.getTaskDay(7), story.days[2]);
    EXPECT_EQ(story.days[2]->cloudLockId, "cloud_day3");
    ASSERT_EQ(story.cloudLocks.size(), 1u);
    EXPECT_EQ(story.cloudLocks[0].minLevel, 4);
    // Task 5 is found by its group because it is a variation task; a group without one answers
    // null.
    EXPECT_EQ(story.getVariationTaskForGroup("fountain"), story.getTaskById(5));
    EXPECT_EQ(story.getVariationTaskForGroup("bench"), nullptr);
    ASSERT_NE(story.getCustomTaskById("fixture-opening"), nullptr);
    EXPECT_EQ(story.getCustomTaskById("fixture-opening")->actions.size(), 2u);
    EXPECT_EQ(story.customTasks.size(), 1u) << "a custom task without an id is not indexed";
    // The custom day keeps both of its tasks; only the index by id leaves out the one that has no
    // id.
    EXPECT_EQ(story.customDays[0].tasks.size(), 2u);

    // The order is one more than the highest order among a task's dependencies, and 1 for a task
    // without any. Tasks that do not wait for each other may share an order, as 2 and 3 do here.
    const std::vector<std::pair<std::int32_t, std::int32_t>> orders = {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 4},
                                                                       {6, 4}, {7, 5}, {8, 6}, {9, 7}, {10, 8}};
    for (const auto& [id, order] : orders) EXPECT_EQ(story.getTaskById(id)->drawOrder, order) << "task " << id;
}

TEST_F(StoryFilesTest, FixtureTasksReadEveryKey) {
    const SerAllTasks story = readStory(storyFixtureText("tasks"));
    const SerTask& fountain = *story.getTaskById(5);
    EXPECT_EQ(fountain.taskId(), "world.5");
    EXPECT_EQ(fountain.minExperienceLevel(), 3);
    EXPECT_EQ(fountain.requiresCoins(), 200);
    EXPECT_EQ(fountain.prizeExperience(), 15);
    EXPECT_EQ(fountain.groupId(), "fountain");
    EXPECT_TRUE(fountain.isVariationTask);
    // The two directions report a miss differently: an unknown id gives an empty optional, while
    // an unknown state gives -1. A caller must not take -1 for a real id.
    EXPECT_EQ(fountain.getStateByServerId(14), "gold");
    EXPECT_EQ(fountain.getStateByServerId(10), std::nullopt);
    EXPECT_EQ(fountain.getServerIdByState("crystal"), 15);
    EXPECT_EQ(fountain.getServerIdByState("tin"), -1);
    // Despite its name this answers a step of the task, not another task, and it is null when the
    // task has no choice step.
    ASSERT_NE(fountain.getVariationTask(), nullptr);
    EXPECT_EQ(fountain.getVariationTask()->serverId2(), 12);
    EXPECT_TRUE(fountain.getVariationTask()->manualFocus());
    EXPECT_FLOAT_EQ(fountain.actions[0].zoomLevel(), 1.25f);
    EXPECT_EQ(fountain.paidDecorOrder, (std::vector<std::int32_t>{14, 15}));
    EXPECT_EQ(fountain.mergeItems().size(), 0u) << "a map task asks for no board items";

    const SerTask& first = *story.getTaskById(1);
    EXPECT_EQ(first.prizeItems(), (std::vector<MergeItemQuantity>{{"tool:2", 1}}));
    // A key that is absent from the file stays an empty optional instead of turning into an empty
    // list, so the writer can leave it out again.
    EXPECT_EQ(first.serverIds, std::nullopt);
    EXPECT_EQ(first.dependencies, std::nullopt);
    EXPECT_EQ(first.actions[0].walkTargetAction(), WalkTargetAction::FaceTarget);

    const SerTaskDay& day = *story.days[0];
    ASSERT_EQ(day.spawningPoints.size(), 2u);
    EXPECT_FALSE(day.spawningPoints[0].isTemporary);
    EXPECT_TRUE(day.spawningPoints[1].isTemporary);
    EXPECT_EQ(day.spawningPoints[1].spawnUntilTaskId, 3);
    EXPECT_EQ(day.prizeItems, (std::vector<MergeItemQuantity>{{"tool:1", 2}}));

    const SerAllTasks holiday = readStory(storyFixtureText("holidayTasks"));
    EXPECT_EQ(holiday.getTaskById(1)->paidDecorOrder, (std::vector<std::int32_t>{1000, 1001}));
    EXPECT_EQ(holiday.getTaskById(2)->drawOrder, 2);
    // Checked after both stories have been read, so it covers the paid variants of the two
    // together.
    EXPECT_EQ(errorsContaining("[SerTask]"), 0u) << "every paid variant of the fixture has its price";
}

TEST_F(StoryFilesTest, TheFixtureReadsBackEqualButForTheFlatTitleAndTheOmittedZeros) {
    for (const char* name : {"tasks", "holidayTasks"}) {
        SCOPED_TRACE(name);
        const SerAllTasks story = readStory(storyFixtureText(name));
        // Writing flattens titles and omits zero values, so the text is not compared with the
        // fixture's own. The records read back are compared instead, with the title difference
        // allowed for.
        const std::string written = story.toJSON().ToString();
        const SerAllTasks back = readStory(written);
        ASSERT_EQ(back.days.size(), story.days.size());
        for (std::size_t d = 0; d < story.days.size(); ++d) {
            ASSERT_EQ(back.days[d]->tasks.size(), story.days[d]->tasks.size());
            for (std::size_t t = 0; t < story.days[d]->tasks.size(); ++t) {
                // Taken by value, because the story shares its tasks through pointers and changing
                // the title there would alter the story under test.
                SerTask expected = *story.days[d]->tasks[t];
                expected.setTitle(SerTask::flattenTitle(expected.title()));
                EXPECT_EQ(*back.days[d]->tasks[t], expected) << "task " << expected.tasksEditorId();
            }
            SerTaskDay expectedDay = *story.days[d];
            // Days compare their tasks by content, and the titles may differ after flattening. The
            // tasks were checked one by one above, so the expected day borrows those read back,
            // and the comparison then tells about the day's other fields.
            expectedDay.tasks = back.days[d]->tasks;
            EXPECT_EQ(*back.days[d], expectedDay) << "day " << expectedDay.dayId;
        }
        EXPECT_EQ(back.customDays, story.customDays);
        EXPECT_EQ(back.cloudLocks, story.cloudLocks);
        // The first writing has already flattened and omitted everything it is going to, so the
        // second must match it character for character.
        EXPECT_EQ(back.toJSON().ToString(), written) << "a second round changes nothing";
    }
    const SerAllTasks story = readStory(storyFixtureText("tasks"));
    EXPECT_EQ(story.getTaskById(2)->toJSON().getString("t"), "Mend the fence before dusk");
    EXPECT_FALSE(story.getTaskById(1)->toJSON().hasKey("mel")) << "a zero level is omitted";
}

TEST_F(StoryFilesTest, EveryRecordRoundTrips) {
    // Fields get values other than their defaults throughout this test. A field left at its
    // default would compare equal even if its key were never written or read.
    SerTaskAction action;
    action.type = TaskActionType::GivePrize;
    action.valFloat1 = 0.5f;
    action.valFloat2 = 2;
    action.valInt1 = 40;
    action.valInt2 = 1;
    action.valInt3 = -3;
    action.valString1 = "a";
    action.valString2 = "b";
    action.valString3 = "c";
    action.valBool1 = true;
    action.valBool2 = true;
    EXPECT_EQ(JSONObject::read<SerTaskAction>(action.toJSON()), action);
    // Fields at their defaults leave no key behind, so reading has to supply the same defaults for
    // the round trip to hold.
    EXPECT_EQ(SerTaskAction().toJSON().ToString(), R"({"t":1})") << "only the kind is always written";

    SerTask task;
    task.setTasksEditorId(12);
    task.setTitle("Title");
    task.setIcon("icon");
    task.setTaskOrder(3);
    task.setMinExperienceLevel(2);
    task.setGroupId("group");
    task.serverIds = std::vector<SerTask::Pair>{{"a", 11}};
    task.paidDecorPrices = std::vector<SerTask::PricePair>{{20, 5}};
    task.paidDecorOrder = std::vector<std::int32_t>{20};
    task.dependencies = std::vector<std::int32_t>{1, 2};
    task.actions = {action};
    task.setPrizeItems({{"tool:2", 1}});
    task.setPrizeExperience(4);
    task.setRequiresCoins(9);
    EXPECT_EQ(JSONObject::read<SerTask>(task.toJSON()), task);
    // These four keys are written even when zero or empty, unlike the level in "mel", which
    // disappears at zero.
    EXPECT_EQ(SerTask().toJSON().ToString(), R"({"ti":0,"t":"","i":"","to":0})") << "optionals are omitted";

    SerCustomTask custom;
    custom.customTaskId = "scene";
    custom.actions = {action};
    EXPECT_EQ(JSONObject::read<SerCustomTask>(custom.toJSON()), custom);
    EXPECT_EQ(custom.taskId(), "scene");

    SerTaskSpawningPoint point;
    point.trackId = "t";
    point.heroId = "h";
    point.taskId = 4;
    point.isTemporary = true;
    point.spawnUntilTaskId = 6;
    EXPECT_EQ(JSONObject::read<SerTaskSpawningPoint>(point.toJSON()), point);
    point.isTemporary = false;
    point.spawnUntilTaskId = 0;
    EXPECT_EQ(point.toJSON().ToString(), R"({"i":"t","h":"h","t":4})") << "no \"ut\" without \"tp\"";

    SerTaskDay day;
    day.dayId = 2;
    day.dayIcon = "icon";
    // make_shared copies the task, so the day has its own object and later changes to the local
    // one would not reach it.
    day.tasks = {std::make_shared<SerTask>(task)};
    day.cloudLockId = "lock";
    day.spawningPoints = {point};
    day.isDebug = true;
    day.prizeItems = {{"paint:1", 2}};
    // Reading creates new task objects, so this can only hold if days compare the tasks themselves
    // and not the pointers to them.
    EXPECT_EQ(JSONObject::read<SerTaskDay>(day.toJSON()), day);
    // A day writes all its keys: an unset icon or lock becomes null, a list becomes an empty array
    // and the debug flag appears even when false.
    EXPECT_EQ(SerTaskDay().toJSON().ToString(), R"({"di":0,"ic":null,"t":[],"cl":null,"sp":[],"d":false})");

    SerCloudLock lock;
    lock.lockId = "map_1";
    lock.minLevel = 7;
    EXPECT_EQ(JSONObject::read<SerCloudLock>(lock.toJSON()), lock);

    SerTaskCustomDay customDay;
    customDay.tasks = {std::make_shared<SerCustomTask>(custom)};
    EXPECT_EQ(JSONObject::read<SerTaskCustomDay>(customDay.toJSON()), customDay);
    EXPECT_EQ(SerAllTasks().toJSON().ToString(), R"({"d":[],"cd":[],"cl":[]})");
}

// A day of the given tasks, as file text.
std::string dayJson(std::int32_t dayId, const std::string& tasks, bool debug = false) {
    return R"({"di":)" + std::to_string(dayId) + R"(,"d":)" + (debug ? "true" : "false") + R"(,"t":[)" + tasks + "]}";
}

// Writes only the "d" list, so every story built here also shows that the keys for custom days and
// cloud locks may be absent.
std::string storyJson(const std::vector<std::string>& days) {
    std::string text = R"({"d":[)";
    for (std::size_t i = 0; i < days.size(); ++i) text += (i > 0 ? "," : "") + days[i];
    return text + "]}";
}

TEST_F(StoryFilesTest, StoryEdgeCases) {
    // Each case carries its own story text and its own check, so a case can be added without
    // touching the loop below.
    struct Case {
        const char* name;
        std::string json;
        std::function<void(const SerAllTasks&)> check;
    };
    const std::vector<Case> cases = {
        {"a file of debug days only has no tasks and max day 0", storyJson({dayJson(5, R"({"ti":1},{"ti":2})", true)}),
         [](const SerAllTasks& s) {
             EXPECT_EQ(s.getTotalTasks(), 0);
             EXPECT_TRUE(s.days.empty());
             EXPECT_EQ(s.maxDayId, 0);
         }},
        {"one id in two days: the later task wins, both days keep theirs",
         storyJson({dayJson(1, R"({"ti":7,"t":"early"})"), dayJson(2, R"({"ti":7,"t":"late"})")}),
         [](const SerAllTasks& s) {
             // The total counts distinct ids, not the entries in the days: two tasks with id 7
             // count as one. The index and the day lookup must agree on the same winner, the task
             // of the second day.
             EXPECT_EQ(s.getTotalTasks(), 1);
             EXPECT_EQ(s.getTaskById(7)->title(), "late");
             EXPECT_EQ(s.getTaskDay(7), s.days[1]);
             EXPECT_EQ(s.days[0]->tasks[0]->title(), "early");
             EXPECT_EQ(s.days[1]->tasks.size(), 1u);
         }},
        {"an empty day does not raise the max day", storyJson({dayJson(1, R"({"ti":1})"), dayJson(9, "")}),
         [](const SerAllTasks& s) { EXPECT_EQ(s.maxDayId, 1); }},
        {"\"b1\": 0 reads as set",
         storyJson({dayJson(1, R"({"ti":1,"a":[{"t":2,"b1":0},{"t":2,"b2":null},{"t":2}]})")}),
         [](const SerAllTasks& s) {
             const std::vector<SerTaskAction>& steps = s.getTaskById(1)->actions;
             // A flag is set by the presence of its key, whatever the value: 0 and null both read
             // as true, and only a missing key leaves it false. A writer must therefore omit a
             // false flag, since writing it as 0 would turn it on.
             EXPECT_TRUE(steps[0].blocked());
             EXPECT_FALSE(steps[0].manualFocus());
             EXPECT_TRUE(steps[1].valBool2);
             EXPECT_FALSE(steps[2].valBool1);
         }},
        {"a grouped task without a choice step is no variation task",
         storyJson({dayJson(1, R"({"ti":1,"gi":"g","a":[{"t":7,"i1":10}]})")}),
         [](const SerAllTasks& s) {
             // The group id alone is not enough; the task also needs a choice step, and the step
             // given here is of another kind.
             EXPECT_FALSE(s.getTaskById(1)->isVariationTask);
             EXPECT_EQ(s.getTaskById(1)->getVariationTask(), nullptr);
             EXPECT_TRUE(s.variationTasks.empty());
         }},
        {"dependencies [1, 3] with orders 1 and 3 give order 4",
         storyJson({dayJson(1, R"({"ti":1},{"ti":2,"d":[1]},{"ti":3,"d":[2]},{"ti":4,"d":[1,3]})")}),
         [](const SerAllTasks& s) {
             // Task 4 waits for tasks 1 and 3, whose orders are 1 and 3, so it gets 3 + 1 = 4.
             // Counting the dependencies instead would give 3.
             EXPECT_EQ(s.getTaskById(1)->drawOrder, 1);
             EXPECT_EQ(s.getTaskById(3)->drawOrder, 3);
             EXPECT_EQ(s.getTaskById(4)->drawOrder, 4);
         }},
        {"a step kind outside the list keeps its number", storyJson({dayJson(1, R"({"ti":1,"a":[{"t":42}]})")}),
         [](const SerAllTasks& s) { EXPECT_EQ(static_cast<int>(s.getTaskById(1)->actions[0].type), 42); }},
        {"text that is not a JSON object is an empty world", "[1, 2]",
         [](const SerAllTasks& s) {
             // The text is valid JSON but an array, and it must give an empty story instead of an
             // exception.
             EXPECT_EQ(s.getTotalTasks(), 0);
             EXPECT_TRUE(s.customTasks.empty());
             EXPECT_TRUE(s.cloudLocks.empty());
         }},
    };
    for (const Case& c : cases) {
        // The trace puts the case's name into a failure message, which would otherwise point only
        // at a line inside a lambda.
        SCOPED_TRACE(c.name);
        c.check(readStory(c.json));
    }
}

TEST_F(StoryFilesTest, ACycleAndAMissingDependencyAreLoggedOnceAndTheRestIsOrdered) {
    const SerAllTasks story = readStory(
        storyJson({dayJson(1, R"({"ti":1},{"ti":2,"d":[3]},{"ti":3,"d":[2]},{"ti":4,"d":[3]},{"ti":5,"d":[99,1]})")}));
    // The path starts at the task where the walk entered the cycle and ends when it meets that
    // task again. The broader count on the next line makes sure that neither task 3 nor task 4
    // reports the same cycle once more.
    EXPECT_EQ(errorsContaining("The dependencies form a cycle: 2 -> 3 -> 2"), 1u);
    EXPECT_EQ(errorsContaining("cycle"), 1u);
    EXPECT_EQ(errorsContaining("Task 5 depends on the task 99, which the story lacks"), 1u);
    EXPECT_EQ(errorsContaining("lacks"), 1u);
    // The walk goes from task 2 to task 3, which finds 2 still unfinished and counts it as 0. So 3
    // gets 0 + 1 = 1, then 2 gets 1 + 1 = 2, and 4, which waits for 3, also gets 2. Entering the
    // cycle at 3 would swap the orders of 2 and 3.
    EXPECT_EQ(story.getTaskById(3)->drawOrder, 1) << "the dependency that closes the cycle counts 0";
    EXPECT_EQ(story.getTaskById(2)->drawOrder, 2);
    EXPECT_EQ(story.getTaskById(4)->drawOrder, 2);
    // The higher of 0 for task 99 and 1 for task 1 is 1, and one more makes 2.
    EXPECT_EQ(story.getTaskById(5)->drawOrder, 2) << "the missing task counts 0";
}

TEST_F(StoryFilesTest, APaidVariantWithoutAPriceIsLoggedWithTheTaskAndTheId) {
    const SerAllTasks story =
        readStory(storyJson({dayJson(1, R"({"ti":8,"pdo":[14,15],"pdp":[{"se":14,"pr":30}]},{"ti":9,"pdo":[16]})")}));
    // Task 8 offers 14 and 15 but prices only 14, while task 9 has no price list at all. Both must
    // be reported, each with its own task and decor id.
    EXPECT_EQ(errorsContaining("[SerTask] Task world.8 offers the paid decor 15 without a price"), 1u);
    EXPECT_EQ(errorsContaining("[SerTask] Task world.9 offers the paid decor 16 without a price"), 1u);
    EXPECT_EQ(errorsContaining("paid decor 14"), 0u);
    EXPECT_EQ(story.getTotalTasks(), 2) << "the tasks still load";
}

}  // namespace
}  // namespace bw
