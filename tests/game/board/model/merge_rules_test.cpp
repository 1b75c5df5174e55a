/*
 * Checks the rules that decide what a board item may do: produce, merge, move, sell, drop
 * experience, and what its info shows. The fixture builds a small catalogue, installs it, and
 * connects the rules to fakes for prices, tasks and the table view. A test puts content in a cell,
 * adjusts the content, the catalogue item or a fake, then asks the rules again, since answers
 * follow the current state of these shared objects. The catalogue has to be installed before the
 * rules are constructed, and the board clock is pinned so that times compare exactly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/subjects/manual_subject_context.h"
#include "game/board/model/board_clock.h"
#include "game/board/model/merge_produced_items.h"
#include "game/board/model/merge_rules.h"
#include "game/board/model/merge_table.h"
#include "support/board/board_fixture.h"

namespace bw {
namespace {

using test::FixtureCatalogue;
using test::ScopedCatalogue;

// Milliseconds since the epoch. Expected times below are written as offsets from this value.
constexpr std::int64_t kNow = 1'700'000'000'000;

// Derives prices from the content, so an expected number shows which price the rules asked for: a
// bubble costs twice the purchase price, a visible web costs 45.
class FixedPricing : public IMergeRulesPricing {
public:
    std::int32_t getBubbleUnlockPrice(const MergeCellContent& content) const override {
        // For toy level 2 the purchase price is 12, which gives the 24 expected for a bubble.
        return 2 * content.item->purchasePrice;
    }
    std::int32_t getUnlockPrice(const MergeCellContent& content) const override {
        return content.blockingLayers == BlockingLayerType::BlockedVisible ? 45 : 0;
    }
    bool duplicateBoosterEnabled() const override { return duplicateEnabled; }
    std::int32_t getSpeedUpPrice(std::int64_t) const override { return 0; }

    // Tests hold the same shared object as the rules, so a change here takes effect at the next
    // query.
    bool duplicateEnabled = true;
};

// Separates two situations the rules treat differently: no task controller at all, and a
// controller that does not need the item.
class FakeTasks : public IMergeTaskAccess {
public:
    bool hasTaskController() const override { return present; }
    bool isRequiredForTask(std::string_view serializeId) const override {
        // The set has no transparent comparison, so the view must become a string before the
        // lookup.
        return required.contains(std::string(serializeId));
    }

    bool present = true;
    std::set<std::string> required;
};

// Hands out references to its own containers. The rules keep a pointer to this object, so a test
// can edit both containers between two calls and see the answer change.
class FakeTableController : public IMergeRulesTableView {
public:
    const std::unordered_set<Point>& ignoredPoints() const override { return ignored; }
    const std::unordered_map<std::string, std::int32_t>& saleableItemsIfNotLast() const override { return counts; }

    std::unordered_set<Point> ignored;
    // Keyed by group id, not by item. A missing key means the group is not counted, which
    // Sellability tests apart from a count of 0.
    std::unordered_map<std::string, std::int32_t> counts;
};

// Owns everything the rules depend on and builds it anew for each test, so a test may freely edit
// catalogue items and fakes.
class MergeRulesTest : public ::testing::Test {
protected:
    MergeRulesTest() {
        // The members, rules included, are already built when this body runs. The clock is
        // therefore fixed before a test creates content, but not yet during the construction of
        // the rules.
        BoardClock::setSource([] { return kNow; });
        rules.setTableController(&table);
    }
    // The clock source is static and would otherwise stay set after the fixture is gone.
    ~MergeRulesTest() override { BoardClock::setSource(nullptr); }

    // Static because it runs in the initializer of a member, before the fixture is complete. The
    // toy chain has seven levels, 0 to 6, so level 6 is the one without a merge result.
    static FixtureCatalogue buildCatalogue() {
        FixtureCatalogue catalogue;
        catalogue.addChain("toy", 7);
        catalogue.addChain("crystal", 3);
        addConsumables(catalogue, "xp-item", MergeConsumableType::Experience);
        addGenerators(catalogue);
        addChest(catalogue);
        addSpreader(catalogue);
        // Gives each toy its own price, 10 for level 0 up to 16 for level 6, so a price taken from
        // the wrong level would show.
        for (const MergeItemPtr& toy : catalogue.getGroup("toy")->items) toy->purchasePrice = 10 + toy->level;
        return catalogue;
    }

    // The position in the list becomes the level: level 0 is worth 1, level 2 is worth 8, level 4
    // is worth 50.
    static void addConsumables(FixtureCatalogue& catalogue, const std::string& id, MergeConsumableType type) {
        std::vector<MergeItemPtr> items;
        for (std::int32_t amount : {1, 3, 8, 20, 50}) {
            auto item = std::make_shared<MergeItem>();
            item->mergeConsumableType = type;
            item->consumableAmount = amount;
            items.push_back(item);
        }
        catalogue.addGroup(id, items);
    }

    // Returns a new object on each call, so the generator and the spreader do not share their
    // production data.
    static std::shared_ptr<MergeProducedItems> makesToys() {
        auto produced = std::make_shared<MergeProducedItems>();
        produced->producedGroups = std::vector<ProducedGroup>{{"toy", nullptr, {{0, 100}}}};
        return produced;
    }

    // Builds a chain of two: the parts at level 0 and the energy producer at level 1. The producer
    // is thus at its top level, which rules out an upgrade, while both levels may be sold under
    // the not-last condition.
    static void addGenerators(FixtureCatalogue& catalogue) {
        auto parts = std::make_shared<MergeItem>();
        parts->allowSellingIfNotLast = true;
        auto generator = std::make_shared<MergeItem>();
        generator->productionMode = ProductionMode::EnergyProduction;
        generator->productionRenewals = ProductionRenewals::TimeConstrained;
        generator->productionItemsInBatch = 10;
        // The threshold that applies while content carries the NeedsMinBatchRespawned tag: 2 items
        // are too few, 3 are enough.
        generator->minBatchSize = 3;
        // One hour for a batch of 10 makes 6 minutes an item. With a speed-up step of 2, a full
        // speed-up covers 12 minutes.
        generator->productionBatchRespawn = MergeItem::hours(1);
        generator->productionSpeedUpStep = 2;
        generator->allowSellingIfNotLast = true;
        generator->producedItems = makesToys();
        catalogue.addGroup("toolbox-creator", {parts, generator});
    }

    // The chest has a single level. Its batch, its production limit and its list of fixed items
    // all have size 5, so one batch uses it up.
    static void addChest(FixtureCatalogue& catalogue) {
        auto chest = std::make_shared<MergeItem>();
        chest->productionMode = ProductionMode::FreeProduction;
        chest->productionRenewals = ProductionRenewals::TimeConstrainedLockedChest;
        chest->productionItemsInBatch = 5;
        chest->productionLimit = 5;
        // Also serves as the opening time that getLockedChestInfo reports.
        chest->productionBatchRespawn = MergeItem::minutes(25);
        chest->producedItems = std::make_shared<MergeProducedItems>();
        chest->producedItems->fixedItems = std::vector<ProducedFixedItem>(5, ProducedFixedItem{"toy", 0, nullptr});
        catalogue.addGroup("toy-gift-chest", {chest});
    }

    // Produces into empty space and starts without items, in contrast to the generator, whose new
    // content holds a full batch.
    static void addSpreader(FixtureCatalogue& catalogue) {
        auto spreader = std::make_shared<MergeItem>();
        spreader->productionMode = ProductionMode::EmptySpaceProduction;
        spreader->productionItemsInBatch = 4;
        spreader->productionStartEmpty = true;
        spreader->productionLimit = 6;
        spreader->producedItems = makesToys();
        catalogue.addGroup("spreader", {spreader});
    }

    // A cell at (1, 1) holding a new content of the item, with its counters as given.
    MergeCell& place(const char* groupId, int level) {
        // Each call uses the same cell, so a second call replaces the content seen through an
        // earlier reference. Finish with one item before placing the next.
        MergeCell& cell = *board.getCell(1, 1);
        // Builds the content directly and not through createCellContent, so a producer does not
        // receive its starting batch. Tests that need items or a tag set them afterwards.
        cell.content = std::make_shared<MergeCellContent>(catalogue.item(groupId, level));
        return cell;
    }

    // Declaration order matters from here on. The catalogue must exist before it is installed, and
    // it must be installed before the rules are built, because their constructor throws without
    // one. Destruction runs in reverse, so the rules go first.
    FixtureCatalogue catalogue = buildCatalogue();
    ScopedCatalogue installed{catalogue};
    // The fixture keeps its own handle on the fakes it passes to the rules, which is how tests
    // change them later.
    std::shared_ptr<FixedPricing> pricing = std::make_shared<FixedPricing>();
    std::shared_ptr<FakeTasks> tasks = std::make_shared<FakeTasks>();
    FakeTableController table;
    MergeRules rules{pricing, tasks};
    MergeTable board{3, 3};
};

// Follows a chest through its life. The tag and the item count together give the state:
// LockedChest is waiting, UnlockedChest with 0 items is counting down, and UnlockedChest with
// items left is open and can be clicked.
TEST_F(MergeRulesTest, LockedChestStates) {
    const struct {
        const char* name;
        bool fresh;
        MergeCellContentTag tag;
        std::int32_t remainingItems;
        bool otherChestOpening;
        MergeProducedByInteraction produces;
        bool lockedNow;
        bool beingOpened;
        bool opened;
        bool canBeOpened;
    } cases[] = {
        {.name = "freshly placed",
         .fresh = true,
         .tag = MergeCellContentTag::LockedChest,
         .remainingItems = 0,
         .otherChestOpening = false,
         .produces = MergeProducedByInteraction::None,
         .lockedNow = true,
         .beingOpened = false,
         .opened = false,
         .canBeOpened = true},
        {.name = "locked while another opens",
         .fresh = true,
         .tag = MergeCellContentTag::LockedChest,
         .remainingItems = 0,
         .otherChestOpening = true,
         .produces = MergeProducedByInteraction::None,
         .lockedNow = true,
         .beingOpened = false,
         .opened = false,
         .canBeOpened = false},
        {.name = "counting down",
         .fresh = false,
         .tag = MergeCellContentTag::UnlockedChest,
         .remainingItems = 0,
         .otherChestOpening = false,
         .produces = MergeProducedByInteraction::None,
         .lockedNow = false,
         .beingOpened = true,
         .opened = false,
         .canBeOpened = false},
        {.name = "opened",
         .fresh = false,
         .tag = MergeCellContentTag::UnlockedChest,
         .remainingItems = 3,
         .otherChestOpening = false,
         .produces = MergeProducedByInteraction::Click,
         .lockedNow = false,
         .beingOpened = false,
         .opened = true,
         .canBeOpened = false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MergeCell& cell = *board.getCell(0, 0);
        // Goes through the rules instead of place(), since the state they give a new chest is
        // itself under test.
        cell.content = rules.createCellContent(catalogue.item("toy-gift-chest", 0));
        // Fresh rows check what createCellContent produced, namely locked and empty with the full
        // limit of 5. The other rows overwrite the tag and count to reach a later state.
        if (c.fresh) {
            EXPECT_EQ(cell.content->tag, MergeCellContentTag::LockedChest);
            EXPECT_EQ(cell.content->remainingItems, 0);
            EXPECT_EQ(cell.content->remainingProductionLimit, 5);
        } else {
            cell.content->tag = c.tag;
            cell.content->remainingItems = c.remainingItems;
        }
        EXPECT_EQ(MergeRules::canProduceItems(*cell.content), c.produces);
        // The static form looks at the content alone, while this one starts from the cell. For an
        // unblocked chest they have to agree.
        EXPECT_EQ(rules.canProduceFromContent(&cell), c.produces);
        EXPECT_EQ(rules.isChestLockedNow(&cell), c.lockedNow);
        // A chest has a time constraint from the moment it is started, and an opened one still
        // counts.
        EXPECT_EQ(rules.canHaveTimeConstraint(&cell), !c.fresh);
        EXPECT_EQ(MergeRules::canMergeItems(*cell.content), c.fresh) << "a started chest does not merge";
        const std::optional<LockedChestInfo> info = MergeRules::getLockedChestInfo(*cell.content, c.otherChestOpening);
        // A fatal check, because the lines below dereference the optional.
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->isBeingOpened, c.beingOpened);
        EXPECT_EQ(info->isOpened, c.opened);
        EXPECT_EQ(info->blockedByOtherChest, c.otherChestOpening);
        // Opening needs a chest that is still locked and no other chest being opened. The second
        // row differs from the first in that flag alone.
        EXPECT_EQ(info->canBeOpened, c.canBeOpened);
        EXPECT_EQ(info->openChestDuration, MergeItem::minutes(25));
    }
    // Content that is not a locked chest gives no info at all, not an info with its flags cleared.
    EXPECT_FALSE(MergeRules::getLockedChestInfo(*place("toy", 1).content, false).has_value());
}

// The minimum batch counts only while the tag is set. With the tag, 2 items give no production and
// 3 do. Without it, a single item is enough, and 0 items still give nothing.
TEST_F(MergeRulesTest, MinimumBatchGatesATimedProducer) {
    const struct {
        MergeCellContentTag tag;
        std::int32_t remainingItems;
        MergeProducedByInteraction expected;
    } cases[] = {
        {MergeCellContentTag::NeedsMinBatchRespawned, 2, MergeProducedByInteraction::None},
        {MergeCellContentTag::NeedsMinBatchRespawned, 3, MergeProducedByInteraction::Click},
        {MergeCellContentTag::None, 1, MergeProducedByInteraction::Click},
        {MergeCellContentTag::None, 0, MergeProducedByInteraction::None},
    };
    for (const auto& c : cases) {
        // Places new content for each row, so no counter or tag carries over from the row before.
        MergeCell& cell = place("toolbox-creator", 1);
        cell.content->tag = c.tag;
        cell.content->remainingItems = c.remainingItems;
        EXPECT_EQ(rules.canProduceFromContent(&cell), c.expected)
            << "tag " << static_cast<int>(c.tag) << ", " << c.remainingItems << " left";
    }
}

// Shows that the production mode decides the kind of interaction, and that a web, an empty cell or
// a null cell all lead to None.
TEST_F(MergeRulesTest, ProductionKindsByMode) {
    MergeCell& spreader = place("spreader", 0);
    EXPECT_EQ(rules.canProduceFromContent(&spreader), MergeProducedByInteraction::EmptySpace);
    EXPECT_EQ(rules.canProduceFromContent(&place("toy", 2)), MergeProducedByInteraction::None);
    MergeCell& webbedGenerator = place("toolbox-creator", 1);
    // Five items would satisfy even the minimum batch of 3, so the None below can come only from
    // the web.
    webbedGenerator.content->remainingItems = 5;
    webbedGenerator.content->blockingLayers = BlockingLayerType::BlockedVisible;
    EXPECT_EQ(rules.canProduceFromContent(&webbedGenerator), MergeProducedByInteraction::None);
    EXPECT_EQ(rules.canProduceFromContent(board.getCell(0, 0)), MergeProducedByInteraction::None) << "empty cell";
    EXPECT_EQ(rules.canProduceFromContent(nullptr), MergeProducedByInteraction::None);
}

// The argument is the item that a merge results in, not one of the two merged. Toys of level 4 and
// 6 bring one extra item and level 3 brings none. An experience item of level 4 brings none
// either, so experience does not breed more experience.
TEST_F(MergeRulesTest, ExperienceDropsFromLevelFourResultsOnly) {
    const struct {
        const char* groupId;
        int level;
        bool drops;
    } cases[] = {{"toy", 4, true}, {"toy", 6, true}, {"toy", 3, false}, {"xp-item", 4, false}};
    for (const auto& c : cases) {
        const std::vector<MergeCellContentPtr> extra = rules.getExtraItemsOnMerge(*catalogue.item(c.groupId, c.level));
        ASSERT_EQ(extra.size(), c.drops ? 1u : 0u) << c.groupId << ":" << c.level;
        if (c.drops) {
            // Compares pointers: the extra content refers to the catalogue's own item, not to a
            // copy.
            EXPECT_EQ(extra[0]->item, catalogue.item("xp-item", 0));
            EXPECT_EQ(extra[0]->blockingLayers, BlockingLayerType::None);
        }
    }
    // A copy, so the catalogue item keeps its merge ability. Level 5 lies between two levels that
    // do drop, which leaves NonMergeable as the reason for the empty result.
    MergeItem fixedChest = *catalogue.item("toy", 5);
    fixedChest.mergeAbility = MergeAbility::NonMergeable;
    EXPECT_TRUE(rules.getExtraItemsOnMerge(fixedChest).empty());
}

// A web holds the item in place but lets another item be merged into it, so the info still names
// the merge result while selling and the boosters are off.
TEST_F(MergeRulesTest, WebbedContentIsATargetThatKeepsItsMergeResult) {
    MergeCell& cell = place("toy", 2);
    cell.content->blockingLayers = BlockingLayerType::BlockedVisible;
    // A price above 0 is needed here: the 0 expected below then means that the price is withheld,
    // not that the item has none.
    catalogue.item("toy", 2)->sellPrice = 7;

    EXPECT_TRUE(MergeRules::canMergeWith(*cell.content));
    EXPECT_TRUE(rules.isBlockedContent(&cell));
    EXPECT_FALSE(rules.canMoveContent(&cell));
    // A web stops moving but not storing. A bubble is the exact reverse, as the next test shows.
    EXPECT_TRUE(MergeRules::canPutToInventory(&cell));

    const MergeItemInfo info = rules.getMergeItemInfo(cell);
    EXPECT_TRUE(info.isBlocked);
    EXPECT_EQ(info.producedOnMerge, catalogue.item("toy", 3));
    EXPECT_EQ(rules.getProducedOnMerge(*cell.content), info.producedOnMerge);
    EXPECT_EQ(info.unblockPrice, 45);
    EXPECT_FALSE(info.bubbleUnlock);
    EXPECT_EQ(info.sellPrice, 0);
    EXPECT_FALSE(info.boosterUpgrade);
    EXPECT_FALSE(info.boosterBreakdown);
    EXPECT_FALSE(info.boosterDuplicate);
}

// A bubble can be moved but neither merged nor stored. Its info offers the unlock price and an
// expiry time in place of a merge result.
TEST_F(MergeRulesTest, BubbleMovesButNeverShowsAMergeResult) {
    MergeCell& cell = place("toy", 2);
    cell.content->blockingLayers = BlockingLayerType::VideoBubble;
    // For a bubble this field is the start of its life, which lasts 60000 ms. Started 15000 ms
    // ago, it has 45000 ms left.
    cell.content->lastItemRespawn = kNow - 15000;

    EXPECT_FALSE(MergeRules::canMergeWith(*cell.content));
    EXPECT_TRUE(rules.canMoveContent(&cell));
    EXPECT_FALSE(MergeRules::canPutToInventory(&cell));
    const MergeItemInfo info = rules.getMergeItemInfo(cell);
    EXPECT_TRUE(info.bubbleUnlock);
    EXPECT_EQ(info.unblockPrice, 24);
    EXPECT_EQ(info.producedOnMerge, nullptr);
    EXPECT_EQ(rules.getProducedOnMerge(*cell.content), nullptr);
    EXPECT_EQ(info.bubbleExpireTime, kNow + 45000);

    // A start later than now is treated as now. Otherwise the bubble would expire 660000 ms from
    // now instead of 60000.
    cell.content->lastItemRespawn = kNow + 10 * 60000;
    EXPECT_EQ(rules.getMergeItemInfo(cell).bubbleExpireTime, kNow + 60000) << "a bubble from the future";
}

// Runs through unblocked items whose info differs by level and kind: a middle toy, the top toy,
// the bottom toy, a consumable and a producer.
TEST_F(MergeRulesTest, FreeItemInformation) {
    MergeCell& toy = place("toy", 2);
    MergeItemInfo info = rules.getMergeItemInfo(toy);
    EXPECT_FALSE(info.isBlocked);
    EXPECT_TRUE(info.hasLevel);
    EXPECT_EQ(info.producedOnMerge, catalogue.item("toy", 3));
    EXPECT_EQ(rules.getProducedOnMerge(*toy.content), info.producedOnMerge);
    EXPECT_TRUE(info.boosterUpgrade);
    EXPECT_TRUE(info.boosterBreakdown);
    EXPECT_TRUE(info.boosterDuplicate);
    EXPECT_FALSE(info.isMaxLevel);
    // Stays off for the rest of the test, so the infos below are read with duplication disabled.
    pricing->duplicateEnabled = false;
    EXPECT_FALSE(rules.getMergeItemInfo(toy).boosterDuplicate);

    // This is the same cell as toy above, now with new content.
    MergeCell& topToy = place("toy", 6);
    info = rules.getMergeItemInfo(topToy);
    EXPECT_TRUE(info.isMaxLevel);
    EXPECT_EQ(rules.getProducedOnMerge(*topToy.content), nullptr);
    EXPECT_FALSE(info.canMerge());
    EXPECT_FALSE(info.boosterUpgrade);

    info = rules.getMergeItemInfo(place("toy", 0));
    EXPECT_FALSE(info.boosterBreakdown) << "level 0 breaks down into nothing";

    info = rules.getMergeItemInfo(place("xp-item", 2));
    EXPECT_TRUE(info.canConsume);
    EXPECT_EQ(info.consumeAmount, 8);

    MergeCell& generator = place("toolbox-creator", 1);
    generator.content->remainingItems = 4;
    info = rules.getMergeItemInfo(generator);
    EXPECT_EQ(info.producedByInteraction, MergeProducedByInteraction::Click);
    EXPECT_TRUE(info.boosterSupercharger);
    EXPECT_FALSE(info.boosterUpgrade) << "a producer at its top level";
    EXPECT_FALSE(info.boosterDuplicate);
}

// A point listed by the table controller makes its cell count as blocked, whatever the content. It
// also hides the item from tasks, so a required item under a cloud does not count until the point
// is removed.
TEST_F(MergeRulesTest, CellsUnderALockedCloudAreIgnored) {
    MergeCell& cell = place("toy", 1);
    table.ignored.insert(Point(1, 1));
    EXPECT_TRUE(rules.isIgnoredCell(&cell));
    EXPECT_TRUE(rules.isBlockedContent(&cell));
    EXPECT_FALSE(rules.canMoveContent(&cell));
    // Ids have the form group:level, matching the toy of level 1 placed above.
    tasks->required = {"toy:1"};
    EXPECT_FALSE(rules.hasItemRequiredForTask(&cell));
    table.ignored.clear();
    EXPECT_TRUE(rules.hasItemRequiredForTask(&cell));
    // Null counts as ignored, so a caller may pass the result of a failed cell lookup.
    EXPECT_TRUE(rules.isIgnoredCell(nullptr));
}

// With a task controller, the energy producer needs a group count of at least 2, while a lower
// part of its chain needs 1. Without a controller the producer cannot be sold even at a count of
// 5, but the part can be sold even at 0. Items outside the not-last condition do not depend on the
// count.
TEST_F(MergeRulesTest, Sellability) {
    catalogue.item("crystal", 0)->prohibitSelling = true;
    catalogue.item("spreader", 0)->allowSelling = false;
    const struct {
        const char* name;
        const char* groupId;
        int level;
        bool taskController;
        std::int32_t groupCount;  // -1: the group is not counted
        bool sellable;
    } cases[] = {
        {.name = "energy producer, two on the board",
         .groupId = "toolbox-creator",
         .level = 1,
         .taskController = true,
         .groupCount = 2,
         .sellable = true},
        {.name = "energy producer, the last one",
         .groupId = "toolbox-creator",
         .level = 1,
         .taskController = true,
         .groupCount = 1,
         .sellable = false},
        {.name = "energy producer, not counted",
         .groupId = "toolbox-creator",
         .level = 1,
         .taskController = true,
         .groupCount = -1,
         .sellable = false},
        {.name = "part of a producer chain, one left",
         .groupId = "toolbox-creator",
         .level = 0,
         .taskController = true,
         .groupCount = 1,
         .sellable = true},
        {.name = "part of a producer chain, none counted",
         .groupId = "toolbox-creator",
         .level = 0,
         .taskController = true,
         .groupCount = 0,
         .sellable = false},
        {.name = "energy producer without task controller",
         .groupId = "toolbox-creator",
         .level = 1,
         .taskController = false,
         .groupCount = 5,
         .sellable = false},
        {.name = "part without task controller",
         .groupId = "toolbox-creator",
         .level = 0,
         .taskController = false,
         .groupCount = 0,
         .sellable = true},
        {.name = "plain item",
         .groupId = "toy",
         .level = 3,
         .taskController = true,
         .groupCount = -1,
         .sellable = true},
        {.name = "selling prohibited",
         .groupId = "crystal",
         .level = 0,
         .taskController = true,
         .groupCount = -1,
         .sellable = false},
        {.name = "empty-space producer",
         .groupId = "spreader",
         .level = 0,
         .taskController = true,
         .groupCount = -1,
         .sellable = false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tasks->present = c.taskController;
        table.counts.clear();
        // A count of -1 leaves the key out, while 0 stores an entry. Clearing the map first keeps
        // a count from an earlier row from leaking in.
        if (c.groupCount >= 0) table.counts[c.groupId] = c.groupCount;
        EXPECT_EQ(rules.isItemSellable(*catalogue.item(c.groupId, c.level)), c.sellable);
    }
    // The last row left no count for this group, so allowSelling alone turns the answer around.
    catalogue.item("spreader", 0)->allowSelling = true;
    EXPECT_TRUE(rules.isItemSellable(*catalogue.item("spreader", 0))) << "allowed selling wins";
}

// The info reports the price only when isItemSellable would agree. The item's price stays 30
// throughout, and raising the group count from 1 to 2 is what reveals it.
TEST_F(MergeRulesTest, SellPriceShowsOnlyForSellableItems) {
    catalogue.item("toolbox-creator", 1)->sellPrice = 30;
    MergeCell& generator = place("toolbox-creator", 1);
    table.counts["toolbox-creator"] = 1;
    EXPECT_EQ(rules.getMergeItemInfo(generator).sellPrice, 0);
    table.counts["toolbox-creator"] = 2;
    EXPECT_EQ(rules.getMergeItemInfo(generator).sellPrice, 30);
    EXPECT_TRUE(rules.getMergeItemInfo(generator).canSell());
}

// The starting state depends on the item. The spreader starts empty with its limit of 6, while the
// generator gets its full batch of 10.
TEST_F(MergeRulesTest, NewContentsStartInTheirPlacementState) {
    const MergeCellContentPtr spreader = rules.createCellContent(catalogue.item("spreader", 0));
    EXPECT_EQ(spreader->remainingProductionLimit, 6);
    EXPECT_EQ(spreader->remainingItems, 0);
    // An empty start sets the respawn time to now. The generator below is already full, and its
    // time stays at 0, the unset value.
    EXPECT_EQ(spreader->lastItemRespawn, kNow);

    const MergeCellContentPtr generator = rules.createCellContent(catalogue.item("toolbox-creator", 1));
    EXPECT_EQ(generator->remainingItems, 10);
    EXPECT_EQ(generator->lastItemRespawn, 0);
    EXPECT_EQ(generator->tag, MergeCellContentTag::None);

    const MergeCellContentPtr bubble =
        rules.createBubbleCellContent(catalogue.item("toy", 2), BlockingLayerType::Bubble);
    EXPECT_EQ(bubble->blockingLayers, BlockingLayerType::Bubble);
    // The replacement for a bubble is a crystal of level 0, whatever the bubble held.
    EXPECT_EQ(rules.getBubbleReplacement()->item, catalogue.item("crystal", 0));
}

TEST_F(MergeRulesTest, DowngradeAndSpeedUp) {
    // Level 0 is the floor: the same item comes back instead of null.
    EXPECT_EQ(rules.downgradeItem(catalogue.item("toy", 0)), catalogue.item("toy", 0));
    EXPECT_EQ(rules.downgradeItem(catalogue.item("toy", 3)), catalogue.item("toy", 2));

    const MergeItem& generator = *catalogue.item("toolbox-creator", 1);
    // The respawn time of one item times the step: 60 minutes / 10 * 2 = 12 minutes.
    EXPECT_EQ(MergeRules::getFullSpeedUpDuration(generator), 2 * (MergeItem::hours(1) / 10));
    MergeItem wholeBatch = generator;
    // A step of 0 means the whole batch, so the full hour is covered. The change is made on a copy
    // and leaves the catalogue's generator alone.
    wholeBatch.productionSpeedUpStep = 0;
    EXPECT_EQ(MergeRules::getFullSpeedUpDuration(wholeBatch), MergeItem::hours(1));
}

// A subscriber is called at once with the current value, which has no list until a set of ids
// arrives. An empty set is not published, so subscribers keep what they had.
TEST_F(MergeRulesTest, TaskItemsArePublishedOnlyForANonEmptySet) {
    ManualSubjectContext context;
    std::vector<MergeRules::LevelTaskItems> seen;
    rules.onLevelTasksChanged().subscribe(
        &context, [&](const MergeRules::LevelTaskItems& items) { seen.push_back(items); }, false);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(seen[0].has_value());

    rules.onItemsForTasksUpdated({});
    EXPECT_EQ(seen.size(), 1u);

    // The ids come out sorted, so piggy:0 takes index 0 although it is passed second. An unknown
    // id keeps its place as null, and readers of the list must expect that.
    rules.onItemsForTasksUpdated({"toy:2", "piggy:0"});
    ASSERT_EQ(seen.size(), 2u);
    ASSERT_TRUE(seen[1].has_value());
    ASSERT_EQ(seen[1]->size(), 2u);
    EXPECT_EQ((*seen[1])[0], nullptr) << "piggy:0 is not in the catalogue";
    EXPECT_EQ((*seen[1])[1], catalogue.item("toy", 2));
    // The rules belong to the fixture and outlive both context and seen, so the callback must be
    // detached before these locals go away.
    context.unsubscribeAll();
}

TEST_F(MergeRulesTest, WithoutAnInstalledCatalogueRulesRefuseToStart) {
    // Takes away the catalogue the fixture installed. Its own rules object was built earlier and
    // is not used here.
    MergeItemsCatalogue::install(nullptr);
    EXPECT_THROW(MergeRules(pricing, nullptr), std::logic_error);
    // EXPECT_THROW catches the exception, so control reaches this line and the fixture is torn
    // down with its catalogue in place again.
    MergeItemsCatalogue::install(&catalogue);
}

}  // namespace
}  // namespace bw
