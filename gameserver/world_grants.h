#pragma once

#include "gameserver/grant_context.h"

#include "game/content/tasks/ser_all_tasks.h"
#include "record/pending/pending_action.h"
#include "record/player/player.h"

#include <filesystem>
#include <map>
#include <string>

namespace bw::gameserver {

// Map tasks approved and decors bought only of the shipped worlds: a task of the world's story.
class WorldGrants {
public:
    // The worlds' stories from the game's data folder: "main" from "tasks.json", "holiday" from
    // "holidayTasks.json".
    explicit WorldGrants(const std::filesystem::path& gameData);

    GrantRefusal refusal(PendingAction& action, const Player& player, GrantContext& context) const;

private:
    GrantRefusal taskRefusal(std::string_view worldId, std::int32_t taskId) const;

    std::map<std::string, SerAllTasksPtr, std::less<>> worlds_;
};

}  // namespace bw::gameserver
