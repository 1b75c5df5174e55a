#include "core/time/numbers_format.h"

#include <fmt/format.h>

namespace bw {

std::string NumbersFormat::formatLongNumber(std::int32_t number) {
    // Widened so that the magnitude of the smallest 32-bit number fits.
    const std::int64_t value = number;
    const std::string digits = fmt::format("{}", value < 0 ? -value : value);
    std::string text = value < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ' ';
        text += digits[i];
    }
    return text;
}

}  // namespace bw
