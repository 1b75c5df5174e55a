#pragma once

#include <string>

#include "platform/json/node.h"

namespace bw::json {

// Compact JSON text of the value (no white space). An empty pointer prints as null, and so does a number
// that is not finite, so the text always parses again. Object members keep their insertion order.
std::string print(const NodePtr& root);

}  // namespace bw::json
