/*
 * Adds GUIDs, integer lists and nested records on top of JSONObject and JSONArray. A GUID travels
 * as text in both directions: set writes toString(), and both readGuid and getGuid fetch a string
 * and pass it to stringToGuid.
 */
#include "core/json/json_extensions.h"

namespace bw {

std::vector<std::int32_t> JsonExtensions::readArrayInt(const JSONObject& obj, std::string_view key) {
    return JSONArray::readInt(obj.getArray(key));
}

std::vector<Guid> JsonExtensions::readArrayGuid(const JSONObject& obj, std::string_view key) {
    return JSONArray::readAny<Guid>(obj.getArray(key), &JsonExtensions::readGuid);
}

Guid JsonExtensions::readGuid(const JSONArray& arr, int index) {
    return stringToGuid(arr.getString(index));
}

Guid JsonExtensions::getGuid(const JSONObject& obj, std::string_view key) {
    // Only absent or unparsable text becomes the all-zero GUID; an object or array under the key
    // makes getString throw JsonConversionError first.
    return stringToGuid(obj.getString(key));
}

Guid JsonExtensions::stringToGuid(std::optional<std::string_view> str) {
    if (!str) return Guid{};
    return Guid::parse(*str).value_or(Guid{});
}

void JsonExtensions::set(JSONObject& obj, std::string_view key, const std::vector<std::int32_t>& list) {
    obj.set(key, JSONArray::toArray(list));
}

void JsonExtensions::set(JSONObject& obj, std::string_view key, const IJsonSupportWrite* record) {
    if (record) obj.set(key, record->toJSON());
}

void JsonExtensions::set(JSONObject& obj, std::string_view key, const Guid& value) {
    obj.set(key, value.toString());
}

}  // namespace bw
