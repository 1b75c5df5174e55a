#pragma once

#include <string_view>

#include "platform/json/node.h"

namespace bw::json_parsing {

// The value the text holds. Text that does not parse, and the text null, are written to the log as an
// exception and give no node.
json::NodePtr parseOrLog(std::string_view text);

void logFailure(std::string_view message);

}  // namespace bw::json_parsing
