#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/json_object.h"
#include "core/json/json_support.h"
#include "game/content/worlds/player_world.h"
#include "record/player/raw_json_record.h"

namespace bw {

class Player;

// The "worlds" part of a player record: the progress of every world. JSON {"worldsList"}; a missing
// "worldsList" is an empty list. The client never sends it whole: it reads it from every record and changes
// its local copy only by replaying pending actions (WorldProgress).
class PlayerAllWorlds : public JSONSupport {
public:
    std::vector<PlayerWorld> worldsList;

    // The part's record; a missing part reads as an empty one.
    static PlayerAllWorlds read(const RawPart& worlds);

    // The first world of that id; a new empty one is appended when there is none.
    PlayerWorld& getOrCreateWorld(std::string_view worldId);
    // The first world of that id, or none.
    const PlayerWorld* getWorld(std::string_view worldId) const;

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

// The changes that pending actions replay onto the worlds part of a record. Each works on a copy of the part
// and puts the result in place of the record's part, so no part shared with another holder is changed.
struct WorldProgress {
    // Records the task's current server id as bought, then makes serverId the current one; the world and the
    // task's record are created when missing.
    static void approveTask(Player& player, std::string_view worldId, std::int32_t taskId, std::int32_t serverId);
    // Lists the decor as bought for the task; the world and the task's record are created when missing.
    static void markDecorBought(Player& player, std::string_view worldId, std::int32_t taskId, std::int32_t serverId);

    // The same changes on a copy already read, so that several take one pass over the part (edit).
    static void approveTask(PlayerAllWorlds& worlds, std::string_view worldId, std::int32_t taskId,
                            std::int32_t serverId);
    static void markDecorBought(PlayerAllWorlds& worlds, std::string_view worldId, std::int32_t taskId,
                                std::int32_t serverId);
    // Reads a copy of the record's part, lets the change edit it and puts it in place of the part.
    static void edit(Player& player, const std::function<void(PlayerAllWorlds&)>& change);
};

}  // namespace bw
