/*
 * Checks the inventory of the main board and the prices of the merge board. The inventory tests
 * put a stored board into the player record, start the managers on it and then work through the
 * inventory controller, handing it a clone of the last board for a change. Recording and scripted
 * doubles take the place of analytics and the tutorial. The pricing tests use MergeTablePricing
 * with its defaults, with a set multiplier or with factors read from the remote configuration.
 */
#include <gtest/gtest.h>

#include "config/remote/remote_config_manager.h"
#include "core/json/json_object.h"
#include "game/board/model/merge_items_catalogue.h"
#include "game/board/tables/board_analytics.h"
#include "game/board/tables/inventory_tutorial.h"
#include "game/board/tables/merge_table_actions.h"
#include "game/board/tables/merge_table_pricing.h"
#include "game/economy/wallet/crystals_manager.h"
#include "support/board/tables_fixture.h"

namespace bw {
namespace {

// Two calls give two separate contents even for the same item, which lets a test give copies of
// one item a different state.
MergeCellContentPtr contentOf(std::string_view groupId, std::int32_t level,
                              BlockingLayerType layer = BlockingLayerType::None) {
    auto content = std::make_shared<MergeCellContent>(MergeItemsCatalogue::current().getItem(groupId, level));
    content->blockingLayers = layer;
    return content;
}

// Keeps the reported purchases in call order, so a test can compare their number, capacities and
// prices; the event info is dropped.
class RecordingBoardAnalytics : public IBoardAnalytics {
public:
    struct SlotPurchase {
        std::int32_t newCapacity;
        std::int32_t price;
        bool operator==(const SlotPurchase&) const = default;
    };
    void logInventorySlotPurchase(std::int32_t newCapacity, std::int32_t price,
                                  const std::optional<InGameEventInfo>&) override {
        purchases.push_back({newCapacity, price});
    }
    std::vector<SlotPurchase> purchases;
};

// Answers with the progress a test has set and counts the finish calls. Finishing does not change
// the progress, so a test has to set the next value itself.
class ScriptedInventoryTutorial : public IInventoryTutorial {
public:
    std::int32_t progressId() const override { return progress; }
    void markAsFinished() override { ++finished; }
    std::int32_t progress = kNotStarted;
    int finished = 0;
};

class InventoryTest : public test::TablesFixture {
protected:
    void SetUp() override {
        // Both doubles must be in place before a test starts the managers, because starting them
        // on a board with stored items already finishes the tutorial.
        BoardAnalytics::install(&analytics);
        InventoryTutorial::install(&tutorial);
    }
    void TearDown() override {
        // The installed pointers refer to members of this fixture, so they are cleared before
        // those members are destroyed.
        InventoryTutorial::install(nullptr);
        BoardAnalytics::install(nullptr);
    }
    // Starts with a stored main board of the given capacity and inventory.
    void startWithStoredBoard(std::int32_t capacity, MergeContentList inventory = {}) {
        // The capacity is written as given, even when it is out of range, because correcting it is
        // the job of the code under test.
        PlayerMergeTable stored;
        stored.tableId = "main";
        stored.revisionId = crypto::Guid::newGuid();
        stored.table = MergeTable(7, 9);
        stored.table.inventoryCapacity = capacity;
        stored.table.inventory = std::move(inventory);
        // The managers take the board from the record when they start, so it has to be stored
        // there first.
        record().mergeData->mergeTables.emplace_back(stored.toJSON());
        startManagers();
    }
    IMergeInventoryController& inventory() { return mainController().inventoryController(); }
    MergeTable workingBoard() { return mainController().lastTable().value()->clone(); }

