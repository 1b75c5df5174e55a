/*
 * Checks how a board controller loads, saves and counts its board and handles pending items and
 * clouds. A save or a pending change goes into the queue as an action and is applied to the player
 * record; the controller then takes its new state from that record and publishes it. The tests
 * therefore compare three places: the controller's published values, the stored record and the
 * queued actions. Most of them place items in rows 2 to 4, because the other rows lie under clouds
 * that are still locked for a new player.
 */
#include <gtest/gtest.h>

#include "core/json/json_extensions.h"
#include "game/board/model/merge_items_catalogue.h"
#include "game/board/tables/debug_table_builder.h"
#include "game/board/tables/merge_table_actions.h"
#include "game/board/tables/merge_tables_manager.h"
#include "game/board/tables/stored_board_json.h"
#include "game/economy/levels/experience_lock_controller.h"
#include "support/board/tables_fixture.h"

namespace bw {
namespace {

constexpr const char* kSave = MergeTableSaveTableAction::kActionId;

// Each call makes a new content, so two cells filled by two calls never share one object.
MergeCellContentPtr contentOf(std::string_view groupId, std::int32_t level,
                              BlockingLayerType layer = BlockingLayerType::None) {
    auto content = std::make_shared<MergeCellContent>(MergeItemsCatalogue::current().getItem(groupId, level));
    content->blockingLayers = layer;
    return content;
}

// An empty 7 x 9 board with the given contents.
MergeTable boardWith(const std::vector<std::pair<Point, MergeCellContentPtr>>& contents) {
    MergeTable table(7, 9);
    table.inventoryCapacity = 3;
    // The points have to lie on the 7 x 9 board, as the cell is dereferenced without a check.
    for (const auto& [point, content] : contents) table.getCell(point)->content = content;
    return table;
}

// Gives an empty string for a missing cell and for an empty one, so a removed item can be checked
// by comparing with "".
std::string itemAt(const MergeTable& table, Point point) {
    const MergeCell* cell = table.getCell(point);
    return cell && cell->content ? cell->content->item->serializeId() : "";
}

class MergeTableControllerTest : public test::TablesFixture {};

TEST_F(MergeTableControllerTest, NewPlayerGetsTheInitialBoardSavedAtOnce) {
    startManagers();
    MergeTableController& main = mainController();
    ASSERT_TRUE(main.lastTable().value());
    EXPECT_EQ(itemAt(*main.lastTable().value(), {2, 3}), "toolbox-creator:1");
    // The table builder itself leaves the capacity at 0, so the 3 comes from the controller's
    // start.
    EXPECT_EQ(main.lastTable().value()->inventoryCapacity, 3);
    // Saved right away, so gifts for the board always find it in the record.
    ASSERT_NE(storedBoard("main"), nullptr);
    EXPECT_EQ(queuedOf(kSave).size(), 1u);
    // The controller and the record have to agree on the revision, since it is what marks a board
    // as already taken.
    EXPECT_EQ(main.lastRevision(), JsonExtensions::getGuid(storedBoard("main")->json(), "revisionId"));
}

TEST_F(MergeTableControllerTest, ANewPlayerPlaysOnTwentyOneCellsThreeOfThemOpen) {
    startManagers();
    MergeTableController& main = mainController();
    EXPECT_EQ(main.ignoredPoints().size(), 42u);
    int playable = 0;
    int open = 0;
    for (const MergeCell& cell : *main.lastTable().value()) {
        // Cells under locked clouds are left out first, which takes 42 of the 63 away and leaves
        // the 21 cells of rows 2 to 4.
        if (main.mergeRules().isIgnoredCell(&cell)) continue;
        ++playable;
        if (!main.mergeRules().isBlockedContent(&cell)) ++open;
    }
    EXPECT_EQ(playable, 21);
    EXPECT_EQ(open, 3);
    // The two are the open cells (3, 3) and (4, 3); the third open cell, (2, 3), holds
    // toolbox-creator:1.
    EXPECT_EQ(main.getItemsAmount("toolbox-creator:0"), 2);
    EXPECT_EQ(main.getItemsAmount("tool:1"), 0) << "webbed items are not counted";
}

TEST_F(MergeTableControllerTest, CloudsOpenWithTheirLocks) {
    startManagers();
    MergeTableController& main = mainController();
    EXPECT_TRUE(main.cloudsLocks().readyToBeUnlocked().value()->empty());
    // Level 2 is the level of the first cloud. Reaching it lists the cloud as ready, but its cells
    // stay ignored until unlock() is called.
    setPlayerLevel(2);
    EXPECT_EQ(*main.cloudsLocks().readyToBeUnlocked().value(), (std::vector<std::string>{"cloud2"}));
    EXPECT_TRUE(main.ignoredPoints().contains({5, 1})) << "ready is not unlocked";
    main.cloudsLocks().unlock("cloud2");
    // cloud2 covers the columns 4 to 6 in the rows 0 and 1, which is 6 cells, so the ignored
    // points go from 42 down to 36.
    for (std::int32_t x = 4; x <= 6; ++x) {
        for (std::int32_t y = 0; y <= 1; ++y) EXPECT_FALSE(main.ignoredPoints().contains({x, y}));
    }
    EXPECT_TRUE(main.ignoredPoints().contains({3, 0})) << "cloud4 stays";
    EXPECT_EQ(main.ignoredPoints().size(), 36u);
}

TEST_F(MergeTableControllerTest, CellsUnderLockedCloudsKeepTheInitialLayout) {
    PlayerMergeTable stored;
    stored.tableId = "main";
    stored.revisionId = crypto::Guid::newGuid();
    // (0, 0) lies under a locked cloud and (3, 3) in an open row, so one stored item has to give
    // way to the initial layout and the other has to stay.
    stored.table = boardWith({{{0, 0}, contentOf("tool", 0)}, {{3, 3}, contentOf("tool", 4)}});
    record().mergeData->mergeTables.emplace_back(stored.toJSON());
    startManagers();
    const MergeTable& board = *mainController().lastTable().value();
    EXPECT_EQ(itemAt(board, {0, 0}), "paint:0");
    EXPECT_EQ(board.getCell(0, 0)->content->blockingLayers, BlockingLayerType::BlockedVisible);
    EXPECT_EQ(itemAt(board, {3, 3}), "tool:4") << "open rows keep the stored items";
    // The initial layout has toolbox-creator:1 here, but the stored board has nothing; an open
    // cell that was emptied must not be filled again.
    EXPECT_EQ(itemAt(board, {2, 3}), "");
    EXPECT_EQ(queuedOf(kSave).size(), 0u) << "a stored board is not saved again at start";
}

TEST_F(MergeTableControllerTest, DamagedStoredBoardsLeaveTheBoardManagersWorking) {
    const std::string revision = R"("revisionId":"0f8fad5b-d9cb-469f-a165-70867728950e")";
    // The cases are a revision of the wrong type, an id of the wrong type, a board far too large,
    // and a size whose product does not fit an int32. In each one the controller still has to come
    // up with a 7 x 9 board.
    const std::vector<std::string> damaged = {
        R"({"id":"main","revisionId":{"x":1},"table":{"width":7,"height":9}})",
        R"({"id":{"x":"main"},)" + revision + R"(,"table":{"width":7,"height":9}})",
        R"({"id":"main",)" + revision + R"(,"table":{"width":1000,"height":100000}})",
        R"({"id":"main",)" + revision + R"(,"table":{"width":2147483647,"height":2147483647}})",
    };
    for (const std::string& stored : damaged) {
        // The managers are dropped before the record is changed, so that the next start reads the
        // damaged board afresh.
        test::dropBoardManagers();
        record().mergeData->mergeTables.clear();
        record().mergeData->mergeTables.emplace_back(JSONObject(stored));
        ASSERT_NO_THROW(startManagers()) << stored;
        const MergeTablePtr board = mainController().lastTable().value();
        ASSERT_TRUE(board) << stored;
        EXPECT_EQ(board->width(), 7) << stored;
        EXPECT_EQ(board->height(), 9) << stored;
        EXPECT_EQ(board->cells().size(), 63u) << stored;
    }
}

TEST_F(MergeTableControllerTest, SaveIsTakenFromItsEchoAndLaterRepublishesAreIgnored) {
    startManagers();
    MergeTableController& main = mainController();
    // The test keeps its own board object, which allows the check below that the controller holds
    // another one.
    MergeTable board = boardWith({{{3, 3}, contentOf("tool", 1)}});
    main.setNewTable(board, PendingActionMode::SaveLater);

    const MergeTablePtr taken = main.lastTable().value();
    EXPECT_NE(taken.get(), &board) << "the controller keeps the saved copy";
    EXPECT_EQ(itemAt(*taken, {3, 3}), "tool:1");
    const JSONObject queuedBoard = *queuedOf(kSave).back().data->getObject("mergeTable");
    // The revision in the queued action is the one the controller holds, which is how it knows its
    // own save when the record comes round again.
    EXPECT_EQ(main.lastRevision(), JsonExtensions::getGuid(queuedBoard, "revisionId"));
    EXPECT_EQ(main.getItemsAmount("tool:1"), 1);

    int published = 0;
    // With true as the last argument the present value is not delivered on subscribing, so the
    // counter starts at 0 and would count just later publications.
    main.lastTable().subscribe(
        &queue.localApi.ManagersContext(), [&](const MergeTablePtr&) { ++published; }, true);
    // Both calls publish the player again while the board's revision stays the same, so the
    // controller has to keep its board object and stay silent.
    queue.api.notifyPlayerUpdated();
    setPlayerLevel(3);
    EXPECT_EQ(published, 0);
    EXPECT_EQ(main.lastTable().value(), taken);
}

TEST_F(MergeTableControllerTest, TwoSavesOfOneBoardLeaveOneQueuedAndTwoBoardsBothStay) {
    startManagers();
    auto debug = std::make_shared<DebugTableBuilder>();
    debug->init(MergeTablesManager::Instance());
    // The builder is registered under the id before the controller for that id is asked for.
    MergeTablesManager::Instance().registerTableBuilder("debug", debug);
    const MergeTableControllerPtr other = MergeTablesManager::Instance().getTableController("debug");
    ASSERT_TRUE(other);

    MergeTableController& main = mainController();
    main.setNewTable(boardWith({{{3, 3}, contentOf("tool", 1)}}), PendingActionMode::SaveLater);
    main.setNewTable(boardWith({{{3, 3}, contentOf("tool", 2)}}), PendingActionMode::SaveLater);
    other->setNewTable(boardWith({{{1, 1}, contentOf("tool", 3)}}), PendingActionMode::SaveLater);

    // Starting as a new player queued a save of main as well, yet one save of main is left: a
    // later save takes the place of an earlier one with the same table id, and a save of another
    // board is not touched.
    const auto saves = queuedOf(kSave);
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(StoredBoardJson::tableId(*saves[0].data->getObject("mergeTable")), "main");
    // The search is for the serialized item id. An id such as toolbox-creator:1 cannot match it,
    // because "tool" is not followed by a colon there.
    EXPECT_EQ(saves[0].data->ToString().find("tool:1"), std::string::npos) << "the later save of main stays";
    EXPECT_NE(saves[0].data->ToString().find("tool:2"), std::string::npos);
    EXPECT_EQ(StoredBoardJson::tableId(*saves[1].data->getObject("mergeTable")), "debug");
    EXPECT_EQ(itemAt(*other->lastTable().value(), {1, 1}), "tool:3");
}

TEST_F(MergeTableControllerTest, AddedItemsGoBeforeOrAfterThePendingOnes) {
    startManagers();
    MergeTableController& main = mainController();
    // Copies the ids at each publication, so the number of entries shows that one call publishes
    // the list once, even when it adds several items.
    std::vector<std::vector<std::string>> published;
    main.pendingContent().subscribe(
        &queue.localApi.ManagersContext(),
        [&](const MergeContentListPtr& list) { published.push_back(test::itemIds(*list)); }, true);
    // With false the items go to the back, with true to the front: first tool:0, paint:0, then the
    // two clothes:1 before them, then pastry:0 at the end.
    main.addItemsToTable({{"tool:0", 1}, {"paint:0", 1}}, false);
    main.addItemsToTable({{"clothes:1", 2}}, true);
    main.addItemsToTable({{"pastry:0", 1}}, false);
    const std::vector<std::string> expected{"clothes:1", "clothes:1", "tool:0", "paint:0", "pastry:0"};
    EXPECT_EQ(test::itemIds(*main.pendingContent().value()), expected);
    EXPECT_EQ(test::itemIds(main.lastTable().value()->pendingContent), expected) << "the echo brings the list";
    EXPECT_EQ(published.size(), 3u);
    // Unlike board saves, these actions do not replace one another; each one adds its own items,
    // so all three have to stay queued.
    EXPECT_EQ(queuedOf(MergeTableAddPendingContent::kActionId).size(), 3u);

    // Two clothes:1 are pending and the argument is a new object, so the match goes by item and
    // takes out just one of them.
    main.removePendingContent(*contentOf("clothes", 1));
    EXPECT_EQ(test::itemIds(*main.pendingContent().value()),
              (std::vector<std::string>{"clothes:1", "tool:0", "paint:0", "pastry:0"}));
    main.removePendingContent(*contentOf("furniture", 0));
    EXPECT_EQ(main.pendingContent().value()->size(), 4u) << "an item that is not pending changes nothing";
}

TEST_F(MergeTableControllerTest, ReplayOntoTheServersNewerRecordDoesNotRepeatItems) {
    startManagers();
    MergeTableController& main = mainController();
    main.addItemsToTable({{"tool:0", 1}}, false);
    main.addItemsToTable({{"paint:0", 1}}, true);
    // The server answers with the record as it was before these actions; the client replays its queue.
    Player server;
    server.mergeData->mergeTables.push_back(*storedBoard("main"));
    // The copied record already contains the two items, so its pending list is emptied to get back
    // to the state before the actions.
    server.mergeData->mergeTables[0] =
        RawJsonRecord(StoredBoardJson::withPendingContent(server.mergeData->mergeTables[0].json(), JSONArray()));
    // A replay puts tool:0 at the back and paint:0 at the front. The first gives paint:0, tool:0;
    // the second works on that result and gives paint:0, paint:0, tool:0, tool:0.
    queue.pending.applyPendingActions(server);
    queue.pending.applyPendingActions(server);
    const JSONArray pending = StoredBoardJson::pendingContent(server.mergeData->mergeTables[0].json());
    ASSERT_EQ(pending.Count(), 4);
    EXPECT_EQ(pending.getObject(0)->getString("item"), "paint:0");
    EXPECT_EQ(pending.getObject(1)->getString("item"), "paint:0");
    EXPECT_EQ(pending.getObject(2)->getString("item"), "tool:0");
    EXPECT_EQ(pending.getObject(3)->getString("item"), "tool:0");
    EXPECT_EQ(StoredBoardJson::pendingContent(storedBoard("main")->json()).Count(), 2)
        << "replaying onto another record leaves the live record alone";
}

TEST_F(MergeTableControllerTest, ABoardSaveKeepsTheRecordsPendingContent) {
    startManagers();
    MergeTableController& main = mainController();
    main.addItemsToTable({{"tool:0", 1}}, false);
    MergeTable board = boardWith({});
    // The board brings a pending list of its own, which the save has to ignore. The list changes
    // through its own actions, so a board cloned earlier cannot bring back or lose pending items
    // when it is saved.
    board.pendingContent = {contentOf("toy", 0), contentOf("toy", 1)};
    main.setNewTable(board, PendingActionMode::SaveLater);
    EXPECT_EQ(test::itemIds(main.lastTable().value()->pendingContent), (std::vector<std::string>{"tool:0"}));
    EXPECT_EQ(test::itemIds(*main.pendingContent().value()), (std::vector<std::string>{"tool:0"}));
}

TEST_F(MergeTableControllerTest, ItemsOfOneIdAreCountedTogetherWhateverObjectHoldsThem) {
    startManagers();
    MergeTableController& main = mainController();
    // A board read from a record may hold its own copy of a catalogue item.
    const auto copy = std::make_shared<MergeItem>(*MergeItemsCatalogue::current().getItem("tool", 2));
    main.setNewTable(boardWith({{{2, 3}, contentOf("tool", 2)},
                                {{3, 2}, std::make_shared<MergeCellContent>(copy)},
                                {{3, 3}, contentOf("tool", 3)}}),
                     PendingActionMode::SaveLater);
    EXPECT_EQ(main.getItemsAmount("tool:2"), 2);
    EXPECT_EQ(main.getItemsAmount("tool:3"), 1);
}

TEST_F(MergeTableControllerTest, FindAndUseItemsInBoardOrderSkippingBlockedOnes) {
    startManagers();
    MergeTableController& main = mainController();
    // Five tool:2 are placed and three can be used: (2, 4) is webbed and (3, 6) lies in a row
    // still under a cloud.
    main.setNewTable(boardWith({{{4, 4}, contentOf("tool", 2)},
                                {{2, 3}, contentOf("tool", 2)},
                                {{2, 4}, contentOf("tool", 2, BlockingLayerType::BlockedVisible)},
                                {{3, 2}, contentOf("tool", 2)},
                                {{3, 6}, contentOf("tool", 2)}}),
                     PendingActionMode::SaveLater);
    EXPECT_EQ(main.getItemsAmount("tool:2"), 3) << "webbed and cloud-covered items are not counted";
    // Requirements with the same id are added up: 2 + 1 = 3 can be met with three items, 2 + 2 = 4
    // cannot, although each line alone could be.
    EXPECT_TRUE(main.isEnoughItems({{"tool:2", 2}, {"tool:2", 1}}));
    EXPECT_FALSE(main.isEnoughItems({{"tool:2", 2}, {"tool:2", 2}}));
    EXPECT_FALSE(main.isEnoughItems({{"no-such:0", 1}}));

    // findItems() returns what it can find and passes over an unknown id, so a caller that needs
    // the full amount has to ask isEnoughItems() as well. The search goes column by column, so (2,
    // 3) comes before (3, 2), and (4, 4) is not needed.
    const std::vector<MergeItemLocation> found = main.findItems({{"tool:2", 2}, {"no-such:0", 1}});
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].coordinates, Point(2, 3));
    EXPECT_EQ(found[1].coordinates, Point(3, 2));
    EXPECT_TRUE(main.findItems({{"tool:2", 0}}).empty()) << "a requirement of none takes nothing";

