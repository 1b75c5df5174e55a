/*
 * Forwards static reads to the one RemoteConfigManager and keeps no state of its own. A read
 * therefore sees the package as it stands at that moment, with the variant overrides already
 * merged in. The manager's rules apply here too, including main thread only and the log for a
 * missing line.
 */
#include "config/remote/remote_config.h"

#include "config/remote/remote_config_manager.h"

namespace bw {

std::int32_t RemoteConfig::getInt(std::string_view section, std::string_view key, std::int32_t defaultValue) {
    return RemoteConfigManager::Instance().getInt(section, key, defaultValue);
}

float RemoteConfig::getFloat(std::string_view section, std::string_view key, float defaultValue) {
    return RemoteConfigManager::Instance().getFloat(section, key, defaultValue);
}

std::string RemoteConfig::getString(std::string_view section, std::string_view key, std::string_view defaultValue) {
    return RemoteConfigManager::Instance().getString(section, key, defaultValue);
}

bool RemoteConfig::getBool(std::string_view section, std::string_view key) {
    return RemoteConfigManager::Instance().getBool(section, key);
}

std::vector<std::int32_t> RemoteConfig::getIntEntryArray(std::string_view section, std::string_view baseKey) {
    return RemoteConfigManager::Instance().getIntEntryArray(section, baseKey);
}

}  // namespace bw
