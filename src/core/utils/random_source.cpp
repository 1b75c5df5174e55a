/*
 * Draws uniform whole numbers from a Mersenne Twister engine.
 */
#include "core/utils/random_source.h"

namespace bw {

MersenneRandomSource MersenneRandomSource::seededFromEntropy() {
    return MersenneRandomSource(std::random_device{}());
}

std::int32_t MersenneRandomSource::range(std::int32_t minInclusive, std::int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the - 1; the check above rules out an inverted
    // range and an underflow here.
    return std::uniform_int_distribution<std::int32_t>(minInclusive, maxExclusive - 1)(engine_);
}

}  // namespace bw
