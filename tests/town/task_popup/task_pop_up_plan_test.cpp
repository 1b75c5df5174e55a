#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/content/tasks/task_list_templates.h"
#include "town/task_popup/task_pop_up_plan.h"

namespace bw {
namespace {

// A listed task of a given kind and priority.
class ListedTask : public ITask {
public:
    ListedTask(std::string id, std::int32_t priority, TaskType type = TaskType::WorldTask)
        : id_(std::move(id)), priority_(priority), type_(type) {}

    std::string taskId() const override { return id_; }
    std::string title() const override { return id_; }
    const std::vector<MergeItemQuantity>& mergeItems() const override { return none_; }
    const std::vector<MergeItemQuantity>& prizeItems() const override { return none_; }
    std::int32_t prizeCoins() const override { return 0; }
    std::int32_t requiresCoins() const override { return 0; }
    TaskType getTaskType() const override { return type_; }
    std::int32_t minExperienceLevel() const override { return 0; }
    const std::string& getTaskTemplate(const TaskListTemplates& templates) const override {
        return templates.taskPopUpOneRowTemplate;
    }
    // The argument is ignored, so a task keeps the priority it was built with.
    std::int32_t getTaskPopUpPriority(float) const override { return priority_; }
    std::string analyticsName() const override { return id_; }
    std::string analyticsType() const override { return "listed"; }
    std::string toastIfCanNotFinishTask() const override { return {}; }
    std::vector<ExtendedMergeItemPrize> getPrizes() const override { return {}; }

private:
    std::string id_;
    std::int32_t priority_;
    TaskType type_;
    std::vector<MergeItemQuantity> none_;
};

ITaskPtr task(std::string id, std::int32_t priority = 0, TaskType type = TaskType::WorldTask) {
    return std::make_shared<ListedTask>(std::move(id), priority, type);
}

// Passed to the sort as its priority function. The sort takes priorities through this callback, so
// the tests decide what a task is worth.
std::int32_t ownPriority(const ITask& listed) {
    return listed.getTaskPopUpPriority(0.0f);
}

std::vector<std::string> ids(const std::vector<ITaskPtr>& tasks) {
    std::vector<std::string> out;
    for (const ITaskPtr& listed : tasks) out.push_back(listed->taskId());
    return out;
}

TEST(TaskPopUpOrder, SortsByPriorityKeepingTiesInTheControllersOrderAndPinsFirst) {
    const std::vector<ITaskPtr> tasks = {task("a", 0), task("b", 1), task("c", 0), task("d", 1)};
    // Higher priority comes first: b and d have 1, a and c have 0. Within each pair the input
    // order stays, so an unstable sort would break this.
    EXPECT_EQ(ids(sortTasksForPopUp(tasks, ownPriority, std::nullopt)), (std::vector<std::string>{"b", "d", "a", "c"}));
    // The pin lifts c to the front in spite of its priority 0, and the rest keep the order of the
    // unpinned result.
    EXPECT_EQ(ids(sortTasksForPopUp(tasks, ownPriority, std::string("c"))),
              (std::vector<std::string>{"c", "b", "d", "a"}));
}

TEST(TaskPopUpOrder, APinThatIsNotListedChangesNothing) {
    const std::vector<ITaskPtr> tasks = {task("a", 0), task("b", 1)};
    EXPECT_EQ(ids(sortTasksForPopUp(tasks, ownPriority, std::string("gone"))), (std::vector<std::string>{"b", "a"}));
}

TEST(TaskPopUpState, FollowsTheListedKinds) {
    struct Case {
        std::vector<ITaskPtr> tasks;
        bool allDone;
        TaskPopUpState expected;
    };
    // With an empty list the flag alone decides between NoTasks and BlockedByXP. With tasks listed
    // their kinds decide, and one map task beside a daily one is enough for HasTasks.
    const std::vector<Case> cases = {
        {{}, true, TaskPopUpState::NoTasks},
        {{}, false, TaskPopUpState::BlockedByXP},
        {{task("daily", 0, TaskType::DailyTask)}, false, TaskPopUpState::HasDailyTasks},
        {{task("daily", 0, TaskType::DailyTask), task("map")}, false, TaskPopUpState::HasTasks},
    };
    for (const Case& c : cases) EXPECT_EQ(chooseTaskPopUpState(c.tasks, c.allDone), c.expected);
}

TEST(TaskPopUpReveal, NewRowsFollowEachOtherAfterTheShownOnes) {
    ShownTasksState shown;
    shown.visibleTasks = {"old"};
    // The shown task sits between two new ones on purpose: the plan keeps the list's order, yet
    // the shown row has no delay and takes no turn. The first new row comes at 0.3, the next 0.8
    // later at 1.1, and the total adds another 0.8 after the last one, giving 1.9.
    const RowRevealPlan plan = planRowReveal({task("new1"), task("old"), task("new2")}, shown);
    ASSERT_EQ(plan.rows.size(), 3u);
    EXPECT_TRUE(plan.rows[0].isNew);
    EXPECT_FLOAT_EQ(plan.rows[0].delay, 0.3f);
    EXPECT_FALSE(plan.rows[1].isNew);
    EXPECT_FLOAT_EQ(plan.rows[1].delay, 0.0f);
    EXPECT_TRUE(plan.rows[2].isNew);
    EXPECT_FLOAT_EQ(plan.rows[2].delay, 1.1f);
    EXPECT_FLOAT_EQ(plan.totalDelay, 1.9f);
}

TEST(TaskPopUpReveal, NoNewTaskMeansEveryRowAtOnce) {
    ShownTasksState shown;
    shown.visibleTasks = {"a", "b"};
    // The order differs from the shown state, which must not make a known task count as new.
    const RowRevealPlan plan = planRowReveal({task("b"), task("a")}, shown);
    EXPECT_FLOAT_EQ(plan.totalDelay, 0.0f);
    for (const RowReveal& row : plan.rows) EXPECT_FALSE(row.isNew);
    // One new row appears at 0.3 and is followed by the closing 0.8, so the total is 1.1.
    EXPECT_FLOAT_EQ(planRowReveal({task("x")}, shown).totalDelay, 1.1f);
}

}  // namespace
}  // namespace bw
