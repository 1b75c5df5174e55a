#pragma once

#include "platform/crypto/bytes.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace bw::crypto {

// Draws from OpenSSL's cryptographic generator; for salts, ids and tokens, never for game draws.
// A generator that cannot deliver throws std::runtime_error. Draws of up to RandomPool::kCapacity bytes are
// served from a buffer of the calling thread that one call of the generator refills; the child of a fork drops
// the bytes it inherits.
void fillRandom(std::span<std::uint8_t> out);
Bytes randomBytes(std::size_t count);

// Uniform in [minInclusive, maxExclusive); throws std::invalid_argument for an empty range.
std::int64_t randomInt(std::int64_t minInclusive, std::int64_t maxExclusive);

}  // namespace bw::crypto
