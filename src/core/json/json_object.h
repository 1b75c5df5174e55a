#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/json/json_support.h"
#include "platform/json/node.h"
#include "platform/json/printer.h"
#include "platform/json/value_node.h"

namespace bw {

class JSONArray;
class JSONType;

// A JSON object value. Copies share the same object node, and so do nested objects and arrays: changing a
// nested object changes its parent's content. A missing key and JSON null read as 0, false or no value.
class JSONObject {
public:
    JSONObject();
    // Parses the text. An object is wrapped; any other value gives an empty object silently. No text, empty
    // text, the text null and text that does not parse give an empty object and log the failure.
    explicit JSONObject(std::optional<std::string_view> json);
    // Prints a plain value (map, list, number, ...) to JSON text and proceeds as with that text.
    template <class T>
    requires(!std::is_convertible_v<const T&, std::optional<std::string_view>> && !std::is_same_v<T, json::NodePtr> &&
             !std::is_same_v<T, JSONObject>) explicit JSONObject(const T& value)
        : JSONObject(json::print(json::toNode(value))) {}
    // Wraps an object node, shared; anything else is std::invalid_argument.
    explicit JSONObject(json::NodePtr node);

    static JSONObject createEmpty();
    static JSONObject createFromString(std::optional<std::string_view> json);

    // True when the key is present and its value is not JSON null.
    bool hasKey(std::string_view key) const;
    // Every key in insertion order, including keys that hold JSON null.
    std::vector<std::string> Keys() const;

    std::optional<JSONType> get(std::string_view key) const;
    // No value unless the key holds an object (or an array).
    std::optional<JSONObject> getObject(std::string_view key) const;
    std::optional<JSONArray> getArray(std::string_view key) const;

    // Scalar getters; a value that does not convert throws JsonConversionError, except in getInt, which gives 0.
    std::optional<std::string> getString(std::string_view key) const;
    std::int32_t getInt(std::string_view key) const;
    std::int64_t getLong(std::string_view key) const;
    float getFloat(std::string_view key) const;
    bool getBool(std::string_view key) const;

    // Each setter replaces any earlier value of the key; a new key goes after the others. Numbers are stored as
    // 32-bit or 64-bit whole numbers or floats; other number types need a cast to one of these.
    void set(std::string_view key, std::string_view val);
    void set(std::string_view key, const std::string& val);
    // A null pointer stores JSON null.
    void set(std::string_view key, const char* val);
    // No text stores JSON null.
    void set(std::string_view key, const std::optional<std::string>& val);
    void set(std::string_view key, std::int32_t val);
    void set(std::string_view key, std::int64_t val);
    void set(std::string_view key, float val);
    void set(std::string_view key, bool val);
    // Stores the given value's node itself, not a copy.
    void set(std::string_view key, const JSONObject& obj);
    void set(std::string_view key, const JSONArray& obj);
    // Stores JSONArray::toArray(records).
    template <JsonWritableRecord T>
    void set(std::string_view key, const std::vector<T>& records);

    // A new record filled by its fromJSON.
    template <JsonReadableRecord T>
    static T read(const JSONObject& obj) {
        T record;
        record.fromJSON(obj);
        return record;
    }

    const json::NodePtr& root() const { return root_; }
    // Compact JSON text.
    std::string ToString() const;

private:
    const json::Node* value(std::string_view key) const;
    void setNode(std::string_view key, json::NodePtr node);
    void setText(std::string_view key, std::optional<std::string_view> val);

    json::NodePtr root_;
};

}  // namespace bw

// JSONArray and JSONObject refer to each other; including one header gives both.
#include "core/json/json_array.h"
#include "core/json/json_type.h"
