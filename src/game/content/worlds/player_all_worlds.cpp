/*
 * Reads, changes and writes back the progress of all worlds in a player's record. The Player
 * overloads wrap the overloads that take parsed worlds in edit(), which parses the part, applies
 * the change and stores a fresh record. Code with several changes should make them inside one
 * edit() to avoid repeated parsing.
 */
#include "game/content/worlds/player_all_worlds.h"

#include <memory>

#include "core/json/json_extensions.h"
#include "record/player/player.h"

namespace bw {

PlayerAllWorlds PlayerAllWorlds::read(const RawPart& worlds) {
    return worlds ? JSONObject::read<PlayerAllWorlds>(worlds->json()) : PlayerAllWorlds();
}

PlayerWorld& PlayerAllWorlds::getOrCreateWorld(std::string_view worldId) {
    for (PlayerWorld& world : worldsList) {
        if (world.worldId == worldId) return world;
    }
    // Appending may move the list's storage, so references to worlds obtained earlier must not be
    // used after this.
    return worldsList.emplace_back(std::string(worldId));
}

const PlayerWorld* PlayerAllWorlds::getWorld(std::string_view worldId) const {
    for (const PlayerWorld& world : worldsList) {
        if (world.worldId == worldId) return &world;
    }
    return nullptr;
}

void PlayerAllWorlds::fromJSON(const JSONObject& obj) {
    worldsList = JsonExtensions::readArray<PlayerWorld>(obj, "worldsList");
}

JSONObject PlayerAllWorlds::toJSON() const {
    JSONObject obj;
    obj.set("worldsList", worldsList);
    return obj;
}

void WorldProgress::approveTask(Player& player, std::string_view worldId, std::int32_t taskId, std::int32_t serverId) {
    edit(player, [&](PlayerAllWorlds& worlds) { approveTask(worlds, worldId, taskId, serverId); });
}

void WorldProgress::markDecorBought(Player& player, std::string_view worldId, std::int32_t taskId,
                                    std::int32_t serverId) {
    edit(player, [&](PlayerAllWorlds& worlds) { markDecorBought(worlds, worldId, taskId, serverId); });
}

void WorldProgress::approveTask(PlayerAllWorlds& worlds, std::string_view worldId, std::int32_t taskId,
                                std::int32_t serverId) {
    CompletedTask& task = worlds.getOrCreateWorld(worldId).getOrCreateTask(taskId);
    // Must run before the new id is assigned, or the previous choice would be lost. With 11
    // current, approving 12 lists 11 as bought and makes 12 current; 12 itself is listed only when
    // a later approval replaces it. On a new record the id listed is 0.
    task.markAsBought(task.serverId);
    task.serverId = serverId;
}

void WorldProgress::markDecorBought(PlayerAllWorlds& worlds, std::string_view worldId, std::int32_t taskId,
                                    std::int32_t serverId) {
    // The current server id stays as it was: buying a variant does not select it.
    worlds.getOrCreateWorld(worldId).getOrCreateTask(taskId).markAsBought(serverId);
}

void WorldProgress::edit(Player& player, const std::function<void(PlayerAllWorlds&)>& change) {
    PlayerAllWorlds worlds = PlayerAllWorlds::read(player.worlds);
    change(worlds);
    // Stores a new record rather than writing into the old one, which other holders may share. If
    // the change throws, this line is not reached and the player keeps the old part.
    player.worlds = std::make_shared<RawJsonRecord>(worlds.toJSON());
}

}  // namespace bw
