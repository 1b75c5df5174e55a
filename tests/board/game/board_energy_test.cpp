/*
 * Checks how a tap on a board producer meets the player's energy. The board's services are swapped
 * for ones that spend through the real EnergyManager and otherwise keep recording, so a tap can be
 * followed on the board, in the manager, in the stored record and in the journal.
 */
#include <gtest/gtest.h>

#include "economy/common/record_parts.h"
#include "economy/energy/energy_actions.h"
#include "economy/energy/energy_manager.h"
#include "game/board_game_fixture.h"

namespace bw {
namespace {

// The recording services with the player's real energy.
class EnergyManagerServices : public test::RecordingGameServices {
public:
    using RecordingGameServices::RecordingGameServices;
    bool useEnergy(std::int32_t amount, const std::optional<InGameEventInfo>& eventInfo) override {
        return EnergyManager::Instance().useEnergy(amount, eventInfo);
    }
};

class BoardEnergyTest : public test::BoardGameFixture {
protected:
    BoardEnergyTest() {
        EnergyManager::relogin();
        MergeGameServices::install(&services);
    }
    ~BoardEnergyTest() override {
        // The harness's own services go back in before the member services is destroyed, so the
        // installed pointer does not dangle.
        MergeGameServices::install(&harness.services);
        EnergyManager::relogin();
    }

    void startEnergyAt(std::int32_t energy) {
        PlayerEnergyInfo info;
        info.energy = energy;
        // A refill time is set just below the maximum; a full player is stored without one.
        if (energy < EnergyManager::MAX_ENERGY) info.nextEnergyTime = BackendTime::BackendNow() + 60'000;
        record().mergeData->energyInfo = newRecordPart(info.toJSON());
        queue.api.notifyPlayerUpdated();
        // init comes after the record is filled and republished, and the board starts last, with
        // the producer at {2, 3}.
        EnergyManager::Instance().init();
        startWith({{{2, 3}, test::contentOf("toy-pile", 1)}});
    }
    PlayerEnergyInfo stored() { return readEnergyInfo(*record().mergeData); }
    int itemsOnBoard() {
        int count = 0;
        for (MergeCell& cell : harness.game().currentTable()) count += cell.content ? 1 : 0;
        return count;
    }

    EnergyManagerServices services{harness.journal};
};

TEST_F(BoardEnergyTest, ATapOnAnEnergyProducerSpendsOneEnergyAndStartsTheClock) {
    startEnergyAt(100);
    const int before = itemsOnBoard();
    // Read before the tap, because the stored refill time is compared exactly with this moment
    // plus one interval.
    const BackendTime tapped = BackendTime::BackendNow();
    harness.tap({2, 3});
    EXPECT_EQ(itemsOnBoard(), before + 1);
    EXPECT_EQ(EnergyManager::Instance().energyAmount().value(), 99);
    EXPECT_EQ(stored().energy, 99);
    EXPECT_EQ(stored().nextEnergyTime, tapped + EnergyManager::REFILL_INTERVAL);
    EXPECT_FALSE(harness.journalHas("services.notEnoughEnergy"));
}

TEST_F(BoardEnergyTest, WithoutEnergyNothingIsProducedAndTheRouteIsAsked) {
    startEnergyAt(0);
    const int before = itemsOnBoard();
    // Keeps the whole stored text, so a change to the refill time would show as well as one to the
    // amount.
    const std::string energyBefore = record().mergeData->energyInfo->json().ToString();
    harness.tap({2, 3});
    EXPECT_EQ(itemsOnBoard(), before);
    // The producer itself must survive the refused tap.
    EXPECT_EQ(harness.itemAt({2, 3}), "toy-pile:1");
    EXPECT_TRUE(harness.journalHas("services.notEnoughEnergy"));
    EXPECT_EQ(record().mergeData->energyInfo->json().ToString(), energyBefore);
}

}  // namespace
}  // namespace bw
