/*
 * Feeds small JSON price lists through FullPriceList::fromJSON and looks at what the lookups give
 * back, then reads prices through the PricelistManager singleton. Bad or repeated products are
 * dropped with a log line and the rest of the list stays usable. Payments and inner products sit
 * in separate dictionaries, so an id is looked up per kind. A missing price or benefit reads as
 * zero or empty, while an unknown id gives a null pointer from the list and a price of 0 from the
 * manager.
 */
#include <gtest/gtest.h>

#include "game/economy/wallet/full_price_list.h"
#include "game/economy/wallet/pricelist_manager.h"
#include "support/log_capture.h"

namespace bw {
namespace {

FullPriceList listOf(std::string_view json) {
    return FullPriceList::fromJSON(JSONObject::createFromString(json));
}

// Within one array the first product of an id wins: the price stays 20, and the entry priced 99
// costs one log line.
TEST(PriceListTest, ARepeatedIdKeepsTheFirstProductAndLogsOnce) {
    test::LogCapture log;
    const FullPriceList list = listOf(R"({"innerProducts": [
        {"productId": "breakdown_x1", "crystalsPrice": 20},
        {"productId": "breakdown_x1", "crystalsPrice": 99}]})");
    ASSERT_TRUE(list.getInnerPurchaseById("breakdown_x1"));
    EXPECT_EQ(list.getInnerPurchaseById("breakdown_x1")->crystalsPrice, 20);
    EXPECT_EQ(log.count("wrong purchase"), 1);
}

// Three entries fail here: the payment with no id, the bare number 7 and the inner product whose
// id is the empty string. Each gives one log line, and p_2 still gets in although it follows two
// bad neighbours.
TEST(PriceListTest, ItemsWithoutAnIdOrNotObjectsAreSkippedWithTheErrorLog) {
    test::LogCapture log;
    const FullPriceList list = listOf(R"({"payments": [{"dollarPrice": 2}, 7, {"productId": "p_2", "dollarPrice": 2}],
        "innerProducts": [{"productId": ""}]})");
    EXPECT_EQ(list.idsToPaymentPurchases.size(), 1u);
    EXPECT_TRUE(list.idsToInnerPurchases.empty());
    EXPECT_EQ(log.count("wrong purchase"), 3);
}

TEST(PriceListTest, MissingKeysLeaveTheirDictionariesEmpty) {
    const FullPriceList list = listOf(R"({"payments": [{"productId": "p_5", "dollarPrice": 5}]})");
    EXPECT_TRUE(list.idsToInnerPurchases.empty());
    ASSERT_TRUE(list.getPaymentPurchaseById("p_5"));
    EXPECT_EQ(list.getPaymentPurchaseById("p_5")->benefit().crystals, 0) << "a missing benefit reads empty";
    // A lookup without an id is allowed and finds nothing.
    EXPECT_FALSE(list.getPaymentPurchaseById(std::nullopt));
    EXPECT_FALSE(list.getInnerPurchaseById("p_5")) << "the kinds are kept apart";
}

