#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/json/json_object.h"

namespace bw {

// Story records shared by the day lists and the indexes built over them.
struct StoryJson {
    template <JsonReadableRecord T>
    static std::vector<std::shared_ptr<T>> readShared(const std::optional<JSONArray>& arr) {
        std::vector<std::shared_ptr<T>> records;
        for (T& record : JSONArray::read<T>(arr)) records.push_back(std::make_shared<T>(std::move(record)));
        return records;
    }
    template <JsonWritableRecord T>
    static JSONArray toArray(const std::vector<std::shared_ptr<T>>& records) {
        JSONArray array;
        for (const std::shared_ptr<T>& record : records) array.Add(record->toJSON());
        return array;
    }
    // The key is present, whatever its value (JSON null included).
    static bool containsKey(const JSONObject& obj, std::string_view key);
};

}  // namespace bw
