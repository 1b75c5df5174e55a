#pragma once

#include <string>

namespace bw::test {

// A configuration line as the game server sends it.
inline std::string line(const std::string& key, int dataType, int intValue, const std::string& stringValue = "") {
    return "{\"key\":\"" + key + "\",\"dataType\":" + std::to_string(dataType) +
           ",\"intValue\":" + std::to_string(intValue) + ",\"stringValue\":\"" + stringValue + "\"}";
}

inline std::string section(const std::string& id, const std::string& lines) {
    return "{\"key\":\"" + id + "\",\"configLines\":[" + lines + "]}";
}

}  // namespace bw::test
