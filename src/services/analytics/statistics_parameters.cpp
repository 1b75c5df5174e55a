#include "services/analytics/statistics_parameters.h"

#include "core/json/json_object.h"

namespace bw {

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
    Value result = createInt(value ? 1 : 0);
    result.castType = Type::Boolean;
    return result;
}

void StatisticsParameters::setKey(std::string_view key, Value value) {
    std::string name(key);
    if (const auto found = index_.find(name); found != index_.end()) {
        pairs_[found->second].value = std::move(value);
        return;
    }
    index_.emplace(name, pairs_.size());
    pairs_.push_back({std::move(name), std::move(value)});
}

const StatisticsParameters::Value* StatisticsParameters::find(std::string_view key) const {
    const auto found = index_.find(std::string(key));
    return found == index_.end() ? nullptr : &pairs_[found->second].value;
}

JSONArray StatisticsParameters::toJsonArray() const {
    JSONArray list;
    for (const Pair& pair : pairs_) {
        JSONObject entry;
        entry.set("key", pair.Key);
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
    for (const StatisticsParameters::Pair& pair : me->pairs()) other->setKey(pair.Key, pair.value);
}

std::map<std::string, std::string> toStringDictionary(const StatisticsParametersPtr& me) {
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
