/*
 * Builds typed parameter values, keeps them in an ordered list with unique keys, and turns that
 * list into JSON or a string map. Writes go through `setKey`, which is what keeps keys unique; the
 * free functions accept absent lists.
 */
#include "services/analytics/statistics_parameters.h"

#include "core/json/json_object.h"

namespace bw {

// The defaults of `Value` already mark both types as Integer, so only the number is set.
StatisticsParameters::Value StatisticsParameters::Value::createInt(std::int32_t value) {
    Value result;
    result.intValue = value;
    return result;
}

StatisticsParameters::Value StatisticsParameters::Value::createString(std::string value) {
    Value result;
    result.type = Type::String;
    result.castType = Type::String;
    result.stringValue = std::move(value);
    return result;
}

StatisticsParameters::Value StatisticsParameters::Value::createBool(bool value) {
    // A flag is stored as an integer, 1 or 0; only `castType` remembers that it was a Boolean.
    Value result = createInt(value ? 1 : 0);
    result.castType = Type::Boolean;
    return result;
}

// The pointer refers into the vector, so it must not be kept across an insertion, which may move
// the pairs.
StatisticsParameters::Pair* StatisticsParameters::findPair(std::string_view key) {
    for (Pair& pair : pairs_)
        if (pair.Key == key) return &pair;
    return nullptr;
}

void StatisticsParameters::setKey(std::string_view key, Value value) {
    if (Pair* found = findPair(key)) {
        found->value = std::move(value);
        return;
    }
    pairs_.push_back({std::string(key), std::move(value)});
}

JSONArray StatisticsParameters::toJsonArray() const {
    JSONArray list;
    for (const Pair& pair : pairs_) {
        JSONObject entry;
        entry.set("key", pair.Key);
        // Writes `type` and not `castType`, so a true flag becomes type 1 with value 1.
        entry.set("type", static_cast<std::int32_t>(pair.value.type));
        if (pair.value.type == Type::String) {
            entry.set("value", pair.value.stringValue);
        } else {
            entry.set("value", pair.value.intValue);
        }
        list.Add(entry);
    }
    return list;
}

std::string convertToString(const StatisticsParametersPtr& parameters) {
    return parameters ? parameters->toJsonArray().ToString() : "NONE";
}

void appendTo(const StatisticsParametersPtr& me, const StatisticsParametersPtr& other) {
    if (!me || !other || me == other) return;
    // Existing keys keep their place and take the new value: appending a=1, b=2 to b=5, c=3 gives
    // b=2, c=3, a=1.
    for (const StatisticsParameters::Pair& pair : me->pairs()) other->setKey(pair.Key, pair.value);
}

std::map<std::string, std::string> toStringDictionary(const StatisticsParametersPtr& me) {
    // The map sorts by key, so the list order is lost here. A flag comes out as "1" or "0".
    std::map<std::string, std::string> result;
    if (!me) return result;
    for (const StatisticsParameters::Pair& pair : me->pairs()) {
        if (pair.value.type == StatisticsParameters::Type::Integer) {
            result[pair.Key] = std::to_string(pair.value.intValue);
        } else if (pair.value.type == StatisticsParameters::Type::String) {
            result[pair.Key] = pair.value.stringValue;
        }
    }
    return result;
}

}  // namespace bw
