/*
 * Runs the discovery manager over the fixture's board services and checks three things: granting
 * free items from the record, tracking which items are known, and offering chests to a player
 * whose main tasks cannot be met. Tests set the scene through the player record, the board, the
 * inventory and a fake main world, then ask the manager and look at the queued saves or the
 * pending content. The manager is a singleton that remembers a prize it has given, so it is
 * dropped after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/time/backend_time_manager.h"
#include "game/board/discovery/discoveries_manager.h"
#include "game/board/discovery/discovery_actions.h"
#include "game/board/discovery/main_world_tasks.h"
#include "game/board/model/merge_items_catalogue.h"
#include "support/board/tables_fixture.h"

namespace bw {
namespace {

constexpr std::int64_t kServerTime = 1'700'000'000'000;

class FixtureMainWorld : public IMainWorldTasks {
public:
    std::int32_t doneTasks() const override { return done; }
    std::vector<MainWorldBoardTask> activeLevelTasks() const override { return tasks; }

    // Starts at 2 because a single done task is too few for a prize, so a test that is not about
    // this count need not set it.
    std::int32_t done = 2;
    std::vector<MainWorldBoardTask> tasks;
};

// Each id is required once, and the task is marked as a main one.
MainWorldBoardTask mainTask(std::vector<std::string> ids) {
    MainWorldBoardTask task;
    task.isMainTask = true;
    for (std::string& id : ids) task.mergeItems.emplace_back(std::move(id), 1);
    return task;
}

MergeItemPtr catalogueItem(const std::string& group, int level) {
    return MergeItemsCatalogue::current().getItem(group, level);
}

std::vector<std::string> ids(const std::vector<MergeItemPtr>& items) {
    std::vector<std::string> result;
    for (const MergeItemPtr& item : items) result.push_back(item->serializeId());
    return result;
}

// The board services with the discovery manager started over them, valid server time and a fixture main world.
class DiscoveriesBoardTest : public test::TablesFixture {
protected:
    void SetUp() override {
        BackendTimeManager::start();
        BackendTimeManager::Instance()->setBackendTime(kServerTime);
        MainWorldTasks::install(&world);
        startManagers();
        // Comes last, once the server time, the main world and the board services are in place.
        DiscoveriesManager::Instance().init();
    }
    void TearDown() override {
        // Drops the manager along with its memory of a given prize, which would otherwise make the
        // next test's first request come back empty.
        DiscoveriesManager::relogin();
        // The installed world is a member of this fixture, so the pointer must be cleared before
        // the fixture is destroyed.
        MainWorldTasks::install(nullptr);
        BackendTimeManager::dropInstance();
    }

    DiscoveriesManager& discoveries() { return DiscoveriesManager::Instance(); }
    void setFreeItems(std::vector<MergeItemQuantity> items) {
        PendingFreeItems free;
        free.items = std::move(items);
        record().mergeData->pendingFreeItems = std::make_shared<RawJsonRecord>(free.toJSON());
        // The record was written directly and not through an action, so the update has to be
        // announced by hand.
        queue.api.notifyPlayerUpdated();
    }
    PendingFreeItems recordFreeItems() {
        return JSONObject::read<PendingFreeItems>(record().mergeData->pendingFreeItems->json());
    }
    // Puts the item in place of the first item in play (the fixture's board has no free cell outside the
    // clouds) and saves the board.
    void putOnBoard(const MergeItemPtr& item) {
        // The edit is made on a clone, which setNewTable then installs and saves; the last table
        // itself is left alone.
        MergeTable board = mainController().lastTable().value()->clone();
        for (MergeCell& cell : board) {
            if (mainController().mergeRules().isBlockedContent(&cell)) continue;
            cell.content = std::make_shared<MergeCellContent>(item);
            break;
        }
        mainController().setNewTable(board, PendingActionMode::SaveImmediately);
        // Fails if no open cell was found, and also if the board already held such an item, since
        // the count must be exactly 1. ASSERT leaves this helper, not the test that called it.
        ASSERT_EQ(mainController().getItemsAmount(item->serializeId()), 1);
    }
    void putInInventory(const MergeItemPtr& item) {
        MergeTable board = mainController().lastTable().value()->clone();
        // Makes room for the added item: a capacity below 4 is raised to 4, a larger one is kept.
        board.inventoryCapacity = std::max<std::int32_t>(board.inventoryCapacity, 4);
        board.inventory.push_back(std::make_shared<MergeCellContent>(item));
        mainController().setNewTable(board, PendingActionMode::SaveImmediately);
    }
    bool logged(const std::string& text) const { return log.contains(text); }

    FixtureMainWorld world;
};

TEST_F(DiscoveriesBoardTest, FreeItemsShowTheFirstThreeAndGrantEveryKnownEntryWithItsAmount) {
    // Taken before the grant, because the granted items are expected in front of what was already
    // pending.
    const std::vector<std::string> before = test::itemIds(*mainController().pendingContent().value());
    setFreeItems({{"tool:0", 1}, {"no-such-item:0", 1}, {"paint:0", 4}, {"clothes:0", 1}, {"toy:0", 1}});

    // The unknown id is skipped before counting to three, so "clothes:0" is still shown and
    // "toy:0" is the one left out. An entry takes one place whatever its amount.
    EXPECT_EQ(ids(discoveries().getFreePendingItems()), (std::vector<std::string>{"tool:0", "paint:0", "clothes:0"}));

    discoveries().giveFreePendingItems();
    // Granting is not limited to the three shown: the amounts 1, 4, 1 and 1 give seven items, with
    // "paint:0" repeated four times.
    std::vector<std::string> expected{"tool:0", "paint:0", "paint:0", "paint:0", "paint:0", "clothes:0", "toy:0"};
    expected.insert(expected.end(), before.begin(), before.end());
    EXPECT_EQ(test::itemIds(*mainController().pendingContent().value()), expected);
    EXPECT_TRUE(recordFreeItems().items.empty());
    EXPECT_EQ(queuedOf(PendingFreeItemsSave::kActionId).size(), 1u);
    EXPECT_TRUE(logged("Free item no-such-item:0 is not in the catalogue"));
    EXPECT_TRUE(discoveries().getFreePendingItems().empty());
}

TEST_F(DiscoveriesBoardTest, KnownStatesFollowTheRecordAndOnlyNewItemsAreSaved) {
    const MergeItemPtr tool0 = catalogueItem("tool", 0);
    const MergeItemPtr tool1 = catalogueItem("tool", 1);
    const MergeItemPtr tool2 = catalogueItem("tool", 2);
    ASSERT_TRUE(tool0 && tool1 && tool2);
    EXPECT_EQ(discoveries().getKnownState(*tool0), KnownItemState::NotKnown);

    record().mergeData->knownMergeItems = {"tool:0"};
    queue.api.notifyPlayerUpdated();
    EXPECT_EQ(discoveries().getKnownState(*tool0), KnownItemState::KnownItem);
    // With only "tool:0" recorded, level 1 is the next to discover, while level 2 is two steps
    // away and stays unknown.
    EXPECT_EQ(discoveries().getKnownState(*tool1), KnownItemState::NextKnownItem);
    EXPECT_EQ(discoveries().getKnownState(*tool2), KnownItemState::NotKnown);

    discoveries().addKnownItems({tool0});
    // The buffer is sent before the queue is inspected, so an empty result does not merely mean
    // that a save is still waiting in the buffer.
    queue.pending.sendFromBuffer();
    EXPECT_TRUE(queuedOf(MergeTableKnownItemsSave::kActionId).empty()) << "every item was known";

    // A mix of one known and one new item gives a single save, and "tool:0" is not listed a second
    // time.
    discoveries().addKnownItems({tool0, tool1});
    queue.pending.sendFromBuffer();
    EXPECT_EQ(queuedOf(MergeTableKnownItemsSave::kActionId).size(), 1u);
    EXPECT_EQ(record().mergeData->knownMergeItems, (std::vector<std::string>{"tool:0", "tool:1"}));
}

// One row of the missing-item rules.
struct PrizeCase {
    const char* name;
    // Each inner list holds the items required by one task.
    std::vector<std::vector<std::string>> mainTasks;
    // Put on the board (serialize ids), put in the inventory, added to the pending content.
    std::vector<std::string> onBoard;
    std::vector<std::string> inInventory;
    std::vector<std::string> pending;
    // Empty when no prize is expected; otherwise the exact chests in order, repeats included.
    std::optional<std::vector<std::string>> prizes;
};

class MissingItemPrizeTest : public DiscoveriesBoardTest, public ::testing::WithParamInterface<PrizeCase> {};

TEST_P(MissingItemPrizeTest, OffersTheChestsOfTheStuckConditions) {
    for (const auto& task : GetParam().mainTasks) world.tasks.push_back(mainTask(task));
    // Each call fills the first open cell, so a row should name one id at most: a second would
    // take the place of the first.
    for (const std::string& id : GetParam().onBoard)
        putOnBoard(MergeItemsCatalogue::current().getItemBySerializationId(id));
    for (const std::string& id : GetParam().inInventory) {
        putInInventory(MergeItemsCatalogue::current().getItemBySerializationId(id));
    }
    for (const std::string& id : GetParam().pending) mainController().addItemsToTable({{id, 1}}, false);

    const auto prizes = discoveries().getMissingItemsPrize();
    if (!GetParam().prizes) {
        EXPECT_FALSE(prizes);
        return;
    }
    ASSERT_TRUE(prizes);
    EXPECT_EQ(ids(*prizes), *GetParam().prizes);
    EXPECT_TRUE(discoveries().missingItemGivenInSession());
    // The tasks are still unmet here, so it is the prize already given that makes the second
    // request come back empty.
    EXPECT_FALSE(discoveries().getMissingItemsPrize()) << "once per manager";
}

using Ids = std::vector<std::string>;

// Each stuck condition brings its own chest, so two clothes tasks give the same chest twice, and
// the list stops at three: with four conditions the vegetables one is dropped. One energy
// requirement cancels the clothes chest as well. A producer counts as help on the board but not in
// the inventory, while a chest still waiting in the pending content does count.
INSTANTIATE_TEST_SUITE_P(
    Rules, MissingItemPrizeTest,
    ::testing::Values(
        PrizeCase{"TwoClothesTasksGiveTwoChests",
                  {{"clothes:0"}, {"clothes:1"}},
                  {},
                  {},
                  {},
                  Ids{"clothes-gift-chest:0", "clothes-gift-chest:0"}},
        PrizeCase{"AFourthConditionIsCut",
                  {{"clothes:0"}, {"paint:0"}, {"toy:0"}, {"vegetables:0"}},
                  {},
                  {},
                  {},
                  Ids{"clothes-gift-chest:0", "tools-gift-chest:0", "toy-gift-chest:0"}},
        PrizeCase{"AnEnergyTaskGivesNone", {{"clothes:0"}, {"energy:0"}}, {}, {}, {}, std::nullopt},
        PrizeCase{"AProducerOnTheBoardGivesNone", {{"clothes:0"}}, {"clothes-creator:4"}, {}, {}, std::nullopt},
        PrizeCase{"AChestOnTheBoardGivesNone", {{"clothes:0"}}, {"clothes-gift-chest:0"}, {}, {}, std::nullopt},
        PrizeCase{
            "AChestWaitingInPendingContentGivesNone", {{"clothes:0"}}, {}, {}, {"clothes-gift-chest:0"}, std::nullopt},
        PrizeCase{"AProducerInTheInventoryLeavesThePlayerStuck",
                  {{"clothes:0"}},
                  {},
                  {"clothes-creator:4"},
                  {},
                  Ids{"clothes-gift-chest:0"}},
        PrizeCase{"AnUnknownRequirementIsLoggedAndGivesNone", {{"no-such-item:0"}}, {}, {}, {}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DiscoveriesBoardTest, NoPrizeWithAtMostOneDoneTaskOrInvalidTime) {
    world.tasks.push_back(mainTask({"clothes:0"}));
    world.done = 1;
    EXPECT_FALSE(discoveries().getMissingItemsPrize());
    world.done = 2;
    // Without the time manager there is no valid server time, so the request is refused although
    // two tasks are done.
    BackendTimeManager::dropInstance();
    EXPECT_FALSE(discoveries().getMissingItemsPrize());
    BackendTimeManager::start();
    BackendTimeManager::Instance()->setBackendTime(kServerTime);
    // The two refusals above must not use up the one prize of the session, or this request would
    // fail.
    EXPECT_TRUE(discoveries().getMissingItemsPrize());
}

TEST_F(DiscoveriesBoardTest, TheSecondTownLaunchOfASessionOffersNothingUntilReLogin) {
    world.tasks.push_back(mainTask({"toy:0"}));
    EXPECT_TRUE(discoveries().getMissingItemsPrize());
    EXPECT_FALSE(discoveries().getMissingItemsPrize());
    // Forgets the given prize with the old manager; the next Instance() has to be initialised
    // again before use.
    DiscoveriesManager::relogin();
    DiscoveriesManager::Instance().init();
    EXPECT_TRUE(discoveries().getMissingItemsPrize());
}

}  // namespace
}  // namespace bw
