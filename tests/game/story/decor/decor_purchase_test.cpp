/*
 * Checks that buying a decor adds its id to the task's bought list in the player's world, once
 * through the purchase action and its parcel form and once through a gift. In both cases the decor
 * chosen for the task stays as it was. The gift test installs hooks in registries shared by the
 * process and takes them out again at its end.
 */
#include <gtest/gtest.h>

#include <optional>

#include "game/content/worlds/decor_actions.h"
#include "game/content/worlds/player_all_worlds.h"
#include "game/economy/wallet/transaction_benefit_processor.h"
#include "game/story/decor/buy_new_decor_action.h"
#include "game/story/decor/task_decor_benefit_processor.h"
#include "record/actions/pending_action_registry.h"
#include "record/pending/pending_action_parcel.h"
#include "record/player/player.h"

namespace bw {
namespace {

// A copy of the task's record in the player's world, or none.
std::optional<CompletedTask> taskOf(const Player& player, std::string_view worldId, std::int32_t taskId) {
    // The worlds are parsed into a local object, so the task must be copied out; a pointer to it
    // would dangle after the return.
    const PlayerAllWorlds worlds = PlayerAllWorlds::read(player.worlds);
    const PlayerWorld* world = worlds.getWorld(worldId);
    const CompletedTask* task = world ? world->getTask(taskId) : nullptr;
    return task ? std::optional<CompletedTask>(*task) : std::nullopt;
}

TEST(DecorPurchaseTest, BuyingADecorListsItAsBoughtAndReplaysFromItsParcel) {
    const auto action = std::make_shared<BuyNewDecorAction>(DecorId(5, 14, "main"));
    EXPECT_EQ(action->actionId(), "world.tasks.buy-new-decor");
    EXPECT_EQ(action->apiVersion(), "1.0");
    EXPECT_EQ(action->getActionParams().ToString(), R"({"taskId":5,"serverId":14,"worldId":"main"})");

    PendingActionRegistry registry;
    registerStoryActions(registry);
    // The parcel goes through its JSON form before the registry rebuilds the action, so a
    // parameter lost in writing or reading would show up in the comparison of the two players.
    const PendingActionPtr rebuilt =
        registry.create(JSONObject::read<PendingActionParcel>(PendingActionParcel::create(action).toJSON()));
    ASSERT_NE(rebuilt, nullptr);

    Player client;
    Player server;
    // Both records start with decor 12 chosen for task 5, so a purchase of 14 that also changed
    // the choice would be noticed.
    WorldProgress::approveTask(client, "main", 5, 12);
    WorldProgress::approveTask(server, "main", 5, 12);
    action->updatePlayer(client);
    rebuilt->updatePlayer(server);
    // The client gets the purchase twice and the server once; equal worlds at the end show that
    // the repeat changes nothing.
    action->updatePlayer(client);
    const std::optional<CompletedTask> task = taskOf(client, "main", 5);
    ASSERT_TRUE(task);
    EXPECT_EQ(task->serverId, 12) << "buying does not choose";
    EXPECT_EQ(task->boughtDecors, (std::vector<std::int32_t>{0, 14})) << "a second purchase adds nothing";
    EXPECT_EQ(server.worlds->json().ToString(), client.worlds->json().ToString());
}

TEST(DecorPurchaseTest, AGiftsDecorsAreBoughtThroughTheTaskDecorationPlace) {
    TaskDecorBenefitProcessor::install();
    ASSERT_NE(dynamic_cast<TaskDecorBenefitProcessor*>(
                  TransactionBenefitProcessor::Instance().processor(BenefitProcessorSlot::TaskDecors)),
              nullptr);
    const PendingActionPtr purchase = DecorActions::createBuyNewDecor(DecorId(2, 15, "main"));
    ASSERT_NE(purchase, nullptr);
    EXPECT_EQ(purchase->actionId(), BuyNewDecorAction::kActionId);

    Player player;
    BonusGift gift;
    // None of these tasks has a record yet, so the gift has to create them, in two different
    // worlds. Two decors share task 3 and must end up in one list.
    gift.tasksDecors = {DecorId(3, 14, "main"), DecorId(3, 15, "main"), DecorId(1, 1001, "holiday")};
    TransactionBenefitProcessor::Instance().applyBenefit(crypto::Guid(), player, gift, 0);
    ASSERT_TRUE(taskOf(player, "main", 3));
    EXPECT_EQ(taskOf(player, "main", 3)->boughtDecors, (std::vector<std::int32_t>{14, 15}));
    EXPECT_EQ(taskOf(player, "main", 3)->serverId, 0) << "records made for the gift choose nothing";
    ASSERT_TRUE(taskOf(player, "holiday", 1));
    EXPECT_TRUE(taskOf(player, "holiday", 1)->isBought(1001));

    // Installing the processor also made the purchase factory available, so both hooks are removed
    // here. The last check shows that the factory gives null once nothing is installed.
    TransactionBenefitProcessor::Instance().installProcessor(BenefitProcessorSlot::TaskDecors, nullptr);
    DecorActions::installBuyNewDecor(nullptr);
    EXPECT_EQ(DecorActions::createBuyNewDecor(DecorId(2, 15, "main")), nullptr);
}

}  // namespace
}  // namespace bw
