/*
 * Wraps a root group's JSON in an otherwise empty world and parses text, recording a non-fatal
 * failure when no keys result.
 */
#include "town/map/data/map_data_fixture.h"

#include <gtest/gtest.h>

namespace bw::test {

std::string worldAround(const std::string& rootGroup) {
    return R"({"root":)" + rootGroup + R"(,"graph":{"a":[],"ti":[]},"graphAccessibility":{"points":[]},"camera":[]})";
}

JSONObject parsed(const std::string& text) {
    JSONObject obj(text);
    EXPECT_FALSE(obj.Keys().empty()) << text;
    return obj;
}

}  // namespace bw::test
