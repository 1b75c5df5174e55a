#pragma once

#include "core/json/json_object.h"
#include "social/promo/promo_game.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

// The catalogue of promoted games, grouped in zones: "popup" feeds the game list, "custom" the custom
// promotions; "right" and "bottom" are read and shown nowhere. A game listed in several zones is one object.
class PromoGames {
public:
    static constexpr std::string_view ZoneRight = "right";
    static constexpr std::string_view ZoneBottom = "bottom";
    static constexpr std::string_view ZonePopup = "popup";
    static constexpr std::string_view ZoneCustom = "custom";
    static constexpr std::array<std::string_view, 4> default_zones{ZoneRight, ZoneBottom, ZonePopup, ZoneCustom};

    // Reads "zones" and "games" into this (fresh) catalogue; without both objects it stays empty. Games without
    // both pictures are left out of every zone.
    void fromJSON(const JSONObject& document);

    // A missing zone is made empty.
    const std::vector<PromoGamePtr>& getZone(std::string_view zoneId);
    const std::vector<PromoGamePtr>& getAllPromos() { return getZone(ZonePopup); }
    // The first game of zone "custom" with that custom id.
    PromoGamePtr getGameByCustomId(std::string_view customId);
    static bool isValidGame(const PromoGame& game) { return !game.bigIcon.empty() && !game.smallIcon.empty(); }

private:
    PromoGamePtr cachedGame(const JSONObject& games, const std::string& gameId);

    std::map<std::string, std::vector<PromoGamePtr>, std::less<>> zoneGames_;
    // Null for an id that is missing or lacks a picture.
    std::map<std::string, PromoGamePtr> gamesCache_;
};

}  // namespace bw
