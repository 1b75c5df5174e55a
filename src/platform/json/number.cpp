#include "platform/json/number.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

namespace bw::json {
namespace {

// 2^63 is exact as a double; every double below it (and at or above -2^63) fits in int64.
constexpr double kTwoTo63 = 9223372036854775808.0;

double roundHalfToEven(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0)) return floor + 1.0;
    return floor;
}

std::optional<std::int64_t> fractionToInt64(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double rounded = roundHalfToEven(value);
    if (rounded < -kTwoTo63 || rounded >= kTwoTo63) return std::nullopt;
    return static_cast<std::int64_t>(rounded);
}

template <class Floating>
std::string shortestText(Floating value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    if (std::isfinite(value) && text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

}  // namespace

Number Number::fromUInt(std::uint64_t value) {
    if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return Number(static_cast<std::int64_t>(value));
    }
    return Number(value);
}

bool Number::isFinite() const {
    return std::visit(
        [](auto value) {
            if constexpr (std::is_floating_point_v<decltype(value)>) {
                return static_cast<bool>(std::isfinite(value));
            } else {
                return true;
            }
        },
        value_);
}

bool Number::isZero() const {
    return std::visit([](auto value) { return value == 0; }, value_);
}

std::optional<std::int32_t> Number::toInt32() const {
    const auto wide = toInt64();
    if (!wide || *wide < std::numeric_limits<std::int32_t>::min() || *wide > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*wide);
}

std::optional<std::int64_t> Number::toInt64() const {
    switch (kind()) {
        case Kind::Int:
            return std::get<std::int64_t>(value_);
        case Kind::UInt:
            return std::nullopt;
        case Kind::Float:
            return fractionToInt64(std::get<float>(value_));
        case Kind::Double:
            return fractionToInt64(std::get<double>(value_));
    }
    return std::nullopt;
}

std::optional<float> Number::toFloat() const {
    const double wide = toDouble();
    const auto narrow = static_cast<float>(wide);
    if (std::isinf(narrow) && !std::isinf(wide)) return std::nullopt;
    return narrow;
}

double Number::toDouble() const {
    return std::visit([](auto value) { return static_cast<double>(value); }, value_);
}

std::string Number::toText() const {
    switch (kind()) {
        case Kind::Int:
            return std::to_string(std::get<std::int64_t>(value_));
        case Kind::UInt:
            return std::to_string(std::get<std::uint64_t>(value_));
        case Kind::Float:
            return shortestText(std::get<float>(value_));
        case Kind::Double:
            return shortestText(std::get<double>(value_));
    }
    return {};
}

}  // namespace bw::json
