#pragma once

#include "core/json/json_support.h"
#include "record/player/player_profile.h"
#include "record/player/raw_json_record.h"
#include "record/player/social_friend.h"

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
    RawPart socialId;
    RawPart worlds = newRawPart();
    std::int64_t updated = 0;
    RawPart experienceInfo = newRawPart();
    bool isMe = false;
    // The social-network friend this player is, attached locally; never read.
    SocialFriendPtr socialAccount;

    const std::optional<std::string>& friendId() const { return fullId; }

    void fromJSON(const JSONObject& obj) override;
};

}  // namespace bw
