#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/subjects/manual_subject_context.h"
#include "game/board/model/fixture_board_task.h"
#include "record/holders/api.h"
#include "screens/story/tasks/world_task_controller.h"
#include "town/task_popup/story_fixture.h"

namespace bw::test {

// A board task source whose offer, finishable task and done count the test sets; it counts how often it is
// bound and read.
class FakeExtraController : public IExtraTaskController {
public:
    BehaviorSubjectRepeat<std::vector<IBoardTaskPtr>>& activeBoardTasks() override {
        ++boardTaskReads;
        return offered;
    }
    std::int32_t getDoneTasks(TaskType taskType) const override { return taskType == TaskType::MainTask ? done : 0; }
    void finishTask(const ITaskPtr& task) override { finished.push_back(task); }
    bool canFinishTask(const ITask& task) const override { return task.taskId() == finishable; }
    std::vector<ITaskPtr> getActiveTasks() override { return listed; }
    void init(ISubjectContext& context, ITaskController& taskController) override {
        ++inits;
        boundTo = &taskController;
        context.registerSubscription([] {});
    }

    BehaviorSubjectRepeat<std::vector<IBoardTaskPtr>> offered;
    // The tasks it lists in the task pop-up.
    std::vector<ITaskPtr> listed;
    std::string finishable;
    std::int32_t done = 0;
    std::vector<ITaskPtr> finished;
    int inits = 0;
    int boardTaskReads = 0;
    ITaskController* boundTo = nullptr;
};

// A managers' context that counts the subscriptions registered in it.
class CountingContext : public ManualSubjectContext {
public:
    void registerSubscription(std::function<void()> callback) override {
        ++registered;
        ManualSubjectContext::registerSubscription(std::move(callback));
    }
    int registered = 0;
};

// The fixture story of tests/fixtures/story as the controllers share it.
inline SerAllTasksPtr fixtureStory(const std::string& name = "tasks") {
    return std::make_shared<const SerAllTasks>(readStory(storyFixtureText(name)));
}

// Hands every record the holder publishes to the controller, as the task manager does.
inline void followPlayer(Api& api, ISubjectContext& context, WorldTaskController& controller) {
    api.playerUpdate().subscribe(
        &context,
        [&controller](const PlayerPtr& player) {
            if (player) controller.onPlayerUpdated(*player);
        },
        false);
}

// The editor ids of a list of map tasks, in order.
inline std::vector<std::int32_t> editorIds(const std::shared_ptr<std::vector<IMapTaskPtr>>& tasks) {
    std::vector<std::int32_t> ids;
    if (tasks) {
        for (const IMapTaskPtr& task : *tasks) ids.push_back(task->tasksEditorId());
    }
    return ids;
}

}  // namespace bw::test
