/*
 * Builds small stories by hand and checks how TasksGeneralUtilities turns them into completed-task
 * records, names and day numbers. The dependency walk takes a task's own list in order, then the
 * lists of the tasks found, dropping repeats and ids the story lacks; the task itself comes last
 * when asked for. A record's server id is worked out from the task's script or its paid decor. The
 * helpers let each case state only the ids, dependencies and steps it needs.
 */
#include "tools/devmenu/tasks_general_utilities.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "platform/engine/random.h"

namespace bw {
namespace {

// The values depend on the step type: the ChangeState cases set only the first, the
// ChangeStateChoose cases all three, and steps that need none keep the zeros.
SerTaskAction step(TaskActionType type, std::int32_t one = 0, std::int32_t two = 0, std::int32_t three = 0) {
    SerTaskAction action;
    action.type = type;
    action.valInt1 = one;
    action.valInt2 = two;
    action.valInt3 = three;
    return action;
}

SerTaskPtr task(std::int32_t id, std::vector<std::int32_t> dependencies = {}, std::vector<SerTaskAction> steps = {}) {
    auto made = std::make_shared<SerTask>();
    made->setTasksEditorId(id);
    // Ten times the id, so that the two numbers in a name such as "[world.7] (70)" cannot be
    // mistaken for each other.
    made->setTaskOrder(id * 10);
    // Without dependencies the list is left unset and not set to an empty one.
    if (!dependencies.empty()) made->dependencies = std::move(dependencies);
    made->actions = std::move(steps);
    return made;
}

// Days 1 and 2: C (3) depends on B (2), B on A (1); D (4) depends on C and A; E (5) stands alone.
SerAllTasks story() {
    SerAllTasks built;
    auto first = std::make_shared<SerTaskDay>();
    first->dayId = 1;
    first->tasks = {task(1, {}, {step(TaskActionType::ChangeState, 21)}), task(2, {1}), task(5)};
    auto second = std::make_shared<SerTaskDay>();
    second->dayId = 2;
    second->tasks = {task(3, {2}, {step(TaskActionType::MarkTaskDone)}), task(4, {3, 1, 99})};
    built.days = {first, second};
    SerAllTasks indexed;
    // The days are put together by hand in built; reading its JSON into a second object takes the
    // path of loaded data, and the tests look tasks up by id in that one.
    indexed.fromJSON(built.toJSON());
    return indexed;
}

std::vector<std::int32_t> ids(const std::vector<CompletedTask>& records) {
    std::vector<std::int32_t> found;
    for (const CompletedTask& record : records) found.push_back(record.taskId);
    return found;
}

TEST(TasksGeneralUtilitiesTest, NamesOfDaysAndTasks) {
    const SerAllTasks tasks = story();
    EXPECT_EQ(TasksGeneralUtilities::getDayNames(tasks), (std::vector<std::string>{"Day 1", "Day 2"}));
    SerTask titled = *task(7);
    EXPECT_EQ(TasksGeneralUtilities::getTaskInternalName(3, titled), "Day 3/[world.7] (70)");
    titled.setTitle("Fix the well");
    EXPECT_EQ(TasksGeneralUtilities::getTaskInternalName(3, titled), "Day 3/[world.7] (70)Fix the well");
    EXPECT_EQ(TasksGeneralUtilities::getTaskInternalNames(*tasks.days[1]),
              (std::vector<std::string>{"Day 2/[world.3] (30)", "Day 2/[world.4] (40)"}));
}

TEST(TasksGeneralUtilitiesTest, TheLastStateChangeOfTheScriptDecidesTheServerId) {
    engine::Random random;
    struct Case {
        const char* name;
        std::vector<SerTaskAction> steps;
        std::int32_t serverId;
    };
    // Seen from the end of the script, the nearest state change gives the id; a done mark gives 10
    // only if no state change stands before it. So 12 then a mark yields 12, 12 then 13 yields 13,
    // a move then a mark yields 10, and a script with neither yields 0.
    const std::vector<Case> cases{
        {"no steps", {}, 0},
        {"no state step", {step(TaskActionType::MoveTo), step(TaskActionType::SmallDialog)}, 0},
        {"only marked done", {step(TaskActionType::MoveTo), step(TaskActionType::MarkTaskDone)}, 10},
        {"state after done mark walks on",
         {step(TaskActionType::ChangeState, 12), step(TaskActionType::MarkTaskDone)},
         12},
        {"the later of two states", {step(TaskActionType::ChangeState, 12), step(TaskActionType::ChangeState, 13)}, 13},
    };
    for (const Case& one : cases) {
        EXPECT_EQ(TasksGeneralUtilities::getCompletedTask(*task(8, {}, one.steps), random).serverId, one.serverId)
            << one.name;
        EXPECT_EQ(TasksGeneralUtilities::getCompletedTask(*task(8, {}, one.steps), random).taskId, 8) << one.name;
    }
}

TEST(TasksGeneralUtilitiesTest, ADecorChoiceIsDrawnAmongItsThreeValuesAndAHolidayTaskTakesItsLastPaidDecor) {
    engine::Random random;
    const SerTaskPtr ordinary = task(9, {}, {step(TaskActionType::ChangeStateChoose, 11, 12, 13)});
    std::set<std::int32_t> drawn;
    // Sixty runs make a missing value very unlikely: with even draws, a given one is missed with a
    // chance of (2/3)^60, about 3 in 100 billion.
    for (int run = 0; run < 60; ++run)
        drawn.insert(TasksGeneralUtilities::getCompletedTask(*ordinary, random).serverId);
    EXPECT_EQ(drawn, (std::set<std::int32_t>{11, 12, 13}));

    SerTaskPtr holiday = task(9, {}, {step(TaskActionType::ChangeStateChoose, 11, 12, 13)});
    // The last paid decor, 1003, takes precedence over the script's 11, 12 and 13, so the result
    // no longer varies between runs.
    holiday->paidDecorOrder = std::vector<std::int32_t>{1001, 1003};
    for (int run = 0; run < 5; ++run)
        EXPECT_EQ(TasksGeneralUtilities::getCompletedTask(*holiday, random).serverId, 1003);
}

TEST(TasksGeneralUtilitiesTest, DependenciesAreFoundThroughOthersOnceEach) {
    engine::Random random;
    const SerAllTasks tasks = story();
    const SerTask& c = *tasks.getTaskById(3);
    // C lists only B, and A is found through B; C closes the list because the flag is true.
    EXPECT_EQ(ids(TasksGeneralUtilities::getCompletedTasks(tasks, c, true, random)),
              (std::vector<std::int32_t>{2, 1, 3}));
    EXPECT_EQ(ids(TasksGeneralUtilities::getCompletedTasks(tasks, c, false, random)),
              (std::vector<std::int32_t>{2, 1}));
    // D lists C, A and a task the story lacks: A keeps its first place, the missing one is skipped.
    EXPECT_EQ(ids(TasksGeneralUtilities::getCompletedTasks(tasks, *tasks.getTaskById(4), true, random)),
              (std::vector<std::int32_t>{3, 1, 2, 4}));
    const SerTask& alone = *tasks.getTaskById(5);
    EXPECT_TRUE(TasksGeneralUtilities::getCompletedTasks(tasks, alone, false, random).empty());
    const std::vector<CompletedTask> records = TasksGeneralUtilities::getCompletedTasks(tasks, c, true, random);
    EXPECT_EQ(records.back().serverId, 10) << "C's script only marks it done";
    // Position 1 is A, because the order is 2, 1, 3.
    EXPECT_EQ(records[1].serverId, 21) << "A's state change";
}

TEST(TasksGeneralUtilitiesTest, ACycleBringsTheTaskItselfIntoItsDependencies) {
    engine::Random random;
    SerAllTasks built;
    auto day = std::make_shared<SerTaskDay>();
    day->dayId = 1;
    day->tasks = {task(1, {2}), task(2, {1})};
    built.days = {day};
    SerAllTasks cyclic;
    cyclic.fromJSON(built.toJSON());
    // Task 1 leads to 2, and 2 leads back to 1. The flag is false, so 1 is listed as a dependency
    // of 2, and the walk ends because 2 is already there.
    EXPECT_EQ(ids(TasksGeneralUtilities::getCompletedTasks(cyclic, *cyclic.getTaskById(1), false, random)),
              (std::vector<std::int32_t>{2, 1}));
}

TEST(TasksGeneralUtilitiesTest, AllTasksInStoryOrderAndTheDayOfATask) {
    engine::Random random;
    const SerAllTasks tasks = story();
    // The order follows the days and their lists, not the ids: 5 belongs to the first day and so
    // comes before 3.
    EXPECT_EQ(ids(TasksGeneralUtilities::getAllCompletedTasks(tasks, random)),
              (std::vector<std::int32_t>{1, 2, 5, 3, 4}));
    EXPECT_EQ(TasksGeneralUtilities::getDayId(tasks, *tasks.getTaskById(4)), 2);
    // A task that no day holds gives 0.
    EXPECT_EQ(TasksGeneralUtilities::getDayId(tasks, *task(77)), 0);
}

}  // namespace
}  // namespace bw
