#include "gameserver/world_grants.h"

#include "gameserver/game_server.h"

#include "game/content/tasks/ser_task.h"
#include "game/content/worlds/approve_task_action.h"
#include "game/story/decor/buy_new_decor_action.h"

#include <fmt/format.h>

#include <algorithm>

namespace bw::gameserver {

namespace {

SerAllTasksPtr storyOf(const std::filesystem::path& file) {
    return std::make_shared<const SerAllTasks>(JSONObject::read<SerAllTasks>(readDataFile(file)));
}

bool hasVariant(const SerTask& task, std::int32_t serverId) {
    const auto states = task.serverIds.value_or(std::vector<SerTask::Pair>{});
    const auto decors = task.paidDecorPrices.value_or(std::vector<SerTask::PricePair>{});
    return std::any_of(states.begin(), states.end(), [&](const auto& state) { return state.serverId == serverId; }) ||
           std::any_of(decors.begin(), decors.end(), [&](const auto& decor) { return decor.serverId == serverId; });
}

}  // namespace

WorldGrants::WorldGrants(const std::filesystem::path& gameData)
    : worlds_{{"main", storyOf(gameData / "tasks.json")}, {"holiday", storyOf(gameData / "holidayTasks.json")}} {}

GrantRefusal WorldGrants::refusal(PendingAction& action, const Player& /*player*/, GrantContext& /*context*/) const {
    if (const auto* approval = dynamic_cast<const ApproveTaskAction*>(&action))
        return taskRefusal(approval->worldId, approval->taskId, approval->serverId);
    if (const auto* decor = dynamic_cast<const BuyNewDecorAction*>(&action))
        return taskRefusal(decor->decor.worldId, decor->decor.taskId, decor->decor.serverId);
    return std::nullopt;
}

GrantRefusal WorldGrants::taskRefusal(std::string_view worldId, std::int32_t taskId, std::int32_t serverId) const {
    const auto world = worlds_.find(worldId);
    if (world == worlds_.end()) return "a world the game does not ship";
    const SerTaskPtr task = world->second->getTaskById(taskId);
    if (!task) return fmt::format("task {} is not in the world's story", taskId);
    if (!hasVariant(*task, serverId)) return fmt::format("task {} has no state or decor {}", taskId, serverId);
    return std::nullopt;
}

}  // namespace bw::gameserver
