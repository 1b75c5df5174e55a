#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bw::engine {

// Build settings that must not be literals in code: secrets (pass phrases, salts, suffixes), outside
// services' ids and the game-server address. They come from "settings.conf" files, one "key = value" per
// line ('#' starts a comment line); later files override earlier ones, so the packaged development file
// comes first and a user's own file after it. Values are never written to the log.
class Settings {
public:
    static constexpr std::string_view kFileName = "settings.conf";

    // Replaces all settings with the contents of the given files; missing files are skipped.
    static void load(const std::vector<std::filesystem::path>& files);
    // Parses one file's text into the current settings (later keys win). Malformed lines are logged by
    // line number and skipped.
    static void merge(std::string_view text, std::string_view sourceName);

    static std::optional<std::string> get(const std::string& key);
    // The value, or the fallback with a warning naming the missing key.
    static std::string getOr(const std::string& key, const std::string& fallback);
    static void set(const std::string& key, const std::string& value);
    static void clear();
};

}  // namespace bw::engine
