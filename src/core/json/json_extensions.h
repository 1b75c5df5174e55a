#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/json/json_object.h"
#include "platform/crypto/guid.h"

namespace bw {

using crypto::Guid;

// Typed lists, nested records and GUIDs over JSONObject and JSONArray.
struct JsonExtensions {
    // readOptionalKey, or a new default record.
    template <JsonReadableRecord T>
    static T readKey(const JSONObject& obj, std::string_view key) {
        return readOptionalKey<T>(obj, key).value_or(T{});
    }
    // The record read from the object under the key; no value when the key holds no object.
    template <JsonReadableRecord T>
    static std::optional<T> readOptionalKey(const JSONObject& obj, std::string_view key) {
        const auto nested = obj.getObject(key);
        if (!nested) return std::nullopt;
        return JSONObject::read<T>(*nested);
    }
    // The records of the array under the key; an empty list when the key holds no array.
    template <JsonReadableRecord T>
    static std::vector<T> readArray(const JSONObject& obj, std::string_view key) {
        return JSONArray::read<T>(obj.getArray(key));
    }
    static std::vector<std::int32_t> readArrayInt(const JSONObject& obj, std::string_view key);
    static std::vector<Guid> readArrayGuid(const JSONObject& obj, std::string_view key);

    static Guid readGuid(const JSONArray& arr, int index);
    static Guid getGuid(const JSONObject& obj, std::string_view key);
    // The parsed GUID; no text, empty or unparsable text gives the all-zero GUID.
    static Guid stringToGuid(std::optional<std::string_view> str);

    static void set(JSONObject& obj, std::string_view key, const std::vector<std::int32_t>& list);
    // Stores the record's toJSON(); a null record leaves the key as it was.
    static void set(JSONObject& obj, std::string_view key, const IJsonSupportWrite* record);
    // Stores the GUID's 36-character text.
    static void set(JSONObject& obj, std::string_view key, const Guid& value);
};

}  // namespace bw
