/*
 * Covers currency balances from the record to the subjects that screens can watch. BalancesManager
 * keeps one subject per currency, fills it from the record on init() and moves it when an amount
 * is added or subtracted. Each change is queued as an action, and replaying an action writes a new
 * balances part into a player record. Some tests apply actions directly to the record to look at
 * that step alone.
 */
#include "game/economy/wallet/balances_manager.h"
#include "game/economy/wallet/balances_actions.h"
#include "support/economy/economy_fixture.h"
#include "support/log_capture.h"

namespace bw {
namespace {

class BalancesManagerTest : public test::EconomyFixture {
protected:
    // Reads, changes and writes back the whole set, so amounts of other currencies survive. It
    // sends no update, so a test that expects the manager to follow calls init() afterwards.
    void holdInRecord(std::string_view currency, std::int32_t amount) {
        PlayerBalances balances = readRecordBalances(record());
        balances.setBalance(currency, amount);
        writeRecordBalances(record(), balances);
    }
    BalancesManager& manager() { return BalancesManager::Instance(); }
};

TEST_F(BalancesManagerTest, ABalanceAskedBeforeAnyRecordHoldsZeroAndTakesTheFirstRecordsAmount) {
    // The reference is taken before any record is read and used after init(), so init() must
    // update this subject and not replace it.
    BehaviorSubject<std::int32_t>& piggy = manager().getBalance("piggyBank");
    EXPECT_EQ(piggy.value(), 0);
    EXPECT_FALSE(manager().currentBalances());
    holdInRecord("piggyBank", 4);
    manager().init();
    EXPECT_EQ(piggy.value(), 4);
    EXPECT_EQ(&manager().getBalance("piggyBank"), &piggy) << "one subject per currency, kept";
}

TEST_F(BalancesManagerTest, ABalanceAskedLaterStartsAtTheRecordsAmount) {
    holdInRecord("piggyStep", 3);
    manager().init();
    EXPECT_EQ(manager().getBalance("piggyStep").value(), 3);
    EXPECT_EQ(manager().getBalance("unknown").value(), 0);
}

TEST_F(BalancesManagerTest, AddingAndSubtractingQueueTheirActionsAndFollowTheRecord) {
    manager().init();
    BehaviorSubject<std::int32_t>& booster = manager().getBalance("booster");
    manager().addToBalance("booster", 5);
    EXPECT_EQ(booster.value(), 5);
    // Checked before the next call, which asks for SaveLater; the default mode is the one that
    // plans a send.
    EXPECT_TRUE(queue.pending.isSendPlanned());
    // The balance stops at 0, since 5 - 8 would be negative, but the queued action keeps the 8
    // that was asked for.
    manager().subtractFromBalance("booster", 8, PendingActionMode::SaveLater);
    EXPECT_EQ(booster.value(), 0);
    EXPECT_EQ(queuedParams("economics.balances.add"),
              (std::vector<std::string>{R"({"amount":5,"currency":"booster"})"}));
    EXPECT_EQ(queuedParams("economics.balances.subtract"),
              (std::vector<std::string>{R"({"amount":8,"currency":"booster"})"}));
}

TEST_F(BalancesManagerTest, AnEmptyCurrencyIdAnswersZeroAndLogs) {
    test::LogCapture log;
    holdInRecord("piggyStep", 3);
    EXPECT_EQ(manager().getBalance("").value(), 0);
    EXPECT_TRUE(log.contains("getBalance asked for a currency without an id"));
    // Even with an amount stored under the empty id, the answer stays 0.
    holdInRecord("", 4);
    EXPECT_EQ(manager().getBalance("").value(), 0) << "no record amount reaches the empty id";
}

TEST_F(BalancesManagerTest, ReplayKeepsAmountsTheServerSentForOtherCurrencies) {
    // A negative amount from the record must pass through a change of another currency as it is,
    // without being raised to 0.
    holdInRecord("debt", -5);
    BalancesAddToBalanceAction("gems", 2).updatePlayer(record());
    const PlayerBalances balances = readRecordBalances(record());
    EXPECT_EQ(balances.getBalance("debt"), -5);
    EXPECT_EQ(balances.getBalance("gems"), 2);
}

TEST_F(BalancesManagerTest, TheReplayWritesANewPartAndLeavesTheOldOneAlone) {
    holdInRecord("gems", 1);
    // Both the part and its text are kept: the first shows that a new part was written, the second
    // that the old one was not altered in place.
    const RawPart before = record().coreData->balances;
    const std::string beforeText = before->json().ToString();
    BalancesSubtractFromBalanceAction("gems", 1).updatePlayer(record());
    EXPECT_NE(record().coreData->balances, before);
    EXPECT_EQ(before->json().ToString(), beforeText);
}

}  // namespace
}  // namespace bw
