#pragma once

#include <string>
#include <string_view>

namespace bw {

// The text with every byte but the unreserved letters, digits and "-._~" as %XX.
std::string percentEncoded(std::string_view text);

}  // namespace bw
