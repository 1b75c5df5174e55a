#pragma once

#include <cstdint>
#include <string>

#include "game/content/worlds/player_all_worlds.h"

namespace bw {

class Player;
class PlayerShort;

// The player's record of one world, replaced on every player update, and the decor actions queued for it.
class WorldDecorController {
public:
    explicit WorldDecorController(std::string worldId) : worldId_(std::move(worldId)), world_(worldId_) {}
    virtual ~WorldDecorController() = default;

    const std::string& worldId() const { return worldId_; }
    const PlayerWorld& world() const { return world_; }

    // Takes the record's world of this id (an empty one when the record has none).
    virtual void onPlayerUpdated(const PlayerAllWorlds& worlds);
    void onPlayerUpdated(const Player& player);
    void onPlayerUpdated(const PlayerShort& player);

    // Queues the change of a done task's decor (saved at once, sent soon). False when it could not be queued.
    bool editDecor(std::int32_t taskId, std::int32_t serverId);
    // Queues the purchase of a decor variant (saved at once, sent soon). False when it could not be queued.
    bool buyDecor(std::int32_t taskId, std::int32_t serverId);

    // The task's record lists the variant as bought; no when the task has no record.
    bool isDecorBought(std::int32_t taskId, std::int32_t serverId) const;
    // The record's server id; 0 when the task has no record.
    std::int32_t getCurrentServerId(std::int32_t taskId) const;

protected:
    PlayerWorld& mutableWorld() { return world_; }

private:
    std::string worldId_;
    PlayerWorld world_;
};

}  // namespace bw
