#include "platform/crypto/secure_random.h"

#include "platform/crypto/openssl_failure.h"
#include "platform/crypto/random_pool.h"

#include <openssl/rand.h>
#include <pthread.h>

#include <algorithm>
#include <climits>
#include <limits>
#include <stdexcept>

namespace bw::crypto {
namespace {

void generatorFill(std::span<std::uint8_t> out) {
    // RAND_bytes takes an int count, so large requests go in pieces.
    constexpr std::size_t kMaxPiece = INT_MAX;
    for (std::size_t done = 0; done < out.size();) {
        const std::size_t piece = std::min(out.size() - done, kMaxPiece);
        if (RAND_bytes(out.data() + done, static_cast<int>(piece)) != 1) throwOpenSslFailure("RAND_bytes");
        done += piece;
    }
}

RandomPool& threadPool() {
    thread_local RandomPool pool(generatorFill);  // Per-thread work buffer.
    return pool;
}

// The child of a fork starts with a copy of the forking thread's pool; it drops those bytes so that parent and
// child never serve the same ones.
void discardInChild() {
    threadPool().discard();
}

}  // namespace

void fillRandom(std::span<std::uint8_t> out) {
    // Without the fork handler the pool is not safe to keep, so every draw goes to the generator.
    static const bool pooled = pthread_atfork(nullptr, nullptr, discardInChild) == 0;
    if (pooled) {
        threadPool().fill(out);
    } else {
        generatorFill(out);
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
