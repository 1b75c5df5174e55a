/*
 * Checks how a player's progress in the worlds is stored, changed and sent. The worlds part of a
 * player record holds raw JSON; PlayerAllWorlds::read turns it into worlds, which hold task
 * records with a chosen serverId and a list of bought decors. Approving a task or buying a decor
 * is applied to a Player, and the tests parse its part again to see the result. The last tests
 * follow an approval through its parameters, its parcel and the registry that builds it anew.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/content/worlds/approve_task_action.h"
#include "game/content/worlds/player_all_worlds.h"
#include "record/actions/pending_action_registry.h"
#include "record/pending/pending_action_parcel.h"
#include "record/player/player.h"
#include "record/player/player_short.h"

namespace bw {
namespace {

// Parses the part on each call, so a result taken before a replay does not show what the replay
// changed.
PlayerAllWorlds worldsOf(const Player& player) {
    return PlayerAllWorlds::read(player.worlds);
}

TEST(WorldProgressRecordsTest, AMissingWorldsPartReadsEmptyAndAWorldIsAddedOnRequest) {
    PlayerShort friendRecord;
    friendRecord.fromJSON(JSONObject(std::optional<std::string_view>(R"({"fullId": "f"})")));
    PlayerAllWorlds worlds = PlayerAllWorlds::read(friendRecord.worlds);
    EXPECT_TRUE(worlds.worldsList.empty());
    EXPECT_EQ(PlayerAllWorlds::read(nullptr).worldsList.size(), 0u);

    PlayerWorld& main = worlds.getOrCreateWorld("main");
    EXPECT_EQ(main.worldId, "main");
    EXPECT_TRUE(main.completedTasks().empty());
    ASSERT_EQ(worlds.worldsList.size(), 1u);
    // Comparing addresses shows that the second request returns the stored world and not an equal
    // copy, so a change made through the result lands in the list.
    EXPECT_EQ(&worlds.getOrCreateWorld("main"), &worlds.worldsList.front()) << "the first world of the id answers";
}

TEST(WorldProgressRecordsTest, ARecordIsDoneFromServerIdTen) {
    // The cases sit on both sides of the limit: 9 is still open, 10 is the first done value, and
    // there is no upper bound up to 1000.
    const std::vector<std::pair<std::int32_t, bool>> cases = {
        {0, false}, {9, false}, {10, true}, {11, true}, {1000, true}};
    for (const auto& [serverId, done] : cases) {
        EXPECT_EQ(CompletedTask(1, serverId).isDone(), done) << serverId;
    }
}

TEST(WorldProgressRecordsTest, RecordsReadAndWriteTheirJson) {
    // The text is compared character for character after the round trip, so its key order and lack
    // of spaces have to match what toJSON writes.
    const std::string text =
        R"({"worldsList":[{"worldId":"main","tasks":[{"taskId":5,"serverId":12,"boughtDecors":[0,11]},)"
        R"({"taskId":6,"serverId":10,"boughtDecors":[]}]},{"worldId":"holiday","tasks":[]}]})";
    const PlayerAllWorlds worlds = JSONObject::read<PlayerAllWorlds>(JSONObject(std::optional<std::string_view>(text)));
    EXPECT_EQ(worlds.toJSON().ToString(), text);
    const PlayerWorld* main = worlds.getWorld("main");
    ASSERT_NE(main, nullptr);
    ASSERT_NE(main->getTask(5), nullptr);
    EXPECT_EQ(main->getTask(5)->getBoughtDecor(), (std::vector<std::int32_t>{0, 11}));
    EXPECT_EQ(main->getTask(7), nullptr);
    EXPECT_EQ(worlds.getWorld("event"), nullptr);

    const PlayerWorld bare =
        JSONObject::read<PlayerWorld>(JSONObject(std::optional<std::string_view>(R"({"tasks":[{"taskId":3}]})")));
    EXPECT_EQ(bare.worldId, "");
    ASSERT_NE(bare.getTask(3), nullptr);
    EXPECT_EQ(*bare.getTask(3), CompletedTask(3, 0)) << "missing keys read as 0 and an empty list";
}

TEST(WorldProgressRecordsTest, TheLaterOfTwoRecordsOfOneTaskAnswers) {
    PlayerWorld world("main");
    // Both records are of task 4. Lookup answers with the one further back, and getOrCreateTask
    // resolves to the same one, so 13 lands in the last entry.
    world.setCompletedTask({CompletedTask(4, 10), CompletedTask(4, 12)});
    ASSERT_NE(world.getTask(4), nullptr);
    EXPECT_EQ(world.getTask(4)->serverId, 12);
    EXPECT_EQ(world.completedTasks().size(), 2u) << "the list keeps both";
    world.getOrCreateTask(4).serverId = 13;
    EXPECT_EQ(world.completedTasks().back().serverId, 13);
    world.getOrCreateTask(9);
    EXPECT_EQ(world.completedTasks().back(), CompletedTask(9, 0)) << "a new record is appended";
}

TEST(WorldProgressRecordsTest, MarkingABoughtDecorTwiceChangesNothing) {
    CompletedTask task(5, 12);
    task.markAsBought(14);
    task.markAsBought(14);
    EXPECT_EQ(task.getBoughtDecor(), (std::vector<std::int32_t>{14}));
    EXPECT_TRUE(task.isBought(14));
    // The current choice 12 is not in the bought list by itself; it enters the list when a later
    // approval replaces it, as the replay steps below show.
    EXPECT_FALSE(task.isBought(12));
}

TEST(WorldProgressRecordsTest, ApprovalsAndEditsReplayOntoTheRecord) {
    struct Step {
        const char* name;
        std::int32_t serverId;
        bool isEdit;
        std::int32_t current;
        std::vector<std::int32_t> bought;
    };
    // The steps build on one another. Each approval puts the choice it replaces into the bought
    // list: the new record starts at 0, so choosing 12 stores 0; going to 11 stores 12; going back
    // to 12 stores 11. The last step replaces 12 with 12, which is already listed, so the list
    // stays {0, 12, 11}.
    const std::vector<Step> steps = {
        {.name = "approve 5 of main with 12 on an empty record",
         .serverId = 12,
         .isEdit = false,
         .current = 12,
         .bought = {0}},
        {.name = "edit to 11", .serverId = 11, .isEdit = true, .current = 11, .bought = {0, 12}},
        {.name = "edit back to 12", .serverId = 12, .isEdit = true, .current = 12, .bought = {0, 12, 11}},
        {.name = "edit to the current one again", .serverId = 12, .isEdit = true, .current = 12, .bought = {0, 12, 11}},
    };
    Player player;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Keeping the old part alive means its address cannot be reused, so the pointer comparison
        // after the replay is meaningful.
        const RawPart before = player.worlds;
        ApproveTaskAction(std::string("main"), 5, step.serverId, step.isEdit).updatePlayer(player);
        EXPECT_NE(player.worlds, before) << "the replay puts a new part in place of the shared one";
        const PlayerAllWorlds worlds = worldsOf(player);
        ASSERT_EQ(worlds.worldsList.size(), 1u);
        EXPECT_EQ(worlds.worldsList.front().worldId, "main");
        ASSERT_EQ(worlds.worldsList.front().completedTasks().size(), 1u);
        const CompletedTask& task = worlds.worldsList.front().completedTasks().front();
        EXPECT_EQ(task.taskId, 5);
        EXPECT_EQ(task.serverId, step.current);
        EXPECT_EQ(task.boughtDecors, step.bought);
    }
    // Neither the world nor the task exists yet, so both are created. No choice is replaced here,
    // which is why 0 does not appear in the bought list.
    WorldProgress::markDecorBought(player, "holiday", 1, 1000);
    const PlayerAllWorlds worlds = worldsOf(player);
    ASSERT_EQ(worlds.worldsList.size(), 2u);
    const CompletedTask* bought = worlds.getWorld("holiday")->getTask(1);
    EXPECT_EQ(bought->serverId, 0) << "buying chooses nothing";
    EXPECT_EQ(bought->boughtDecors, (std::vector<std::int32_t>{1000}));
}

TEST(WorldProgressRecordsTest, TheApprovalTravelsWithItsParametersInOrderAndIsNeverReplaced) {
    const ApproveTaskAction action("main", 5, 12, false);
    EXPECT_EQ(action.actionId(), "world.tasks.approve-task");
    EXPECT_EQ(action.apiVersion(), "1.0");
    EXPECT_FALSE(action.allowReplacement());
    // Refused even for the same task with another variant. Replaying 12 and then 11 records 12 as
    // bought; if the second approval took the place of the first, that entry would be lost.
    EXPECT_FALSE(action.shouldReplace(ApproveTaskAction("main", 5, 11, false)));
    EXPECT_EQ(action.getActionParams().ToString(), R"({"taskId":5,"worldId":"main","serverId":12,"isEdit":false})");
    EXPECT_EQ(ApproveTaskAction("holiday", 1, 1000, true).getActionParams().ToString(),
              R"({"taskId":1,"worldId":"holiday","serverId":1000,"isEdit":true})");
}

TEST(WorldProgressRecordsTest, TheRegistryRebuildsTheApprovalFromItsParcel) {
    PendingActionRegistry registry;
    // The registry has to know the world actions before create can turn a parcel into one.
    registerWorldProgressActions(registry);
    const auto sent = std::make_shared<ApproveTaskAction>("main", 5, 12, true);
    const PendingActionParcel parcel = PendingActionParcel::create(sent);
    const PendingActionPtr rebuilt = registry.create(JSONObject::read<PendingActionParcel>(parcel.toJSON()));
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->getActionParams().ToString(), sent->getActionParams().ToString());

    // Two blank players get the sent and the rebuilt action. Equal JSON afterwards shows that the
    // trip through the parcel lost nothing that the replay depends on.
    Player client;
    Player server;
    sent->updatePlayer(client);
    rebuilt->updatePlayer(server);
    EXPECT_EQ(server.worlds->json().ToString(), client.worlds->json().ToString());
}

}  // namespace
}  // namespace bw
