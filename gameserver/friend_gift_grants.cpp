/*
 * Keeps one row per player with the number of gifts credited but not yet claimed. Every method
 * works inside the caller's transaction, and the table must exist before gifts are credited, read
 * or claimed.
 */
#include "gameserver/friend_gift_grants.h"

#include <algorithm>

namespace bw::gameserver {

void FriendGiftGrants::createTables(PlayerDatabase::Transaction& transaction) {
    transaction.connection().execute(
        "CREATE TABLE IF NOT EXISTS gift_credits (player_id TEXT PRIMARY KEY, unclaimed INTEGER NOT NULL);");
}

void FriendGiftGrants::creditGifts(PlayerDatabase::Transaction& transaction, std::string_view playerId,
                                   std::int64_t count) {
    if (count <= 0) return;
    // One statement covers both cases: a first credit of 2 inserts 2, and a further credit of 3
    // makes the row 5.
    auto statement = transaction.connection().prepare(
        "INSERT INTO gift_credits (player_id, unclaimed) VALUES (?1, ?2)"
        " ON CONFLICT (player_id) DO UPDATE SET unclaimed = unclaimed + excluded.unclaimed");
    statement.bind(1, playerId).bind(2, count);
    statement.step();
}

std::int64_t FriendGiftGrants::unclaimedGifts(PlayerDatabase::Transaction& transaction, std::string_view playerId) {
    auto statement = transaction.connection().prepare("SELECT unclaimed FROM gift_credits WHERE player_id = ?1");
    statement.bind(1, playerId);
    // A player without a row has no gifts.
    return statement.step() ? statement.columnInt(0) : 0;
}

std::int64_t FriendGiftGrants::claimGifts(PlayerDatabase::Transaction& transaction, std::string_view playerId,
                                          std::int64_t count) {
    // Claiming 5 with 3 unclaimed grants 3 and leaves 0, so the count cannot go below zero;
    // callers must use the returned number, not the one they asked for.
    const std::int64_t claimed = std::clamp<std::int64_t>(count, 0, unclaimedGifts(transaction, playerId));
    if (claimed == 0) return 0;
    auto statement =
        transaction.connection().prepare("UPDATE gift_credits SET unclaimed = unclaimed - ?2 WHERE player_id = ?1");
    statement.bind(1, playerId).bind(2, claimed);
    statement.step();
    return claimed;
}

}  // namespace bw::gameserver
