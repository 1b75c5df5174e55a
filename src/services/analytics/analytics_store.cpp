/*
 * Keeps the counters in a sorted map and converts them to and from the "data" object; reading
 * replaces the whole map instead of merging into it.
 */
#include "services/analytics/analytics_store.h"

#include "core/json/json_type.h"

namespace bw {

// An absent key reads as 0, the same as a stored 0.
std::int32_t AnalyticsStore::getIntDataKey(std::string_view key) const {
    const auto found = data_.find(key);
    return found == data_.end() ? 0 : found->second;
}

JSONObject AnalyticsStore::toJSON() const {
    JSONObject data;
    for (const auto& [key, value] : data_) data.set(key, value);
    JSONObject obj;
    obj.set("data", data);
    return obj;
}

void AnalyticsStore::fromJSON(const JSONObject& obj) {
    data_.clear();
    const std::optional<JSONObject> data = obj.getObject("data");
    if (!data) return;
    for (const std::string& key : data->Keys()) {
        const std::optional<JSONType> value = data->get(key);
        // {"data": {"a": 3, "b": "x"}} leaves one counter, "a" = 3.
        if (value && value->node() && value->node()->asNumber()) data_[key] = data->getInt(key);
    }
}

}  // namespace bw
