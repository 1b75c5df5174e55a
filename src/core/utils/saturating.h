#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace bw {

// value + amount held within the 32-bit signed range: a counter stops at its limit instead of wrapping.
inline std::int32_t saturatingAdd(std::int32_t value, std::int64_t amount) {
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    const std::int64_t sum = std::clamp<std::int64_t>(amount, low - high, high - low) + value;
    return static_cast<std::int32_t>(std::clamp(sum, low, high));
}

// Raises the counter by one, stopping at 2147483647; answers the new value.
inline std::int32_t saturatingIncrement(std::int32_t& counter) {
    counter = saturatingAdd(counter, 1);
    return counter;
}

}  // namespace bw
