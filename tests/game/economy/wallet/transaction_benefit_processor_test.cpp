/*
 * Checks how one shared processor confirms, applies and reports a BonusGift by passing it through
 * a chain of smaller processors. A confirmation comes from the first place in the chain that gives
 * one, while applying writes into the Player record, and a throw from one place must leave that
 * record as it was. The processor and the analytics hook outlive a single test, so the fixture
 * installs a recorder and resets the slot and hooks afterwards. Whole records are compared as JSON
 * text of their API form. Plain tests at the end pin the names used for analytics.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/economy/common/record_parts.h"
#include "game/economy/wallet/balances_actions.h"
#include "game/economy/wallet/balances_benefit_processor.h"
#include "game/economy/wallet/transaction_benefit_processor.h"
#include "record/player/player.h"
#include "support/economy/recording_analytics.h"

namespace bw {
namespace {

using Analytics = test::RecordingAnalytics;
using Icon = PaymentConfirmationInfo::Icon;

// A processor that writes a mark into the record and then fails, as a half-done application would.
class FailingProcessor : public IBenefitProcessor {
public:
    // The mark is written before the throw, so coins of -1 afterwards would show that the
    // half-done work reached the caller's record and stayed there.
    void applyBenefit(const crypto::Guid&, Player& player, const BonusGift&, std::int64_t) override {
        player.coreData->coins = -1;
        throw std::runtime_error("decor world missing");
    }
    void logBenefitToAnalytics(const BonusGift&, RefererCategory, const std::optional<InGameEventInfo>&,
                               std::string_view, GameEconomyType) override {}
    // Answers whatever gift it is asked about, with an icon that neither energy nor crystals use,
    // so a test can tell that the question got as far as this slot.
    std::optional<PaymentConfirmationInfo> getConfirmation(const BonusGift&) override {
        PaymentConfirmationInfo info;
        info.icon = Icon::Booster_Breakdown;
        return info;
    }
};

class TransactionBenefitProcessorTest : public ::testing::Test {
protected:
    // The constructor body runs after the analytics member is built, so the installed pointer
    // refers to a live recorder.
    TransactionBenefitProcessorTest() { EconomyAnalytics::install(&analytics); }
    ~TransactionBenefitProcessorTest() override {
        // The destructor body runs before the analytics member is destroyed, so the hook is
        // cleared while its target still exists.
        EconomyAnalytics::install(nullptr);
        // Instance() hands the same processor to each test; a FailingProcessor left in the slot
        // would go on answering and throwing in later ones.
        processor().installProcessor(BenefitProcessorSlot::TaskDecors, nullptr);
        // The functions a test puts here capture its local variables by reference, and those
        // locals are already gone when the fixture is torn down.
        processor().balancesProcessor().boosterConfirmation = nullptr;
        processor().balancesProcessor().piggyBankConfirmation = nullptr;
    }
    static TransactionBenefitProcessor& processor() { return TransactionBenefitProcessor::Instance(); }

    Analytics analytics;
};

// An amount of 0 counts as absent when confirming: giftOf(0, 100) is answered by crystals, and
// giftOf(0, 0) by neither energy nor crystals.
BonusGift giftOf(std::int32_t energy, std::int32_t crystals) {
    BonusGift gift;
    gift.category = "pack";
    gift.energy = energy;
    gift.crystals = crystals;
    return gift;
}

TEST_F(TransactionBenefitProcessorTest, EnergyConfirmsBeforeCrystals) {
    // Both amounts are set, so only the order decides the answer: the quantity below is 5 and not
    // 100.
    const auto confirmation = processor().getConfirmation(giftOf(5, 100));
    ASSERT_TRUE(confirmation);
    EXPECT_EQ(confirmation->icon, Icon::Energy);
    EXPECT_EQ(confirmation->quantity, 5);
    // The placeholder stays unfilled in the label; the number itself travels separately in
    // quantity.
    EXPECT_EQ(confirmation->successLabel, "+{added_count} energy");
    EXPECT_EQ(confirmation->failLabel, "+0");
    EXPECT_EQ(confirmation->confirmationType, PaymentConfirmationInfo::ConfirmationType::Confirm);
    // Although only energy is shown, the confirmation carries the whole gift, crystals included.
    EXPECT_EQ(confirmation->transactionBenefit.toJSON().ToString(), giftOf(5, 100).toJSON().ToString());
}

TEST_F(TransactionBenefitProcessorTest, CrystalsConfirmWithoutEnergy) {
    const auto confirmation = processor().getConfirmation(giftOf(0, 100));
    ASSERT_TRUE(confirmation);
    EXPECT_EQ(confirmation->icon, Icon::Crystals);
    EXPECT_EQ(confirmation->quantity, 100);
    EXPECT_EQ(confirmation->successLabel, "+{added_count}");
}

TEST_F(TransactionBenefitProcessorTest, BalancesConfirmAfterCrystalsBoosterFirstThenPiggyBank) {
    std::vector<std::string> asked;
    processor().balancesProcessor().boosterConfirmation =
        [&](const BonusGift&) -> std::optional<PaymentConfirmationInfo> {
        // Returning nullopt passes the question on, so both names end up in the list and their
        // order can be checked.
        asked.push_back("booster");
        return std::nullopt;
    };
    processor().balancesProcessor().piggyBankConfirmation = [&](const BonusGift&) {
        asked.push_back("piggy");
        PaymentConfirmationInfo info;
        info.confirmationType = PaymentConfirmationInfo::ConfirmationType::NoConfirm;
        return std::optional(info);
    };
    // Zero energy and crystals keep the earlier places silent; otherwise the balances would not be
    // asked at all.
    BonusGift gift = giftOf(0, 0);
    gift.balances.setBalance("piggyBank", 1);
    const auto confirmation = processor().getConfirmation(gift);
    ASSERT_TRUE(confirmation);
    EXPECT_EQ(confirmation->confirmationType, PaymentConfirmationInfo::ConfirmationType::NoConfirm);
    EXPECT_EQ(asked, (std::vector<std::string>{"booster", "piggy"}));

    // Emptied so that the last check speaks only about the second question, which crystals answer.
    asked.clear();
    EXPECT_EQ(processor().getConfirmation(giftOf(0, 3))->icon, Icon::Crystals);
    EXPECT_TRUE(asked.empty()) << "crystals answer first";
}

TEST_F(TransactionBenefitProcessorTest, LaterPlacesAreAskedOnlyWhenEarlierOnesGiveNone) {
    // Only confirmations are asked for here, so the throw in applyBenefit does not come into play.
    processor().installProcessor(BenefitProcessorSlot::TaskDecors, std::make_unique<FailingProcessor>());
    EXPECT_EQ(processor().getConfirmation(giftOf(0, 0))->icon, Icon::Booster_Breakdown);
    EXPECT_EQ(processor().getConfirmation(giftOf(0, 1))->icon, Icon::Crystals);
}

TEST_F(TransactionBenefitProcessorTest, AGiftOfOnlyBoardItemsOrDecorsHasNoConfirmationAndChangesNothing) {
    BonusGift gift;
    // Nothing is installed in the TaskDecors slot in this test, and applying such a gift must
    // still pass without an exception.
    gift.mergeItems.emplace_back("tool:2", 3, "not-loaded");
    gift.tasksDecors.emplace_back(1, 2, "town");
    EXPECT_FALSE(processor().getConfirmation(gift));

    Player player;
    player.coreData->crystals = 4;
    // The text covers the full API form of the record, so a stray write to a field not named here
    // would show as well.
    const std::string before = player.toApiPlayer().toJSON().ToString();
    processor().applyBenefit(crypto::Guid::newGuid(), player, gift, 0);
    EXPECT_EQ(player.toApiPlayer().toJSON().ToString(), before);
}

TEST_F(TransactionBenefitProcessorTest, ApplyingWritesEnergyCrystalsAndBalances) {
    Player player;
    player.coreData->crystals = 4;
    player.mergeData->energyInfo->json().set("energy", 30);
    player.mergeData->energyInfo->json().set("boughtEnergy", 2);
    BonusGift gift = giftOf(50, 100);
    // With 0 as the last argument of applyBenefit, the stored boughtEnergyTime equals this amount,
    // 3600000.
    gift.unlimitedEnergy = 3'600'000;
    gift.balances.setBalance("booster", 2);
    gift.balances.setBalance("piggyStep", 0);

    processor().applyBenefit(crypto::Guid::newGuid(), player, gift, 0);
    EXPECT_EQ(player.coreData->crystals, 104);
    const JSONObject& energy = player.mergeData->energyInfo->json();
    // Bought energy is added to what was there, 2 + 50 = 52, just as crystals go from 4 to 104.
    EXPECT_EQ(energy.getInt("boughtEnergy"), 52);
    EXPECT_EQ(energy.getLong("boughtEnergyTime"), 3'600'000);
    EXPECT_EQ(energy.getInt("energy"), 30) << "the energy itself is the energy flow's";
    const PlayerBalances balances = readRecordBalances(player);
    EXPECT_EQ(balances.getBalance("booster"), 2);
    // The comparison covers order as well as content, so a further currency or a swapped pair
    // would fail.
    EXPECT_EQ(balances.currencies(), (std::vector<std::string>{"booster", "piggyStep"}))
        << "an amount of 0 still creates the entry";
}

TEST_F(TransactionBenefitProcessorTest, ApplyingKeepsTheRecordsPartObjects) {
    auto player = std::make_shared<Player>();
    // These handles are taken before applying, so the comparisons below are of pointer identity:
    // the parts must be updated in place and not swapped for new objects.
    const auto coreData = player->coreData;
    const auto mergeData = player->mergeData;
    processor().applyBenefit(crypto::Guid::newGuid(), *player, giftOf(1, 1), 0);
    EXPECT_EQ(player->coreData, coreData);
    EXPECT_EQ(player->mergeData, mergeData);
    // Read through the old handle: code that holds on to a part must see the new amount.
    EXPECT_EQ(coreData->crystals, 1);
}

TEST_F(TransactionBenefitProcessorTest, AFailedApplicationLeavesTheRecordAsItWas) {
    processor().installProcessor(BenefitProcessorSlot::TaskDecors, std::make_unique<FailingProcessor>());
    Player player;
    player.coreData->coins = 10;
    player.coreData->crystals = 4;
    // The gift also has energy, crystals and a balance, so more than the failing slot's own mark
    // is at stake: crystals must read 4 and not 104, and coins 10 and not -1.
    BonusGift gift = giftOf(5, 100);
    gift.balances.setBalance("booster", 2);
    const std::string before = player.toApiPlayer().toJSON().ToString();

    // The exception must reach the caller as well; it is not swallowed when the record is kept.
    EXPECT_THROW(processor().applyBenefit(crypto::Guid::newGuid(), player, gift, 0), std::runtime_error);
    EXPECT_EQ(player.toApiPlayer().toJSON().ToString(), before);
}

TEST_F(TransactionBenefitProcessorTest, ReportsEnergyAndCrystalsOnly) {
    BonusGift gift = giftOf(5, 100);
    // The booster balance is there to show that it adds no economy event: the expected list has
    // energy first, then crystals, and nothing else.
    gift.balances.setBalance("booster", 1);
    processor().logBenefitToAnalytics(gift, RefererCategory::GameStore, std::nullopt, "crystals_1",
                                      GameEconomyType::Purchased);
    EXPECT_EQ(
        analytics.economyEvents,
        (std::vector<Analytics::EconomyEvent>{
            {GameEconomyType::Purchased, PaymentCurrency::Energy, 5, RefererCategory::GameStore, "crystals_1"},
            {GameEconomyType::Purchased, PaymentCurrency::Crystals, 100, RefererCategory::GameStore, "crystals_1"}}));
}

TEST(AnalyticsNamesTest, RefererCategoriesAreNamedAsTheEnumeration) {
    EXPECT_EQ(refererCategoryName(RefererCategory::Unknown), "Unknown");
    EXPECT_EQ(refererCategoryName(RefererCategory::Crystals2Coins), "Crystals2Coins");
    EXPECT_EQ(refererCategoryName(RefererCategory::WeekendTournament), "WeekendTournament");
    // The two enumerators must stay neighbours, since their numeric distance is checked and not
    // just their names.
    EXPECT_EQ(static_cast<int>(RefererCategory::BoosterSupercharger) - static_cast<int>(RefererCategory::BoosterSplit),
              1);
    // A value without a name of its own is written as its number, so 12 gives "12".
    EXPECT_EQ(refererCategoryName(static_cast<RefererCategory>(12)), "12");
}

TEST(AnalyticsNamesTest, PaymentCurrenciesAreNamedAsTheEnumeration) {
    EXPECT_EQ(paymentCurrencyName(PaymentCurrency::Coins), "Coins");
    EXPECT_EQ(paymentCurrencyName(PaymentCurrency::HolidayCurrency), "HolidayCurrency");
    EXPECT_EQ(paymentCurrencyName(PaymentCurrency::Booster), "Booster");
}

}  // namespace
}  // namespace bw
