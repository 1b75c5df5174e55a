/*
 * Builds the main board: createTable places a fixed list of items, and createTableController
 * gathers rules, cloud locks, features, consumable actions and table events into one setup for a
 * new controller. Both use the rules that init makes, so init comes first. The two static event
 * lists are read while a controller is being made, so entries added later don't reach controllers
 * that already exist.
 */
#include "game/board/tables/main_table_builder.h"

#include <array>

#include "game/board/game/merge_monetization_services.h"
#include "game/board/tables/main_table_consumables_actions.h"
#include "game/board/tables/merge_table_controller.h"
#include "game/board/tables/merge_table_pricing.h"
#include "game/board/tables/task_manager_main_tasks_accessor.h"

namespace bw {

namespace {

// One starting item. The 63 entries cover each cell of the 7 by 9 grid exactly once, so none
// replaces another. The declared array size must not exceed the number of entries: the rest would
// be zeroed, and their null groupId can't be turned into a string_view.
struct InitialItem {
    Point point;
    const char* groupId;
    std::int32_t level;
};

// Placed in this order; all but the first three start web-covered.
constexpr std::array<InitialItem, 63> kInitialItems = {{
    {{3, 3}, "toolbox-creator", 0},
    {{4, 3}, "toolbox-creator", 0},
    {{2, 3}, "toolbox-creator", 1},
    {{2, 2}, "toolbox-creator", 1},
    {{3, 2}, "paint", 0},
    {{3, 6}, "tool", 2},
    {{3, 1}, "tool", 1},
    {{4, 1}, "tool", 2},
    {{1, 6}, "tool", 3},
    {{4, 2}, "tool", 2},
    {{1, 0}, "tool", 3},
    {{6, 2}, "tool", 1},
    {{3, 4}, "tool", 1},
    {{4, 4}, "tool", 1},
    {{5, 4}, "tool", 1},
    {{2, 4}, "tool", 1},
    {{6, 3}, "tool", 2},
    {{0, 4}, "tool", 1},
    {{5, 3}, "tool", 1},
    {{0, 0}, "paint", 0},
    {{1, 3}, "paint", 0},
    {{4, 6}, "paint", 0},
    {{1, 4}, "toolbox-creator", 0},
    {{1, 2}, "toolbox-creator", 2},
    {{5, 2}, "toolbox-creator", 0},
    {{5, 1}, "toolbox-creator", 2},
    {{0, 3}, "toolbox-creator", 2},
    {{6, 1}, "toolbox-creator", 0},
    {{6, 4}, "fastfoodpastry-creator", 2},
    {{5, 0}, "fastfoodpastry-creator", 2},
    {{0, 2}, "fastfoodpastry-creator", 0},
    {{2, 1}, "pastry", 2},
    {{4, 0}, "pastry", 1},
    {{3, 8}, "pastry", 2},
    {{6, 0}, "pastry", 0},
    {{5, 8}, "pastry", 1},
    {{6, 7}, "pastry", 1},
    {{3, 0}, "fastfood", 0},
    {{6, 8}, "fastfood", 0},
    {{2, 0}, "clothes-creator", 0},
    {{6, 6}, "clothes", 2},
    {{0, 1}, "clothes", 0},
    {{2, 6}, "clothes", 3},
    {{4, 8}, "clothes", 2},
    {{1, 1}, "clothes", 1},
    {{4, 5}, "clothes", 0},
    {{0, 7}, "clothes", 2},
    {{5, 6}, "vegetables-creator", 0},
    {{4, 7}, "vegetables", 3},
    {{3, 5}, "vegetables", 0},
    {{0, 5}, "vegetables", 1},
    {{5, 5}, "vegetables", 1},
    {{6, 5}, "vegetables", 2},
    {{2, 7}, "toy-creator", 0},
    {{2, 5}, "toy-creator", 1},
    {{1, 7}, "toy", 0},
    {{3, 7}, "toy", 1},
    {{1, 5}, "toy", 1},
    {{0, 6}, "toy-pile", 0},
    {{0, 8}, "furniture-creator", 0},
    {{2, 8}, "furniture", 0},
    {{5, 7}, "furniture", 2},
    {{1, 8}, "furniture", 1},
}};

// Counts from the front of kInitialItems, so the order of that list matters: indexes 0 to 2, at
// (3, 3), (4, 3) and (2, 3), stay open, and index 3, at (2, 2), is the first covered one.
constexpr std::size_t kOpenItems = 3;

}  // namespace

// Each entry gives an id, a first cell, a size in cells and the level of its lock. cloud2 starts
// at (4, 0) and spans 3 by 2, so it reaches (6, 1). Together the clouds cover rows 0, 1 and 5 to 8
// without overlap and leave rows 2 to 4 free, where the open items lie.
std::vector<TableCloudInfo> MainTableBuilder::createClouds() {
    return {
        {"cloud2", {4, 0}, {3, 2}, 2},   {"cloud4", {0, 0}, {4, 2}, 4},   {"cloud7", {4, 5}, {3, 2}, 7},
        {"cloud10", {0, 5}, {4, 2}, 10}, {"cloud12", {0, 7}, {2, 2}, 12}, {"cloud16", {2, 7}, {4, 2}, 16},
        {"cloud20", {6, 7}, {1, 2}, 20},
    };
}

MergeTable MainTableBuilder::createTable() {
    MergeTable table(kWidth, kHeight);
    for (std::size_t i = 0; i < kInitialItems.size(); ++i) {
        const InitialItem& entry = kInitialItems[i];
        const MergeCellContentPtr content = addItem(table, entry.point, entry.groupId, entry.level);
        // The test uses the position in the list, not the number of items placed, so an item
        // missing from the catalogue doesn't shift which of the others are covered.
        if (content && i >= kOpenItems) content->blockingLayers = BlockingLayerType::BlockedVisible;
    }
    return table;
}

MergeTableControllerPtr MainTableBuilder::createTableController(const std::string& tableId) {
    MergeTableController::Setup setup;
    setup.tableId = tableId;
    setup.rules = rules_;
    setup.cloudsLocks = createCloudLocksController(MAIN_TABLE_EXPERIENCE_LOCK_ID);
    setup.features = MergeTableFeatureSets::mainGame;
    setup.consumablesActionsFactory = std::make_shared<MainTableConsumablesActionsCreator>();
    setup.tableEvents = mainTableEvents();
    for (const TableEventMaker& make : mainTableEventMakers()) setup.tableEvents.push_back(make());
    return std::make_shared<MergeTableController>(*managerApi_, std::move(setup));
}

std::vector<std::shared_ptr<ITableEvent>>& MainTableBuilder::mainTableEvents() {
    // current() slot: filled when the live events are installed.
    static std::vector<std::shared_ptr<ITableEvent>> events;
    return events;
}

std::vector<MainTableBuilder::TableEventMaker>& MainTableBuilder::mainTableEventMakers() {
    // current() slot: filled when the live events are installed.
    static std::vector<TableEventMaker> makers;
    return makers;
}

std::shared_ptr<MergeRules> MainTableBuilder::createRules() {
    return makeRules(std::make_shared<MergeTablePricing>(MergeTablePricing::createFromConfig("mergePricing")));
}

std::shared_ptr<MergeRules> MainTableBuilder::makeRules(std::shared_ptr<const IMergeRulesPricing> pricing) const {
    // The policy is asked of the services that are current at this call, so they should be
    // installed before init makes the rules.
    return std::make_shared<MergeRules>(std::move(pricing), std::make_shared<TaskManagerMainTasksAccessor>(),
                                        MergeMonetizationServices::current().policy());
}

}  // namespace bw
