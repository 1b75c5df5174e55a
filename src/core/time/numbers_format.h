#pragma once

#include <cstdint>
#include <string>

namespace bw {

class NumbersFormat {
public:
    // Whole number with groups of three digits separated by a space and a leading minus: "-1 234 567".
    static std::string formatLongNumber(std::int32_t number);
};

}  // namespace bw
