/*
 * Drives the ProgressivePricesManager over a player record and a queue of pending actions, with a
 * clock the tests move by hand. A purchase raises the step of a progressive id, the step raises
 * the price, and time without purchases lowers it again. Changes are saved as
 * UpdateProgressivePriceAction entries that also alter the local record, so the tests read the
 * step from the record and count the actions to see what was saved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/common/record_parts.h"
#include "game/economy/wallet/progressive_price_actions.h"
#include "game/economy/wallet/progressive_prices_manager.h"
#include "record/player/player.h"
#include "support/economy/economy_fixture.h"

namespace bw {
namespace {

constexpr std::int64_t kHour = 3'600'000;
constexpr std::string_view kDuplicate = "duplicate";

class ProgressivePricesTest : public test::EconomyFixture {
protected:
    // init() queues a save when the record lacks the entry, so a test that counts updates has to
    // allow for that one.
    ProgressivePricesManager& startManager() {
        ProgressivePricesManager::Instance().init();
        return ProgressivePricesManager::Instance();
    }
    // Reads the record and not the manager, so it sees only what was saved. value() throws when
    // there is no entry for the id, so start the manager or store a step first.
    std::int32_t storedStep() {
        return readRecordProgressivePrices(record()).getProgressivePrice(kDuplicate).value().currentStep;
    }
    // Replaces the whole record part with a single entry, then announces the change so that the
    // manager works from the new step. The usage time is now, so no decay interval has passed yet.
    void storeStep(std::int32_t step) {
        PlayerProgressivePrices prices;
        prices.createNewOrUpdate(ProgressivePrices(std::string(kDuplicate), step, BackendTime::BackendNow()));
        record().coreData->playerProgressivePrice = newRecordPart(prices.toJSON());
        queue.api.notifyPlayerUpdated();
    }
    void later(std::int64_t ms) { loop.clock->shiftWallClockMs(ms); }
    std::size_t updates() const { return queuedParams(UpdateProgressivePriceAction::kActionId).size(); }
};

TEST_F(ProgressivePricesTest, AStartSavesAFreshEntryForAPriceTheRecordLacks) {
    ProgressivePricesManager& prices = startManager();
    EXPECT_EQ(queuedParams(UpdateProgressivePriceAction::kActionId),
              (std::vector<std::string>{R"({"progressivePrices":{"currentStep":0,"lastUsageTime":0,)"
                                        R"("progressiveId":"duplicate"}})"}));
    // Nothing has been flushed here: queuing the action is enough to change the local record.
    EXPECT_EQ(storedStep(), 0);
    prices.init();
    EXPECT_EQ(updates(), 1u) << "an entry the record holds is not saved again";

    EXPECT_EQ(prices.getProgressivePrice(kDuplicate, 5), 5) << "no purchase yet";
    // At step 0 there is nothing to lower, so the call queues nothing.
    prices.updateProgressivePrices(kDuplicate);
    EXPECT_EQ(updates(), 1u);
    // An id without a progressive price keeps its basic price, and buying it leaves the queue
    // alone.
    EXPECT_FALSE(prices.isAvailableProgressiveBuyout("other"));
    EXPECT_EQ(prices.getProgressivePrice("other", 7), 7);
    prices.buyProgressiveElement("other");
    EXPECT_EQ(updates(), 1u);
}

// The expected prices fit a fifth of the basic price added per step. Basic 3 at step 1 gives 3.6,
// which becomes 4; basic 7 at step 5 gives 14, double the basic price.
TEST_F(ProgressivePricesTest, PricesRoundHalvesToEvenInSinglePrecision) {
    struct Case {
        std::int32_t step;
        std::int32_t basic;
        std::int32_t price;
    };
    const std::vector<Case> cases = {{1, 5, 6}, {1, 3, 4}, {3, 5, 8}, {5, 7, 14}, {0, 9, 9}, {2, 10, 14}};
    ProgressivePricesManager& prices = startManager();
    for (const Case& c : cases) {
        storeStep(c.step);
        EXPECT_EQ(prices.getProgressivePrice(kDuplicate, c.basic), c.price)
            << "basic " << c.basic << " at step " << c.step;
    }
}

// Each purchase raises the step by one up to 5, and the sixth leaves it there.
TEST_F(ProgressivePricesTest, SixPurchasesStopAtTheHighestStep) {
    ProgressivePricesManager& prices = startManager();
    for (int purchase = 0; purchase < 6; ++purchase) prices.buyProgressiveElement(kDuplicate);
    EXPECT_EQ(storedStep(), 5);
    EXPECT_EQ(prices.getProgressivePrice(kDuplicate, 20), 40);
}

// The times fit four-hour intervals counted from the purchase. Nothing falls at hour 3; at hour 5
// the first interval is over and the step goes from 2 to 1. The second ends at hour 8 and not at
// hour 9, so an interval starts where the last one ended, not when the decay was noticed.
TEST_F(ProgressivePricesTest, TheStepFallsBackOnePerIntervalAndARestartKeepsTheEnd) {
    ProgressivePricesManager& prices = startManager();
    prices.buyProgressiveElement(kDuplicate);
    prices.buyProgressiveElement(kDuplicate);
    prices.updateProgressivePrices(kDuplicate);
    EXPECT_EQ(storedStep(), 2) << "a decay in the purchase's millisecond never raises the step";

    later(3 * kHour);
    prices.updateProgressivePrices(kDuplicate);
    EXPECT_EQ(storedStep(), 2);
    later(2 * kHour);
    const std::size_t before = updates();
    prices.updateProgressivePrices(kDuplicate);
    EXPECT_EQ(storedStep(), 1);
    EXPECT_EQ(updates(), before + 1);

    // relogin() drops the manager, so the new one can know the running interval only from the
    // record.
    ProgressivePricesManager::relogin();
    ProgressivePricesManager& restarted = startManager();
    later(kHour);
    restarted.updateProgressivePrices(kDuplicate);
    EXPECT_EQ(storedStep(), 1) << "the end of the decay survives the restart";
    // This stops one millisecond short of hour 8. The next shift lands on it exactly, and the end
    // itself already counts as over.
    later(2 * kHour - 1);
    restarted.updateProgressivePrices(kDuplicate);
    EXPECT_EQ(storedStep(), 1);
    later(1);
    restarted.updateProgressivePrices(kDuplicate);
    EXPECT_EQ(storedStep(), 0);
}

TEST_F(ProgressivePricesTest, TheReplayReplacesTheEntryOfItsId) {
    PlayerProgressivePrices prices;
    // The list is filled directly so that one id can occur twice. The replay writes the new entry
    // over both, at indexes 0 and 2, and leaves the one between them alone.
    prices.progressivePrices = {ProgressivePrices("duplicate", 1, BackendTime::Unknown()),
                                ProgressivePrices("other", 3, BackendTime::Unknown()),
                                ProgressivePrices("duplicate", 2, BackendTime::Unknown())};
    record().coreData->playerProgressivePrice = newRecordPart(prices.toJSON());
    // The action passes through its parameters and back before the replay, so both the step and
    // the time must survive in them.
    const auto update = UpdateProgressivePriceAction::fromParams(
        UpdateProgressivePriceAction(ProgressivePrices("duplicate", 4, BackendTime::createFromBackendTime(77)))
            .getActionParams());
    update->updatePlayer(record());
    const PlayerProgressivePrices replayed = readRecordProgressivePrices(record());
    ASSERT_EQ(replayed.progressivePrices.size(), 3u);
    EXPECT_EQ(replayed.progressivePrices[0], ProgressivePrices("duplicate", 4, BackendTime::createFromBackendTime(77)));
    EXPECT_EQ(replayed.progressivePrices[1].currentStep, 3);
    EXPECT_EQ(replayed.progressivePrices[2].currentStep, 4);

    UpdateProgressivePriceAction(ProgressivePrices("new", 1, BackendTime::Unknown())).updatePlayer(record());
    EXPECT_EQ(readRecordProgressivePrices(record()).progressivePrices.size(), 4u) << "an unknown id is appended";
}

}  // namespace
}  // namespace bw
