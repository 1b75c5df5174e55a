#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/callbacks/signals.h"
#include "core/runtime/manager.h"
#include "game/content/tasks/i_task_controller.h"
#include "game/content/tasks/shown_tasks_state.h"
#include "game/content/tasks/task_pricing_mode.h"
#include "platform/engine/routine.h"

namespace bw {

class Player;
class WorldTaskController;

// The task controllers of the town's worlds "main" and "holiday", and the one entry through which the screens
// start and complete tasks. It also keeps the task pop-up's shown tasks and prices holiday decors.
class TaskManager : public AsyncManager<TaskManager> {
public:
    static constexpr const char* WORLD_ID_MAIN = "main";
    static constexpr const char* WORLD_ID_HOLIDAY = "holiday";
    static constexpr const char* StorageKey = "taskpopup.state";
    static constexpr std::int32_t CRYSTALS_PRICE_FOR_RANDOM_DECOR = 20;
    static constexpr std::int32_t MIN_DECORS_FOR_RANDOM_AND_CRYSTALS = 4;
    static constexpr std::int32_t MIN_PRICE_FOR_CRYSTALS = 50;

    ~TaskManager() override;

    // Reads the shown tasks, builds both worlds and follows the player's level and record.
    engine::Routine init() override;

    void onPlayerUpdated(const Player& me);
    void onLevelChanged(std::int32_t newLevel);
    // The action button of a task: a task that cannot be done shows its message and is reported; otherwise
    // `finishTaskActions` runs, the start is reported and the sound plays.
    void doTask(ITaskController& worldTaskController, const ITaskPtr& task,
                const std::function<void()>& finishTaskActions, const std::string& soundStartTask);
    // Reports the finish (a map task once its script ran and it is done) and hands the task to its controller.
    void finishTask(ITaskController& worldTaskController, const ITaskPtr& task);
    void startTaskAnimation(const IMapTask& task, std::function<void(bool played)> callback);
    void startCustomTaskAnimation(const std::string& taskId, std::function<void(bool played)> callback);
    void openTaskPopUp(const IMapTaskPtr& selectedTask);
    // Developer tools: the main world's daily deliveries move on to the next one, or start the day over; nothing
    // without a daily task source.
    void switchToNextDailyTask();
    void resetDailyTasks();

    const ShownTasksState& getShownTasksState() const { return shownTasksState_; }
    // Current at once; stored enciphered in the background.
    void saveShownTasksState(const ShownTasksState& state);

    // A paid decor id of 1000 or above in the task's paid decor order.
    static bool isHolidayTask(const ITask& task);
    std::int32_t getPriceForHolidayServerId(const IMapTask& task, std::int32_t serverId,
                                            TaskPricingMode pricingMode) const;
    bool isPaidHolidayDecorBought(const IMapTask& task, std::int32_t serverId, TaskPricingMode pricingMode) const {
        return getPriceForHolidayServerId(task, serverId, pricingMode) == 0;
    }
    static TaskPricingMode getDecorEditPricingMode() { return TaskPricingMode::FreeEditExisting; }
    // (creation time in game-server ms / 10000, cut to int32) x (tasksEditorId + 1), wrapping in int32.
    static std::int32_t getDecorSeed(std::int64_t createdMs, std::int32_t tasksEditorId);
    // The seeded index for a list of `count` decors; none (logged) for an empty list.
    std::optional<std::size_t> getRandomDecorIndexBySeed(const IMapTask& task, std::size_t count) const;
    // The decor at the task's seeded index; none for an empty list.
    template <class Decor>
    const Decor* getRandomDecorBySeed(const IMapTask& task, const std::vector<Decor>& decors) const {
        const auto index = getRandomDecorIndexBySeed(task, decors.size());
        return index ? &decors[*index] : nullptr;
    }

    SignalInt& signalOnNewDay() { return signalOnNewDay_; }
    // None before init.
    WorldTaskController* mainTasks();
    // Makes one extra task source of the main world.
    using ExtraTaskControllerMaker = std::function<IExtraTaskControllerPtr()>;
    // The start-up list of the main world's extra task sources besides its board tasks (a current() slot): each
    // init makes one of each, after the board tasks, in list order. Empty in the shipped build.
    static std::vector<ExtraTaskControllerMaker>& mainWorldExtras();
    // Called after each task of the main world (board and map) handed to finishTask; the live events fill it (a
    // current() slot).
    static std::vector<std::function<void()>>& mainWorldTaskFinishedListeners();
    WorldTaskController* holidayTasks();

private:
    // The world controller this is, or none.
    WorldTaskController* worldOf(const ITaskController& controller);

    SignalInt signalOnNewDay_;
    ShownTasksState shownTasksState_;
    std::shared_ptr<WorldTaskController> mainTasks_;
    std::shared_ptr<WorldTaskController> holidayTasks_;
    std::vector<WorldTaskController*> extraTasks_;
};

}  // namespace bw
