/*
 * Holds a copy of one world's progress and turns decor choices into pending actions. Player
 * updates flow in through the onPlayerUpdated overloads, and the queries answer from that copy.
 * Edits and purchases go out through the pending queue and do not write the copy themselves, so a
 * query reflects them only once a later update brings them in.
 */
#include "game/content/tasks/world_decor_controller.h"

#include <fmt/format.h>

#include "game/content/worlds/approve_task_action.h"
#include "game/content/worlds/decor_actions.h"
#include "platform/engine/log.h"
#include "record/pending/api_pending_actions.h"
#include "record/player/player.h"
#include "record/player/player_short.h"

namespace bw {

namespace {

bool queue(const PendingActionPtr& action) {
    return ApiPendingActions::Instance().addAction(action, PendingActionMode::SaveImmediately);
}

}  // namespace

void WorldDecorController::onPlayerUpdated(const PlayerAllWorlds& worlds) {
    const PlayerWorld* world = worlds.getWorld(worldId_);
    // Copies the world out, because the pointer leads into the caller's record. Without a match
    // the old progress is dropped, not kept.
    world_ = world ? *world : PlayerWorld(worldId_);
}

void WorldDecorController::onPlayerUpdated(const Player& player) {
    // Goes through the virtual overload, so a subclass that overrides it also sees these updates.
    // The parsed record is a temporary that ends with this statement.
    onPlayerUpdated(PlayerAllWorlds::read(player.worlds));
}

void WorldDecorController::onPlayerUpdated(const PlayerShort& player) {
    onPlayerUpdated(PlayerAllWorlds::read(player.worlds));
}

bool WorldDecorController::editDecor(std::int32_t taskId, std::int32_t serverId) {
    return queue(std::make_shared<ApproveTaskAction>(worldId_, taskId, serverId, true));
}

bool WorldDecorController::buyDecor(std::int32_t taskId, std::int32_t serverId) {
    const PendingActionPtr action = DecorActions::createBuyNewDecor(DecorId(taskId, serverId, worldId_));
    // Null when no purchase factory is installed or when the factory itself returns none; nothing
    // is queued then.
    if (!action) {
        engine::Log::error(fmt::format("[WorldDecorController] No decor purchase for {} task {} variant {}", worldId_,
                                       taskId, serverId));
        return false;
    }
    return queue(action);
}

bool WorldDecorController::isDecorBought(std::int32_t taskId, std::int32_t serverId) const {
    const CompletedTask* task = world_.getTask(taskId);
    return task != nullptr && task->isBought(serverId);
}

std::int32_t WorldDecorController::getCurrentServerId(std::int32_t taskId) const {
    const CompletedTask* task = world_.getTask(taskId);
    // 0 can also come from a record with nothing chosen, so it does not prove that the record is
    // absent.
    return task ? task->serverId : 0;
}

}  // namespace bw
