/*
 * Turns the promotion catalogue's JSON into zone lists of shared game objects and serves them by
 * zone or custom id. fromJSON walks the default zones and gets each game through cachedGame, so
 * zones that list the same id share one PromoGame. Lookups go through getZone and find games once
 * fromJSON has run.
 */
#include "social/promo/promo_games.h"

#include "core/json/json_array.h"
#include "core/translation/translation.h"

namespace bw {

void PromoGames::fromJSON(const JSONObject& document) {
    const std::optional<JSONObject> zones = document.getObject("zones");
    const std::optional<JSONObject> games = document.getObject("games");
    if (!zones || !games) return;
    for (std::string_view zoneId : default_zones) {
        const std::optional<JSONArray> ids = zones->getArray(zoneId);
        if (!ids) continue;
        std::vector<PromoGamePtr> listed;
        for (const std::string& gameId : JSONArray::readString(ids)) {
            if (PromoGamePtr game = cachedGame(*games, gameId)) listed.push_back(std::move(game));
        }
        zoneGames_.insert_or_assign(std::string(zoneId), std::move(listed));
    }
}

PromoGamePtr PromoGames::cachedGame(const JSONObject& games, const std::string& gameId) {
    // try_emplace puts a null under a new id before the record is read, so a missing record or a
    // game without both pictures is remembered as null and not parsed again.
    const auto [entry, isNew] = gamesCache_.try_emplace(gameId);
    if (!isNew) return entry->second;
    const std::optional<JSONObject> record = games.getObject(gameId);
    if (!record) return nullptr;
    PromoGame game = PromoGame::fromJSON(*record, Translation::language());
    if (isValidGame(game)) entry->second = std::make_shared<const PromoGame>(std::move(game));
    return entry->second;
}

const std::vector<PromoGamePtr>& PromoGames::getZone(std::string_view zoneId) {
    auto found = zoneGames_.find(zoneId);
    // The map's nodes stay put, so a returned reference survives later zone inserts; a new
    // fromJSON replaces the zone's contents.
    if (found == zoneGames_.end()) found = zoneGames_.emplace(std::string(zoneId), std::vector<PromoGamePtr>{}).first;
    return found->second;
}

PromoGamePtr PromoGames::getGameByCustomId(std::string_view customId) {
    for (const PromoGamePtr& game : getZone(ZoneCustom)) {
        if (game->customId == customId) return game;
    }
    return nullptr;
}

}  // namespace bw
