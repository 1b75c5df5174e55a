/*
 * Checks small rules that the board's records and clock keep: level bounds that only tighten,
 * demand flags, a timer's elapsed share and time that never goes negative. The timer reads the
 * board clock, so its test installs a source of its own and removes it at the end.
 */
#include <gtest/gtest.h>

#include "game/board/model/board_clock.h"
#include "game/board/model/merge_task_requirement_info.h"
#include "game/board/model/time_constraint_info.h"

namespace bw {
namespace {

TEST(MergeTaskRequirementInfoTest, LevelBoundsKeepTheSmallestNonNegativeValue) {
    MergeTaskRequirementInfo info;
    EXPECT_EQ(info.levelLowerThanTaskRequired, -1);
    info.setLowerLevel(-3);
    EXPECT_EQ(info.levelLowerThanTaskRequired, -1) << "a negative level is ignored";
    info.setLowerLevel(4);
    EXPECT_EQ(info.levelLowerThanTaskRequired, 4) << "the unset -1 is replaced";
    info.setLowerLevel(6);
    EXPECT_EQ(info.levelLowerThanTaskRequired, 4);
    info.setLowerLevel(0);
    // Zero is a real level and replaces 4, whereas -1 stands for a bound not yet set.
    EXPECT_EQ(info.levelLowerThanTaskRequired, 0);

    info.setHigherLevel(2);
    info.setHigherLevel(1);
    EXPECT_EQ(info.levelHigherThanTaskRequired, 1);

    info.demandMode = DemandMode::AllowAdvertising | DemandMode::AllowBubble;
    EXPECT_TRUE(hasDemandFlag(info.demandMode, DemandMode::AllowBubble));
    EXPECT_FALSE(hasDemandFlag(DemandMode::AllowAdvertising, DemandMode::AllowBubble));
}

TEST(TimeConstraintInfoTest, PercentsAreTheElapsedShareClamped) {
    const struct {
        std::int64_t now;
        float percents;
    } cases[] = {{500, 0.0f}, {1000, 0.0f}, {1250, 0.25f}, {2000, 1.0f}, {9000, 1.0f}};
    // At 1250 a quarter of the 1000 between start and end has passed, giving 0.25. Times before
    // the start give 0 and times after the end give 1.
    const TimeConstraintInfo timer{.timeFrom = 1000, .timeTo = 2000};
    for (const auto& c : cases) {
        BoardClock::setSource([now = c.now] { return now; });
        EXPECT_FLOAT_EQ(timer.getPercents(), c.percents) << "at " << c.now;
    }
    BoardClock::setSource([] { return 1000; });
    EXPECT_FLOAT_EQ((TimeConstraintInfo{.timeFrom = 1000, .timeTo = 1000}).getPercents(), 1.0f)
        << "a timer without length is over, not a division by zero";
    // Removing the source brings back the device clock, which the next test expects; the lambda
    // would otherwise stay installed and keep answering 1000.
    BoardClock::setSource(nullptr);
}

TEST(BoardClockTest, PlusNeverGoesBelowZero) {
    EXPECT_EQ(BoardClock::plus(1000, -400), 600);
    // 1000 - 4000 would be -3000 and is raised to 0.
    EXPECT_EQ(BoardClock::plus(1000, -4000), 0);
    EXPECT_GT(BoardClock::backendNow(), 0) << "the device clock answers without an installed source";
}

}  // namespace
}  // namespace bw
