#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/content/board_tasks/player_board_tasks.h"
#include "record/pending/pending_action.h"

namespace bw {

class PendingActionRegistry;

// "merge.board-tasks.save" {"boardTasks": the progress}: a newer save of a package replaces the unsent older
// one; the replay merges the saved progress into the record's entry of the package (created when missing),
// which takes the save's revision.
class BoardTasksSavePendingAction final : public MergePendingAction {
public:
    static constexpr std::string_view kActionId = "merge.board-tasks.save";
    static constexpr std::string_view kApiVersion = "1.0";

    explicit BoardTasksSavePendingAction(PlayerBoardTasks boardTasks) : boardTasks(std::move(boardTasks)) {}

    PlayerBoardTasks boardTasks;

    static std::shared_ptr<BoardTasksSavePendingAction> fromParams(const JSONObject& params);

    bool allowReplacement() const override { return true; }
    bool shouldReplace(const PendingAction& oldAction) const override;
    std::string actionId() const override { return std::string(kActionId); }
    std::string apiVersion() const override { return std::string(kApiVersion); }
    JSONObject getActionParams() const override;
    using MergePendingAction::updatePlayer;
    void updatePlayer(MergePlayer& mergePlayer) override;
};

// "merge.board-tasks.reset" {"tasksId"} (developer tools): the record's entry of the package loses its
// chains and keeps its revision.
class BoardTasksResetPendingAction final : public MergePendingAction {
public:
    static constexpr std::string_view kActionId = "merge.board-tasks.reset";
    static constexpr std::string_view kApiVersion = "1.0";

    explicit BoardTasksResetPendingAction(std::string tasksId) : tasksId(std::move(tasksId)) {}

    std::string tasksId;

    static std::shared_ptr<BoardTasksResetPendingAction> fromParams(const JSONObject& params);

    std::string actionId() const override { return std::string(kActionId); }
    std::string apiVersion() const override { return std::string(kApiVersion); }
    JSONObject getActionParams() const override;
    using MergePendingAction::updatePlayer;
    void updatePlayer(MergePlayer& mergePlayer) override;
};

// The board-task actions, for the game server's replay.
void registerBoardTaskActions(PendingActionRegistry& registry);

}  // namespace bw
