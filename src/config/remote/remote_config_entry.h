#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/remote/remote_config_line.h"
#include "core/json/json_array.h"

namespace bw {

// A section of the remote configuration: its lines by key.
class RemoteConfigEntry : public JSONSupport {
public:
    std::string id;
    std::map<std::string, RemoteConfigLine, std::less<>> configLines;

    // Every line of `other` replaces the line of the same key or is added; a line whose existing
    // counterpart has another type is skipped.
    void overrideWith(const RemoteConfigEntry& other);

    // The lines of "configLines"; a line without "key" is skipped, a later line replaces an earlier one.
    void fromJSON(const JSONObject& obj) override;

    // The sections of an array of section objects, in order; a section without "key" is skipped.
    static std::vector<RemoteConfigEntry> readSections(const std::optional<JSONArray>& sections);
};

}  // namespace bw
