#include "platform/crypto/random_pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace bw::crypto {
namespace {

constexpr std::size_t kCapacity = RandomPool::kCapacity;

// The source hands out one endless numbered stream: byte n of it is a 32-bit number n, so every served byte
// can be traced to its place in the stream.
struct CountingSource {
    static inline std::uint32_t nextPosition = 0;
    static inline std::vector<std::size_t> calls;
    static inline bool failing = false;

    static void fill(std::span<std::uint8_t> out) {
        if (failing) throw std::runtime_error("source failed");
        calls.push_back(out.size());
        for (std::uint8_t& byte : out) byte = static_cast<std::uint8_t>(nextPosition++ % 251);
    }
};

// The bytes of stream positions [from, from + count).
std::vector<std::uint8_t> streamBytes(std::uint32_t from, std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>((from + i) % 251);
    return bytes;
}

class RandomPoolTest : public ::testing::Test {
protected:
    RandomPoolTest() {
        CountingSource::nextPosition = 0;
        CountingSource::calls.clear();
        CountingSource::failing = false;
    }

    std::vector<std::uint8_t> draw(std::size_t count) {
        std::vector<std::uint8_t> bytes(count, 0xEE);
        pool.fill(bytes);
        return bytes;
    }

    RandomPool pool{CountingSource::fill};
};

TEST_F(RandomPoolTest, SmallDrawsServeTheStreamInOrderWithNoByteTwiceAcrossRefills) {
    // Sizes that do not divide the buffer, so that draws straddle its end.
    const std::vector<std::size_t> sizes = {1, 7, 8, 16, 100, 333, 1000, kCapacity, 3};
    std::vector<std::uint8_t> served;
    for (int round = 0; round < 3; ++round) {
        for (std::size_t size : sizes) {
            const std::vector<std::uint8_t> bytes = draw(size);
            served.insert(served.end(), bytes.begin(), bytes.end());
        }
    }
    EXPECT_EQ(served, streamBytes(0, served.size()));
    // Every source call was one whole buffer, and only as many as the bytes needed.
    const std::size_t refills = (served.size() + kCapacity - 1) / kCapacity;
    EXPECT_EQ(CountingSource::calls, std::vector<std::size_t>(refills, kCapacity));
}

TEST_F(RandomPoolTest, DrawOverTheBufferEndTakesTheRestThenRefills) {
    EXPECT_EQ(draw(kCapacity - 3), streamBytes(0, kCapacity - 3));
    EXPECT_EQ(draw(10), streamBytes(kCapacity - 3, 10));
    EXPECT_EQ(CountingSource::calls, (std::vector<std::size_t>{kCapacity, kCapacity}));
}

TEST_F(RandomPoolTest, LargeRequestGoesToTheSourceAndLeavesTheBufferAsItWas) {
    EXPECT_EQ(draw(10), streamBytes(0, 10));
    EXPECT_EQ(draw(kCapacity + 1), streamBytes(kCapacity, kCapacity + 1));
    EXPECT_EQ(draw(5), streamBytes(10, 5));
    EXPECT_EQ(CountingSource::calls, (std::vector<std::size_t>{kCapacity, kCapacity + 1}));
}

TEST_F(RandomPoolTest, DiscardDropsTheUnservedBytes) {
    EXPECT_EQ(draw(10), streamBytes(0, 10));
    pool.discard();
    EXPECT_EQ(draw(10), streamBytes(kCapacity, 10));
    pool.discard();
    pool.discard();
    EXPECT_EQ(draw(1), streamBytes(2 * kCapacity, 1));
    EXPECT_EQ(CountingSource::calls.size(), 3u);
}

TEST_F(RandomPoolTest, FailingSourceThrowsAndServesNothingStaleAfterwards) {
    EXPECT_EQ(draw(kCapacity - 2), streamBytes(0, kCapacity - 2));
    CountingSource::failing = true;
    std::vector<std::uint8_t> bytes(8, 0xEE);
    EXPECT_THROW(pool.fill(bytes), std::runtime_error);
    // The two bytes left in the buffer were served before the refill failed.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 2), streamBytes(kCapacity - 2, 2));
    EXPECT_THROW(draw(1), std::runtime_error);
    CountingSource::failing = false;
    EXPECT_EQ(draw(4), streamBytes(kCapacity, 4));
}

TEST_F(RandomPoolTest, EmptyRequestTouchesNothing) {
    EXPECT_TRUE(draw(0).empty());
    EXPECT_TRUE(CountingSource::calls.empty());
}

}  // namespace
}  // namespace bw::crypto
