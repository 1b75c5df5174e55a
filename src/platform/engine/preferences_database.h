#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace bw::engine {

// A stored preference: a 32-bit whole number or a text.
using PreferenceValue = std::variant<std::int32_t, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;
// What a flush writes: the new value of each changed key, or none for a deleted key.
using PreferenceChanges = std::map<std::string, std::optional<PreferenceValue>, std::less<>>;

// The SQLite database behind the stored preferences: one table of integers and texts by key.
class PreferencesDatabase {
public:
    struct Opened {
        std::unique_ptr<PreferencesDatabase> database;
        PreferenceMap values;
    };

    // Opens the file, creating it (and its folder) when missing. A file that cannot be opened or read, or that
    // fails SQLite's check, is logged and renamed aside (".damaged", or ".damaged-2", -3, ... when taken), and a
    // new empty file takes its place. When no file can be used (the folder is unusable, the file cannot be
    // moved, or another program holds it) that is logged and the database lives in memory only.
    static Opened openFile(const std::filesystem::path& file);
    static Opened openInMemory();

    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    ~PreferencesDatabase();
    PreferencesDatabase(const PreferencesDatabase&) = delete;
    PreferencesDatabase& operator=(const PreferencesDatabase&) = delete;

    // Writes every change in one transaction. On failure nothing is written, the reason is logged and the
    // answer is false.
    bool write(const PreferenceChanges& changes);

private:
    explicit PreferencesDatabase(sqlite3* connection);
    // Opens the target and reads it; SQLite's failures are thrown.
    static Opened connectAndRead(const std::string& target);

    sqlite3* connection_;
    // Prepared at the first write and kept.
    Statement begin_;
    Statement commit_;
    Statement store_;
    Statement remove_;
};

}  // namespace bw::engine
