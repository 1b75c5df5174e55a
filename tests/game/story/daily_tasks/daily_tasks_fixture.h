#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/board/tables/merge_tables_manager.h"
#include "game/story/daily_tasks/daily_task_controller.h"
#include "game/story/daily_tasks/daily_task_services.h"
#include "game/story/daily_tasks/daily_timer_tasks_controller.h"
#include "game/story/daily_tasks/task_items_for_daily_task.h"
#include "screens/story/tasks/world_task_controller.h"
#include "support/board/board_game_fixture.h"
#include "town/task_popup/story_fixture.h"

namespace bw::test {

inline constexpr std::int64_t kDayMs = 86'400'000;

// Launch number, completed map tasks and counters the test sets; the task unlocks it heard.
class FakeDailyTaskServices final : public IDailyTaskServices {
public:
    std::int32_t launchOnTheDevice() const override { return launch; }
    std::int32_t mainWorldDoneMapTasks() const override { return doneMapTasks; }
    const AccumulatedUserInfo* accumulatedUserInfo() const override { return info ? &*info : nullptr; }
    void logTaskUnlock(const ITask& task, const InGameEventInfo& eventInfo) override {
        unlocked.push_back(task.taskId() + " " + eventInfo.id);
    }

    std::int32_t launch = 2;
    std::int32_t doneMapTasks = 9;
    std::optional<AccumulatedUserInfo> info = AccumulatedUserInfo();
    std::vector<std::string> unlocked;
};

// The main board of a fresh record under the fixture story's main world, with an eligible player; the daily
// controllers are made by the test and bound to the world as the task manager binds them.
class DailyTasksFixture : public BoardGameFixture {
protected:
    DailyTasksFixture() {
        DailyTaskServices::install(&services);
        TaskItemsForDailyTask::relogin();
        TaskItemsForDailyTask::Instance().init();
    }
    ~DailyTasksFixture() override {
        world.reset();
        DailyTaskServices::install(nullptr);
        TaskItemsForDailyTask::relogin();
    }

    // The main world over a board of the contents with the extra controllers bound to it.
    void startWorld(const BoardContents& contents, std::vector<IExtraTaskControllerPtr> extras) {
        startWith(contents);
        world = std::make_shared<WorldTaskController>(
            "main", queue.localApi.ManagersContext(), MergeTablesManager::Instance().getMainTableController(),
            std::make_shared<const SerAllTasks>(readStory(storyFixtureText("tasks"))), std::move(extras));
    }
    void nextDay() { loop.clock->shiftWallClockMs(kDayMs); }
    JSONObject storedPart(RawPart MergePlayer::*part) { return (record().mergeData.get()->*part)->json(); }

    FakeDailyTaskServices services;
    std::shared_ptr<WorldTaskController> world;
};

}  // namespace bw::test
