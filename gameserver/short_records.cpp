#include "gameserver/short_records.h"

#include "platform/engine/log.h"
#include "platform/json/parser.h"

#include <fmt/format.h>

namespace bw::gameserver {

std::optional<JSONObject> storedObject(const std::string& playerId, const std::string& text) {
    const json::ParseResult parsed = json::parse(text);
    if (!parsed.ok() || !parsed.root || parsed.root->kind() != json::NodeKind::Object) {
        engine::Log::warning(fmt::format("[GameServer] the record of player {} does not read; not offered", playerId));
        return std::nullopt;
    }
    return JSONObject(parsed.root);
}

std::optional<JSONObject> shortRecordOf(const std::string& playerId, const std::string& text) {
    const auto record = storedObject(playerId, text);
    if (!record) return std::nullopt;
    JSONObject player;
    player.set("fullId", playerId);
    if (auto profile = record->getObject("profile")) player.set("profile", *profile);
    if (auto worlds = record->getObject("worlds")) player.set("worlds", *worlds);
    if (auto merge = record->getObject("mergeData"))
        if (auto experience = merge->getObject("experienceInfo")) player.set("experienceInfo", *experience);
    return player;
}

}  // namespace bw::gameserver
