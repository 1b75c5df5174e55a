#pragma once

#include "platform/crypto/bytes.h"

#include <array>
#include <cstdint>
#include <string>

namespace bw::crypto {

using Md5Digest = std::array<std::uint8_t, 16>;
using Sha1Digest = std::array<std::uint8_t, 20>;

Md5Digest md5(ByteView data);
Sha1Digest sha1(ByteView data);

// Lower-case hexadecimal, two digits a byte.
std::string hexText(ByteView bytes);

}  // namespace bw::crypto
