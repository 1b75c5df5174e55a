/*
 * Answers friends calls from two SQL tables, friendships and friend_requests, with either JSON
 * data or a refusal text. A request is open from the moment sendRequests inserts it, shows in the
 * recipient's getRequests, and leaves that list when confirmRequests or confirmFriendRequest sets
 * its closed flag. A friendship is a pair of mirrored rows, written by confirmFriendRequest and
 * removed by deleteFriend, so a lookup by player_id alone finds a player's whole list. Each call
 * does its reads and writes inside one database transaction.
 */
#include "gameserver/friends_service.h"

#include "gameserver/friend_gift_grants.h"
#include "gameserver/log_text.h"
#include "gameserver/short_records.h"

#include "core/json/json_array.h"
#include "platform/crypto/guid.h"
#include "platform/engine/log.h"

#include <fmt/format.h>

#include <array>
#include <set>
#include <vector>

namespace bw::gameserver {

namespace {

// These two have names because later code compares with them: confirmFriendRequest looks for the
// first, confirmRequests counts the second as a gift. They are stored as text in request_type, so
// a changed spelling would miss rows already in the table.
constexpr std::string_view kFriendRequest = "friend-request";
constexpr std::string_view kSendEnergy = "send-energy";
constexpr std::array<std::string_view, 3> kRequestTypes = {kFriendRequest, kSendEnergy, "ask-energy"};

std::vector<std::string> friendsOf(PlayerDatabase::Transaction& transaction, std::string_view playerId) {
    auto statement =
        transaction.connection().prepare("SELECT friend_id FROM friendships WHERE player_id = ?1 ORDER BY friend_id");
    statement.bind(1, playerId);
    std::vector<std::string> friends;
    while (statement.step()) friends.push_back(statement.columnText(0));
    return friends;
}

// The sql must take one parameter, ?1, and give its number in the first column; no row at all
// counts as 0.
std::int64_t count(PlayerDatabase::Transaction& transaction, std::string_view sql, std::string_view id) {
    auto statement = transaction.connection().prepare(sql);
    statement.bind(1, id);
    return statement.step() ? statement.columnInt(0) : 0;
}

bool playerExists(PlayerDatabase::Transaction& transaction, std::string_view playerId) {
    return count(transaction, "SELECT COUNT(*) FROM players WHERE id = ?1", playerId) > 0;
}

std::int64_t friendCount(PlayerDatabase::Transaction& transaction, std::string_view playerId) {
    return count(transaction, "SELECT COUNT(*) FROM friendships WHERE player_id = ?1", playerId);
}

// A caller tells success from refusal by whether data is set, so an empty JSONObject is still a
// success.
FriendsService::Answer answered(JSONObject data) {
    return {std::move(data), {}};
}
FriendsService::Answer refused(std::string why) {
    return {std::nullopt, std::move(why)};
}

}  // namespace

// Runs on each construction and keeps existing tables. The first index serves the recipient's open
// list in date order, the second the sender's open count; the primary key on friendships keeps a
// pair from being stored twice.
FriendsService::FriendsService(PlayerDatabase& database) : database_(database) {
    database_.transaction([](PlayerDatabase::Transaction& transaction) {
        transaction.connection().execute(
            "CREATE TABLE IF NOT EXISTS friendships (player_id TEXT NOT NULL, friend_id TEXT NOT NULL,"
            " PRIMARY KEY (player_id, friend_id)) WITHOUT ROWID;"
            "CREATE TABLE IF NOT EXISTS friend_requests (request_id TEXT PRIMARY KEY, from_id TEXT NOT NULL,"
            " to_id TEXT NOT NULL, request_type TEXT NOT NULL, sent_at INTEGER NOT NULL,"
            " closed INTEGER NOT NULL DEFAULT 0);"
            "CREATE INDEX IF NOT EXISTS open_requests_to ON friend_requests (to_id, closed, sent_at);"
            "CREATE INDEX IF NOT EXISTS open_requests_from ON friend_requests (from_id, closed);");
        FriendGiftGrants::createTables(transaction);
    });
}

FriendsService::Answer FriendsService::getFriends(const std::string& playerId) {
    JSONArray gameFriends;
    JSONArray randomFriends;
    database_.read([&](PlayerDatabase::Transaction& transaction) {
        const std::vector<std::string> friends = friendsOf(transaction, playerId);
        const std::set<std::string> known(friends.begin(), friends.end());
        // A friend whose record is missing, or gives no short record, is left out of the answer
        // but stays a friend.
        for (const std::string& friendId : friends)
            if (const auto record = transaction.loadRecord(friendId))
                if (auto player = shortRecordOf(friendId, *record)) gameFriends.Add(*player);
        // The rows asked for may include friends, so the request is widened by their number: with
        // 5 friends 25 are asked for, at most 5 are skipped, and 20 can still be offered.
        int offered = 0;
        for (const auto& other :
             transaction.otherRecords(playerId, kRandomFriends + static_cast<int>(friends.size()))) {
            // When few friends turn up among the rows, more than kRandomFriends would remain; the
            // counter cuts them off.
            if (known.contains(other.playerId) || offered == kRandomFriends) continue;
            if (auto player = shortRecordOf(other.playerId, other.record)) {
                randomFriends.Add(*player);
                ++offered;
            }
        }
    });
    JSONObject list;
    list.set("gameFriends", gameFriends);
    list.set("randomFriends", randomFriends);
    JSONObject data;
    data.set("friendsList", list);
    return answered(data);
}

FriendsService::Answer FriendsService::getRequests(const std::string& playerId) {
    JSONArray requests;
    database_.read([&](PlayerDatabase::Transaction& transaction) {
        // Requests sent in one batch share the same sent_at, so rowid settles their order.
        auto statement = transaction.connection().prepare(
            "SELECT request_id, from_id, request_type, sent_at FROM friend_requests"
            " WHERE to_id = ?1 AND closed = 0 ORDER BY sent_at, rowid");
        statement.bind(1, playerId);
        while (statement.step()) {
            JSONObject request;
            const std::string fromId = statement.columnText(1);
            request.set("requestId", statement.columnText(0));
            request.set("fromId", fromId);
            request.set("requestDate", statement.columnInt(3));
            request.set("requestType", statement.columnText(2));
            // The profile is optional: a request whose sender cannot be loaded is still listed, so
            // the recipient can close it.
            if (const auto text = transaction.loadRecord(fromId))
                if (const auto sender = storedObject(fromId, *text))
                    if (auto profile = sender->getObject("profile")) request.set("profile", *profile);
            requests.Add(request);
        }
    });
    JSONObject data;
    data.set("requests", requests);
    return answered(data);
}

FriendsService::Answer FriendsService::sendRequests(const std::string& playerId, const JSONObject& data,
                                                    std::int64_t now) {
    // Only a missing array refuses the call. A bad entry is skipped with a warning and the answer
    // is still a success, so the sender is not told which entries were left out.
    const auto requests = data.getArray("requests");
    if (!requests) return refused("no requests");
    database_.transaction([&](PlayerDatabase::Transaction& transaction) {
        // Counted once and then raised by hand with each insert. A sender with 199 open requests
        // who sends three good ones gets the first stored and the other two left out.
        std::int64_t open =
            count(transaction, "SELECT COUNT(*) FROM friend_requests WHERE from_id = ?1 AND closed = 0", playerId);
        for (int i = 0; i < requests->Count(); ++i) {
            // An entry that is not an object becomes an empty one and falls out below as an
            // unknown type.
            const JSONObject request = requests->getObject(i).value_or(JSONObject());
            const std::string type = request.getString("requestType").value_or("");
            const std::string recipient = request.getString("recipientId").value_or("");
            std::string refusal;
            if (std::ranges::find(kRequestTypes, type) == kRequestTypes.end()) {
                refusal = "an unknown request type";
            } else if (recipient == playerId || !playerExists(transaction, recipient)) {
                refusal = "no such recipient";
            } else if (open >= kMaxOpenRequestsPerSender) {
                refusal = "too many open requests";
            } else {
                // Sees rows inserted earlier in this same transaction, so a batch naming one
                // recipient and type twice stores one row. Closed requests do not count, so the
                // same request can be sent again later.
                auto repeated = transaction.connection().prepare(
                    "SELECT 1 FROM friend_requests WHERE from_id = ?1 AND to_id = ?2 AND request_type = ?3"
                    " AND closed = 0");
                repeated.bind(1, playerId).bind(2, recipient).bind(3, type);
                if (repeated.step()) refusal = "a repeat of an open request";
            }
            if (!refusal.empty()) {
                // The type and recipient are the client's own text, so they go through printable
                // before they reach the log.
                engine::Log::warning(fmt::format("[GameServer] player {} request {} to {} left out: {}", playerId,
                                                 printable(type), printable(recipient), refusal));
                continue;
            }
            auto insert = transaction.connection().prepare(
                "INSERT INTO friend_requests (request_id, from_id, to_id, request_type, sent_at)"
                " VALUES (?1, ?2, ?3, ?4, ?5)");
            insert.bind(1, crypto::Guid::newGuid().toString()).bind(2, playerId).bind(3, recipient).bind(4, type);
            insert.bind(5, now);
            insert.step();
            ++open;
        }
    });
    return answered(JSONObject());
}

FriendsService::Answer FriendsService::deleteFriend(const std::string& playerId, const JSONObject& data) {
    const std::string friendId = data.getString("friendId").value_or("");
    database_.transaction([&](PlayerDatabase::Transaction& transaction) {
        // Both directions go in one statement, as a half-removed pair would leave one player
        // listing the other. Naming someone who is not a friend removes nothing and still
        // succeeds.
        auto statement = transaction.connection().prepare(
            "DELETE FROM friendships WHERE (player_id = ?1 AND friend_id = ?2) OR (player_id = ?2 AND friend_id = ?1)");
        statement.bind(1, playerId).bind(2, friendId);
        statement.step();
    });
    return answered(JSONObject());
}

FriendsService::Answer FriendsService::confirmRequests(const std::string& playerId, const JSONObject& data) {
    const std::vector<std::string> ids = JSONArray::readString(data.getArray("requestIds"));
    database_.transaction([&](PlayerDatabase::Transaction& transaction) {
        std::int64_t gifts = 0;
        int closed = 0;
        for (const std::string& id : ids) {
            // The conditions and RETURNING make closing and testing one step: a row comes back
            // only if this call closed it. An id listed twice, already closed or addressed to
            // someone else gives no row, so a gift is counted once.
            auto statement = transaction.connection().prepare(
                "UPDATE friend_requests SET closed = 1 WHERE request_id = ?1 AND to_id = ?2 AND closed = 0"
                " RETURNING request_type");
            statement.bind(1, id).bind(2, playerId);
            if (!statement.step()) continue;
            ++closed;
            // A friend-request closed here makes no friendship; that takes confirmFriendRequest.
            if (statement.columnText(0) == kSendEnergy) ++gifts;
        }
        // Credited in the transaction that closes the requests, so a gift cannot be closed without
        // its credit or credited twice.
        FriendGiftGrants::creditGifts(transaction, playerId, gifts);
        engine::Log::log(fmt::format("[GameServer] player {} closed {} of {} requests", playerId, closed, ids.size()));
    });
    return answered(JSONObject());
}

FriendsService::Answer FriendsService::confirmFriendRequest(const std::string& playerId, const JSONObject& data) {
    const std::string requestId = data.getString("requestId").value_or("");
    return database_.transaction([&](PlayerDatabase::Transaction& transaction) {
        auto request = transaction.connection().prepare(
            "SELECT from_id FROM friend_requests WHERE request_id = ?1 AND to_id = ?2 AND closed = 0"
            " AND request_type = ?3");
        request.bind(1, requestId).bind(2, playerId).bind(3, kFriendRequest);
        if (!request.step()) return refused("no such friend request");
        const std::string senderId = request.columnText(0);
        JSONObject result;
        // Either side at the limit is enough. The call then returns before the request is closed,
        // so it can be accepted later once there is room.
        const bool full =
            friendCount(transaction, playerId) >= kMaxFriends || friendCount(transaction, senderId) >= kMaxFriends;
        result.set("friendAdded", !full);
        result.set("tooManyFriends", full);
        if (full) return answered(result);
        // OR IGNORE covers two players who asked each other: the second acceptance finds both rows
        // present and only closes its request.
        for (const auto& [one, other] : {std::pair{playerId, senderId}, std::pair{senderId, playerId}}) {
            auto befriend = transaction.connection().prepare(
                "INSERT OR IGNORE INTO friendships (player_id, friend_id) VALUES (?1, ?2)");
            befriend.bind(1, one).bind(2, other);
            befriend.step();
        }
        auto close = transaction.connection().prepare("UPDATE friend_requests SET closed = 1 WHERE request_id = ?1");
        close.bind(1, requestId);
        close.step();
        return answered(result);
    });
}

}  // namespace bw::gameserver
