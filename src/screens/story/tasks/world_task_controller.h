#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/subjects/manual_subject_context.h"
#include "game/board/tables/i_merge_table_controller.h"
#include "game/content/tasks/i_task_controller.h"
#include "game/content/tasks/ser_all_tasks.h"
#include "game/content/tasks/task_pricing_mode.h"
#include "game/content/tasks/world_decor_controller.h"

namespace bw {

// The task controller of one world of the town map: from the world's story, the player's record of the world,
// the main board, the map's cloud locks and its extra task controllers it keeps which map tasks are on offer and
// can be completed now, the current story day, the board tasks on offer and the board items active tasks
// require; and it approves map tasks and edits their decor through pending actions.
//
// Every subscription lives in a context of the controller's own, released when the controller goes or when the
// given context is released (re-login), whichever comes first.
class WorldTaskController : public WorldDecorController, public ITaskController {
public:
    static constexpr const char* EXPERIENCE_LOCK_CONTROLLER_ID = "map";

    // The answer of the day scan.
    struct DayInfo {
        SerTaskDayPtr maxDay;
        std::vector<SerTaskPtr> activeTasks;
    };

    // Initialises each extra controller with the context and this controller, then wires itself to the board,
    // the lock set "map", the extra controllers, the player's level and the coins. Without a board it stays
    // unwired with its initial values (logged).
    WorldTaskController(std::string worldId, ISubjectContext& context, MergeTableControllerPtr tableController,
                        SerAllTasksPtr tasks, std::vector<IExtraTaskControllerPtr> extraTaskControllers);
    // A controller over the registry's board of that id and the story (the main story when none), without extra
    // controllers, whose subscriptions live as long as it does.
    WorldTaskController(std::string worldId, std::string tableId, SerAllTasksPtr story = nullptr);
    ~WorldTaskController() override;
    WorldTaskController(const WorldTaskController&) = delete;
    WorldTaskController& operator=(const WorldTaskController&) = delete;

    // "main" over the main board and story in the managers' context, without extra controllers, updated with a
    // record without world progress.
    static std::shared_ptr<WorldTaskController> createEmpty();
    // A controller over another player's record with the given one's world, context, board, story and extra
    // controllers. The extra controllers stay bound to the given controller, the board's rules keep hearing the
    // given controller, and the copy's subscriptions end with the copy.
    static std::shared_ptr<WorldTaskController> createCopyForPlayer(const WorldTaskController& controller,
                                                                    const PlayerShort& playerShort);

    // WorldDecorController
    using WorldDecorController::onPlayerUpdated;
    void onPlayerUpdated(const PlayerAllWorlds& worlds) override;

    // ITaskController
    const std::string& controllerId() const override { return kControllerId; }
    IMergeTableController* tableController() const override { return tableController_.get(); }
    TaskPrizesDestination taskPrizesDestination() const override { return TaskPrizesDestination::PendingItems; }
    BehaviorSubjectRepeat<std::vector<IBoardTaskPtr>>& activeLevelTasks() override { return activeLevelTasks_; }
    const BehaviorSubjectRepeat<std::vector<IBoardTaskPtr>>& activeLevelTasks() const override {
        return activeLevelTasks_;
    }
    BehaviorSubjectNotNull<std::vector<IMapTaskPtr>>& activeMapTasks() override { return activeMapTasks_; }
    const BehaviorSubjectNotNull<std::vector<IMapTaskPtr>>& activeMapTasks() const override { return activeMapTasks_; }
    BehaviorSubjectRepeat<std::set<std::string>>& requiredForTasks() override { return requiredForTasks_; }
    const BehaviorSubjectRepeat<std::set<std::string>>& requiredForTasks() const override { return requiredForTasks_; }
    bool canFinishTask(const ITask& task) const override;
    const std::vector<IExtraTaskControllerPtr>& extraTaskControllers() const override { return extraTaskControllers_; }
    // The board's event info; none without a board.
    const std::optional<InGameEventInfo>& analyticsEventInfo() const override;
    ExperienceLockController* cloudLocks() const override { return cloudLocks_; }
    // Every story task is done; records of tasks the story lacks do not count.
    bool isAllTasksDone() const override { return getDoneTasks() >= tasks_->getTotalTasks(); }
    // Hands the task to every extra controller, then builds the active map tasks.
    void finishTask(const ITaskPtr& task) override;
    const ShownTasksState& getShownTasksState() const override { return shownTasksState_; }
    void saveShownTasksState(const ShownTasksState& state) override { shownTasksState_ = state; }
    BehaviorSubject<std::int32_t>& readyToFinishMapTasks() override { return readyToFinishMapTasks_; }
    // Hands the pop-up to each extra task source.
    void onPopUpOpened(TaskPopUp& popUp) override {
        for (const IExtraTaskControllerPtr& extra : extraTaskControllers_) extra->onPopUpOpened(popUp);
    }

