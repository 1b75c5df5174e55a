#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace bw::json {

// A JSON number as it was written or parsed: a whole number (signed, or unsigned above the signed range),
// a single-precision float or a double.
class Number {
public:
    enum class Kind { Int, UInt, Float, Double };

    Number() = default;
    static Number fromInt(std::int64_t value) { return Number(value); }
    static Number fromUInt(std::uint64_t value);
    static Number fromFloat(float value) { return Number(value); }
    static Number fromDouble(double value) { return Number(value); }
    // Reads number text in JSON's grammar. A whole number is kept whole while it fits 64 bits (signed, or
    // unsigned above the signed range); any other number is the nearest double, and one too small for a double
    // reads as zero of its sign. No value for text that is not a number or a number beyond the double range.
    static std::optional<Number> fromText(std::string_view text);

    Kind kind() const { return static_cast<Kind>(value_.index()); }
    bool isFinite() const;
    bool isZero() const;

    // Whole-number views round a fraction half to even; they give no value when the result is out of range.
    std::optional<std::int32_t> toInt32() const;
    std::optional<std::int64_t> toInt64() const;
    // No value when the number is beyond the float range.
    std::optional<float> toFloat() const;
    double toDouble() const;

    // Decimal text: whole numbers as they are, fractions as the shortest text that reads back to the same value
    // at the number's own precision, with ".0" added when that text would read as a whole number.
    std::string toText() const;
    // Writes the text of toText at out, which has room for kMaxTextSize characters; returns the end written.
    static constexpr std::size_t kMaxTextSize = 32;
    char* writeText(char* out) const;

    friend bool operator==(const Number&, const Number&) = default;

private:
    using Value = std::variant<std::int64_t, std::uint64_t, float, double>;
    template <class T>
    explicit Number(T value) : value_(value) {}

    Value value_{std::int64_t{0}};
};

}  // namespace bw::json
