/*
 * Feeds the hint builder points that hold movable or blocked items and checks which pair it
 * proposes. A pair needs two equal items, at least one of them movable, and the movable one comes
 * first in the result. Callers can narrow the choice by either point or by an item id; without
 * that, the kind of item is drawn at random, which is why the shared random source is seeded for
 * each test.
 */
#include <gtest/gtest.h>

#include "game/board/game/merge_hint_builder.h"
#include "support/board/board_fixture.h"

namespace bw {
namespace {

MergeItem itemOf(const std::string& groupId, std::int32_t level) {
    MergeItem item;
    item.groupId = groupId;
    item.level = level;
    return item;
}

class MergeHintBuilderTest : public ::testing::Test {
protected:
    void SetUp() override { test::seedSharedRandom(11); }
    MergeHintBuilder builder;
};

TEST_F(MergeHintBuilderTest, NoPairWithoutAMovableItem) {
    builder.addBlockedPoint({1, 1}, itemOf("tool", 0));
    builder.addBlockedPoint({2, 1}, itemOf("tool", 0));
    EXPECT_FALSE(builder.getHint());
}

TEST_F(MergeHintBuilderTest, TheNearestMovableItemPairsWithTheNearestOther) {
    const MergeItem tool = itemOf("tool", 0);
    builder.addMoveAblePoint({0, 0}, tool);
    builder.addMoveAblePoint({4, 4}, tool);
    builder.addBlockedPoint({5, 4}, tool);
    builder.addBlockedPoint({0, 3}, tool);
    // From (4, 4) the nearest equal item is one cell away at (5, 4), while from (0, 0) it is three
    // cells away at (0, 3), so the closer pair wins.
    EXPECT_EQ(builder.getHint(), (HintPair{{4, 4}, {5, 4}}));
    // Both points have a copy of themselves in the other list, so both are at distance 0 and the
    // earlier one is returned.
    EXPECT_EQ(MergeHintBuilder::getNearestPoint({{0, 0}, {4, 4}}, {{0, 0}, {4, 4}}), Point(0, 0))
        << "equal distances keep the first";
}

TEST_F(MergeHintBuilderTest, PreferencesNarrowTheChoice) {
    const MergeItem tool = itemOf("tool", 0);
    const MergeItem paint = itemOf("paint", 1);
    builder.addMoveAblePoint({0, 0}, tool);
    builder.addMoveAblePoint({1, 0}, tool);
    builder.addMoveAblePoint({3, 3}, paint);
    builder.addMoveAblePoint({3, 4}, paint);
    EXPECT_EQ(builder.getHint(std::nullopt, std::nullopt, std::string("paint:1")), (HintPair{{3, 3}, {3, 4}}));
    // Naming just the second point leaves the builder to find its partner, the other tool at (0,
    // 0).
    EXPECT_EQ(builder.getHint(std::nullopt, Point(1, 0)), (HintPair{{0, 0}, {1, 0}}));
    EXPECT_EQ(builder.getHint(Point(3, 4), Point(3, 3)), (HintPair{{3, 4}, {3, 3}}));
    EXPECT_FALSE(builder.getHint(Point(0, 0), Point(3, 3))) << "the two points hold different items";
    EXPECT_EQ(builder.getPointWithItem(paint), Point(3, 3));
    EXPECT_FALSE(builder.getPointWithItem(itemOf("toy", 0)));
}

TEST_F(MergeHintBuilderTest, RepeatedChoicesCoverEveryMergeableKind) {
    builder.addMoveAblePoint({0, 0}, itemOf("tool", 0));
    builder.addMoveAblePoint({1, 0}, itemOf("tool", 0));
    builder.addMoveAblePoint({3, 3}, itemOf("paint", 1));
    builder.addMoveAblePoint({3, 4}, itemOf("paint", 1));
    bool sawTool = false;
    bool sawPaint = false;
    // With an even draw between two kinds, fifty rounds would miss one of them about once in 2^49
    // runs, and the fixed seed makes the outcome the same on each run.
    for (int i = 0; i < 50; ++i) {
        const auto hint = builder.getHint();
        ASSERT_TRUE(hint);
        sawTool = sawTool || hint->first == Point(0, 0);
        sawPaint = sawPaint || hint->first == Point(3, 3);
    }
    EXPECT_TRUE(sawTool && sawPaint);
}

}  // namespace
}  // namespace bw
