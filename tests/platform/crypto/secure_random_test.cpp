/*
 * Tests randomBytes, randomInt and fillRandom by properties that hold for any good random source,
 * since the values cannot be predicted. Inequality checks rely on draws long enough that a chance
 * match is out of the question. The last two tests guard the buffering: neither two threads nor a
 * parent and its forked child may hand out the same bytes.
 */
#include "platform/crypto/secure_random.h"

#include "platform/crypto/random_pool.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <limits>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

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
    // The upper bound is excluded, so the largest value is 89999999 and every result has eight
    // digits.
    constexpr std::int64_t kMax = 90000000;
    for (int i = 0; i < 1000; ++i) {
        const std::int64_t value = randomInt(kMin, kMax);
        ASSERT_GE(value, kMin);
        ASSERT_LT(value, kMax);
    }
    bool sawLow = false;
    bool sawHigh = false;
    // The range holds just -1 and 0, so the chance that one of them stays unseen in 200 fair draws
    // is 2 to the power of -199.
    for (int i = 0; i < 200 && !(sawLow && sawHigh); ++i) {
        const std::int64_t value = randomInt(-1, 1);
        ASSERT_TRUE(value == -1 || value == 0) << value;
        (value == -1 ? sawLow : sawHigh) = true;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // A range one wide has a single possible result.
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
    // The width of this range is 2 to the power of 64 minus 1, which overflows a signed 64-bit
    // subtraction but fits an unsigned one.
    EXPECT_LT(randomInt(kLowest, kHighest), kHighest);
    // Equal bounds leave no value to return, so they are refused just like reversed ones.
    EXPECT_THROW(randomInt(3, 3), std::invalid_argument);
    EXPECT_THROW(randomInt(4, 3), std::invalid_argument);
}

TEST(SecureRandom, DrawsLargerThanTheBufferAreFilledAndDiffer) {
    // Three buffers and 5 bytes: larger than one buffer and not a multiple of it.
    const Bytes first = randomBytes(RandomPool::kCapacity * 3 + 5);
    const Bytes second = randomBytes(RandomPool::kCapacity * 3 + 5);
    ASSERT_EQ(first.size(), RandomPool::kCapacity * 3 + 5);
    EXPECT_NE(first, second);
    // A zero-filled tail would show a piece left unfilled.
    EXPECT_NE(Bytes(first.end() - 64, first.end()), Bytes(64, 0));
}

TEST(SecureRandom, ThreadsNeverDrawTheSameBytes) {
    constexpr int kThreads = 4;
    constexpr int kDraws = 2000;
    using Draw = std::array<std::uint8_t, 16>;
    // Sized in full before any thread starts, so the references the threads hold stay valid and
    // each thread writes to its own row.
    std::vector<std::vector<Draw>> draws(kThreads, std::vector<Draw>(kDraws));
    std::vector<std::thread> threads;
    for (std::vector<Draw>& mine : draws) {
        threads.emplace_back([&mine] {
            for (Draw& draw : mine) fillRandom(draw);
        });
    }
    for (std::thread& thread : threads) thread.join();
    std::set<Draw> distinct;
    for (const auto& mine : draws) distinct.insert(mine.begin(), mine.end());
    // A set keeps equal draws once, so any repeat among the 8000 would lower the count. With 16
    // bytes per draw a chance repeat is negligible.
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(kThreads * kDraws));
}

// Bytes drawn after a fork: the child must not serve the parent's buffered bytes.
TEST(SecureRandom, ParentAndChildOfAForkDrawDifferentBytes) {
    randomBytes(1);  // leaves the thread's buffer nearly full
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const Bytes drawn = randomBytes(32);
        const bool written = write(pipeEnds[1], drawn.data(), drawn.size()) == static_cast<ssize_t>(drawn.size());
        // _exit leaves without running exit handlers or flushing the stdio buffers copied from the
        // parent, so the child does not repeat the parent's test output.
        _exit(written ? 0 : 1);
    }
    // While the parent held its own write end open, the read loop would never see end of file if
    // the child died early.
    close(pipeEnds[1]);
    // Drawn after the fork, so parent and child both start from the same copied buffer; a child
    // that served it unchanged would return these same bytes.
    const Bytes parentDraw = randomBytes(32);
    Bytes childDraw(32);
    std::size_t received = 0;
    // A pipe may deliver fewer bytes than asked for, so reading goes on until all 32 are in, or
    // until end of file or an error.
    while (received < childDraw.size()) {
        const ssize_t got = read(pipeEnds[0], childDraw.data() + received, childDraw.size() - received);
        if (got <= 0) break;
        received += static_cast<std::size_t>(got);
    }
    close(pipeEnds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_EQ(received, childDraw.size());
    EXPECT_NE(parentDraw, childDraw);
}

}  // namespace
}  // namespace bw::crypto
