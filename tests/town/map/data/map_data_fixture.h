#pragma once

#include "core/json/json_object.h"

#include <string>

namespace bw::test {

// A "world" document around the given root group, with an empty graph and accessibility table.
std::string worldAround(const std::string& rootGroup);

// The world of the text; the test fails when it cannot be read.
JSONObject parsed(const std::string& text);

}  // namespace bw::test
