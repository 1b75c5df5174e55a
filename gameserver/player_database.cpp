#include "gameserver/player_database.h"

namespace bw::gameserver {

PlayerDatabase::PlayerDatabase(const std::filesystem::path& file) : connection_(file) {
    connection_.execute(
        "CREATE TABLE IF NOT EXISTS players (id TEXT PRIMARY KEY, record TEXT NOT NULL);"
        "CREATE TABLE IF NOT EXISTS identities (provider TEXT NOT NULL, user TEXT NOT NULL, player_id TEXT NOT NULL,"
        " PRIMARY KEY (provider, user));"
        "CREATE TABLE IF NOT EXISTS tokens (token TEXT PRIMARY KEY, player_id TEXT NOT NULL);"
        "CREATE TABLE IF NOT EXISTS applied_parcels (parcel_id TEXT PRIMARY KEY, player_id TEXT NOT NULL);");
}

std::optional<std::string> PlayerDatabase::Transaction::playerForIdentity(std::string_view provider,
                                                                          std::string_view user) {
    auto statement = connection_.prepare("SELECT player_id FROM identities WHERE provider = ?1 AND user = ?2");
    statement.bind(1, provider).bind(2, user);
    if (!statement.step()) return std::nullopt;
    return statement.columnText(0);
}

void PlayerDatabase::Transaction::linkIdentity(std::string_view provider, std::string_view user,
                                               std::string_view playerId) {
    auto statement = connection_.prepare(
        "INSERT INTO identities (provider, user, player_id) VALUES (?1, ?2, ?3)"
        " ON CONFLICT (provider, user) DO UPDATE SET player_id = excluded.player_id");
    statement.bind(1, provider).bind(2, user).bind(3, playerId);
    statement.step();
}

std::optional<std::string> PlayerDatabase::Transaction::playerForToken(std::string_view token) {
    auto statement = connection_.prepare("SELECT player_id FROM tokens WHERE token = ?1");
    statement.bind(1, token);
    if (!statement.step()) return std::nullopt;
    return statement.columnText(0);
}

void PlayerDatabase::Transaction::storeToken(std::string_view token, std::string_view playerId) {
    auto statement = connection_.prepare("INSERT INTO tokens (token, player_id) VALUES (?1, ?2)");
    statement.bind(1, token).bind(2, playerId);
    statement.step();
}

std::optional<std::string> PlayerDatabase::Transaction::loadRecord(std::string_view playerId) {
    auto statement = connection_.prepare("SELECT record FROM players WHERE id = ?1");
    statement.bind(1, playerId);
    if (!statement.step()) return std::nullopt;
    return statement.columnText(0);
}

void PlayerDatabase::Transaction::saveRecord(std::string_view playerId, std::string_view recordJson) {
    auto statement = connection_.prepare(
        "INSERT INTO players (id, record) VALUES (?1, ?2) ON CONFLICT (id) DO UPDATE SET record = excluded.record");
    statement.bind(1, playerId).bind(2, recordJson);
    statement.step();
}

bool PlayerDatabase::Transaction::markParcelApplied(std::string_view parcelId, std::string_view playerId) {
    auto statement =
        connection_.prepare("INSERT OR IGNORE INTO applied_parcels (parcel_id, player_id) VALUES (?1, ?2)");
    statement.bind(1, parcelId).bind(2, playerId);
    statement.step();
    return connection_.changes() > 0;
}

}  // namespace bw::gameserver
