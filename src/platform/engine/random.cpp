/*
 * Scales raw 32-bit generator draws to a range; each result uses up one draw, except that an empty
 * whole-number range uses none.
 */
#include "platform/engine/random.h"

namespace bw::engine {

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, because the span can exceed an int. With a span of 6, a draw of 2147483648
    // gives offset 3.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Multiply-shift maps the 32-bit draw onto the span without a modulo.
    const std::uint64_t offset = (static_cast<std::uint64_t>(generator_()) * span) >> 32;
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(offset));
}

float Random::value() {
    return static_cast<float>(static_cast<double>(generator_()) / 4294967295.0);
}

float Random::range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace bw::engine
