#pragma once

#include "platform/crypto/bytes.h"

#include <optional>
#include <string>
#include <string_view>

namespace bw::crypto {

// Standard Base64 ("+", "/", "=" padding) on one line.
std::string base64Encode(ByteView bytes);

// Accepts the standard alphabet with the padding that makes the length a multiple of four; blanks and line
// breaks between characters are skipped. Anything else gives no value.
std::optional<Bytes> base64Decode(std::string_view text);

}  // namespace bw::crypto