    // The active map tasks that can be completed now; no value until first built.
    BehaviorSubjectNotNull<std::vector<IMapTaskPtr>>& canFinishMapTasks() { return canFinishMapTasks_; }
    BehaviorSubject<std::int32_t>& currentDay() { return currentDay_; }

    // Approves a map task with the state or decor `serverId`: spends its coins first, then takes its board items,
    // puts its prize items into the board's pending items, credits its experience, queues the approval and
    // cancels the "uncompletedTask" notification. When the coins cannot be spent nothing is approved and the
    // answer is false.
    bool finishTask(const SerTask& task, std::int32_t serverId);

    // The price of the task's first paid variant with that server id; 0 when it has none (logged once).
    std::int32_t getPaidDecorPrice(const SerTask& task, std::int32_t serverId) const;
    std::int32_t getPriceForServerId(const SerTask& task, std::int32_t serverId, TaskPricingMode pricingMode) const;
    bool isDecorFree(const SerTask& task, std::int32_t serverId, TaskPricingMode pricingMode) const {
        return getPriceForServerId(task, serverId, pricingMode) == 0;
    }
    // The decor-choice task of the nearest group that has a state group, when it is done. `statesGroupIds`
    // holds the state group id of each group from the map object's parent upwards (none for a group without).
    SerTaskPtr getChangeVariationTask(const std::vector<std::optional<std::string>>& statesGroupIds) const;

    std::int32_t getCurrentDayId() const { return currentDay_.value(); }
    // The number of done map tasks of the story.
    std::int32_t getDoneTasks() const { return doneStoryTasks_; }
    std::int32_t getRemainingMapTasks() const { return tasks_->getTotalTasks() - doneStoryTasks_; }
    bool isMapTaskDone(std::int32_t taskId) const { return doneTasks_.count(taskId) > 0; }
    // The extra controllers' done tasks of that type.
    std::int32_t getBoardDoneTasks(TaskType taskType) const;
    SerTaskPtr getTaskById(std::int32_t id) const { return tasks_->getTaskById(id); }
    // Developer tools: makes the list the world's completed tasks.
    void setCompletedTask(std::vector<CompletedTask> completedTasks);

    // The world's story; never null.
    const SerAllTasks& story() const { return *tasks_; }
    const SerAllTasks& allTasks() const { return *tasks_; }
    // Scans the story's days with the given done task ids.
    DayInfo getDayInfo(const std::map<std::int32_t, std::int32_t>& done) const;

private:
    enum class Role { Own, Copy };
    WorldTaskController(Role role, std::string worldId, ISubjectContext* context,
                        MergeTableControllerPtr tableController, SerAllTasksPtr tasks,
                        std::vector<IExtraTaskControllerPtr> extraTaskControllers);

    static inline const std::string kControllerId = "main";

    void wire();
    void refreshDoneTasks();
    void buildActiveMapTasks();
    void rebuildActiveLevelTasks();
    void refreshTasksRequirements();
    void updateCanFinishMapTasks();
    bool isUnlockedByLevel(const ITask& task) const;
    ISubjectContext& extraControllersContext() { return context_ ? *context_ : *subscriptions_; }

    Role role_;
    SerAllTasksPtr tasks_;
    MergeTableControllerPtr tableController_;
    BehaviorSubjectRepeat<std::vector<IBoardTaskPtr>> activeLevelTasks_;
    BehaviorSubjectNotNull<std::vector<IMapTaskPtr>> activeMapTasks_;
    BehaviorSubjectNotNull<std::vector<IMapTaskPtr>> canFinishMapTasks_;
    BehaviorSubjectRepeat<std::set<std::string>> requiredForTasks_;
    std::map<std::int32_t, std::int32_t> doneTasks_;
    std::int32_t doneStoryTasks_ = 0;
    BehaviorSubject<std::int32_t> currentDay_{0};
    BehaviorSubject<std::int32_t> readyToFinishMapTasks_{0};
    std::set<std::string> mergeItemsForTasks_;
    // The given context (the managers'); none for a controller that keeps its subscriptions to itself.
    ISubjectContext* context_;
    std::shared_ptr<ManualSubjectContext> subscriptions_ = std::make_shared<ManualSubjectContext>();
    std::vector<IExtraTaskControllerPtr> extraTaskControllers_;
    ExperienceLockController* cloudLocks_ = nullptr;
    ShownTasksState shownTasksState_;
    // Tasks and variants whose missing price was logged.
    mutable std::set<std::pair<std::int32_t, std::int32_t>> unpricedDecorsLogged_;
};

}  // namespace bw
