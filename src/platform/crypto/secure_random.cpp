#include "platform/crypto/secure_random.h"

#include "platform/crypto/openssl_failure.h"

#include <openssl/rand.h>

#include <algorithm>
#include <climits>
#include <limits>
#include <stdexcept>

namespace bw::crypto {

void fillRandom(std::span<std::uint8_t> out) {
    // RAND_bytes takes an int count, so large requests go in pieces.
    constexpr std::size_t kMaxPiece = INT_MAX;
    for (std::size_t done = 0; done < out.size();) {
        const std::size_t piece = std::min(out.size() - done, kMaxPiece);
        if (RAND_bytes(out.data() + done, static_cast<int>(piece)) != 1) throwOpenSslFailure("RAND_bytes");
        done += piece;
    }
}

Bytes randomBytes(std::size_t count) {
    Bytes bytes(count);
    fillRandom(bytes);
    return bytes;
}

std::int64_t randomInt(std::int64_t minInclusive, std::int64_t maxExclusive) {
    if (minInclusive >= maxExclusive) throw std::invalid_argument("randomInt: empty range");
    const std::uint64_t span = static_cast<std::uint64_t>(maxExclusive) - static_cast<std::uint64_t>(minInclusive);
    // Draws at or above the largest multiple of span are redrawn, so every value is equally likely.
    const std::uint64_t limit =
        std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % span;
    std::uint64_t draw = 0;
    do {
        fillRandom({reinterpret_cast<std::uint8_t*>(&draw), sizeof draw});
    } while (draw >= limit);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(minInclusive) + draw % span);
}

}  // namespace bw::crypto