    RecordingBoardAnalytics analytics;
    ScriptedInventoryTutorial tutorial;
};

TEST_F(InventoryTest, StoredCapacityIsBroughtWithinTheSlots) {
    // Pairs of stored and expected capacity: values below 3 become 3, 3 to 50 stay, values above
    // 50 become 50. The smallest int is written as -2147483647 - 1 because 2147483648 does not fit
    // an int before the minus is applied.
    const std::vector<std::pair<int, int>> cases{
        {-2147483647 - 1, 3}, {0, 3}, {2, 3}, {3, 3}, {7, 7}, {50, 50}, {51, 50}, {2147483647, 50}};
    for (const auto& [stored, taken] : cases) {
        // The managers and the board of the previous round are dropped, so that the next start
        // finds a single main board with the new capacity.
        test::dropBoardManagers();
        record().mergeData->mergeTables.clear();
        // The log keeps growing over the rounds, so the search begins at the first line of this
        // round; otherwise the message for 51 could be found again later.
        const std::size_t linesBefore = log.lines().size();
        startWithStoredBoard(stored);
        EXPECT_EQ(inventory().currentCapacity().value(), taken) << "stored " << stored;
        EXPECT_EQ(inventory().canUpgrade(), taken < 50) << "stored " << stored;
        const auto lines = log.lines();
        const bool logged = std::any_of(
            lines.begin() + static_cast<std::ptrdiff_t>(linesBefore), lines.end(), [](const std::string& line) {
                return line.find("is beyond the 50 slots; 50 are taken") != std::string::npos;
            });
        EXPECT_EQ(logged, stored > 50) << "stored " << stored;
    }
}

TEST_F(InventoryTest, BuyingSlotsNeverPassesTheMaximum) {
    // Starting from 48, the sum with 2147483647 does not fit an int32, yet the result has to be
    // 50. A negative amount has to leave 48 and not shrink the inventory to 43.
    for (const std::int32_t extra : {2147483647, -5}) {
        test::dropBoardManagers();
        record().mergeData->mergeTables.clear();
        startWithStoredBoard(48);
        MergeTable board = workingBoard();
        inventory().increaseCapacity(board, extra, 1);
        EXPECT_EQ(inventory().currentCapacity().value(), extra > 0 ? 50 : 48) << "extra " << extra;
    }
}

TEST_F(InventoryTest, SlotPricesRiseByFourCrystals) {
    // The first number is the slot being bought. Slot 4 costs 4 * 4 - 14 = 2, and slot 50 costs 4
    // * 50 - 14 = 186.
    const std::vector<std::pair<int, int>> prices{{4, 2}, {5, 6}, {6, 10}, {10, 26}, {49, 182}, {50, 186}};
    for (const auto& [slot, price] : prices) {
        EXPECT_EQ(MergeTablePricing::getInventorySlotPrice(slot), price) << "slot " << slot;
        EXPECT_EQ(MergeTablePricing::getInventorySlotPrice(slot), 4 * slot - 14);
    }
    // For slot 3 the formula would give 4 * 3 - 14 = -2, so here the lower limit decides.
    EXPECT_EQ(MergeTablePricing::getInventorySlotPrice(3), 1) << "never below one crystal";
}

TEST_F(InventoryTest, BuyingSlotsGoesFromThreeToFifty) {
    startWithStoredBoard(3);
    EXPECT_EQ(inventory().getNextSlotPrice(), 2);
    std::vector<std::int32_t> paid;
    while (inventory().canUpgrade()) {
        // The price is read before the purchase, since afterwards it is that of the following
        // slot. Going from 3 to 50 takes 47 rounds, the first at 2 and the last at 186.
        const std::int32_t price = inventory().getNextSlotPrice();
        paid.push_back(price);
        // The board is cloned anew in each round, so the purchase works on the board that the
        // previous one produced.
        MergeTable board = workingBoard();
        inventory().increaseCapacity(board, 1, price);
        if (inventory().currentCapacity().value() == 49) {
            EXPECT_EQ(inventory().getNextSlotPrice(), 186);
        }
    }
    EXPECT_EQ(inventory().currentCapacity().value(), 50);
    EXPECT_EQ(inventory().maxCapacity(), 50);
    ASSERT_EQ(paid.size(), 47u);
    EXPECT_EQ(paid.front(), 2);
    EXPECT_EQ(paid.back(), 186);
    EXPECT_EQ(analytics.purchases.back(), (RecordingBoardAnalytics::SlotPurchase{50, 186}));
    EXPECT_TRUE(queue.pending.isSendPlanned()) << "a slot purchase is saved at once";

    MergeTable board = workingBoard();
    // No slot is gained here, but the call is still reported, which makes 48 reports for 47 slots.
    inventory().increaseCapacity(board, 1, 0);
    EXPECT_EQ(inventory().currentCapacity().value(), 50) << "the maximum holds, and is still saved and reported";
    EXPECT_EQ(analytics.purchases.size(), 48u);
}

TEST_F(InventoryTest, AFullInventoryTakesNothingUntilASlotIsBought) {
    // Three items fill all three slots, so the next one must be refused without a save. A stored
    // board is not saved at start, so the queue can be expected to hold no save at all.
    startWithStoredBoard(3, {contentOf("tool", 0), contentOf("tool", 1), contentOf("paint", 0)});
    EXPECT_FALSE(inventory().canPutToInventory());
    MergeTable board = workingBoard();
    inventory().addItem(board, *contentOf("toy", 0));
    EXPECT_EQ(inventory().itemsInInventory().value()->size(), 3u);
    EXPECT_TRUE(queuedOf(MergeTableSaveTableAction::kActionId).empty());

    board = workingBoard();
    inventory().increaseCapacity(board, 1, inventory().getNextSlotPrice());
    EXPECT_EQ(analytics.purchases, (std::vector<RecordingBoardAnalytics::SlotPurchase>{{4, 2}}));
    EXPECT_TRUE(inventory().canPutToInventory());
    board = workingBoard();
    inventory().addItem(board, *contentOf("toy", 0));
    EXPECT_EQ(test::itemIds(*inventory().itemsInInventory().value()),
              (std::vector<std::string>{"tool:0", "tool:1", "paint:0", "toy:0"}));
}

TEST_F(InventoryTest, RemovingTakesTheFirstOfTheSameItem) {
    // Both contents hold tool:2 and differ in remainingItems, which tells them apart after the
    // removal.
    auto first = contentOf("tool", 2);
    first->remainingItems = 1;
    auto second = contentOf("tool", 2);
    second->remainingItems = 2;
    startWithStoredBoard(5, {contentOf("paint", 0), first, second});
    EXPECT_EQ(inventory().getItemsAmount(first->item.get()), 2);
    EXPECT_TRUE(inventory().containsElement(first->item.get()));
    EXPECT_FALSE(inventory().containsElement(nullptr));
    EXPECT_EQ(mainController().getItemsAmountFromTableOrInventory(first->item.get()), 2);

    MergeTable board = workingBoard();
    // The argument is a new content, so the match goes by item and not by object or remaining
    // count. The list paint, first, second becomes paint, second, which puts the second one at
    // index 1.
    inventory().removeItem(board, *contentOf("tool", 2));
    const MergeContentList& left = *inventory().itemsInInventory().value();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[1]->remainingItems, 2) << "the second one stays";

