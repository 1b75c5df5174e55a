/*
 * Names the store products as compile-time strings and looks their records up by id. Two families
 * exist: crystal packs, and offer price points that many named offers share. An offer constant is
 * therefore an alias of a price point, and comparing two of them compares only their price points.
 * The two arrays collect the distinct ids of each family.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "game/economy/wallet/in_app_product.h"

namespace bw {

// The store product ids the game knows.
struct ProductId {
    // These strings are the keys handed to the store lookup, so a changed one no longer finds its
    // product.
    static constexpr std::string_view InApp_Crystals1 = "crystals_1";
    static constexpr std::string_view InApp_Crystals2 = "crystals_2";
    static constexpr std::string_view InApp_Crystals5 = "crystals_5";
    static constexpr std::string_view InApp_Crystals10 = "crystals_10";
    static constexpr std::string_view InApp_Crystals20 = "crystals_20";
    static constexpr std::string_view InApp_Crystals40 = "crystals_40";
    static constexpr std::string_view InApp_Crystals100 = "crystals_100";
    // Holds each crystal id above once, in rising order of the number in the id; a new pack has to
    // be added here as well as declared.
    static constexpr std::array<std::string_view, 7> InApps_Crystals = {
        InApp_Crystals1,  InApp_Crystals2,  InApp_Crystals5,  InApp_Crystals10,
        InApp_Crystals20, InApp_Crystals40, InApp_Crystals100};

    // The distinct price points; the offers further down repeat these strings.
    static constexpr std::string_view InApp_Offer2 = "p_2";
    static constexpr std::string_view InApp_Offer5 = "p_5";
    static constexpr std::string_view InApp_Offer10 = "p_10";
    static constexpr std::string_view InApp_Offer20 = "p_20";
    static constexpr std::string_view InApp_Offer50 = "p_50";
    static constexpr std::string_view InApp_Offer70 = "p_70";
    static constexpr std::string_view InApp_Offer100 = "p_100";
    // Lists each price point once, not each offer: newStarterPackId and flashEnergySale are both
    // covered by the single p_2.
    static constexpr std::array<std::string_view, 7> InApps_OffersIds = {
        InApp_Offer2, InApp_Offer5, InApp_Offer10, InApp_Offer20, InApp_Offer50, InApp_Offer70, InApp_Offer100};

    // The price point of each offer: offers of one price point differ by the extra benefit they buy.
    static constexpr std::string_view newStarterPackId = "p_2";
    static constexpr std::string_view SuperStarterPackId = "p_5";
    static constexpr std::string_view flashEnergySale = "p_2";
    static constexpr std::string_view superEnergySale = "p_5";
    static constexpr std::string_view ultimateValueDealId = "p_2";
    // For the daily offers the first number picks the price point: 1 is p_2, 2 is p_5, 3 is p_10,
    // 4 is p_20, 5 is p_50, 6 is p_70 and 7 is p_100. The second number tells apart offers of the
    // same point, so the product id alone cannot say which of them was bought.
    static constexpr std::string_view dailyOffer_1_1 = "p_2";
    static constexpr std::string_view dailyOffer_1_2 = "p_2";
    static constexpr std::string_view dailyOffer_1_3 = "p_2";
    static constexpr std::string_view dailyOffer_2_1 = "p_5";
    static constexpr std::string_view dailyOffer_2_2 = "p_5";
    static constexpr std::string_view dailyOffer_2_3 = "p_5";
    static constexpr std::string_view dailyOffer_3_1 = "p_10";
    static constexpr std::string_view dailyOffer_3_2 = "p_10";
    static constexpr std::string_view dailyOffer_3_3 = "p_10";
    static constexpr std::string_view dailyOffer_4_1 = "p_20";
    static constexpr std::string_view dailyOffer_4_2 = "p_20";
    static constexpr std::string_view dailyOffer_4_3 = "p_20";
    static constexpr std::string_view dailyOffer_5_1 = "p_50";
    static constexpr std::string_view dailyOffer_5_2 = "p_50";
    static constexpr std::string_view dailyOffer_5_3 = "p_50";
    static constexpr std::string_view dailyOffer_6_1 = "p_70";
    static constexpr std::string_view dailyOffer_6_2 = "p_70";
    static constexpr std::string_view dailyOffer_6_3 = "p_70";
    static constexpr std::string_view dailyOffer_7_1 = "p_100";
    static constexpr std::string_view dailyOffer_7_2 = "p_100";
    static constexpr std::string_view dailyOffer_7_3 = "p_100";
    // Group 7 has a fourth offer, while the other groups have three.
    static constexpr std::string_view dailyOffer_7_4 = "p_100";
    static constexpr std::string_view petLoverSaleOrchid = "p_2";
    static constexpr std::string_view petLoverSaleDog = "p_5";
    static constexpr std::string_view interiorDecoratorSale = "p_5";
    static constexpr std::string_view newPiggyBank = "p_2";
    // The milestone offers follow the same numbering, with two offers per group, and end at group
    // 4 with p_20.
    static constexpr std::string_view specialMilestoneOffer_1_1 = "p_2";
    static constexpr std::string_view specialMilestoneOffer_1_2 = "p_2";
    static constexpr std::string_view specialMilestoneOffer_2_1 = "p_5";
    static constexpr std::string_view specialMilestoneOffer_2_2 = "p_5";
    static constexpr std::string_view specialMilestoneOffer_3_1 = "p_10";
    static constexpr std::string_view specialMilestoneOffer_3_2 = "p_10";
    static constexpr std::string_view specialMilestoneOffer_4_1 = "p_20";
    static constexpr std::string_view specialMilestoneOffer_4_2 = "p_20";

    // The store's product record of the id, or none.
    static std::optional<InAppProduct> getInAppProduct(std::string_view id);
    // Goes through getInAppProduct and keeps just the price; none when the store lacks the id.
    static std::optional<InAppPrice> priceById(std::string_view id);
};

}  // namespace bw
