#pragma once

#include <string>
#include <string_view>

namespace bw::gameserver {

// The text with control characters (and DEL) written as escapes, so a field cannot start a line of its own or
// steer a terminal when it is logged: "\n", "\r", "\t" and "\\" as such, others as "\xNN".
std::string printable(std::string_view text);

// True when the text is well-formed UTF-8: no stray continuation bytes, no overlong forms, no surrogates, nothing
// above U+10FFFF.
bool isValidUtf8(std::string_view text);

}  // namespace bw::gameserver