// Extras follow the opposite rule to products: the later one of an id wins, so 300 crystals
// replace 1.
TEST(PriceListTest, AnExtraBenefitIsNamedByItsParentAndChosenByItsId) {
    const FullPriceList list = listOf(R"({"payments": [{"productId": "p_2", "dollarPrice": 2,
        "benefit": {"crystals": 100},
        "extraBenefits": [{"productId": "starter_pack", "benefit": {"crystals": 1}},
                          {"productId": "starter_pack", "benefit": {"crystals": 300, "energy": 50}}]}]})");
    const auto purchase = list.getPaymentPurchaseById("p_2");
    ASSERT_TRUE(purchase);
    const ExtraBenefit* extra = purchase->getExtraBenefit("starter_pack");
    ASSERT_TRUE(extra);
    EXPECT_EQ(extra->fullProductId(), "p_2.starter_pack");
    // The extra points back at the very object the list hands out, so a purchase must keep its
    // address once its extras are linked to it.
    EXPECT_EQ(extra->parentPurchase(), purchase.get());
    EXPECT_EQ(extra->benefit().crystals, 300) << "a later extra of one id replaces the earlier";
    EXPECT_EQ(purchase->fullProductId(), "p_2");
    EXPECT_EQ(purchase->parentPurchase(), nullptr);

    ASSERT_TRUE(list.getPurchaseBenefit("p_2", "starter_pack"));
    EXPECT_EQ(list.getPurchaseBenefit("p_2", "starter_pack")->energy, 50);
    // An empty or absent extra id selects the purchase's own benefit, 100 crystals. An extra id
    // the purchase does not have gives null and does not fall back to that benefit.
    ASSERT_TRUE(list.getPurchaseBenefit("p_2", ""));
    EXPECT_EQ(list.getPurchaseBenefit("p_2", "")->crystals, 100);
    EXPECT_EQ(list.getPurchaseBenefit("p_2", std::nullopt)->crystals, 100);
    EXPECT_EQ(list.getPurchaseBenefit("p_2", "energy_pack"), nullptr);
    EXPECT_EQ(list.getPurchaseBenefit("p_5", ""), nullptr);
    // With no parent the prefix is empty, but the dot stays.
    EXPECT_EQ(ExtraBenefit("solo", BonusGift(), nullptr).fullProductId(), ".solo");
}

// A price of 0 is left out of the JSON and a missing price reads back as 0, so the round trip
// loses no price. The whole text is compared, which also fixes the order of the keys: prices,
// benefit, productId.
TEST(PriceListTest, AnInnerProductWritesOnlyThePricesItHas) {
    struct Case {
        const char* name;
        std::int32_t coins;
        std::int32_t crystals;
        const char* json;
    };
    const Case cases[] = {
        {.name = "crystals only",
         .coins = 0,
         .crystals = 30,
         .json = R"({"crystalsPrice":30,"benefit":{"category":null},"productId":"pack"})"},
        {.name = "coins only",
         .coins = 40,
         .crystals = 0,
         .json = R"({"coinsPrice":40,"benefit":{"category":null},"productId":"pack"})"},
        {.name = "both",
         .coins = 40,
         .crystals = 30,
         .json = R"({"coinsPrice":40,"crystalsPrice":30,"benefit":{"category":null},"productId":"pack"})"},
        {.name = "free", .coins = 0, .crystals = 0, .json = R"({"benefit":{"category":null},"productId":"pack"})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InnerProduct("pack", c.coins, c.crystals, BonusGift()).toJSON().ToString(), c.json) << c.name;
        const InnerProduct back = InnerProduct::fromJSON(JSONObject::createFromString(c.json));
        EXPECT_EQ(back.coinsPrice, c.coins) << c.name;
        EXPECT_EQ(back.crystalsPrice, c.crystals) << c.name;
    }
}

// The manager is shared by the whole process, so relogin() runs first to drop a list left by an
// earlier test, and again at the end to leave none behind.
TEST(PriceListTest, TheManagerPricesIdsOfItsListAndKeepsItWhenNoneComes) {
    PricelistManager::relogin();
    PricelistManager& manager = PricelistManager::Instance();
    EXPECT_EQ(manager.getDollarPrice("crystals_10"), 0) << "it starts empty";
    manager.setNewPriceList(std::make_shared<const FullPriceList>(listOf(
        R"({"payments": [{"productId": "crystals_10", "dollarPrice": 10}],
            "innerProducts": [{"productId": "breakdown_x3", "crystalsPrice": 55}]})")));
    // A null list is ignored; the prices below still come from the list set just before.
    manager.setNewPriceList(nullptr);
    EXPECT_EQ(manager.getDollarPrice("crystals_10"), 10);
    EXPECT_EQ(manager.getDollarPrice("crystals_11"), 0);
    EXPECT_EQ(manager.getCrystalsPrice("breakdown_x3"), 55);
    // crystals_10 is a payment, so it has no crystal price and reads 0, as an unknown id does.
    EXPECT_EQ(manager.getCrystalsPrice("crystals_10"), 0);
    PricelistManager::relogin();
}

}  // namespace
}  // namespace bw
