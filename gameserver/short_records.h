#pragma once

#include "core/json/json_object.h"

#include <optional>
#include <string>

namespace bw::gameserver {

// A stored record as an object; none (logged) for one that does not read.
std::optional<JSONObject> storedObject(const std::string& playerId, const std::string& text);
// The short record of another player, from its stored record: "fullId", "profile", "worlds" and
// "experienceInfo"; none for a record that does not read.
std::optional<JSONObject> shortRecordOf(const std::string& playerId, const std::string& text);

}  // namespace bw::gameserver
