/*
 * Tests for a key by a linear search through the object's key list, ignoring its value.
 */
#include "game/content/tasks/story_json.h"

#include <algorithm>

namespace bw {

bool StoryJson::containsKey(const JSONObject& obj, std::string_view key) {
    const std::vector<std::string> keys = obj.Keys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace bw
