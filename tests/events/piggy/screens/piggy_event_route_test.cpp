/*
 * Checks two decisions of the piggy event's screens: whether the pop-up is due, and in which mode
 * it opens. Both depend only on their arguments, so no economy, clock or board is set up. The case
 * tables probe values on both sides of a limit.
 */
#include <gtest/gtest.h>

#include "events/piggy/screens/piggy_event_pop_up.h"
#include "events/piggy/screens/piggy_event_route.h"

namespace bw {
namespace {

struct DueCase {
    std::string name;
    bool prizeToClaim;
    std::int32_t bank;
    std::int64_t shownAgoMs;
    bool due;
};

class PiggyPopUpDueTest : public ::testing::TestWithParam<DueCase> {};

TEST_P(PiggyPopUpDueTest, OpensForAPrizeOrABuyableBankNotShownForFiveMinutes) {
    const BackendTime now = BackendTime::createFromBackendTime(1'000'000'000);
    // Turns the age in the case into a moment of showing. An age as large as now itself gives time
    // 0, which stands for never shown.
    const BackendTime shown = BackendTime::createFromBackendTime(now.asBackendTime() - GetParam().shownAgoMs);
    EXPECT_EQ(PiggyEventRoute::isPopUpDue(GetParam().prizeToClaim, GetParam().bank, shown, now), GetParam().due);
}

// Five minutes are 300'000 ms and the limit is exclusive: 300'000 is not yet due, 300'001 is. A
// claimable prize skips the wait, while a bank of 119 is not due even after the longest one.
INSTANTIATE_TEST_SUITE_P(Cases, PiggyPopUpDueTest,
                         ::testing::Values(DueCase{"Bank130ShownFourMinutesAgo", false, 130, 240'000, false},
                                           DueCase{"Bank130ShownFiveMinutesAgo", false, 130, 300'000, false},
                                           DueCase{"Bank130ShownFiveMinutesAnd1MsAgo", false, 130, 300'001, true},
                                           DueCase{"ClaimablePrizeShownJustNow", true, 130, 0, true},
                                           DueCase{"Bank119NeverShown", false, 119, 1'000'000'000, false}),
                         [](const auto& info) { return info.param.name; });

struct ModeCase {
    bool running;
    bool owed;
    std::int32_t steps;
    std::int32_t bank;
    PiggyEventPopUp::Mode mode;
};

class PiggyPopUpModeTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(PiggyPopUpModeTest, ChoosesTheFirstMatchingMode) {
    const ModeCase& c = GetParam();
    EXPECT_EQ(stateName(PiggyEventPopUp::modeFor(c.running, c.owed, c.steps, c.bank)), stateName(c.mode));
}

using Mode = PiggyEventPopUp::Mode;
// The bank limits are inclusive: 120 can be bought and 200 is full. A step count of 1 goes before
// the bank, so 150 gives AdditionalMode and not CanBuyMode. With neither a running event nor an
// owed payout the mode is WaitingMode, even with a bank of 200.
INSTANTIATE_TEST_SUITE_P(Cases, PiggyPopUpModeTest,
                         ::testing::Values(ModeCase{true, false, 0, 119, Mode::InitialMode},
                                           ModeCase{true, false, 0, 120, Mode::CanBuyMode},
                                           ModeCase{true, false, 0, 199, Mode::CanBuyMode},
                                           ModeCase{true, false, 0, 200, Mode::FullMode},
                                           ModeCase{false, true, 0, 150, Mode::RewardMode},
                                           ModeCase{true, false, 1, 150, Mode::AdditionalMode},
                                           ModeCase{false, true, 1, 150, Mode::AdditionalRewardedMode},
                                           ModeCase{false, false, 1, 200, Mode::WaitingMode}));

}  // namespace
}  // namespace bw
