/*
 * Fills a fake store's price table with products whose benefits are plain crystal amounts.
 * addOfferProducts supplies seven price points, and add turns each into one product with a base
 * benefit and extras keyed by offer id. No two extras share an amount, so the crystals in a result
 * tell a test which extra was applied.
 */
#include "support/economy/offer_fakes.h"

#include "screens/economy/sales/sale_info.h"

namespace bw::test {

void FakeOfferStore::add(const std::string& productId, std::int32_t dollars,
                         const std::map<std::string, std::int32_t>& extras) {
    OfferProduct product;
    product.productId = productId;
    product.dollarPrice = dollars;
    // The base benefit follows the price: 2 dollars give 100 crystals, 20 dollars give 1000.
    product.benefit.crystals = dollars * 50;
    for (const auto& [id, crystals] : extras) {
        BonusGift gift;
        gift.crystals = crystals;
        product.extraBenefits[id] = gift;
    }
    // A product added earlier under the same id is replaced whole, extras included.
    products[productId] = std::move(product);
}

void addOfferProducts(FakeOfferStore& store) {
    store.add("p_2", 2,
              {{"starter_pack", 300},
               {"ultimate_value_deal", 400},
               {"daily_offer_1_1", 111},
               {"daily_offer_1_2", 112},
               {"daily_offer_1_3", 113},
               {"special_milestone_offer_1_1", 1011},
               {"special_milestone_offer_1_2", 1012}});
    store.add("p_5", 5,
              {{"super_starter_pack", 700},
               {"daily_offer_2_1", 221},
               {"daily_offer_2_2", 222},
               {"daily_offer_2_3", 223},
               {"special_milestone_offer_2_1", 2021},
               {"special_milestone_offer_2_2", 2022}});
    // The amounts mirror the ids: daily_offer_3_2 repeats its first number and gives 332, while
    // special_milestone_offer_3_2 puts a zero between and gives 3032.
    store.add("p_10", 10,
              {{"daily_offer_3_1", 331},
               {"daily_offer_3_2", 332},
               {"daily_offer_3_3", 333},
               {"special_milestone_offer_3_1", 3031},
               {"special_milestone_offer_3_2", 3032}});
    store.add("p_20", 20,
              {{"daily_offer_4_1", 441},
               {"daily_offer_4_2", 442},
               {"daily_offer_4_3", 443},
               {"special_milestone_offer_4_1", 4041},
               {"special_milestone_offer_4_2", 4042}});
    // The ids ending in _unlimited_energy carry crystals like their neighbours, here 553.
    store.add("p_50", 50,
              {{"daily_offer_5_1", 551}, {"daily_offer_5_2", 552}, {"daily_offer_5_3_unlimited_energy", 553}});
    store.add("p_70", 70,
              {{"daily_offer_6_1", 661}, {"daily_offer_6_2_unlimited_energy", 662}, {"daily_offer_6_3", 663}});
    store.add("p_100", 100,
              {{"daily_offer_7_1", 771},
               {"daily_offer_7_2_unlimited_energy", 772},
               {"daily_offer_7_3", 773},
               {"daily_offer_7_4", 774}});
}

}  // namespace bw::test
