#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/json_array.h"

namespace bw {

// An analytics event's parameters: ordered keys with typed values. Keys are unique; setting a key again replaces
// its value where the key was first set. Lists travel by identity: a provider that adds keys adds them to the
// caller's own list.
class StatisticsParameters {
public:
    enum class Type : std::int32_t { Integer = 1, String = 2, Boolean = 3 };

    struct Value {
        Type type = Type::Integer;
        // How the value was meant: Boolean for a flag (which still travels as a whole number).
        Type castType = Type::Integer;
        std::string stringValue;
        std::int32_t intValue = 0;

        static Value createInt(std::int32_t value);
        static Value createString(std::string value);
        static Value createBool(bool value);
    };

    struct Pair {
        std::string Key;
        Value value;
    };

    void setKey(std::string_view key, Value value);
    void setInt(std::string_view key, std::int32_t value) { setKey(key, Value::createInt(value)); }
    void setString(std::string_view key, std::string value) { setKey(key, Value::createString(std::move(value))); }
    void setBool(std::string_view key, bool value) { setKey(key, Value::createBool(value)); }
    void setValue(std::string_view key, Value value) { setKey(key, std::move(value)); }

    const std::vector<Pair>& pairs() const { return pairs_; }

    // [{"key", "type", "value"}, ...] in list order; a flag is type 1 with 1 or 0.
    JSONArray toJsonArray() const;
    std::shared_ptr<StatisticsParameters> clone() const { return std::make_shared<StatisticsParameters>(*this); }

private:
    Pair* findPair(std::string_view key);

    // Lists hold a handful of keys: a scan beats an index.
    std::vector<Pair> pairs_;
};

using StatisticsParametersPtr = std::shared_ptr<StatisticsParameters>;

// "NONE" for an absent list, else the text of its JSON array.
std::string convertToString(const StatisticsParametersPtr& parameters);

// Copies every pair of `me`, in order, into `other` through setKey; nothing when either is absent.
void appendTo(const StatisticsParametersPtr& me, const StatisticsParametersPtr& other);
// Whole numbers as decimal text, texts as they are; an absent list gives an empty map.
std::map<std::string, std::string> toStringDictionary(const StatisticsParametersPtr& me);

}  // namespace bw
