#pragma once

#include <memory>

#include "config/game_features.h"
#include "support/economy/store_screens_fixture.h"
#include "support/log_capture.h"

namespace bw::test {

// The store screens' fixture with the wheel's, the ladder's, the decor's and the achievements' pop-up scenes,
// the four features switched on, a player of level 12 and fresh managers of these features.
class DailyRewardsFixture : public StoreScreensFixture {
protected:
    DailyRewardsFixture();
    ~DailyRewardsFixture() override;

    static FeatureSwitches allOn();
    void advance(std::int64_t ms) { loop.clock->shiftWallClockMs(ms); }

    ScopedFeatureSwitches switches{allOn()};
    test::LogCapture log;
};

}  // namespace bw::test
