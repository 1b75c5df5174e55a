#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/json/json_support.h"

namespace bw {

// One row of the league.
class MagicBallsPlayer : public JSONSupport {
public:
    std::string playerId;
    std::int32_t ballsCount = 0;
    std::int32_t lastLevel = 0;
    // Index into the avatar list of the shared icons.
    std::int32_t avatar = 0;
    std::string playerName;

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

// The league's other players as the device stores them; the player's own row is not stored.
class MagicBallsPlayerContainer : public JSONSupport {
public:
    std::vector<MagicBallsPlayer> magicBallsPlayers;

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

}  // namespace bw
