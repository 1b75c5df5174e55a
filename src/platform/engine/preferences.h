#pragma once

#include "platform/engine/preferences_database.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bw::engine {

// The stored preferences: integers and texts by key, kept in one SQLite database. Writes land in memory at
// once and reach the database at flush, all in one transaction; a failed flush keeps them for the next one.
// Main thread only.
class Preferences {
public:
    // The database file in the user's data folder.
    static constexpr std::string_view kFileName = "preferences.db";

    static std::unique_ptr<Preferences> openFile(const std::filesystem::path& file);
    static std::unique_ptr<Preferences> openInMemory();

    // The process's preferences; an in-memory store until the program installs its own. It is not flushed at
    // exit by itself: the program flushes at quit.
    static Preferences& current();
    // Replaces the process's preferences; the previous store is flushed and closed. None installs a new
    // in-memory store.
    static void setCurrent(std::unique_ptr<Preferences> preferences);

    // Flushes.
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    bool hasKey(std::string_view key) const;
    // The stored value, or the default when the key is absent or holds the other kind.
    std::int32_t getInt(std::string_view key, std::int32_t defaultValue = 0) const;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;

    // The keys that begin with the prefix, in key order.
    std::vector<std::string> keysWithPrefix(std::string_view prefix) const;

    void setInt(std::string_view key, std::int32_t value);
    void setString(std::string_view key, std::string_view value);
    void deleteKey(std::string_view key);

    void flush();
    // Changes not yet written by a flush.
    std::size_t pendingChangeCount() const { return pending_.size(); }

private:
    explicit Preferences(PreferencesDatabase::Opened opened);
    void store(std::string_view key, PreferenceValue value);

    std::unique_ptr<PreferencesDatabase> database_;
    PreferenceMap values_;
    PreferenceChanges pending_;
};

}  // namespace bw::engine
