/*
 * Checks random draws behind the IRandomSource interface: shuffling, picking an element and the
 * seeded generator. A scripted source makes the use of each draw exact, while seeded sources show
 * that results stay in range and repeat. URandom also has a shared source for calls that pass
 * none; it outlives a single test, so tests that replace it leave a new seeded one behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/utils/u_random.h"

namespace bw {
namespace {

// Answers scripted draws and records the ranges it was asked for.
class ScriptedRandomSource : public IRandomSource {
public:
    explicit ScriptedRandomSource(std::deque<std::int32_t> draws) : draws(std::move(draws)) {}
    // Returns the next scripted value without checking it against the range, so a script needs
    // fitting values and at least one per expected call; front() on an empty deque is undefined.
    std::int32_t range(std::int32_t minInclusive, std::int32_t maxExclusive) override {
        // Keeps the width of the range, not its limits: 0 to 4 is recorded as 4.
        asked.push_back(maxExclusive - minInclusive);
        const std::int32_t draw = draws.front();
        draws.pop_front();
        return draw;
    }
    std::vector<std::int32_t> asked;

private:
    std::deque<std::int32_t> draws;
};

TEST(URandomExtensionsTest, ShuffleSwapsFromTheLastElementDown) {
    ScriptedRandomSource source({0, 0, 1});
    std::vector<char> list = {'a', 'b', 'c', 'd'};
    URandomExtensions::Shuffle(source, list);
    // n=4: k=0, swap 3<->0 -> d b c a; n=3: k=0, swap 2<->0 -> c b d a; n=2: k=1, swap 1<->1.
    EXPECT_EQ(list, (std::vector<char>{'c', 'b', 'd', 'a'}));
    // Four elements need three draws, as a single remaining element has nothing to swap with.
    EXPECT_EQ(source.asked, (std::vector<std::int32_t>{4, 3, 2}));
}

TEST(URandomExtensionsTest, ShuffleWorksOnArraysAndKeepsTheElements) {
    MersenneRandomSource source(7);
    std::array<int, 6> values = {1, 2, 3, 4, 5, 6};
    URandomExtensions::Shuffle(source, values);
    std::array<int, 6> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::array<int, 6>{1, 2, 3, 4, 5, 6}));
}

TEST(URandomTest, RandomElementIsDrawnFromTheWholeRange) {
    ScriptedRandomSource source({2});
    const std::vector<int> list = {10, 20, 30};
    EXPECT_EQ(URandom::getArrayRandomElement(list, source), 30);
    EXPECT_EQ(source.asked, (std::vector<std::int32_t>{3}));
}

TEST(URandomTest, RandomElementOfAnEmptyCollectionFails) {
    const std::vector<int> empty;
    EXPECT_THROW(URandom::getArrayRandomElement(empty), std::out_of_range);
}

TEST(URandomTest, SharedSourceCanBeReplaced) {
    auto scripted = std::make_shared<ScriptedRandomSource>(std::deque<std::int32_t>{1});
    URandom::setSharedSource(scripted);
    const std::vector<int> list = {10, 20, 30};
    EXPECT_EQ(URandom::getArrayRandomElement(list), 20);
    // The script is used up by now, so a later shared draw would find no value without this
    // replacement.
    URandom::setSharedSource(std::make_shared<MersenneRandomSource>(1));
}

TEST(MersenneRandomSourceTest, DrawsStayInRangeAndRepeatForASeed) {
    MersenneRandomSource a(42);
    MersenneRandomSource b(42);
    for (int i = 0; i < 1000; ++i) {
        const std::int32_t draw = a.range(-3, 4);
        ASSERT_GE(draw, -3);
        ASSERT_LT(draw, 4);
        // Both sources draw once per pass, which keeps their sequences in step.
        ASSERT_EQ(draw, b.range(-3, 4));
    }
    // An empty range gives back its lower bound.
    EXPECT_EQ(a.range(5, 5), 5);
}

TEST(URandomTest, ShuffleArrayKeepsTheElements) {
    std::vector<int> values = {1, 2, 3, 4, 5};
    URandom::shuffleArray(values);
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(URandomTest, ShuffleArrayRepeatsItsOrderUnderASeededSharedSource) {
    const std::vector<int> sorted = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    auto shuffledUnderSeed = [&](std::uint32_t seed) {
        // A new source restarts the sequence, so both runs with seed 7 begin at the same draw.
        URandom::setSharedSource(std::make_shared<MersenneRandomSource>(seed));
        std::vector<int> values = sorted;
        URandom::shuffleArray(values);
        return values;
    };
    const std::vector<int> first = shuffledUnderSeed(7);
    EXPECT_EQ(shuffledUnderSeed(7), first);
    // The inequalities hold for the chosen seeds, not in general: a shuffle may also land on the
    // sorted order.
    EXPECT_NE(first, sorted);
    EXPECT_NE(shuffledUnderSeed(8), first) << "another seed, another order";
    URandom::setSharedSource(std::make_shared<MersenneRandomSource>(1));
}

}  // namespace
}  // namespace bw
