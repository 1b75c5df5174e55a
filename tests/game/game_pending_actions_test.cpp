/*
 * Checks that queued game actions survive being packed into a PendingActionParcel and built again
 * by the game's registry. The fixture holds a small price list and a registry made from it, and
 * its helper does the trip from action to parcel to action. One test runs a list of action kinds
 * through that trip and compares class, id, version and parameters. The other covers a save that
 * deliberately comes back as a different class.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/board/discovery/discovery_actions.h"
#include "game/board/tables/flash_sale_save_action.h"
#include "game/board/tables/merge_table_actions.h"
#include "game/board/tables/store_offer_save_action.h"
#include "game/content/board_tasks/board_tasks_actions.h"
#include "game/content/worlds/approve_task_action.h"
#include "game/economy/daily_bonus/player_daily_bonus.h"
#include "game/economy/energy/energy_actions.h"
#include "game/economy/levels/experience_lock_save_action.h"
#include "game/economy/levels/experience_save_action.h"
#include "game/economy/offers/player_daily_deals.h"
#include "game/economy/rewards/player_daily_rewarded_video.h"
#include "game/economy/sales/sale_history.h"
#include "game/economy/wallet/balances_actions.h"
#include "game/economy/wallet/buy_inner_product_action.h"
#include "game/economy/wallet/currency_actions.h"
#include "game/economy/wallet/progressive_price_actions.h"
#include "game/economy/wallet/store_purchase_action.h"
#include "game/game_pending_actions.h"
#include "game/story/decor/buy_new_decor_action.h"
#include "record/actions/merge_record_saves.h"
#include "record/pending/pending_action_parcel.h"

namespace bw {
namespace {

class GamePendingActionsTest : public ::testing::Test {
protected:
    // Declared before the registry because members are initialised in declaration order and the
    // registry's initialiser reads this list. It has one inner product and one payment, and the
    // purchase actions in the test look up exactly those ids, breakdown_x3 and crystals_10.
    std::shared_ptr<const FullPriceList> list =
        std::make_shared<const FullPriceList>(FullPriceList::fromJSON(JSONObject::createFromString(R"({
            "innerProducts": [{"productId": "breakdown_x3", "crystalsPrice": 55,
                "benefit": {"balances": {"list": [{"currency": "breakdown", "amount": 3}]}}}],
            "payments": [{"productId": "crystals_10", "dollarPrice": 10, "benefit": {"crystals": 600}}]})")));
    // Built from the same list the queued purchases come from, so a rebuilt purchase can match the
    // original in its parameters.
    const PendingActionRegistry registry = gamePendingActionRegistry(list);

    // Goes through the parcel object only, not through its JSON form. The result may be null if
    // the registry knows no matching kind, which is why callers check it before use.
    PendingActionPtr rebuilt(const PendingActionPtr& action) const {
        return registry.create(PendingActionParcel::create(action));
    }
};

TEST_F(GamePendingActionsTest, EveryKindTheGameQueuesIsRebuiltAsItsOwnClassWithItsParameters) {
    // Held as base pointers, so nothing in the loop knows the concrete class except through
    // typeid. A new kind of queued action needs a row here to be covered, and its constructor
    // arguments should differ from the defaults where possible, so that a lost parameter shows up
    // in the text comparison.
    const std::vector<PendingActionPtr> queued = {
        std::make_shared<AddCoinsAction>(5),
        std::make_shared<UseCoinsAction>(3),
        std::make_shared<CheatAddCoins>(500),
        std::make_shared<AddCrystalsAction>(2),
        std::make_shared<UseCrystalsAction>(1),
        std::make_shared<CheatAddCrystals>(500),
        std::make_shared<BalancesAddToBalanceAction>("breakdown", 3),
        std::make_shared<BalancesSubtractFromBalanceAction>("breakdown", 1),
        std::make_shared<ExperienceLockSaveAction>(PlayerExperienceLock("tools")),
        std::make_shared<UpdateProgressivePriceAction>(ProgressivePrices{}),
        std::make_shared<EnergyStatusSaveAction>(PlayerEnergyInfo{}),
        std::make_shared<EnergyUseBoughtEnergyAction>(10, 0),
        std::make_shared<UpdateSaleHistoryAction>(SaleHistory{}),
        std::make_shared<UpdateDailyDealsAction>(PlayerDailyDeals{}),
        std::make_shared<DailyRewardedVideoAction>(BonusGift{}, PlayerDailyRewardedVideo{}),
        std::make_shared<DailyBonusRewardAction>(BonusGift{}, PlayerDailyBonus{}),
        std::make_shared<BuyInnerProductAction>(list->getInnerPurchaseById("breakdown_x3")),
        std::make_shared<StorePurchaseAction>(list->getPaymentPurchaseById("crystals_10"), "crystals_10", ""),
        std::make_shared<ApproveTaskAction>("world_1", 3, 7, false),
        std::make_shared<BuyNewDecorAction>(DecorId(3, 7, "world_1")),
        MergeTableSaveTableAction::fromParams(JSONObject::createFromString(R"({"mergeTable":{"id":"main"}})")),
        std::make_shared<MergeTableAddPendingContent>(std::vector<MergeCellContentPtr>{}, "main", true),
        MergeTableRemovePendingContent::fromParams(
            JSONObject::createFromString(R"({"content":{"item":"tool:0"},"tableId":"main"})")),
        std::make_shared<StoreOfferSaveAction>(std::nullopt),
        std::make_shared<FlashSaleSaveAction>(PlayerFlashSaleInfo{}),
        std::make_shared<PendingFreeItemsSave>(PendingFreeItems{}),
        std::make_shared<MergeTableKnownItemsSave>(std::vector<std::string>{"tool:0"}),
        std::make_shared<BoardTasksSavePendingAction>(PlayerBoardTasks("tasks_1")),
        std::make_shared<BoardTasksResetPendingAction>("tasks_1"),
    };
    for (const PendingActionPtr& action : queued) {
        const PendingActionPtr again = rebuilt(action);
        // A fatal check, because the lines below dereference the result. Its message gives the id
        // and version, which tell the failing row apart from the others.
        ASSERT_TRUE(again) << action->actionId() << " " << action->apiVersion();
        // Applied to the dereferenced pointers, typeid gives the dynamic class and needs an exact
        // match: an action rebuilt as a base or derived class with the same id would fail here.
        EXPECT_EQ(typeid(*again), typeid(*action)) << action->actionId();
        EXPECT_EQ(again->actionId(), action->actionId());
        EXPECT_EQ(again->apiVersion(), action->apiVersion());
        // The parameters are compared as JSON text, so a missing key or a changed value fails even
        // when the class and id agree.
        EXPECT_EQ(again->getActionParams().ToString(), action->getActionParams().ToString()) << action->actionId();
    }
}

// ExperienceSaveAction is left out of the list above because the exact class check there would
// fail for it: the registry answers with a MergeRecordSaveAction. What must hold is that the
// parameters come through unchanged.
TEST_F(GamePendingActionsTest, TheExperienceSaveIsRebuiltAsTheMergePartsSave) {
    const auto save = std::make_shared<ExperienceSaveAction>(PlayerExperience{});
    const PendingActionPtr again = rebuilt(save);
    ASSERT_TRUE(again);
    // The pointer form of dynamic_cast gives null for another class, so a wrong kind is a plain
    // test failure and not an exception.
    EXPECT_NE(dynamic_cast<const MergeRecordSaveAction*>(again.get()), nullptr);
    EXPECT_EQ(again->getActionParams().ToString(), save->getActionParams().ToString());
}

}  // namespace
}  // namespace bw
