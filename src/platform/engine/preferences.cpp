/*
 * Reads are answered from a map filled once, when the store is opened, so a lookup does not reach
 * SQLite. A change goes through store() or deleteKey() into two maps: values_, which later reads
 * see, and pending_, which flush() hands to the database and clears only when the write succeeds.
 * The process-wide store sits in one owning raw pointer, filled by current() on first use and
 * swapped by setCurrent().
 */
#include "platform/engine/preferences.h"

#include <utility>

namespace bw::engine {
namespace {

// Never destroyed at exit, where the log may already be gone: the program flushes at quit, and replacing
// the store flushes the previous one.
Preferences*& currentPreferences() {
    static Preferences* preferences = nullptr;  // current() slot, filled by the program.
    return preferences;
}

// Null covers both an absent key and a value of the other kind, so the getters need one test for
// their default.
template <typename T>
const T* storedAs(const PreferenceMap& values, std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

Preferences::Preferences(PreferencesDatabase::Opened opened)
    : database_(std::move(opened.database)), values_(std::move(opened.values)) {}

Preferences::~Preferences() {
    flush();
}

std::unique_ptr<Preferences> Preferences::openFile(const std::filesystem::path& file) {
    return std::unique_ptr<Preferences>(new Preferences(PreferencesDatabase::openFile(file)));
}

std::unique_ptr<Preferences> Preferences::openInMemory() {
    return std::unique_ptr<Preferences>(new Preferences(PreferencesDatabase::openInMemory()));
}

Preferences& Preferences::current() {
    if (!currentPreferences()) currentPreferences() = openInMemory().release();
    return *currentPreferences();
}

void Preferences::setCurrent(std::unique_ptr<Preferences> preferences) {
    // Runs the destructor, and with it the flush; while the slot is still null, delete does
    // nothing.
    delete currentPreferences();
    currentPreferences() = (preferences ? std::move(preferences) : openInMemory()).release();
}

bool Preferences::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

std::int32_t Preferences::getInt(std::string_view key, std::int32_t defaultValue) const {
    const auto* value = storedAs<std::int32_t>(values_, key);
    return value ? *value : defaultValue;
}

std::string Preferences::getString(std::string_view key, std::string_view defaultValue) const {
    const auto* value = storedAs<std::string>(values_, key);
    return value ? *value : std::string(defaultValue);
}

std::vector<std::string> Preferences::keysWithPrefix(std::string_view prefix) const {
    std::vector<std::string> keys;
    // Keys are sorted, so the matches stand together: for "ab" among "aa", "ab", "abc", "b" the
    // loop starts at "ab" and stops at "b".
    for (auto entry = values_.lower_bound(prefix); entry != values_.end() && entry->first.starts_with(prefix);
         ++entry) {
        keys.push_back(entry->first);
    }
    return keys;
}

void Preferences::setInt(std::string_view key, std::int32_t value) {
    store(key, value);
}

void Preferences::setString(std::string_view key, std::string_view value) {
    store(key, std::string(value));
}

void Preferences::store(std::string_view key, PreferenceValue value) {
    // Copied here and moved on the next line, in that order. Setting one key twice before a flush
    // leaves one pending change, with the later value.
    values_.insert_or_assign(std::string(key), value);
    pending_.insert_or_assign(std::string(key), std::move(value));
}

// Also removes an entry that was skipped on reading (of another kind), which only the database holds.
void Preferences::deleteKey(std::string_view key) {
    const auto found = values_.find(key);
    if (found != values_.end()) values_.erase(found);
    pending_.insert_or_assign(std::string(key), std::nullopt);
}

void Preferences::flush() {
    if (database_->write(pending_)) pending_.clear();
}

}  // namespace bw::engine
