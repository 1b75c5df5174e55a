/*
 * Checks a JSON number through its whole life: made from a C++ value or from text, converted to
 * narrower types, and printed. A number keeps its kind, so a whole value held as a floating number
 * still prints with ".0". Conversions and reading return an optional that is empty when the value
 * doesn't fit or the text is no number. Most rules are tables of cases run through one
 * parameterised test each, with single tests for properties a table can't show.
 */
#include "platform/json/number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace bw::json {
namespace {

// The text is the exact expected output, compared character by character.
struct TextCase {
    Number number;
    std::string text;
};

void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.text;
}

class NumberTextTest : public ::testing::TestWithParam<TextCase> {};

// The shortest form is the fewest digits that still identify the value. Whole floating values get
// ".0" so that they remain distinct from integers, and negative zero keeps its sign.
TEST_P(NumberTextTest, PrintsTheShortestExactForm) {
    EXPECT_EQ(GetParam().number.toText(), GetParam().text);
}

// The limits of each source type are included because they need the most digits. Large and tiny
// magnitudes switch to an exponent of at least two digits, as in 1e-07, while 16777216.0 and
// 1234567.125 are still written out.
INSTANTIATE_TEST_SUITE_P(
    Forms, NumberTextTest,
    ::testing::Values(TextCase{Number::fromInt(0), "0"}, TextCase{Number::fromInt(-42), "-42"},
                      TextCase{Number::fromInt(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
                      TextCase{Number::fromUInt(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
                      // Floats print at float precision, not as the double they widen to.
                      TextCase{Number::fromFloat(0.1f), "0.1"}, TextCase{Number::fromFloat(2.5f), "2.5"},
                      TextCase{Number::fromFloat(1.0f), "1.0"}, TextCase{Number::fromFloat(-0.0f), "-0.0"},
                      TextCase{Number::fromFloat(100.0f), "100.0"}, TextCase{Number::fromFloat(1e20f), "1e+20"},
                      TextCase{Number::fromFloat(16777216.0f), "16777216.0"},
                      TextCase{Number::fromFloat(std::numeric_limits<float>::max()), "3.4028235e+38"},
                      TextCase{Number::fromFloat(1e-7f), "1e-07"}, TextCase{Number::fromDouble(0.1), "0.1"},
                      TextCase{Number::fromDouble(1.0 / 3.0), "0.3333333333333333"},
                      TextCase{Number::fromDouble(3.0), "3.0"}, TextCase{Number::fromDouble(1e300), "1e+300"},
                      TextCase{Number::fromDouble(5e-324), "5e-324"},
                      TextCase{Number::fromDouble(1234567.125), "1234567.125"}));

// Every digit count's first and last values, of both signs, and the unsigned ones above the signed range.
TEST(NumberTest, WholeNumbersPrintTheirDecimalDigitsAtEveryLength) {
    std::uint64_t power = 1;
    // Twenty digits is the longest a 64-bit value can be. The last power is 10^19, and one and a
    // half times that still fits. The multiplication after the last round wraps, which is defined
    // for unsigned values, and its result isn't used.
    for (int digits = 1; digits <= 20; ++digits, power *= 10) {
        for (const std::uint64_t near : {power - 1, power, power + 1, power + power / 2}) {
            // This holds only in the last round, where even 10^19 - 1 exceeds the signed maximum.
            if (near > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                EXPECT_EQ(Number::fromUInt(near).toText(), std::to_string(near));
                continue;
            }
            // The check above makes the cast lossless and the negation below free of overflow.
            const auto value = static_cast<std::int64_t>(near);
            EXPECT_EQ(Number::fromInt(value).toText(), std::to_string(value));
            EXPECT_EQ(Number::fromInt(-value).toText(), std::to_string(-value));
        }
    }
    // The largest signed value the loop reaches is 1.5 * 10^18, so the maximum needs its own
    // check.
    EXPECT_EQ(Number::fromInt(std::numeric_limits<std::int64_t>::max()).toText(), "9223372036854775807");
}

TEST(NumberTest, WrittenTextIsTheTextAndFitsItsRoom) {
    // These values have the longest texts of their kinds: 20 characters for the integer limits,
    // and 24 for a negative double with 17 digits and a three-digit exponent, such as
    // -2.2250738585072014e-308.
    for (const Number number :
         {Number::fromInt(std::numeric_limits<std::int64_t>::min()),
          Number::fromUInt(std::numeric_limits<std::uint64_t>::max()), Number::fromFloat(-1.17549435e-38f),
          Number::fromDouble(-2.2250738585072014e-308), Number::fromDouble(-1.2345678901234567e+300),
          Number::fromDouble(-123456789012345680000.0), Number::fromDouble(std::nan(""))}) {
        char room[Number::kMaxTextSize];
        const char* const end = number.writeText(room);
        // writeText returns the position after the last character, and the string is built from
        // that range, so the result doesn't depend on a terminating zero.
        EXPECT_EQ(std::string(static_cast<const char*>(room), end), number.toText());
        EXPECT_LE(end - room, static_cast<std::ptrdiff_t>(Number::kMaxTextSize));
    }
}

// Making the kind depend on the value, not on the function used, lets 5 from either source compare
// equal. The unsigned kind starts at 2^63, the first value that a signed 64-bit integer can't
// hold.
TEST(NumberTest, UnsignedValuesWithinTheSignedRangeAreSigned) {
    EXPECT_EQ(Number::fromUInt(5).kind(), Number::Kind::Int);
    EXPECT_EQ(Number::fromUInt(5), Number::fromInt(5));
    EXPECT_EQ(Number::fromUInt(std::uint64_t{1} << 63).kind(), Number::Kind::UInt);
}

// Both conversions of one number are checked together because a value may fit 64 bits but not 32.
// An empty optional means that it doesn't fit.
struct WholeCase {
    Number number;
    std::optional<std::int32_t> int32;
    std::optional<std::int64_t> int64;
};

void PrintTo(const WholeCase& c, std::ostream* out) {
    *out << c.number.toText();
}

class NumberWholeTest : public ::testing::TestWithParam<WholeCase> {};

// A tie goes to the even neighbour: 0.5 gives 0, while 1.5 and 2.5 both give 2. Other fractions go
// to the nearest whole number.
TEST_P(NumberWholeTest, RoundsHalfToEvenWithinRange) {
    EXPECT_EQ(GetParam().number.toInt32(), GetParam().int32);
    EXPECT_EQ(GetParam().number.toInt64(), GetParam().int64);
}

// The range is checked after rounding. 2147483647.5 rounds up to 2147483648 and no longer fits 32
// bits, whereas -2147483648.4 rounds to the 32-bit minimum and does. At 64 bits, 2^63 is just out
// of range, but -2^63 is the minimum itself. NaN and infinity have no whole value.
INSTANTIATE_TEST_SUITE_P(
    Conversions, NumberWholeTest,
    ::testing::Values(
        WholeCase{Number::fromDouble(0.5), 0, 0}, WholeCase{Number::fromDouble(1.5), 2, 2},
        WholeCase{Number::fromDouble(2.5), 2, 2}, WholeCase{Number::fromDouble(2.500001), 3, 3},
        WholeCase{Number::fromDouble(-0.5), 0, 0}, WholeCase{Number::fromDouble(-1.5), -2, -2},
        WholeCase{Number::fromDouble(-2.7), -3, -3}, WholeCase{Number::fromFloat(7.25f), 7, 7},
        WholeCase{Number::fromDouble(2147483647.0), 2147483647, 2147483647},
        WholeCase{Number::fromDouble(2147483647.5), std::nullopt, 2147483648},
        WholeCase{Number::fromDouble(-2147483648.4), std::numeric_limits<std::int32_t>::min(),
                  std::int64_t{-2147483648LL}},
        WholeCase{Number::fromInt(std::int64_t{1} << 31), std::nullopt, std::int64_t{1} << 31},
        WholeCase{Number::fromDouble(9223372036854775808.0), std::nullopt, std::nullopt},
        WholeCase{Number::fromDouble(-9223372036854775808.0), std::nullopt, std::numeric_limits<std::int64_t>::min()},
        WholeCase{Number::fromUInt(std::numeric_limits<std::uint64_t>::max()), std::nullopt, std::nullopt},
        WholeCase{Number::fromFloat(std::numeric_limits<float>::quiet_NaN()), std::nullopt, std::nullopt},
        WholeCase{Number::fromDouble(std::numeric_limits<double>::infinity()), std::nullopt, std::nullopt}));

TEST(NumberTest, FloatViewFailsOnlyBeyondTheFloatRange) {
    EXPECT_EQ(Number::fromDouble(0.1).toFloat(), 0.1f);
    // Lost precision is no failure. 16777217 is 2^24 + 1, halfway between two floats, and the tie
    // goes to the even one, 16777216.
    EXPECT_EQ(Number::fromInt(16777217).toFloat(), 16777216.0f);
    // The printed float maximum reads back as a double slightly above it, which still rounds to it.
    EXPECT_EQ(Number::fromDouble(3.4028235e38).toFloat(), std::numeric_limits<float>::max());
    // A finite value too large for a float gives nothing rather than infinity. A value that
    // already is infinite converts to infinity, and one too small becomes zero.
    EXPECT_EQ(Number::fromDouble(1e39).toFloat(), std::nullopt);
    EXPECT_EQ(Number::fromDouble(-1e39).toFloat(), std::nullopt);
    EXPECT_EQ(Number::fromDouble(1e-50).toFloat(), 0.0f);
    EXPECT_EQ(Number::fromDouble(std::numeric_limits<double>::infinity()).toFloat(),
              std::numeric_limits<float>::infinity());
}

TEST(NumberTest, ZeroAndFiniteness) {
    EXPECT_TRUE(Number::fromInt(0).isZero());
    EXPECT_TRUE(Number::fromFloat(-0.0f).isZero());
    // The test for zero must look at the full double, since 1e-300 would become zero as a float.
    EXPECT_FALSE(Number::fromDouble(1e-300).isZero());
    EXPECT_FALSE(Number::fromFloat(std::numeric_limits<float>::quiet_NaN()).isZero());
    EXPECT_FALSE(Number::fromFloat(std::numeric_limits<float>::infinity()).isFinite());
    EXPECT_TRUE(Number::fromUInt(std::numeric_limits<std::uint64_t>::max()).isFinite());
}

// An empty number means that the text must be refused.
struct ReadCase {
    std::string text;
    std::optional<Number> number;
};

// Some texts have hundreds of digits, so failure messages show only the first 40 characters. The
// quoting keeps an empty text or a trailing space visible.
void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << ::testing::PrintToString(c.text.size() > 40 ? c.text.substr(0, 40) + "..." : c.text);
}

class NumberFromTextTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(NumberFromTextTest, ReadsTheExactValueInItsForm) {
    const std::optional<Number> number = Number::fromText(GetParam().text);
    // This has to stop the test on a mismatch, because the comparisons below dereference both
    // optionals.
    ASSERT_EQ(number.has_value(), GetParam().number.has_value());
    if (number) {
        // The kind is compared on its own so that "1E2" must be a double even though its value is
        // whole.
        EXPECT_EQ(number->kind(), GetParam().number->kind());
        EXPECT_EQ(*number, *GetParam().number);
    }
}

// A text without point or exponent is read as signed, then as unsigned, and as a double only when
// neither holds it. 2^63 is therefore unsigned, while one below the signed minimum becomes the
// double -2^63. The entire text must be the number, so a trailing space or letter fails, as does a
// leading plus. Exponents too long for any integer type still have to come out as zero or as out
// of range.
INSTANTIATE_TEST_SUITE_P(
    Texts, NumberFromTextTest,
    ::testing::Values(
        ReadCase{"0", Number::fromInt(0)}, ReadCase{"-0", Number::fromInt(0)}, ReadCase{"-17", Number::fromInt(-17)},
        ReadCase{"9223372036854775808", Number::fromUInt(std::uint64_t{1} << 63)},
        ReadCase{"-9223372036854775809", Number::fromDouble(-9223372036854775808.0)},
        ReadCase{"123456789012345678901234567890", Number::fromDouble(1.2345678901234568e29)},
        ReadCase{"1E2", Number::fromDouble(100.0)}, ReadCase{"1e+2", Number::fromDouble(100.0)},
        ReadCase{"0.1000000000000000055511151231257827021181583404541015625", Number::fromDouble(0.1)},
        ReadCase{"1.7976931348623157e308", Number::fromDouble(std::numeric_limits<double>::max())},
        ReadCase{"4.9e-324", Number::fromDouble(std::numeric_limits<double>::denorm_min())},
        // Just above and just below half the smallest subnormal: correctly rounded either way.
        ReadCase{"2.4703282292062328e-324", Number::fromDouble(std::numeric_limits<double>::denorm_min())},
        ReadCase{"2.4703282292062327e-324", Number::fromDouble(0.0)},
        // Zero with any exponent is zero; tiny numbers round to zero.
        ReadCase{"0.0e100", Number::fromDouble(0.0)}, ReadCase{"0e300", Number::fromDouble(0.0)},
        ReadCase{"0e-300", Number::fromDouble(0.0)}, ReadCase{"1.00000000000000000001e-330", Number::fromDouble(0.0)},
        ReadCase{"0." + std::string(349, '0'), Number::fromDouble(0.0)},
        ReadCase{"0.01610079155860664480E-0341", Number::fromDouble(0.0)},
        ReadCase{"1e-99999999999999999999", Number::fromDouble(0.0)},
        // Beyond the double range, and text that is not a number.
        ReadCase{"1.8e308", std::nullopt}, ReadCase{"-1e400", std::nullopt},
        ReadCase{"0.000001e99999999999999999999", std::nullopt}, ReadCase{"1" + std::string(400, '0'), std::nullopt},
        ReadCase{"", std::nullopt}, ReadCase{"nan", std::nullopt}, ReadCase{"inf", std::nullopt},
        ReadCase{"-inf", std::nullopt}, ReadCase{"0x10", std::nullopt}, ReadCase{"1.5x", std::nullopt},
        ReadCase{"+1", std::nullopt}, ReadCase{"1 ", std::nullopt}));

TEST(NumberTest, ANegativeNumberTooSmallForADoubleKeepsItsSign) {
    for (const std::string text : {"-1e-400", "-0.0", "-2.4703282292062327e-324"}) {
        const std::optional<Number> number = Number::fromText(text);
        ASSERT_TRUE(number) << text;
        EXPECT_TRUE(number->isZero()) << text;
        // The sign bit is read directly because -0.0 and 0.0 compare equal. This differs from the
        // text "-0", which is read as the integer 0 and has no sign to keep.
        EXPECT_TRUE(std::signbit(number->toDouble())) << text;
    }
}

}  // namespace
}  // namespace bw::json
