#pragma once

#include "core/json/json_object.h"
#include "platform/engine/vector3.h"

#include <string_view>

namespace bw {

// The vector under a required key; its absence throws MapDataError naming `record` and the key.
engine::Vector3 requiredVector(const JSONObject& obj, std::string_view key, std::string_view record);

bool isFinite(engine::Vector3 vector);

}  // namespace bw
