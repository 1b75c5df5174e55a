/*
 * Collects typed key/value pairs and turns them into the JSON list of a plug-in request. The typed
 * setters all go through one private set, and toJSON picks the type number from whichever
 * alternative the stored variant holds.
 */
#include "services/native/parcel_parameter_list.h"

#include <algorithm>

#include "core/json/json_array.h"

namespace bw {

void ParcelParameterList::set(std::string_view key, Value value) {
    // A linear search over the vector keeps the pairs in the order they were added, which a
    // container sorted by key would lose.
    auto found = std::find_if(pairs_.begin(), pairs_.end(), [key](const Pair& pair) { return pair.key == key; });
    if (found != pairs_.end()) {
        found->value = std::move(value);
    } else {
        pairs_.push_back({std::string(key), std::move(value)});
    }
}

void ParcelParameterList::setInt(std::string_view key, std::int32_t value) {
    set(key, value);
}

void ParcelParameterList::setBool(std::string_view key, bool value) {
    set(key, value ? 1 : 0);
}

void ParcelParameterList::setString(std::string_view key, std::optional<std::string> value) {
    set(key, std::move(value));
}

JSONObject ParcelParameterList::toJSON() const {
    JSONArray list;
    for (const Pair& pair : pairs_) {
        JSONObject entry;
        entry.set("key", pair.key);
        if (const std::int32_t* number = std::get_if<std::int32_t>(&pair.value)) {
            entry.set("type", kIntegerType);
            entry.set("value", *number);
        } else {
            entry.set("type", kStringType);
            // A missing text keeps its entry: setString("id", std::nullopt) still writes the key
            // "id" with type 2.
            entry.set("value", std::get<std::optional<std::string>>(pair.value));
        }
        list.Add(entry);
    }
    JSONObject data;
    data.set("list", list);
    return data;
}

}  // namespace bw
