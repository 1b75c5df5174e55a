/*
 * Covers boosters from their stored quantity to their use and their sale. Breakdown and
 * Supercharger are counted as ordinary balances under a server id, so BoosterManager reads and
 * spends them through BalancesManager; Duplicate has no such id and therefore no stored quantity.
 * Separate tests check the confirmation shown for a gift, the empty cells a booster needs, and the
 * packs built from the price list. The packs are made on first request and then kept.
 */
#include <gtest/gtest.h>

#include "game/economy/wallet/balances_actions.h"
#include "game/economy/wallet/balances_manager.h"
#include "game/economy/wallet/booster_manager.h"
#include "game/economy/wallet/boosters_balance_reader.h"
#include "game/economy/wallet/pricelist_manager.h"
#include "support/economy/economy_fixture.h"
#include "support/log_capture.h"

namespace bw {
namespace {

using Icon = PaymentConfirmationInfo::Icon;

class BoostersTest : public test::EconomyFixture {
protected:
    // Balances are started before each test body, so a later update of the record reaches the
    // booster quantities.
    BoostersTest() { BalancesManager::Instance().init(); }
    BoosterManager& manager() { return BoosterManager::Instance(); }
    // Replaces the whole price list with the given JSON; products left out of it are gone, not
    // merged with the earlier ones.
    void priceList(std::string_view json) {
        PricelistManager::Instance().setNewPriceList(
            std::make_shared<const FullPriceList>(FullPriceList::fromJSON(JSONObject::createFromString(json))));
    }
};

// A board with a given number of empty cells that keeps the messages it shows.
class CountedBoard : public IBoosterBoard {
public:
    explicit CountedBoard(std::int32_t emptyCells) : emptyCells(emptyCells) {}
    std::int32_t emptyCellsCount() const override { return emptyCells; }
    void showMessage(const std::string& text) override { messages.push_back(text); }
    std::int32_t emptyCells;
    std::vector<std::string> messages;
};

TEST_F(BoostersTest, CountedBoostersLiveInBalancesUnderTheirServerIds) {
    EXPECT_EQ(boosterServerId(Booster::Breakdown), "breakdown");
    EXPECT_EQ(boosterServerId(Booster::Supercharger), "supercharger");
    // Without a server id there is no balance to look up, which explains the different answers for
    // Duplicate below.
    EXPECT_EQ(boosterServerId(Booster::Duplicate), std::nullopt);

    BalancesAddToBalanceAction("breakdown", 3).updatePlayer(record());
    // The action was applied straight to the record, bypassing the manager, so the update has to
    // be announced by hand.
    queue.api.notifyPlayerUpdated();
    EXPECT_EQ(manager().getBoosterQuantity(Booster::Breakdown), 3);
    EXPECT_TRUE(manager().canUseBooster(Booster::Breakdown));
    EXPECT_FALSE(manager().canUseBooster(Booster::Supercharger));
    EXPECT_EQ(manager().getBoosterQuantity(Booster::Duplicate), 0);
    // A plain quantity can be answered with 0, but a subject needs a balance to follow, so this
    // request throws.
    EXPECT_THROW(manager().getBoosterQuantitySubject(Booster::Duplicate), std::invalid_argument);

    // Spending one booster is a subtraction of 1 from its balance, 3 - 1 = 2, and the item it was
    // used on appears only in the analytics entry.
    manager().decrementBooster("Flower_3", Booster::Breakdown, std::nullopt);
    EXPECT_EQ(manager().getBoosterQuantitySubject(Booster::Breakdown).value(), 2);
    EXPECT_EQ(queuedParams("economics.balances.subtract"),
              (std::vector<std::string>{R"({"amount":1,"currency":"breakdown"})"}));
    EXPECT_EQ(analytics.boosterUses, (std::vector<std::string>{"Flower_3:Breakdown"}));
}

TEST_F(BoostersTest, AGiftOfOneBoosterAloneConfirmsThatBooster) {
    BonusGift gift;
    BoostersBalanceReader::setBoosterQuantity(gift, Booster::Breakdown, 3);
    const auto confirmation = BoosterManager::getBoostersPurchaseConfirmation(gift.balances);
    ASSERT_TRUE(confirmation);
    EXPECT_EQ(confirmation->icon, Icon::Booster_Breakdown);
    EXPECT_EQ(confirmation->quantity, 3);
    // The placeholder is still in the label: putting the number in is left to whoever shows it.
    EXPECT_EQ(confirmation->successLabel, "+{added_count} boosters");
    EXPECT_EQ(confirmation->failLabel, "+{added_count} boosters");

    // Adds to what the gift holds: the 3 of Breakdown stay, so the gift now has two boosters and
    // no single icon fits it.
    BoostersBalanceReader::setBoosters(gift, {{Booster::Supercharger, 2}});
    EXPECT_EQ(BoostersBalanceReader::getBoostersQuantities(gift),
              (BoostersBalanceReader::Quantities{{Booster::Breakdown, 3}, {Booster::Supercharger, 2}}));
    EXPECT_FALSE(BoosterManager::getBoostersPurchaseConfirmation(gift.balances)) << "two boosters: none";

    BonusGift supercharger;
    BoostersBalanceReader::setBoosterQuantity(supercharger, Booster::Supercharger, 9);
    // Setting a quantity for Duplicate leaves no trace, so the Supercharger still counts as the
    // only booster and gets its confirmation.
    BoostersBalanceReader::setBoosterQuantity(supercharger, Booster::Duplicate, 5);
    EXPECT_EQ(BoosterManager::getBoostersPurchaseConfirmation(supercharger.balances)->icon, Icon::Booster_SkipTimerOne);
    EXPECT_EQ(supercharger.balances.currencies(), (std::vector<std::string>{"supercharger"}))
        << "Duplicate stores nothing";
    EXPECT_FALSE(BoosterManager::getBoostersPurchaseConfirmation(PlayerBalances()));
}

TEST_F(BoostersTest, ApplyingNeedsTheEmptyCellsOfTheBooster) {
    struct Case {
        Booster booster;
        std::int32_t emptyCells;
        bool allowed;
        const char* message;
    };
    // Each limit is tried from both sides where there is one: Breakdown needs two empty cells,
    // Duplicate one, Supercharger none. The value 7 is refused despite ten empty cells and without
    // a message, so that refusal has nothing to do with room.
    const Case cases[] = {
        {.booster = Booster::Breakdown,
         .emptyCells = 1,
         .allowed = false,
         .message = "There are no two empty cells on the table"},
        {.booster = Booster::Breakdown, .emptyCells = 2, .allowed = true, .message = nullptr},
        {.booster = Booster::Duplicate,
         .emptyCells = 0,
         .allowed = false,
         .message = "There are no empty cells on the table"},
        {.booster = Booster::Duplicate, .emptyCells = 1, .allowed = true, .message = nullptr},
        {.booster = Booster::Supercharger, .emptyCells = 0, .allowed = true, .message = nullptr},
        {.booster = static_cast<Booster>(7), .emptyCells = 10, .allowed = false, .message = nullptr},
    };
    for (const Case& c : cases) {
        CountedBoard board(c.emptyCells);
        EXPECT_EQ(BoosterManager::checkIfCanApplyBooster(c.booster, board), c.allowed)
            << boosterName(c.booster) << " with " << c.emptyCells;
        // A null message in the table means the board must stay silent; otherwise exactly one
        // message is expected.
        EXPECT_EQ(board.messages, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{})
            << boosterName(c.booster) << " with " << c.emptyCells;
    }
}

TEST_F(BoostersTest, PacksComeFromThePriceListInPackOrderAndAMissingOneIsLeftOut) {
    test::LogCapture log;
    // The list names the packs as 18, 1, 3 and leaves out 9. The result must come as 1, 3, 18,
    // with the gap logged and the remaining packs still offered.
    priceList(R"({"innerProducts": [
        {"productId": "breakdown_x18", "crystalsPrice": 280,
         "benefit": {"balances": {"list": [{"currency": "breakdown", "amount": 18}]}}},
        {"productId": "breakdown_x1", "crystalsPrice": 20,
         "benefit": {"balances": {"list": [{"currency": "breakdown", "amount": 1}]}}},
        {"productId": "breakdown_x3", "crystalsPrice": 55,
         "benefit": {"balances": {"list": [{"currency": "breakdown", "amount": 3}]}}}]})");
    // Held by reference on purpose: the address is compared again after the price list changes.
    const auto& packs = manager().getBoosterPrice(Booster::Breakdown);
    ASSERT_EQ(packs.size(), 3u);
    EXPECT_EQ(packs[0].product->productId(), "breakdown_x1");
    EXPECT_EQ(packs[1].boosterQuantity, 3);
    EXPECT_EQ(packs[2].product->crystalsPrice, 280);
    EXPECT_EQ(packs[2].boosterInfo.title, "Split");
    EXPECT_TRUE(log.contains("the price list has no pack breakdown_x9"));

    // An empty list arrives after the packs were made, yet the same packs are returned, so a new
    // price list does not alter packs already requested.
    priceList(R"({"innerProducts": []})");
    EXPECT_EQ(&manager().getBoosterPrice(Booster::Breakdown), &packs) << "kept once made";
    EXPECT_TRUE(manager().getBoosterPrice(Booster::Duplicate).empty());
}

TEST_F(BoostersTest, DescriptionsOfTheSupportedBoosters) {
    EXPECT_EQ(BoosterManager::getLevelBoosters(), (std::vector<Booster>{Booster::Breakdown, Booster::Supercharger}));
    EXPECT_EQ(manager().getBoosterDescription(Booster::Supercharger).description, "You can charge generator x2.");
    EXPECT_EQ(manager().getBoosterDescription(Booster::Breakdown).usageDescription, "Click on an item to split it!");
    // Asking about Duplicate does not fail; its description simply comes without a title.
    EXPECT_FALSE(manager().getBoosterDescription(Booster::Duplicate).title);
}

}  // namespace
}  // namespace bw
