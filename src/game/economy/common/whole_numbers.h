#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace bw {

// A balance plus a change, kept inside the 32-bit range of the record's fields.
inline std::int32_t saturatedSum(std::int32_t balance, std::int64_t change) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{balance} + change,
                                                              std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// A balance less an amount, never below 0.
inline std::int32_t flooredDifference(std::int32_t balance, std::int32_t amount) {
    return std::max(0, saturatedSum(balance, -std::int64_t{amount}));
}

}  // namespace bw
