#include "platform/json/number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace bw::json {
namespace {

struct TextCase {
    Number number;
    std::string text;
};

void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.text;
}

class NumberTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(NumberTextTest, PrintsTheShortestExactForm) {
    EXPECT_EQ(GetParam().number.toText(), GetParam().text);
}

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

TEST(NumberTest, UnsignedValuesWithinTheSignedRangeAreSigned) {
    EXPECT_EQ(Number::fromUInt(5).kind(), Number::Kind::Int);
    EXPECT_EQ(Number::fromUInt(5), Number::fromInt(5));
    EXPECT_EQ(Number::fromUInt(std::uint64_t{1} << 63).kind(), Number::Kind::UInt);
}

struct WholeCase {
    Number number;
    std::optional<std::int32_t> int32;
    std::optional<std::int64_t> int64;
};

void PrintTo(const WholeCase& c, std::ostream* out) {
    *out << c.number.toText();
}

class NumberWholeTest : public ::testing::TestWithParam<WholeCase> {};

TEST_P(NumberWholeTest, RoundsHalfToEvenWithinRange) {
    EXPECT_EQ(GetParam().number.toInt32(), GetParam().int32);
    EXPECT_EQ(GetParam().number.toInt64(), GetParam().int64);
}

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
    EXPECT_EQ(Number::fromInt(16777217).toFloat(), 16777216.0f);
    // The printed float maximum reads back as a double slightly above it, which still rounds to it.
    EXPECT_EQ(Number::fromDouble(3.4028235e38).toFloat(), std::numeric_limits<float>::max());
    EXPECT_EQ(Number::fromDouble(1e39).toFloat(), std::nullopt);
    EXPECT_EQ(Number::fromDouble(-1e39).toFloat(), std::nullopt);
    EXPECT_EQ(Number::fromDouble(1e-50).toFloat(), 0.0f);
    EXPECT_EQ(Number::fromDouble(std::numeric_limits<double>::infinity()).toFloat(),
              std::numeric_limits<float>::infinity());
}

TEST(NumberTest, ZeroAndFiniteness) {
    EXPECT_TRUE(Number::fromInt(0).isZero());
    EXPECT_TRUE(Number::fromFloat(-0.0f).isZero());
    EXPECT_FALSE(Number::fromDouble(1e-300).isZero());
    EXPECT_FALSE(Number::fromFloat(std::numeric_limits<float>::quiet_NaN()).isZero());
    EXPECT_FALSE(Number::fromFloat(std::numeric_limits<float>::infinity()).isFinite());
    EXPECT_TRUE(Number::fromUInt(std::numeric_limits<std::uint64_t>::max()).isFinite());
}

}  // namespace
}  // namespace bw::json
