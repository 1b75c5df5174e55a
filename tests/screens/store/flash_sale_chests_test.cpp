/*
 * Checks the weighted choice of flash-sale chests, first with a counting source that walks through
 * the targets in order and then with a seeded generator and many draws. The random source is
 * shared by the whole process, so the fixture puts a normal one back afterwards.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/utils/u_random.h"
#include "game/content/catalogue/items_list.h"
#include "screens/store/flash_sale_chests.h"

namespace bw {
namespace {

class FlashSaleChestsTest : public ::testing::Test {
protected:
    FlashSaleChestsTest() {
        ItemsList::Instance();
        FlashSaleChests::relogin();
    }
    ~FlashSaleChestsTest() override {
        FlashSaleChests::relogin();
        // Otherwise later tests in this process would go on drawing from the counting or
        // fixed-seed source.
        URandom::setSharedSource(std::make_shared<MersenneRandomSource>(MersenneRandomSource::seededFromEntropy()));
    }
};

// Answers the targets 0..54 in turn.
class CountingSource : public IRandomSource {
public:
    std::int32_t range(std::int32_t minInclusive, std::int32_t maxExclusive) override {
        // For a width of 55 the answers run from 0 to 54 and then start again at 0.
        return minInclusive + next_++ % (maxExclusive - minInclusive);
    }

private:
    std::int32_t next_ = 0;
};

TEST_F(FlashSaleChestsTest, EachTargetRangeGivesItsChest) {
    const FlashSaleChests& chests = FlashSaleChests::Instance();
    ASSERT_EQ(chests.getMaxProbability(), 55);
    URandom::setSharedSource(std::make_shared<CountingSource>());
    std::map<std::string, std::vector<int>> targets;
    for (int target = 0; target < 55; ++target) {
        // `target` matches the source's own counter only while getRandomItem() makes exactly one
        // draw per call.
        const MergeItemPtr chest = chests.getRandomItem();
        ASSERT_TRUE(chest);
        EXPECT_EQ(chest->level, 0);
        targets[chest->groupId].push_back(target);
    }
    const auto span = [](int first, int last) {
        std::vector<int> all;
        for (int t = first; t <= last; ++t) all.push_back(t);
        return all;
    };
    // The weights 20, 20, 5, 5 and 5 add up to 55 and are laid end to end: target 40 lies just
    // past the first two, so it gives toys.
    EXPECT_EQ(targets["chest-web-tools"], span(0, 19));
    EXPECT_EQ(targets["chest-web-furniture"], span(20, 39));
    EXPECT_EQ(targets["chest-web-toys"], span(40, 44));
    EXPECT_EQ(targets["chest-web-pastry"], span(45, 49));
    EXPECT_EQ(targets["chest-web-vegetables"], span(50, 54));
}

TEST_F(FlashSaleChestsTest, FiftyFiveThousandSeededDrawsComeClose20To20To5To5To5) {
    // A fixed seed makes the counts the same on each run.
    URandom::setSharedSource(std::make_shared<MersenneRandomSource>(55055));
    std::map<std::string, int> drawn;
    for (int i = 0; i < 55'000; ++i) ++drawn[FlashSaleChests::Instance().getRandomItem()->groupId];
    // Expected 20,000 or 5,000 of each; five standard deviations at most.
    EXPECT_NEAR(drawn["chest-web-tools"], 20'000, 5 * 113);
    // The deviation is sqrt(55000 * 20/55 * 35/55), about 113. For a weight of 5 it is about 67.
    EXPECT_NEAR(drawn["chest-web-furniture"], 20'000, 5 * 113);
    for (const char* group : {"chest-web-toys", "chest-web-pastry", "chest-web-vegetables"}) {
        SCOPED_TRACE(group);
        EXPECT_NEAR(drawn[group], 5'000, 5 * 67);
    }
    // Looking up the five names has added them at the latest, so a sixth entry would mean an
    // unexpected group was drawn.
    EXPECT_EQ(drawn.size(), 5u);
}

}  // namespace
}  // namespace bw