    // The successful removal above used the same queue, so the next check compares with the count
    // at this point and not with zero.
    const std::size_t saves = queuedOf(MergeTableSaveTableAction::kActionId).size();
    board = workingBoard();
    inventory().removeItem(board, *contentOf("toy", 0));
    EXPECT_EQ(queuedOf(MergeTableSaveTableAction::kActionId).size(), saves) << "nothing to remove, nothing saved";
}

TEST_F(InventoryTest, PuttingAnItemAwayFinishesTheTutorialUnlessItAsksForIt) {
    startWithStoredBoard(3);
    // While the tutorial waits for its first item, putting one away must not finish it; with the
    // progress at 3 the same step does.
    tutorial.progress = IInventoryTutorial::kWaitingForFirstItem;
    MergeTable board = workingBoard();
    inventory().addItem(board, *contentOf("tool", 0));
    EXPECT_EQ(tutorial.finished, 0);
    tutorial.progress = 3;
    board = workingBoard();
    inventory().addItem(board, *contentOf("tool", 0));
    EXPECT_EQ(tutorial.finished, 1);
}

TEST_F(InventoryTest, ABoardWithStoredItemsFinishesATutorialThatNeverStarted) {
    // The progress is still kNotStarted and the test puts nothing away itself, so the single
    // finish call comes from starting the managers with a filled inventory.
    startWithStoredBoard(3, {contentOf("tool", 0)});
    EXPECT_EQ(tutorial.finished, 1);
}

class PricingTest : public test::TablesFixture {
protected:
    // The remote configuration is held by a singleton that outlives the test, so an empty package
    // is set to keep these factors out of later tests.
    void TearDown() override { RemoteConfigManager::Instance().setRemoteConfig(RemoteConfigPackage()); }
};

TEST_F(PricingTest, DefaultsAndFixedPrices) {
    const MergeTablePricing pricing;
    EXPECT_EQ(pricing.duplicateBoosterPriceMultiplier(), 2.0f);
    EXPECT_TRUE(pricing.duplicateBoosterEnabled());
    EXPECT_EQ(pricing.paymentCategorySpeedUp(), RefererCategory::MergeSpeedUp);
    EXPECT_EQ(pricing.paymentCategoryUnlockChest(), RefererCategory::MergeUnlockChest);

    // getUnlockPrice() charges for the BlockedVisible layer. Open content costs 0, and so does a
    // bubble, whose price comes from getBubbleUnlockPrice() instead.
    const auto webbed = contentOf("tool", 3, BlockingLayerType::BlockedVisible);
    EXPECT_EQ(pricing.getUnlockPrice(*webbed), 45);
    EXPECT_EQ(pricing.getUnlockPrice(*contentOf("tool", 3)), 0);
    const auto bubble = contentOf("tool", 3, BlockingLayerType::Bubble);
    EXPECT_EQ(pricing.getUnlockPrice(*bubble), 0);
    EXPECT_EQ(pricing.getBubbleUnlockPrice(*bubble), bubble->item->purchasePrice);
    EXPECT_EQ(pricing.getDuplicateBoosterPrice(*bubble), 2 * bubble->item->purchasePrice);
    EXPECT_EQ(pricing.getSpeedUpPrice(3'600'000), CrystalsManager::getCrystalsPriceForTime(3'600'000));
}

TEST_F(PricingTest, MultipliersRoundHalvesToEven) {
    MergeTablePricing pricing;
    // 5 * 0.5 = 2.5 and 7 * 0.5 = 3.5 are exact in floating point, so both are true halves.
    // Rounding halves up would give 3 and 4, so the first value is the one that tells the two
    // rules apart.
    MergeItem item;
    item.purchasePrice = 5;
    pricing.setPurchasePriceMultiplier(0.5f);
    EXPECT_EQ(pricing.getPurchaseCrystalsPrice(item), 2) << "2.5 rounds to 2";
    item.purchasePrice = 7;
    EXPECT_EQ(pricing.getPurchaseCrystalsPrice(item), 4) << "3.5 rounds to 4";
}

TEST_F(PricingTest, RemoteConfigurationSetsTheMainBoardsFactors) {
    // The price factors are stored in thousandths, so 3000 is read as 3.0. The switch is stored in
    // the negative: disableDuplicate with 1 makes duplicateBoosterEnabled() false.
    RemoteConfigManager::Instance().setRemoteConfig(
        JSONObject(std::string_view(R"({"entries":[{"key":"mergePricing","configLines":[)"
                                    R"({"key":"duplicatePrice","dataType":3,"intValue":3000,"stringValue":""},)"
                                    R"({"key":"bubbleUnlockPrice","dataType":3,"intValue":0,"stringValue":""},)"
                                    R"({"key":"disableDuplicate","dataType":1,"intValue":1,"stringValue":""}]}]})")));
    const MergeTablePricing pricing = MergeTablePricing::createFromConfig("mergePricing");
    EXPECT_EQ(pricing.duplicateBoosterPriceMultiplier(), 3.0f);
    EXPECT_EQ(pricing.bubbleUnlockPriceMultiplier(), 1.0f) << "a stored 0 keeps the default";
    EXPECT_EQ(pricing.speedUpPriceMultiplier(), 1.0f) << "a missing line keeps the default";
    EXPECT_FALSE(pricing.duplicateBoosterEnabled());
    const auto content = contentOf("tool", 3);
    EXPECT_EQ(pricing.getDuplicateBoosterPrice(*content), 3 * content->item->purchasePrice);

    // The managers are started after the configuration is set, so that the rules of the main board
    // can pick up its pricing.
    startManagers();
    EXPECT_FALSE(mainController().mergeRules().pricing().duplicateBoosterEnabled()) << "the main rules read it";
}

}  // namespace
}  // namespace bw
