/*
 * Checks that energy spent through GameBoardServices reaches the analytics' energySpent count, and
 * that a refused spend leaves it alone. The fixture connects the economy's events to the analytics
 * and starts the energy manager from a stored record.
 */
#include <gtest/gtest.h>

#include "app/composition/game_board_services.h"
#include "game/economy/analytics/economy_analytics.h"
#include "game/economy/common/record_parts.h"
#include "game/economy/energy/energy_manager.h"
#include "game/economy/energy/player_energy_info.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/economy_events.h"
#include "support/economy/economy_fixture.h"

namespace bw {
namespace {

class GameBoardServicesTest : public test::EconomyFixture {
protected:
    GameBoardServicesTest() {
        EconomyAnalytics::install(&economyEvents);
        test::dropEconomyManagers();
        AnalyticsManager::relogin();
        loop.run(AnalyticsManager::Instance().init());
        PlayerEnergyInfo info;
        info.energy = 10;
        // The next refill is a whole interval away, so none is due while the test spends.
        info.nextEnergyTime = BackendTime::Now() + EnergyManager::REFILL_INTERVAL;
        // The record is filled and republished before the energy manager's init, so that it starts
        // from these 10.
        record().mergeData->energyInfo = newRecordPart(info.toJSON());
        queue.api.notifyPlayerUpdated();
        EnergyManager::Instance().init();
    }
    ~GameBoardServicesTest() override {
        AnalyticsManager::relogin();
        test::dropEconomyManagers();
        // economyEvents is destroyed after this body, so the installed pointer is cleared while
        // the object still exists.
        EconomyAnalytics::install(nullptr);
    }
    // The economy's events reach the analytics, as the composition root installs them.
    EconomyEvents economyEvents;
    std::int32_t energySpent() { return AnalyticsManager::Instance().userInfo()->energySpent; }
};

TEST_F(GameBoardServicesTest, EnergySpentOnTheBoardIsCountedOnlyWhenItIsSpent) {
    GameBoardServices services;
    EXPECT_TRUE(services.useEnergy(3, std::nullopt));
    EXPECT_EQ(energySpent(), 3);
    EXPECT_TRUE(services.useEnergy(2, std::nullopt));
    EXPECT_EQ(energySpent(), 5);
    // 5 of the 10 are left here, so 50 is refused and the count stays at 5.
    EXPECT_FALSE(services.useEnergy(50, std::nullopt)) << "more than the player has";
    EXPECT_EQ(energySpent(), 5);
}

}  // namespace
}  // namespace bw
