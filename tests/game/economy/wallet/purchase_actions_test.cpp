/*
 * Packs purchase actions into parcels, rebuilds them through a PendingActionRegistry and replays
 * them on player records. The registry is given the price list, and the rebuilt purchase takes its
 * product from there by id. A rebuilt action must therefore change a record just as the one sent
 * does, and an id the list lacks must change nothing.
 */
#include <gtest/gtest.h>

#include "game/economy/wallet/buy_inner_product_action.h"
#include "game/economy/wallet/purchase_actions.h"
#include "game/economy/wallet/store_purchase_action.h"
#include "record/pending/pending_action_parcel.h"
#include "support/economy/economy_fixture.h"

namespace bw {
namespace {

class PurchaseActionsTest : public test::EconomyFixture {
protected:
    // Members are built before this body runs, so the list and the registry declared below already
    // exist. The 100 crystals are enough for the inner product's price of 55.
    PurchaseActionsTest() {
        record().coreData->crystals = 100;
        registerPurchaseActions(registry, list);
    }
    std::shared_ptr<const FullPriceList> list =
        std::make_shared<const FullPriceList>(FullPriceList::fromJSON(JSONObject::createFromString(R"({
            "innerProducts": [{"productId": "breakdown_x3", "crystalsPrice": 55,
                "benefit": {"balances": {"list": [{"currency": "breakdown", "amount": 3}]}}}],
            "payments": [{"productId": "crystals_10", "dollarPrice": 10, "benefit": {"crystals": 600}}]})")));
    PendingActionRegistry registry;
};

TEST_F(PurchaseActionsTest, TheRegistryRebuildsEachPurchaseFromItsParcelAndReplaysItAlike) {
    const std::vector<PendingActionPtr> sent = {
        std::make_shared<BuyInnerProductAction>(list->getInnerPurchaseById("breakdown_x3")),
        std::make_shared<StorePurchaseAction>(list->getPaymentPurchaseById("crystals_10"), "crystals_10", ""),
    };
    // The rebuilt actions get a record of their own with the same starting crystals; on a shared
    // record each purchase would count twice.
    Player rebuiltRecord;
    rebuiltRecord.coreData->crystals = 100;
    for (const PendingActionPtr& action : sent) {
        const PendingActionParcel parcel = PendingActionParcel::create(action);
        const PendingActionPtr rebuilt = registry.create(parcel);
        ASSERT_TRUE(rebuilt) << action->actionId();
        EXPECT_EQ(rebuilt->getActionParams().ToString(), action->getActionParams().ToString());
        action->updatePlayer(record());
        rebuilt->updatePlayer(rebuiltRecord);
    }
    // 100 - 55 for the inner product + 600 from the payment = 645.
    EXPECT_EQ(record().coreData->crystals, 645);
    EXPECT_EQ(rebuiltRecord.coreData->toJSON().ToString(), record().coreData->toJSON().ToString());
}

// The registry still returns an action for an id it cannot find, so a caller gets a harmless
// replay and not a null pointer.
TEST_F(PurchaseActionsTest, AnUnknownProductIsRebuiltAsAPurchaseThatChangesNothing) {
    JSONObject params;
    params.set("productId", "breakdown_x99");
    params.set("crystalsPrice", 1);
    PendingActionParcel parcel;
    parcel.actionType = std::string(BuyInnerProductAction::kActionId);
    parcel.apiVersion = "1.0";
    parcel.data = params;
    const PendingActionPtr rebuilt = registry.create(parcel);
    ASSERT_TRUE(rebuilt);
    const std::string before = record().toApiPlayer().toJSON().ToString();
    rebuilt->updatePlayer(record());
    EXPECT_EQ(record().toApiPlayer().toJSON().ToString(), before);
    // The price of 1 from the parcel is gone: without a product, the action writes only the id it
    // was given.
    EXPECT_EQ(rebuilt->getActionParams().ToString(), R"({"productId":"breakdown_x99"})");
}

}  // namespace
}  // namespace bw
