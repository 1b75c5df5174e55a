#pragma once

#include "gameserver/grant_context.h"

#include "game/content/tasks/ser_all_tasks.h"
#include "game/content/worlds/approve_task_action.h"
#include "record/pending/pending_action.h"
#include "record/player/player.h"

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace bw::gameserver {

// Map tasks and decors only of the shipped worlds, in a state or decor of the task (its own, the done state or
// a free decor, which every task has); a task approved once, after the tasks it depends on, its coin price paid
// by coins the player spent (use-coins carries no purpose, so the coins spent are credited and each approval
// takes its price from the credit); a done task's decor changed only when it is done.
class WorldGrants {
public:
    // The worlds' stories from the game's data folder: "main" from "tasks.json", "holiday" from
    // "holidayTasks.json".
    explicit WorldGrants(const std::filesystem::path& gameData);

    GrantRefusal refusal(PendingAction& action, const Player& player, GrantContext& context) const;
    // The experience prizes of all the tasks.
    std::int64_t totalPrizeExperience() const;

private:
    // The task of the world's story, or why there is none.
    std::variant<SerTaskPtr, std::string> shippedTask(std::string_view worldId, std::int32_t taskId) const;
    GrantRefusal approvalRefusal(const ApproveTaskAction& approval, const Player& player, GrantContext& context) const;

    std::map<std::string, SerAllTasksPtr, std::less<>> worlds_;
};

}  // namespace bw::gameserver
