/*
 * Builds sections from JSON and merges one section into another. The same reader serves the
 * package's base sections and the sections of a test variant, so a variant can be laid over the
 * base line by line.
 */
#include "config/remote/remote_config_entry.h"

#include "core/json/json_object.h"

namespace bw {

void RemoteConfigEntry::overrideWith(const RemoteConfigEntry& other) {
    for (const auto& [key, line] : other.configLines) {
        auto existing = configLines.find(key);
        if (existing == configLines.end()) {
            configLines.emplace(key, line);
        } else if (existing->second.dataType == line.dataType) {
            // The type must match because reads ask for a fixed type: a String line put over an
            // Integer one would make getInt fall back to its default.
            existing->second = line;
        }
    }
}

void RemoteConfigEntry::fromJSON(const JSONObject& obj) {
    id = obj.getString("key").value_or("");
    // Cleared before the early return below, so an object without "configLines" leaves an empty
    // section and no old lines.
    configLines.clear();
    const std::optional<JSONArray> lines = obj.getArray("configLines");
    if (!lines) return;
    for (int i = 0; i < lines->Count(); ++i) {
        const std::optional<JSONObject> lineObject = lines->getObject(i);
        if (!lineObject || !lineObject->hasKey("key")) continue;
        auto line = JSONObject::read<RemoteConfigLine>(*lineObject);
        configLines.insert_or_assign(line.key, std::move(line));
    }
}

std::vector<RemoteConfigEntry> RemoteConfigEntry::readSections(const std::optional<JSONArray>& sections) {
    std::vector<RemoteConfigEntry> entries;
    if (!sections) return entries;
    for (int i = 0; i < sections->Count(); ++i) {
        const std::optional<JSONObject> section = sections->getObject(i);
        if (!section || !section->hasKey("key")) continue;
        entries.push_back(JSONObject::read<RemoteConfigEntry>(*section));
    }
    return entries;
}

}  // namespace bw
