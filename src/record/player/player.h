#pragma once

#include "record/player/api_player.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace bw {

// The live record of the current player. Its parts are shared with the holders and changed in place by
// pending actions.
class Player {
public:
    std::optional<std::string> displayId;
    std::optional<std::string> fullId;
    std::optional<std::string> previousPlayerId;
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>();
    std::shared_ptr<PlayerCoreData> coreData = std::make_shared<PlayerCoreData>();
    RawPart ongoingEvents = newRawPart();
    std::shared_ptr<MergePlayer> mergeData = std::make_shared<MergePlayer>();
    // Game-server milliseconds; 0 is unknown.
    std::int64_t created = 0;
    RawPart worlds = newRawPart();
    // Device milliseconds when the client built the record.
    std::int64_t updated = 0;
    RawPart socialId;
    bool isMe = false;
    std::int32_t launch = 0;

    // previousPlayerId when not empty, else fullId.
    std::string analyticsId() const;
    const std::optional<std::string>& friendId() const { return fullId; }
    const RawPart& experienceInfo() const { return mergeData->experienceInfo; }

    // The record in the server's form (the form ApiPlayer reads); the game server keeps it so.
    ApiPlayer toApiPlayer() const;
};

using PlayerPtr = std::shared_ptr<Player>;

// Turns the server's record into the live record.
class PlayerReader {
public:
    // updated is the device time given; isMe stays false.
    static PlayerPtr readPlayerFromResponse(const ApiPlayer& apiPlayer, std::int64_t deviceNowMs);
};

}  // namespace bw
