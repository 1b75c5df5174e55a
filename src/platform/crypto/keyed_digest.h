#pragma once

#include "platform/crypto/bytes.h"

#include <array>
#include <cstdint>

namespace bw::crypto {

using Sha256Digest = std::array<std::uint8_t, 32>;

Sha256Digest sha256(ByteView data);
// HMAC with SHA-256 (RFC 2104).
Sha256Digest hmacSha256(ByteView key, ByteView data);
// PBKDF2 with HMAC-SHA-256 (RFC 8018): a key stretched from a password for storing it.
Sha256Digest pbkdf2Sha256(ByteView password, ByteView salt, int iterations);
// Equality whose time does not depend on where the bytes differ.
bool equalInConstantTime(ByteView a, ByteView b);

}  // namespace bw::crypto
