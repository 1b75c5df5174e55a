/*
 * Reads one typed line from JSON and renders it as text with its type.
 */
#include "config/remote/remote_config_line.h"

#include <fmt/format.h>

#include "core/json/json_object.h"

namespace bw {

std::string RemoteConfigLine::displayText() const {
    switch (dataType) {
        case RemoteConfigDataType::Integer:
            return fmt::format("{} (int)", intValue);
        case RemoteConfigDataType::Float:
            return fmt::format("{} (float)", floatValue());
        case RemoteConfigDataType::String:
            return stringValue + " (string)";
        case RemoteConfigDataType::Unknown:
            break;
    }
    return fmt::format("??? ({})", static_cast<std::int32_t>(dataType));
}

void RemoteConfigLine::fromJSON(const JSONObject& obj) {
    key = obj.getString("key").value_or("");
    // The number is kept as it came, even when no enumerator has it; getLineOfType then never
    // matches it against Integer, String or Float.
    dataType = static_cast<RemoteConfigDataType>(obj.getInt("dataType"));
    intValue = obj.getInt("intValue");
    stringValue = obj.getString("stringValue").value_or("");
}

}  // namespace bw
