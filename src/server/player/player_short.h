/*
 * Describes another player by identity, profile, worlds and experience. The nested records start
 * as empty objects, apart from the social id.
 */
#pragma once

#include "core/json/json_support.h"
#include "server/player/player_profile.h"
#include "server/player/raw_json_record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace bw {

// The short record of another player (friends, tournament opponents); read only.
class PlayerShort : public JSONSupport {
public:
    std::optional<std::string> fullId;
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>();
    // Null until something assigns it, so test it before use; the other pointers here start out
    // non-null.
    std::shared_ptr<FriendSocialId> socialId;
    std::shared_ptr<PlayerAllWorlds> worlds = std::make_shared<PlayerAllWorlds>();
    std::int64_t updated = 0;
    std::shared_ptr<PlayerExperience> experienceInfo = std::make_shared<PlayerExperience>();
    bool isMe = false;

    // Returns a reference to the member: it lives no longer than this record and follows later
    // changes to fullId.
    const std::optional<std::string>& friendId() const { return fullId; }

    void fromJSON(const JSONObject& obj) override;
};

}  // namespace bw
