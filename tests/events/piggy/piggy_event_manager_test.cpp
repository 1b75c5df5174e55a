/*
 * Follows the piggy event from its start through filling the bank, free prizes and the buy-out to
 * the wait before the next one. Most tests write an event into the player's record with
 * storeEvent(), shifted into the past by startedAgo(), then call the manager and read the record,
 * the balances or the queued actions back. Tables of cases cover the limits for starting, for the
 * bank's capacity and for the special offer's rounding. Balances take part too: a step ends the
 * event, and a pass is a payout still owed.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "events/piggy/piggy_fixture.h"
#include "support/log_capture.h"

namespace bw {
namespace {

using test::kHourMs;
using Manager = PiggyEventManager;

// The fixture with its default setting, under which a stored event can run.
class PiggyEventTest : public test::PiggyFixture {};

class PiggySwitchedOffTest : public test::PiggyFixture {
protected:
    // False leaves the event switched off, whatever the record says.
    PiggySwitchedOffTest() : test::PiggyFixture(false) {}
};

// The stored event began an hour ago and would be running if it were switched on. An owed payout
// depends on the pass balance alone, so the player can still be paid while the event is off.
TEST_F(PiggySwitchedOffTest, NeverRunsNorWaitsNorStartsWhilePayoutsFollowTheBalances) {
    storeEvent(startedAgo(1, 150));
    EXPECT_FALSE(manager.isPiggyEventActive());
    EXPECT_FALSE(manager.isPiggyEventWaitingMode());
    EXPECT_FALSE(manager.canStartPiggyEvent());
    EXPECT_EQ(manager.getEventRemainingTime(manager.piggyEventEnd()), 0);
    EXPECT_FALSE(manager.hasValidPendingReward());
    setBalance(Manager::BALANCE_PASS, 1);
    EXPECT_TRUE(manager.hasValidPendingReward());
    EXPECT_FALSE(manager.isPiggyItemsExpired()) << "no event started";
}

// Written, read and written again, the record has to give the same text, so a field left out of
// either direction shows up. The order of the keys is part of what is checked.
TEST_F(PiggyEventTest, ARecordReadsBackAsWrittenAndMissingKeysReadNew) {
    PlayerPiggyEvent event = startedAgo(2, 77);
    event.piggyBuyout = BackendTime::BackendNow();
    event.piggySmallRewardStatuses = {1, 1};
    event.isSpecialOfferBought = true;
    event.isItemsExpired = true;
    const std::string text = event.toJSON().ToString();
    EXPECT_LT(text.find("\"piggyStart\""), text.find("\"piggyBuyout\""));
    EXPECT_LT(text.find("\"isSpecialOfferRewardCollected\""), text.find("\"piggySmallRewardStatuses\""));
    EXPECT_EQ(JSONObject::read<PlayerPiggyEvent>(event.toJSON()).toJSON().ToString(), text);

    // An empty object stands for a record without any of the keys: each value falls back to that
    // of a new event and nothing fails.
    const PlayerPiggyEvent empty = JSONObject::read<PlayerPiggyEvent>(JSONObject::createFromString("{}"));
    EXPECT_FALSE(empty.piggyStart.isTimeSet());
    EXPECT_EQ(empty.piggyCoins, 0);
    EXPECT_TRUE(empty.piggySmallRewardStatuses.empty());
    EXPECT_FALSE(empty.isItemsExpired);
}

// The coins are a word where a number belongs. Reading gives a new event with an empty bank
// instead of an error that would reach the caller.
TEST_F(PiggyEventTest, AnUnreadableStoredEventCountsAsNeverStarted) {
    JSONObject ongoing = JSONObject::createFromString(R"({"playerPiggyEvent": {"piggyCoins": "lots"}})");
    record().ongoingEvents = std::make_shared<RawJsonRecord>(ongoing);
    EXPECT_EQ(readPiggyEvent(record()).piggyCoins, 0);
}

// One player's state and whether an event may start. Without startedHoursAgo there was no earlier
// event. The buy-out is counted from that start, so it has no effect unless startedHoursAgo is set
// as well.
struct StartCase {
    std::string name;
    std::int32_t level = 3;
    bool boardEventRunning = false;
    std::vector<std::int32_t> payments;
    std::optional<std::int64_t> startedHoursAgo;
    std::optional<std::int64_t> boughtOutHoursAfterStart;
    bool canStart;
};

class PiggyStartTest : public test::PiggyFixture, public ::testing::WithParamInterface<StartCase> {};

TEST_P(PiggyStartTest, StartsOnlyForAnEligiblePlayerAfterTheWaitingPeriod) {
    const StartCase& c = GetParam();
    ExperienceManager::Instance().currentLevel().setValue(c.level);
    // Payments are added in the listed order, so the last in the list is the latest.
    for (const std::int32_t dollars : c.payments) addPayment(dollars);
    if (c.startedHoursAgo) {
        PlayerPiggyEvent event = startedAgo(*c.startedHoursAgo);
        if (c.boughtOutHoursAfterStart) event.piggyBuyout = event.piggyStart + *c.boughtOutHoursAfterStart * kHourMs;
        storeEvent(event);
    }
    EXPECT_EQ(manager.canStartPiggyEvent(), c.canStart);
}

// An event of 72 h and a wait of 72 h make 144, so hour 143 is too early and 145 is not. Of the
// payments the latest five count: the 20 is the sixth from the end and drops out. The largest
// single payment decides and not the sum, as 1, 1, 1, 1 and 10 pass with a sum of 14 while 1 and
// 11 do not. After a buy-out at hour 10 the limit is hour 82, between the two cases at 81 and 91.
INSTANTIATE_TEST_SUITE_P(
    Cases, PiggyStartTest,
    ::testing::Values(StartCase{"NewPlayerAtLevel3", 3, false, {}, std::nullopt, std::nullopt, true},
                      StartCase{"Level2", 2, false, {}, std::nullopt, std::nullopt, false},
                      StartCase{
                          "PaidTenAmongTheLastFive", 3, false, {20, 1, 1, 1, 1, 10}, std::nullopt, std::nullopt, true},
                      StartCase{"PaidElevenAmongTheLastFive", 3, false, {1, 11}, std::nullopt, std::nullopt, false},
                      StartCase{"Running", 3, false, {}, 10, std::nullopt, false},
                      StartCase{"WaitingAfterTheFullEvent", 3, false, {}, 143, std::nullopt, false},
                      StartCase{"AfterTheFullEventAndItsWait", 3, false, {}, 145, std::nullopt, true},
                      // Bought at hour 10: the next start is 72 h after the buy-out, not after hour 72.
                      StartCase{"BoughtAtHour10And81HoursAgo", 3, false, {}, 91, 10, true},
                      StartCase{"BoughtAtHour10And71HoursAgo", 3, false, {}, 81, 10, false}),
    [](const auto& info) { return info.param.name; });

// The event is ten hours old and would run for 62 more. Buying out ends it now, and the wait is
// counted from this moment and not from the planned end.
TEST_F(PiggyEventTest, ABuyOutEndsTheEventAtOnceAndOpensTheWait) {
    storeEvent(startedAgo(10, 150));
    EXPECT_TRUE(manager.isPiggyEventActive());
    manager.setPiggyBankAsBought();
    EXPECT_FALSE(manager.isPiggyEventActive());
    EXPECT_TRUE(manager.isPiggyEventWaitingMode());
    const std::int64_t untilNext = manager.getNextPiggyEventStart().timeSince(BackendTime::BackendNow());
    EXPECT_NEAR(static_cast<double>(untilNext), static_cast<double>(Manager::PIGGY_EVENT_INTERVAL), 2000.0);
}

// No buy-out is noted in the record here, so the step balance alone ends the event. It also makes
// the next purchase an additional buy-out.
TEST_F(PiggyEventTest, AStepBalanceEndsTheEvent) {
    storeEvent(startedAgo(1));
    setBalance(Manager::BALANCE_STEP, 1);
    EXPECT_FALSE(manager.isPiggyEventActive());
    EXPECT_EQ(manager.convertStepsToBuyout(), Manager::BuyoutType::AdditionalBuyout);
}

// The old event is 200 hours back, past the 144 of event and wait. All it left behind has to go:
// coins, claimed prizes, the bought offer and the step balance, which would end the new event at
// once if it stayed.
TEST_F(PiggyEventTest, StartingResetsTheRecordClearsTheStepsAndMarksTheItemsExpiredOnce) {
    PlayerPiggyEvent old = startedAgo(200, 180);
    old.piggySmallRewardStatuses = {1, 1, 1};
    old.isSpecialOfferBought = true;
    storeEvent(old);
    setBalance(Manager::BALANCE_STEP, 1);
    manager.startPiggyEvent();
    const PlayerPiggyEvent now = recordEvent();
    EXPECT_EQ(now.piggyCoins, 0);
    EXPECT_TRUE(now.piggySmallRewardStatuses.empty());
    EXPECT_FALSE(now.isSpecialOfferBought);
    EXPECT_FALSE(now.piggyBuyout.isTimeSet());
    EXPECT_EQ(manager.piggySteps(), 0);
    EXPECT_TRUE(manager.isPiggyEventActive());
    // Either number is accepted, because slightly less than 72 hours may be left by the time this
    // is read.
    EXPECT_GE(manager.getHoursRemaining(), 71);
    EXPECT_LE(manager.getHoursRemaining(), 72);
    // Asking also clears the mark: the first call answers true and saves the record, and the
    // second answers false. Calling it just to look would use the mark up.
    EXPECT_TRUE(manager.isPiggyItemsExpired());
    EXPECT_FALSE(manager.isPiggyItemsExpired());
    EXPECT_FALSE(recordEvent().isItemsExpired) << "the cleared mark is saved";
}

// The bank before, the crystals added, the bank after, and whether an update has to be queued.
struct BankCase {
    std::int32_t bank;
    std::int32_t added;
    std::int32_t after;
    bool queues;
};

class PiggyBankFillTest : public test::PiggyFixture, public ::testing::WithParamInterface<BankCase> {};

TEST_P(PiggyBankFillTest, FillsUpToTheCapacity) {
    storeEvent(startedAgo(1, GetParam().bank));
    // The queue is compared with its state before the call, so updates queued while the event was
    // being stored do not count.
    const std::vector<std::string> before = queuedParams(UpdatePiggyEventAction::kActionId);
    manager.addPiggyCrystals(GetParam().added);
    EXPECT_EQ(manager.piggyCoins(), GetParam().after);
    EXPECT_EQ(recordEvent().piggyCoins, GetParam().after);
    EXPECT_EQ(queuedParams(UpdatePiggyEventAction::kActionId) != before, GetParam().queues);
}

// The capacity is 200: 195 and 20 stop there and the surplus is lost. A full bank or an addition
// of 0 changes nothing and must not queue an update.
INSTANTIATE_TEST_SUITE_P(Cases, PiggyBankFillTest,
                         ::testing::Values(BankCase{195, 20, 200, true}, BankCase{200, 5, 200, false},
                                           BankCase{0, 10, 10, true}, BankCase{50, 0, 50, false}));

// The source event and the action's event are both changed after the update, to 98 and 99, and the
// player still has 20. If any of them shared one object, a later change would alter a record
// already replayed.
TEST_F(PiggyEventTest, AnUpdateCarriesItsOwnCopyOfTheEvent) {
    PlayerPiggyEvent event = startedAgo(1, 20);
    UpdatePiggyEventAction action(event);
    Player player;
    action.updatePlayer(player);
    action.event.piggyCoins = 99;
    event.piggyCoins = 98;
    EXPECT_EQ(readPiggyEvent(player).piggyCoins, 20);
    manager.addPiggyCrystals(5);
    EXPECT_EQ(readPiggyEvent(player).piggyCoins, 20) << "a save writes a new part, not the replayed one";
}

// With 60 crystals the first two prizes are due and the third is not. Claiming writes a 1 at the
// prize's index and sends its chest to the board; a second claim or an index out of range sends
// nothing.
TEST_F(PiggyEventTest, FreePrizesFallDueAtTheirThresholdsAndAreClaimedOnce) {
    storeEvent(startedAgo(1, 60));
    std::map<std::size_t, std::vector<MergeItemQuantity>> rewards;
    ASSERT_TRUE(manager.tryToGetPrizeForCrystals(60, rewards));
    EXPECT_EQ(rewards.size(), 2u);
    EXPECT_TRUE(rewards.contains(0) && rewards.contains(1));
    manager.giveReward(0);
    EXPECT_EQ(recordEvent().piggySmallRewardStatuses, std::vector<std::int32_t>{1});
    ASSERT_EQ(mainBoard.calls.size(), 1u);
    EXPECT_EQ(mainBoard.calls[0].items.at(0).mergeItemSerializationId, "piggy-gift-chest:0");
    EXPECT_FALSE(mainBoard.calls[0].addToFront);
    manager.giveReward(0);
    EXPECT_EQ(mainBoard.calls.size(), 1u) << "a claimed prize is given once";
    // The map still holds both prizes from the first call, so the single entry shows that the call
    // empties it before filling it.
    ASSERT_TRUE(manager.tryToGetPrizeForCrystals(60, rewards));
    EXPECT_EQ(rewards.size(), 1u);
    EXPECT_TRUE(rewards.contains(1));
    EXPECT_TRUE(manager.hasPrizeForCrystalsToClaim());
    manager.giveReward(7);
    EXPECT_EQ(mainBoard.calls.size(), 1u) << "out of range";
}

// Claiming index 1 first has to fill index 0 with a 0, giving 0 and 1. Appending a bare 1 would
// mark the first prize as claimed and the player would lose it.
TEST_F(PiggyEventTest, PrizesClaimedOutOfOrderAreEachGivenAndMarkedInTheirOwnPlace) {
    storeEvent(startedAgo(1, 60));
    manager.giveReward(1);
    EXPECT_EQ(recordEvent().piggySmallRewardStatuses, (std::vector<std::int32_t>{0, 1}));
    EXPECT_FALSE(manager.isRewardClaimed(0));
    manager.giveReward(0);
    EXPECT_EQ(recordEvent().piggySmallRewardStatuses, (std::vector<std::int32_t>{1, 1}));
    EXPECT_EQ(mainBoard.calls.size(), 2u) << "the first prize is not taken for claimed by the second";
}

TEST_F(PiggyEventTest, AMissingPrizeItemLeavesEmptyPrizesNotNone) {
    EXPECT_EQ(manager.getPrizeForCrystalsByIndex(0)->size(), 1u);
    // The empty catalogue is put in place before the second manager is initialised, since init()
    // is where the prizes are looked up.
    test::FixtureCatalogue empty;
    test::ScopedCatalogue scoped(empty);
    PiggyEventManager withoutChests;
    test::LogCapture log;
    withoutChests.init();
    EXPECT_TRUE(log.contains("the free prizes are empty"));
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(withoutChests.getPrizeForCrystalsByIndex(i)->empty());
    // Index 3 is past the last prize and gives null, while the three real ones give an empty list
    // that callers can go through.
    EXPECT_EQ(withoutChests.getPrizeForCrystalsByIndex(3), nullptr);
}

struct OfferCase {
    std::int32_t bank;
    std::int32_t crystals;
    std::int32_t discount;
};

class PiggyOfferTest : public ::testing::TestWithParam<OfferCase> {};

// The cases of 200 and 120 show a factor of 1.35. It takes 150 to 202.5 and 190 to 256.5, and both
// halves go to the even number, 202 and 256. Rounding halves up would give 203 and 257. The
// discount is then worked out from the rounded crystals and the price, so it depends on this
// rounding too.
TEST_P(PiggyOfferTest, SpecialOfferInSinglePrecisionHalvesToEven) {
    const std::int32_t crystals = Manager::crystalsForSpecialOffer(GetParam().bank);
    EXPECT_EQ(crystals, GetParam().crystals);
    EXPECT_EQ(Manager::discountPercent(crystals, 4.99f), GetParam().discount);
}

INSTANTIATE_TEST_SUITE_P(Cases, PiggyOfferTest,
                         ::testing::Values(OfferCase{150, 202, 124}, OfferCase{190, 256, 97}, OfferCase{200, 270, 92},
                                           OfferCase{120, 162, 154}));

// The pass balance is the number of payouts owed. Confirmation is skipped at exactly 1; at 0 and
// at 2 there is no such info at all.
TEST_F(PiggyEventTest, TheConfirmationIsNoConfirmOnlyForExactlyOneOwedPayout) {
    EXPECT_FALSE(manager.getPiggyBankConfirmationInfo());
    setBalance(Manager::BALANCE_PASS, 1);
    ASSERT_TRUE(manager.getPiggyBankConfirmationInfo());
    EXPECT_EQ(manager.getPiggyBankConfirmationInfo()->confirmationType,
              PaymentConfirmationInfo::ConfirmationType::NoConfirm);
    setBalance(Manager::BALANCE_PASS, 2);
    EXPECT_FALSE(manager.getPiggyBankConfirmationInfo());
}

// One payout of 150 raises the crystals by 150 and takes the pass from 1 to 0, so it is no longer
// owed. The bank's own count is left as it was.
TEST_F(PiggyEventTest, APayoutCreditsTheCrystalsThenSettlesTheOwedPayout) {
    storeEvent(startedAgo(1, 150));
    setBalance(Manager::BALANCE_PASS, 1);
    const std::int32_t before = record().coreData->crystals;
    manager.collectCrystalsForEvent(150);
    EXPECT_EQ(record().coreData->crystals, before + 150);
    EXPECT_EQ(manager.piggyPass(), 0);
    EXPECT_EQ(recordEvent().piggyCoins, 150) << "the next start empties the bank";
}

}  // namespace
}  // namespace bw
