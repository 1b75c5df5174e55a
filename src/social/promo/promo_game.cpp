/*
 * Turns one JSON record into a PromoGame, where a missing or wrongly typed text becomes an empty
 * string instead of failing the record. Later sources overwrite earlier ones, so the order of the
 * steps matters.
 */
#include "social/promo/promo_game.h"

#include "core/json/json_conversion.h"

namespace bw {

namespace {

std::string text(const JSONObject& record, std::string_view key) {
    try {
        return record.getString(key).value_or("");
    } catch (const JsonConversionError&) {
        return "";
    }
}

// The first of the keys that holds a text.
std::string firstText(const JSONObject& record, std::string_view key, std::string_view fallback) {
    std::string value = text(record, key);
    // An empty first value counts as missing: "image_v2" of "" with "image" of "a.png" gives
    // "a.png".
    return value.empty() ? text(record, fallback) : value;
}

}  // namespace

PromoGame PromoGame::fromJSON(const JSONObject& record, const std::optional<std::string>& languageCode) {
    PromoGame game;
    game.title = text(record, "title");
    game.description = text(record, "description");
    if (const auto localized = record.getObject("descriptionLocalized"); localized && languageCode) {
        // A language key that is present wins even when its text is empty.
        if (localized->hasKey(*languageCode)) game.description = text(*localized, *languageCode);
    }
    game.smallIcon = firstText(record, "image_v2", "image");
    game.bigIcon = firstText(record, "bigImage_v2", "bigImage");
    if (const auto wide = record.getObject("widePromo")) {
        // A wide promotion replaces both icons, also with an empty text when its own entry is
        // missing.
        game.smallIcon = text(*wide, "icon");
        game.bigIcon = text(*wide, "background");
    }
    if (const auto package = record.getObject("package")) {
        game.package.androidPackage = text(*package, "androidPackage");
        game.package.iosSchema = text(*package, "iosSchema");
        game.package.iosAppStoreId = text(*package, "iosAppStoreId");
        game.package.fbLink = text(*package, "fbLink");
    }
    game.customId = text(record, "customId");
    return game;
}

}  // namespace bw
