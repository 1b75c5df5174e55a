/*
 * Checks the actions that save a board, add pending content and remove it, in the forms they pass
 * through: parameters as text, entries in the pending queue, parcels rebuilt by the registry, and
 * replays on a player's record. Boards are small JSON records, and replay results are read back as
 * the text of the pending list. Replays within a test build on each other, since an action works
 * on the record the previous one left.
 */
#include <gtest/gtest.h>

#include "game/board/model/merge_items_catalogue.h"
#include "game/board/tables/merge_table_actions.h"
#include "game/board/tables/merge_tables_manager.h"
#include "game/board/tables/stored_board_json.h"
#include "game/content/catalogue/items_list.h"
#include "record/actions/merge_record_saves.h"
#include "record/actions/pending_action_registry.h"
#include "record/pending/pending_action_parcel.h"
#include "record/pending/pending_actions_player_holder.h"

namespace bw {
namespace {

// pendingItems is pasted between the brackets as it stands: one object, several joined by commas,
// or an empty string for an empty list. The revisionId is the same for each board built here, so
// only the id tells two boards apart.
JSONObject storedBoard(const std::string& tableId, const std::string& pendingItems) {
    return JSONObject(std::string_view(R"({"id":")" + tableId +
                                       R"(","revisionId":"3f2504e0-4f89-11d3-9a0c-0305e82c3301","table":{"width":7,)"
                                       R"("pendingContent":[)" +
                                       pendingItems + "]}}"));
}

std::string pendingOf(const MergePlayer& player, std::size_t index) {
    return StoredBoardJson::pendingContent(player.mergeTables.at(index).json()).ToString();
}

class BoardActionsTest : public ::testing::Test {
protected:
    BoardActionsTest() { ItemsList::Instance(); }

    MergeCellContent content(std::string_view groupId, std::int32_t level) {
        return MergeCellContent(MergeItemsCatalogue::current().getItem(groupId, level));
    }

