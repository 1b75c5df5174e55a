#include "platform/crypto/secure_random.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <stdexcept>

namespace bw::crypto {
namespace {

TEST(SecureRandom, BytesHaveTheAskedCountAndDifferBetweenDraws) {
    EXPECT_TRUE(randomBytes(0).empty());
    const Bytes first = randomBytes(32);
    const Bytes second = randomBytes(32);
    EXPECT_EQ(first.size(), 32u);
    EXPECT_NE(first, second);
}

TEST(SecureRandom, IntegersStayInTheHalfOpenRangeAndReachBothEnds) {
    // The device id's eight-digit number.
    constexpr std::int64_t kMin = 10000000;
    constexpr std::int64_t kMax = 90000000;
    for (int i = 0; i < 1000; ++i) {
        const std::int64_t value = randomInt(kMin, kMax);
        ASSERT_GE(value, kMin);
        ASSERT_LT(value, kMax);
    }
    bool sawLow = false;
    bool sawHigh = false;
    for (int i = 0; i < 200 && !(sawLow && sawHigh); ++i) {
        const std::int64_t value = randomInt(-1, 1);
        ASSERT_TRUE(value == -1 || value == 0) << value;
        (value == -1 ? sawLow : sawHigh) = true;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(randomInt(5, 6), 5);
}

TEST(SecureRandom, IntegersAreSpreadEvenly) {
    constexpr int kBuckets = 6;
    constexpr int kDraws = 60000;
    std::array<int, kBuckets> counts{};
    for (int i = 0; i < kDraws; ++i) ++counts[static_cast<std::size_t>(randomInt(0, kBuckets))];
    // Each count is about 10000 with a standard deviation near 91; 1000 is more than ten deviations.
    for (int count : counts) EXPECT_NEAR(count, kDraws / kBuckets, 1000);
}

TEST(SecureRandom, FullRangeAndEmptyRange) {
    constexpr auto kLowest = std::numeric_limits<std::int64_t>::min();
    constexpr auto kHighest = std::numeric_limits<std::int64_t>::max();
    EXPECT_LT(randomInt(kLowest, kHighest), kHighest);
    EXPECT_THROW(randomInt(3, 3), std::invalid_argument);
    EXPECT_THROW(randomInt(4, 3), std::invalid_argument);
}

}  // namespace
}  // namespace bw::crypto
