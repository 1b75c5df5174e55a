#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/json_enumerable.h"
#include "core/json/json_object.h"
#include "core/json/json_support.h"
#include "platform/json/node.h"
#include "platform/json/value_node.h"

namespace bw {

// Array and index to value.
template <class T>
using JsonArrayReader = std::function<T(const JSONArray&, int)>;

template <class T>
concept JsonDictionaryValue = std::same_as<T, std::string> || std::same_as<T, std::int32_t> || std::same_as<T, float>;

// A map with text keys and text, whole-number or float values, enumerated in the order its pairs travel.
template <class Map>
concept JsonDictionary = std::convertible_to<const typename Map::key_type&, std::string_view> &&
    JsonDictionaryValue<typename Map::mapped_type>;

// A JSON array value. Copies share the same array node, and so do the elements it hands out.
class JSONArray {
public:
    JSONArray();
    // No text or empty text gives an empty array silently. Otherwise an array is wrapped; any other value,
    // the text null and text that does not parse give an empty array and log the failure.
    explicit JSONArray(std::optional<std::string_view> json);
    // Wraps an array node, shared; anything else is std::invalid_argument.
    explicit JSONArray(json::NodePtr node);

    int Count() const;

    // 0 at or past Count, below 0, for JSON null and when the element does not convert.
    std::int32_t getInt(int index) const;
    // The getters below throw std::out_of_range for an index below 0; at or past Count and for a JSON null
    // element they give 0 or the empty text; an element that does not convert throws JsonConversionError.
    std::int64_t getLong(int index) const;
    float getFloat(int index) const;
    std::string getString(int index) const;
    // No value at or past Count and when the element is not an object (or an array).
    std::optional<JSONObject> getObject(int index) const;
    std::optional<JSONArray> getArray(int index) const;

    // Appends the object's node itself, not a copy.
    void Add(const JSONObject& obj);

    JsonEnumerable<std::int32_t> getIntEnumerator() const;
    JsonEnumerable<std::optional<JSONObject>> getObjectEnumerator() const;
    JsonEnumerable<std::optional<JSONArray>> getArrayEnumerator() const;

    // Every element through getInt, getLong or getString; no array gives an empty list.
    static std::vector<std::int32_t> readInt(const std::optional<JSONArray>& arr);
    static std::vector<std::int64_t> readLong(const std::optional<JSONArray>& arr);
    static std::vector<std::string> readString(const std::optional<JSONArray>& arr);
    // A record per element; an element that is not an object is logged and reads as an empty object.
    template <JsonReadableRecord T>
    static std::vector<T> read(const std::optional<JSONArray>& arr);
    // reader(arr, i) for every index; no array gives an empty list.
    template <class T>
    static std::vector<T> readAny(const std::optional<JSONArray>& arr, const JsonArrayReader<T>& reader);

    static JSONArray toArray(const std::vector<std::string>& texts);
    static JSONArray toArray(const std::vector<std::int32_t>& ints);
    static JSONArray toArrayLong(const std::vector<std::int64_t>& longs);
    // Each record's toJSON() object, in order.
    template <JsonWritableRecord T>
    static JSONArray toArray(const std::vector<T>& records);
    // The given nodes themselves, in order.
    static JSONArray toArraySimple(const std::vector<json::NodePtr>& nodes);

    // Dictionaries travel as arrays of [key, value] pairs, in the dictionary's order.
    template <JsonDictionary Map>
    static JSONArray toArrayDictionary(const Map& dictionary);
    // The reverse: a pair with fewer than two elements (or an element that is not an array) is skipped,
    // elements after the second are ignored, and a repeated key takes the later value.
    static std::map<std::string, std::string> readDictionaryFromStrings(const std::optional<JSONArray>& arr);
    static std::map<std::string, std::int32_t> readDictionaryFromStringsInts(const std::optional<JSONArray>& arr);
    static std::map<std::string, float> readDictionaryFromStringsFloats(const std::optional<JSONArray>& arr);
    static std::map<std::int32_t, std::int32_t> readDictionaryFromInts(const std::optional<JSONArray>& arr);
    // Only pairs of exactly two elements count; each appends its second entry to the list of its first.
    static std::map<std::int32_t, std::vector<std::int32_t>> readDictionaryFromIntPairList(
        const std::optional<JSONArray>& arr);

    const json::NodePtr& root() const { return root_; }
    // Compact JSON text.
    std::string ToString() const;

private:
    const json::Array& elements() const { return *root_->asArray(); }
    void append(json::NodePtr node) { root_->asArray()->push_back(std::move(node)); }
    // The element's slot; nullptr at or past Count; std::out_of_range below 0.
    const json::NodePtr* slot(int index) const;
    // As slot, and nullptr for JSON null.
    const json::Node* element(int index) const;
    // The object at the index, or an empty object after logging that the element is not one.
    JSONObject objectForRecord(int index) const;

    json::NodePtr root_;
};

template <JsonReadableRecord T>
std::vector<T> JSONArray::read(const std::optional<JSONArray>& arr) {
    std::vector<T> records;
    if (!arr) return records;
    records.reserve(static_cast<std::size_t>(arr->Count()));
    for (int i = 0; i < arr->Count(); ++i) records.push_back(JSONObject::read<T>(arr->objectForRecord(i)));
    return records;
}

template <class T>
std::vector<T> JSONArray::readAny(const std::optional<JSONArray>& arr, const JsonArrayReader<T>& reader) {
    std::vector<T> values;
    if (!arr) return values;
    values.reserve(static_cast<std::size_t>(arr->Count()));
    for (int i = 0; i < arr->Count(); ++i) values.push_back(reader(*arr, i));
    return values;
}

template <JsonWritableRecord T>
JSONArray JSONArray::toArray(const std::vector<T>& records) {
    JSONArray array;
    for (const T& record : records) array.Add(record.toJSON());
    return array;
}

template <JsonDictionary Map>
JSONArray JSONArray::toArrayDictionary(const Map& dictionary) {
    JSONArray array;
    for (const auto& [key, value] : dictionary) {
        json::NodePtr pair = json::Node::makeArray();
        pair->asArray()->push_back(json::toNode(std::string_view(key)));
        pair->asArray()->push_back(json::toNode(value));
        array.append(std::move(pair));
    }
    return array;
}

template <JsonWritableRecord T>
void JSONObject::set(std::string_view key, const std::vector<T>& records) {
    set(key, JSONArray::toArray(records));
}

}  // namespace bw
