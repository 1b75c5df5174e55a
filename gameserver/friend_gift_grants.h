#pragma once

#include "gameserver/player_database.h"

#include <cstdint>
#include <string_view>

namespace bw::gameserver {

// The energy items a player's accepted gifts pay for, from the server's own friends data: each energy gift
// closed by its recipient pays for one energy item (level 0) at the front of a board's pending content, once. A
// grant check of a board save that adds such items claims them here; items beyond the unclaimed count are not
// paid for by gifts.
class FriendGiftGrants {
public:
    static constexpr std::string_view kGiftItemGroup = "energy";

    static void createTables(PlayerDatabase::Transaction& transaction);
    // Called when the player closes energy gifts sent to it.
    static void creditGifts(PlayerDatabase::Transaction& transaction, std::string_view playerId, std::int64_t count);
    static std::int64_t unclaimedGifts(PlayerDatabase::Transaction& transaction, std::string_view playerId);
    // Claims up to count items; answers how many were claimed.
    static std::int64_t claimGifts(PlayerDatabase::Transaction& transaction, std::string_view playerId,
                                   std::int64_t count);
};

}  // namespace bw::gameserver
