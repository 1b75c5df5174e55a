/*
 * Pins the JSON form of BonusGift, mostly by comparing exact text, so both the key order and the
 * choice of keys left out matter. Contents that are empty, zero or negative are not written, while
 * the category is written in every case. Reading is lenient and turns missing keys into empty
 * contents. The last test covers the gift version added to action parameters.
 */
#include <gtest/gtest.h>

#include "game/economy/wallet/benefit_processor_versions.h"
#include "game/economy/wallet/bonus_gift.h"

namespace bw {
namespace {

BonusGift giftFrom(const std::string& json) {
    return JSONObject::read<BonusGift>(JSONObject::createFromString(json));
}

TEST(BonusGiftTest, WritesEveryContentInTheFixedKeyOrder) {
    BonusGift gift;
    gift.category = "pack";
    gift.crystals = 100;
    gift.balances.setBalance("booster", 2);
    gift.tasksDecors.emplace_back(3, 7, "town");
    gift.mergeItems.emplace_back("tool:2", 3, "main");
    gift.energy = 5;
    gift.unlimitedEnergy = 3'600'000;
    // The category is set first above but written last: the order comes from the writer, not from
    // the assignments.
    EXPECT_EQ(gift.toJSON().ToString(),
              R"({"balances":{"list":[{"currency":"booster","amount":2}]},"crystals":100,)"
              R"("tasksDecors":[{"taskId":3,"serverId":7,"worldId":"town"}],)"
              R"("mergeItems":[{"m":"tool:2","a":3,"tableId":"main"}],"energy":5,"unlimitedEnergy":3600000,)"
              R"("category":"pack"})");
}

TEST(BonusGiftTest, AGiftWithNothingInItWritesOnlyTheCategory) {
    BonusGift gift;
    gift.category = "empty";
    // A currency set to 0 counts as nothing, so the whole "balances" key is dropped and not
    // written with an empty list.
    gift.balances.setBalance("piggyBank", 0);
    EXPECT_EQ(gift.toJSON().ToString(), R"({"category":"empty"})");
}

TEST(BonusGiftTest, NegativeAmountsAreNotWritten) {
    const BonusGift gift = giftFrom(R"({"crystals":-4,"energy":-1,"unlimitedEnergy":-9,"category":"c"})");
    // Reading keeps the negative number; it is the writer that leaves it out, so such a gift does
    // not survive a round trip unchanged.
    EXPECT_EQ(gift.crystals, -4);
    EXPECT_EQ(gift.toJSON().ToString(), R"({"category":"c"})");
}

TEST(BonusGiftTest, MissingKeysReadAsNothingAndStayMissingWhenWrittenBack) {
    const BonusGift gift = giftFrom(R"({"crystals":20,"category":"crystals_1"})");
    EXPECT_EQ(gift.energy, 0);
    EXPECT_EQ(gift.unlimitedEnergy, 0);
    EXPECT_TRUE(gift.tasksDecors.empty());
    EXPECT_TRUE(gift.mergeItems.empty());
    EXPECT_TRUE(gift.balances.currencies().empty());
    EXPECT_EQ(gift.toJSON().ToString(), R"({"crystals":20,"category":"crystals_1"})");
}

TEST(BonusGiftTest, AGiftWithoutCategoryWritesItAsNull) {
    // The category is the exception to leaving out what is missing: it appears as null.
    EXPECT_EQ(giftFrom("{}").toJSON().ToString(), R"({"category":null})");
}

TEST(BonusGiftTest, ReadsWhatItWrites) {
    // The text has to follow the writer's key order and hold positive amounts only, or the
    // comparison would fail although reading worked.
    const std::string json =
        R"({"balances":{"list":[{"currency":"a","amount":1},{"currency":"b","amount":4}]},"crystals":3,)"
        R"("tasksDecors":[{"taskId":1,"serverId":2,"worldId":"w"}],"mergeItems":[{"m":"x:0","a":1,"tableId":"main"}],)"
        R"("energy":2,"unlimitedEnergy":60000,"category":"k"})";
    EXPECT_EQ(giftFrom(json).toJSON().ToString(), json);
}

TEST(BenefitProcessorVersionsTest, AppendsTheGiftVersionToActionParameters) {
    JSONObject params;
    params.set("productId", "p");
    BenefitProcessorVersions::appendGiftVersion(params);
    // The version is added after the keys already there, so the caller's parameters keep their
    // place.
    EXPECT_EQ(params.ToString(), R"({"productId":"p","giftVersion":1})");
}

}  // namespace
}  // namespace bw
