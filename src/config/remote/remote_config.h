#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

// Typed reads of the remote configuration by section and key, each with the caller's default
// (see RemoteConfigManager for how lines and defaults meet).
class RemoteConfig {
public:
    static std::int32_t getInt(std::string_view section, std::string_view key, std::int32_t defaultValue);
    static float getFloat(std::string_view section, std::string_view key, float defaultValue);
    static std::string getString(std::string_view section, std::string_view key, std::string_view defaultValue);
    static bool getBool(std::string_view section, std::string_view key);
    static std::vector<std::int32_t> getIntEntryArray(std::string_view section, std::string_view baseKey);
};

}  // namespace bw
