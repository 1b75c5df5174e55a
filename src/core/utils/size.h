/*
 * Holds an integer width and height, both 0 by default and compared by value; negative extents are
 * accepted as given.
 */
#pragma once

#include <cstdint>

namespace bw {

struct Size {
    std::int32_t width = 0;
    std::int32_t height = 0;

    constexpr Size() = default;
    constexpr Size(std::int32_t width, std::int32_t height) : width(width), height(height) {}

    bool operator==(const Size&) const = default;
};

}  // namespace bw
