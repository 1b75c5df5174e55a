/*
 * Keeps each record as JSON text under its name, so every successful read parses a new object,
 * separate from the one written.
 */
#include "shell/config/remote/ab_test_storage.h"

namespace bw {

async::Task<std::optional<JSONObject>> InMemoryAbTestStorage::read(std::string recordName) {
    std::optional<std::string> text = storedText(recordName);
    if (!text) return async::Task<std::optional<JSONObject>>::fromResult(std::nullopt);
    return async::Task<std::optional<JSONObject>>::fromResult(JSONObject(std::string_view(*text)));
}

void InMemoryAbTestStorage::writeDeferred(const std::string& recordName, const JSONObject& record) {
    // Stored at once; a second write under the same name replaces the first.
    records_.insert_or_assign(recordName, record.ToString());
}

std::optional<std::string> InMemoryAbTestStorage::storedText(std::string_view recordName) const {
    // The map's transparent comparator accepts the view without building a string.
    auto found = records_.find(recordName);
    if (found == records_.end()) return std::nullopt;
    return found->second;
}

}  // namespace bw