    std::vector<MergeItemLocation> announced;
    // Subscribed before the items are used, since the removal is announced during that call.
    main.onRemoveItemsFromTable().subscribe(
        &queue.localApi.ManagersContext(), [&](const auto& locations) { announced = locations; }, false);
    main.useMergeItems(found, true);
    EXPECT_EQ(main.getItemsAmount("tool:2"), 1);
    EXPECT_EQ(itemAt(*main.lastTable().value(), {4, 4}), "tool:2");
    EXPECT_EQ(itemAt(*main.lastTable().value(), {2, 3}), "");
    EXPECT_EQ(announced.size(), 2u);
}

TEST_F(MergeTableControllerTest, CountsPublishOnlyWhenTheyChange) {
    startManagers();
    MergeTableController& main = mainController();
    main.setNewTable(boardWith({{{2, 3}, contentOf("tool", 1)}, {{3, 3}, contentOf("tool", 1)}}),
                     PendingActionMode::SaveLater);
    // The value is a counter and not a count of items, so the test compares it with this starting
    // point.
    const std::int32_t revision = main.onItemsOnTableChanged().value();
    main.setNewTable(boardWith({{{2, 4}, contentOf("tool", 1)}, {{4, 3}, contentOf("tool", 1)}}),
                     PendingActionMode::SaveLater);
    EXPECT_EQ(main.onItemsOnTableChanged().value(), revision) << "a move leaves the counts equal";
    // Two tool:1 become one tool:2. Two ids change their count, but the counter goes up by one for
    // the whole board.
    main.setNewTable(boardWith({{{2, 4}, contentOf("tool", 2)}}), PendingActionMode::SaveLater);
    EXPECT_EQ(main.onItemsOnTableChanged().value(), revision + 1) << "a merge changes them";
    EXPECT_EQ(main.getItemsAmount([](const MergeItem& item) { return item.groupId == "tool"; }), 1);
}

