#include "platform/json/number.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>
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

// The digits of every number below 100, two by two.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

constexpr std::array<std::uint64_t, 20> kPowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& slot : powers) {
        slot = power;
        power *= 10;
    }
    return powers;
}();

int decimalDigits(std::uint64_t value) {
    // floor(log10(value)) from the bit width, less one where the power of ten is not reached.
    const std::uint64_t atLeastOne = value | 1;
    const int estimate = std::bit_width(atLeastOne) * 1233 >> 12;
    return estimate + (atLeastOne >= kPowersOfTen[static_cast<std::size_t>(estimate)] ? 1 : 0);
}

char* writeDecimal(char* out, std::uint64_t value) {
    char* const end = out + decimalDigits(value);
    char* at = end;
    for (; value >= 100; value /= 100) {
        at -= 2;
        std::memcpy(at, &kDigitPairs[value % 100 * 2], 2);
    }
    if (value >= 10) {
        std::memcpy(at - 2, &kDigitPairs[value * 2], 2);
    } else {
        at[-1] = static_cast<char>('0' + value);
    }
    return end;
}

char* writeDecimal(char* out, std::int64_t value) {
    if (value >= 0) return writeDecimal(out, static_cast<std::uint64_t>(value));
    *out = '-';
    return writeDecimal(out + 1, std::uint64_t{0} - static_cast<std::uint64_t>(value));
}

// Room for the longest shortest-form text (24 characters) with ".0" after it.
template <class Floating>
char* writeShortest(char* out, Floating value) {
    char* const end = std::to_chars(out, out + Number::kMaxTextSize - 2, value).ptr;
    if (std::isfinite(value) && std::find_if(out, end, [](char c) { return c == '.' || c == 'e'; }) == end) {
        return std::copy_n(".0", 2, end);
    }
    return end;
}

// A whole number of at most 18 digits, which always fits, read without the general routine.
bool readShortWhole(std::string_view text, std::int64_t& value) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    if (text.empty() || text.size() > 18) return false;
    std::int64_t magnitude = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        magnitude = magnitude * 10 + (c - '0');
    }
    value = negative ? -magnitude : magnitude;
    return true;
}

template <class T>
bool readWhole(std::string_view text, T& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc{} && result.ptr == end;
}

enum class TextForm { Whole, Fraction, NotANumber };

TextForm formOf(std::string_view text) {
    if (text.empty() || !(text.front() == '-' || (text.front() >= '0' && text.front() <= '9'))) {
        return TextForm::NotANumber;
    }
    TextForm form = TextForm::Whole;
    for (const char c : text) {
        if ((c >= '0' && c <= '9') || c == '-') continue;
        if (c != '.' && c != 'e' && c != 'E' && c != '+') return TextForm::NotANumber;
        form = TextForm::Fraction;
    }
    return form;
}

// Whether a number that from_chars finds out of range is too large rather than too small: its decimal order of
// magnitude (digits before the point, less leading zeros after it, plus the exponent) is then positive.
bool isAboveOne(std::string_view text) {
    if (text.front() == '-') text.remove_prefix(1);
    const std::size_t exponentAt = text.find_first_of("eE");
    const std::string_view mantissa = text.substr(0, exponentAt);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t firstNonZero = mantissa.find_first_not_of("0.");
    if (firstNonZero == std::string_view::npos) return false;
    std::int64_t order = firstNonZero < point ? static_cast<std::int64_t>(point - firstNonZero)
                                              : -static_cast<std::int64_t>(firstNonZero - point - 1);
    if (exponentAt != std::string_view::npos) {
        std::string_view exponent = text.substr(exponentAt + 1);
        const bool negative = !exponent.empty() && exponent.front() == '-';
        if (!exponent.empty() && (exponent.front() == '-' || exponent.front() == '+')) exponent.remove_prefix(1);
        // Saturates far beyond any order a text can reach by its digits alone.
        constexpr std::int64_t kLimit = std::int64_t{1} << 40;
        std::int64_t magnitude = 0;
        for (const char digit : exponent) magnitude = std::min(kLimit, magnitude * 10 + (digit - '0'));
        order += negative ? -magnitude : magnitude;
    }
    return order > 0;
}

}  // namespace

std::optional<Number> Number::fromText(std::string_view text) {
    // The common case first: a whole number within the signed range.
    if (std::int64_t whole; readShortWhole(text, whole) || readWhole(text, whole)) return fromInt(whole);
    const TextForm form = formOf(text);
    if (form == TextForm::NotANumber) return std::nullopt;
    if (form == TextForm::Whole) {
        if (std::uint64_t whole; text.front() != '-' && readWhole(text, whole)) return fromUInt(whole);
    }
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ptr != end) return std::nullopt;
    if (result.ec == std::errc::result_out_of_range) {
        if (isAboveOne(text)) return std::nullopt;
        return fromDouble(text.front() == '-' ? -0.0 : 0.0);
    }
    if (result.ec != std::errc{}) return std::nullopt;
    return fromDouble(value);
}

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
    char buffer[kMaxTextSize];
    return std::string(buffer, writeText(buffer));
}

char* Number::writeText(char* out) const {
    switch (kind()) {
        case Kind::Int:
            return writeDecimal(out, std::get<std::int64_t>(value_));
        case Kind::UInt:
            return writeDecimal(out, std::get<std::uint64_t>(value_));
        case Kind::Float:
            return writeShortest(out, std::get<float>(value_));
        case Kind::Double:
            return writeShortest(out, std::get<double>(value_));
    }
    return out;
}

}  // namespace bw::json
