/*
 * Keeps string settings in one process-wide map guarded by a mutex. load() empties the map and
 * merges the files in order, and merge() stores each parsed line through set(), so a later value
 * overwrites an earlier one. The lock is taken per operation, not for a whole load.
 */
#include "platform/engine/settings.h"

#include <fmt/format.h>

#include <fstream>
#include <mutex>
#include <sstream>

#include "platform/engine/log.h"

namespace bw::engine {
namespace {

struct SettingsState {
    std::mutex mutex;
    std::map<std::string, std::string> values;
};

SettingsState& state() {
    static SettingsState instance;  // Instance storage of the settings.
    return instance;
}

std::string_view trim(std::string_view text) {
    // Stripping the carriage return matters because files are read in binary mode, where CRLF line
    // ends are kept.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

}  // namespace

void Settings::load(const std::vector<std::filesystem::path>& files) {
    clear();
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) continue;
        std::ostringstream text;
        text << in.rdbuf();
        merge(text.str(), file.string());
    }
}

void Settings::merge(std::string_view text, std::string_view sourceName) {
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const auto end = text.find('\n');
        const std::string_view line = trim(text.substr(0, end));
        // Without a final newline the last line is still parsed, and the empty remainder then ends
        // the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.empty() || line.front() == '#') continue;

        // The first equals sign splits the line, so "a = b=c" stores "b=c" under "a". "a =" stores
        // an empty value, while "= b" is malformed.
        const auto equals = line.find('=');
        const std::string_view key =
            equals == std::string_view::npos ? std::string_view{} : trim(line.substr(0, equals));
        if (key.empty()) {
            Log::warning(fmt::format("[Settings] Skipping malformed line {} of {}", lineNumber, sourceName));
            continue;
        }
        set(std::string(key), std::string(trim(line.substr(equals + 1))));
    }
}

std::optional<std::string> Settings::get(const std::string& key) {
    std::lock_guard lock(state().mutex);
    const auto it = state().values.find(key);
    if (it == state().values.end()) return std::nullopt;
    // Returns a copy, which stays valid after the lock is released.
    return it->second;
}

std::string Settings::getOr(const std::string& key, const std::string& fallback) {
    // A key that is present with an empty value gives that empty value, not the fallback.
    if (auto value = get(key)) return *value;
    Log::warning(fmt::format("[Settings] Missing setting \"{}\"", key));
    return fallback;
}

void Settings::set(const std::string& key, const std::string& value) {
    std::lock_guard lock(state().mutex);
    state().values[key] = value;
}

void Settings::clear() {
    std::lock_guard lock(state().mutex);
    state().values.clear();
}

}  // namespace bw::engine
