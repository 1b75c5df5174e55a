/*
 * Takes the two saves of board discovery, the pending free items and the table's known items,
 * through the steps of a queued action. A save is packed in a parcel, rebuilt by the registry and
 * applied to a player, whose state must then match what was sent. The other tests cover which
 * queued save another one may replace, and how a free items record is read when its list is
 * missing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/board/discovery/discovery_actions.h"
#include "record/actions/pending_action_registry.h"
#include "record/pending/pending_action_parcel.h"
#include "record/player/merge_player.h"

namespace bw {
namespace {

TEST(DiscoveryActionsTest, TheRegistryRebuildsBothSavesAndTheirReplayPutsTheirStateInPlace) {
    PendingActionRegistry registry;
    registerDiscoveryActions(registry);
    PendingFreeItems free;
    free.items = {{"tool:0", 2}};
    MergePlayer player;
    // The player starts with a stored empty list, so the comparison at the end passes only if the
    // replay overwrote it.
    player.pendingFreeItems = std::make_shared<RawJsonRecord>(JSONObject::createFromString(R"({"items":[]})"));
    const std::vector<PendingActionPtr> sent = {
        std::make_shared<PendingFreeItemsSave>(free),
        std::make_shared<MergeTableKnownItemsSave>(std::vector<std::string>{"tool:0", "toy:1"}),
    };
    for (const PendingActionPtr& action : sent) {
        const PendingActionPtr rebuilt = registry.create(PendingActionParcel::create(action));
        // A null result has to end the test here, since the lines below dereference it.
        ASSERT_TRUE(rebuilt) << action->actionId();
        EXPECT_EQ(rebuilt->apiVersion(), "1.0");
        EXPECT_EQ(rebuilt->getActionParams().ToString(), action->getActionParams().ToString());
        // The cast to a reference throws on a wrong type, so a rebuilt action of another kind
        // cannot pass by being skipped.
        dynamic_cast<MergePendingAction&>(*rebuilt).updatePlayer(player);
    }
    EXPECT_EQ(player.pendingFreeItems->json().ToString(), free.toJSON().ToString());
    EXPECT_EQ(player.knownMergeItems, (std::vector<std::string>{"tool:0", "toy:1"}));
}

TEST(DiscoveryActionsTest, EachSaveReplacesAQueuedSaveOfItsOwnIdOnly) {
    const PendingFreeItemsSave clear{PendingFreeItems{}};
    const MergeTableKnownItemsSave known{std::vector<std::string>{"tool:0"}};
    EXPECT_TRUE(clear.allowReplacement());
    EXPECT_TRUE(clear.shouldReplace(PendingFreeItemsSave(PendingFreeItems{})));
    EXPECT_FALSE(clear.shouldReplace(known));
    EXPECT_TRUE(known.shouldReplace(MergeTableKnownItemsSave(std::vector<std::string>{})));
    EXPECT_FALSE(known.shouldReplace(clear));
}

TEST(DiscoveryActionsTest, AFreeItemsRecordWithoutItemsReadsAsAnEmptyList) {
    EXPECT_TRUE(JSONObject::read<PendingFreeItems>(JSONObject()).items.empty());
    const auto read =
        JSONObject::read<PendingFreeItems>(JSONObject::createFromString(R"({"items":[{"m":"paint:0","a":4}]})"));
    ASSERT_EQ(read.items.size(), 1u);
    EXPECT_EQ(read.items[0], MergeItemQuantity("paint:0", 4));
}

}  // namespace
}  // namespace bw