TEST_F(MergeTableControllerTest, GeneratorsOfTheBoardComeBeforeThoseOfTheInventory) {
    startManagers();
    MergeTableController& main = mainController();
    // In column order the board gives toy-creator:3 from (2, 2) and toolbox-creator:3 from (3, 3).
    // The toolbox-creator:1 on (2, 3) and the webbed toy-creator:4 are left out, and of the
    // inventory just furniture-creator:4 is added, at the end.
    MergeTable board = boardWith({{{3, 3}, contentOf("toolbox-creator", 3)},
                                  {{2, 2}, contentOf("toy-creator", 3)},
                                  {{4, 4}, contentOf("toy-creator", 4, BlockingLayerType::BlockedVisible)},
                                  {{2, 3}, contentOf("toolbox-creator", 1)}});
    board.inventory = {contentOf("furniture-creator", 4), contentOf("tool", 1)};
    main.setNewTable(board, PendingActionMode::SaveLater);
    std::vector<std::string> ids;
    for (const MergeItemPtr& item : main.getAllGenerators()) ids.push_back(item->serializeId());
    EXPECT_EQ(ids, (std::vector<std::string>{"toy-creator:3", "toolbox-creator:3", "furniture-creator:4"}));
    // The last generator in the list is the furniture-creator from the inventory, so its products
    // have to be of the furniture group.
    const auto produced = main.getAllProducedItemsFromGeneratorsList({main.getAllGenerators().back()});
    ASSERT_FALSE(produced.empty());
    EXPECT_EQ(produced.front()->groupId, "furniture");
}

}  // namespace
}  // namespace bw
