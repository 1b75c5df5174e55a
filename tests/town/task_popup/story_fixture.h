#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "core/json/json_object.h"
#include "game/content/tasks/ser_all_tasks.h"

namespace bw::test {

// The fixture story under tests/fixtures/story (the suites run from the source root).
inline std::string storyFixtureText(const std::string& name) {
    std::ifstream file("tests/fixtures/story/" + name + ".json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

inline SerAllTasks readStory(const std::string& json) {
    return JSONObject::read<SerAllTasks>(JSONObject(std::optional<std::string_view>(json)));
}

}  // namespace bw::test
