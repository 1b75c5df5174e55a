#include "gameserver/world_grants.h"

#include "gameserver/game_server.h"

#include "game/content/worlds/approve_task_action.h"
#include "game/story/decor/buy_new_decor_action.h"

#include <fmt/format.h>

namespace bw::gameserver {

namespace {

SerAllTasksPtr storyOf(const std::filesystem::path& file) {
    return std::make_shared<const SerAllTasks>(JSONObject::read<SerAllTasks>(readDataFile(file)));
}

}  // namespace

WorldGrants::WorldGrants(const std::filesystem::path& gameData)
    : worlds_{{"main", storyOf(gameData / "tasks.json")}, {"holiday", storyOf(gameData / "holidayTasks.json")}} {}

GrantRefusal WorldGrants::refusal(PendingAction& action, const Player& /*player*/, GrantContext& /*context*/) const {
    if (const auto* approval = dynamic_cast<const ApproveTaskAction*>(&action))
        return taskRefusal(approval->worldId, approval->taskId);
    if (const auto* decor = dynamic_cast<const BuyNewDecorAction*>(&action))
        return taskRefusal(decor->decor.worldId, decor->decor.taskId);
    return std::nullopt;
}

GrantRefusal WorldGrants::taskRefusal(std::string_view worldId, std::int32_t taskId) const {
    const auto world = worlds_.find(worldId);
    if (world == worlds_.end()) return "a world the game does not ship";
    if (!world->second->getTaskById(taskId)) return fmt::format("task {} is not in the world's story", taskId);
    return std::nullopt;
}

}  // namespace bw::gameserver
