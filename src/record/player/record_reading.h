#pragma once

#include "core/json/json_extensions.h"
#include "core/json/json_object.h"

#include <memory>
#include <string_view>

namespace bw {

// The record under the key as a new shared part; a missing key gives a new default record.
template <JsonReadableRecord T>
std::shared_ptr<T> readPart(const JSONObject& obj, std::string_view key) {
    return std::make_shared<T>(JsonExtensions::readKey<T>(obj, key));
}

template <JsonWritableRecord T>
void writePart(JSONObject& obj, std::string_view key, const std::shared_ptr<T>& part) {
    if (part) obj.set(key, part->toJSON());
}

}  // namespace bw