    MergePlayer player;
};

TEST_F(BoardActionsTest, ParametersInTheirStoredForm) {
    PlayerMergeTable board;
    board.tableId = "main";
    board.table = MergeTable(1, 1);
    const MergeTableSaveTableAction save(board);
    EXPECT_EQ(save.actionId(), "merge.table.table-save");
    EXPECT_EQ(save.apiVersion(), "2.0");
    EXPECT_EQ(save.getActionParams().getObject("mergeTable")->ToString(), board.toJSON().ToString());

    const auto tool = content("tool", 1);
    const MergeTableAddPendingContent add({std::make_shared<MergeCellContent>(tool.item)}, "main", true);
    EXPECT_EQ(add.actionId(), "merge.table.add-pending-content");
    // Compared as text, so the order of the keys and the absence of further fields are part of the
    // check.
    EXPECT_EQ(add.getActionParams().ToString(),
              R"({"content":[{"item":"tool:1"}],"tableId":"main","addToFront":true})");
    // Adds build on one another: if a later one took the place of an earlier one, the earlier
    // items would be lost.
    EXPECT_FALSE(add.allowReplacement());

    const MergeTableRemovePendingContent remove(tool, "event");
    EXPECT_EQ(remove.actionId(), "merge.table.remove-pending-content");
    EXPECT_EQ(remove.getActionParams().ToString(), R"({"content":{"item":"tool:1"},"tableId":"event"})");
}

TEST_F(BoardActionsTest, ASaveReplacesOnlyASaveOfTheSameBoard) {
    const auto saveOf = [](const std::string& id) { return MergeTableSaveTableAction(storedBoard(id, "")); };
    EXPECT_TRUE(saveOf("main").shouldReplace(saveOf("main")));
    EXPECT_FALSE(saveOf("main").shouldReplace(saveOf("event")));
    const MergeTableAddPendingContent add(std::vector<MergeCellContentPtr>{}, "main", false);
    // A matching board is not enough; the other action must be a save too.
    EXPECT_FALSE(saveOf("main").shouldReplace(add));
}

TEST_F(BoardActionsTest, AQueuedSaveOfTheSameBoardIsReplacedWhicheverKindSavedIt) {
    PendingActions_PlayerHolder queue;
    queue.pushPendingAction(MergeRecordSaveAction::ofBoard(RawJsonRecord(storedBoard("main", ""))));
    queue.pushPendingAction(std::make_shared<MergeTableSaveTableAction>(storedBoard("event", "")));
    // Read before the next push, which takes this entry out of the queue.
    const auto migrated = queue.pending_actions.front().id;
    const auto replaced = queue.pushPendingAction(std::make_shared<MergeTableSaveTableAction>(storedBoard("main", "")));
    EXPECT_EQ(replaced, std::vector<crypto::Guid>{migrated}) << "the migration's save of the board";
    queue.pushPendingAction(std::make_shared<MergeTableSaveTableAction>(storedBoard("event", "")));
    // Four saves were pushed and two gave way to a newer one, which leaves one per board.
    ASSERT_EQ(queue.pending_actions.size(), 2u);
    EXPECT_EQ(StoredBoardJson::tableId(*queue.pending_actions[0].data->getObject("mergeTable")), "main");
    EXPECT_EQ(StoredBoardJson::tableId(*queue.pending_actions[1].data->getObject("mergeTable")), "event");
}

TEST_F(BoardActionsTest, ReplaysChangeNoNodeThatOthersShare) {
    const JSONObject original = storedBoard("main", R"({"item":"tool:0"})");
    const std::string before = original.ToString();
    // The record is built from original, so the two may share nodes; a replay that edited one in
    // place would show up in original's text.
    player.mergeTables.emplace_back(original);
    MergeTableAddPendingContent(
        JSONObject(std::string_view(R"({"content":[{"item":"paint:0"}],"tableId":"main","addToFront":true})")))
        .updatePlayer(player);
    MergeTableRemovePendingContent(content("tool", 0), "main").updatePlayer(player);
    // A save of a board the record already has keeps the record's pending list. The add at the
    // front turns tool:0 into paint:0, tool:0, the removal leaves paint:0, and the toy:0 of the
    // save does not replace it.
    MergeTableSaveTableAction(storedBoard("main", R"({"item":"toy:0"})")).updatePlayer(player);
    EXPECT_EQ(pendingOf(player, 0), R"([{"item":"paint:0"}])");
    EXPECT_EQ(original.ToString(), before);
}

TEST_F(BoardActionsTest, ASaveOfANewBoardIsAppendedWithItsOwnList) {
    player.mergeTables.emplace_back(storedBoard("main", ""));
    // The record has no list to keep for this board, so the one in the save is taken.
    MergeTableSaveTableAction(storedBoard("event", R"({"item":"toy:0"})")).updatePlayer(player);
    ASSERT_EQ(player.mergeTables.size(), 2u);
    EXPECT_EQ(pendingOf(player, 1), R"([{"item":"toy:0"}])");
}

TEST_F(BoardActionsTest, ActionsForABoardTheRecordLacksChangeNothing) {
    player.mergeTables.emplace_back(storedBoard("main", R"({"item":"tool:0"})"));
    const std::string before = player.toJSON().ToString();
    // The first two actions name a board the record lacks; the third names the right board but an
    // item its list does not hold.
    MergeTableAddPendingContent({std::make_shared<MergeCellContent>(content("paint", 0).item)}, "event", false)
        .updatePlayer(player);
    MergeTableRemovePendingContent(content("tool", 0), "event").updatePlayer(player);
    MergeTableRemovePendingContent(content("paint", 0), "main").updatePlayer(player);
    EXPECT_EQ(player.toJSON().ToString(), before);
}

TEST_F(BoardActionsTest, RemovalMatchesObsoleteIdsThroughTheCatalogue) {
    const auto& renamed = ItemsList::Instance().renamedItems();
    ASSERT_GT(renamed.size(), 0u);
    const auto& [obsoleteId, currentId] = *renamed.begin();
    player.mergeTables.emplace_back(storedBoard("main", R"({"item":")" + obsoleteId + R"("},{"item":"tool:0"})"));
    // The list stores the obsolete id while the action carries the current item, so comparing id
    // strings would miss the entry.
    MergeTableRemovePendingContent(MergeCellContent(MergeItemsCatalogue::current().getItemBySerializationId(currentId)),
                                   "main")
        .updatePlayer(player);
    EXPECT_EQ(pendingOf(player, 0), R"([{"item":"tool:0"}])");
}

TEST_F(BoardActionsTest, TheRegistryRebuildsEachActionFromItsParcel) {
    PendingActionRegistry registry;
    registerMergeTableActions(registry);
    player.mergeTables.emplace_back(storedBoard("main", R"({"item":"tool:0"})"));
    const std::vector<PendingActionPtr> sent = {
        std::make_shared<MergeTableAddPendingContent>(
            std::vector<MergeCellContentPtr>{std::make_shared<MergeCellContent>(content("toy", 0).item)}, "main",
            false),
        std::make_shared<MergeTableRemovePendingContent>(content("tool", 0), "main"),
        std::make_shared<MergeTableSaveTableAction>(storedBoard("main", R"({"item":"paint:0"})")),
    };
    // Replayed in the order sent, the add turns tool:0 into tool:0, toy:0 and the removal leaves
    // toy:0; the save then keeps that list and its own paint:0 is ignored.
    for (const PendingActionPtr& action : sent) {
        const PendingActionPtr rebuilt = registry.create(PendingActionParcel::create(action));
        ASSERT_TRUE(rebuilt) << action->actionId();
        EXPECT_EQ(rebuilt->getActionParams().ToString(), action->getActionParams().ToString());
        // The cast is to a reference, so a rebuilt action of another kind throws std::bad_cast and
        // fails the test.
        dynamic_cast<MergePendingAction&>(*rebuilt).updatePlayer(player);
    }
    EXPECT_EQ(pendingOf(player, 0), R"([{"item":"toy:0"}])");
}

}  // namespace
}  // namespace bw
