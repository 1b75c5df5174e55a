/*
 * Lays out a test board in two stages: fixed items first, then items of random level around rows
 * of centre cells. Later placements replace earlier ones in the same cell, so the order of the
 * calls decides what the board finally shows.
 */
#include "game/board/tables/debug_table_builder.h"

#include "core/utils/u_random.h"
#include "game/board/tables/merge_table_pricing.h"

namespace bw {

namespace {

constexpr std::int32_t kHighestRandomLevel = 4;

std::int32_t randomLevel() {
    return URandom::sharedSource().range(0, kHighestRandomLevel + 1);
}

}  // namespace

std::vector<TableCloudInfo> DebugTableBuilder::createClouds() {
    return {{"cloud1", {2, 3}, {2, 2}, 5}};
}

MergeTable DebugTableBuilder::createTable() {
    MergeTable table(kWidth, kHeight);
    addItem(table, {1, 1}, "toolbox-creator", 0);
    if (const MergeCellContentPtr webbed = addItem(table, {1, 2}, "tool", 0)) {
        webbed->blockingLayers = BlockingLayerType::BlockedVisible;
    }
    addItem(table, {2, 1}, "toolbox-creator", 0);
    addItem(table, {5, 7}, "toolbox-creator", 4);
    addItem(table, {4, 8}, "tool", 1);
    addItem(table, {2, 6}, "furniture-creator", 0);
    addItem(table, {3, 6}, "furniture-creator", 0);
    addItem(table, {4, 3}, "tool", 1);
    addItem(table, {5, 3}, "tool", 2);
    addItem(table, {4, 4}, "furniture-creator", 0);

    // The web belongs to the content, not to the cell, so a neighbour filled again by a later
    // centre takes the web setting of that later call.
    const auto fillAround = [&](Point centre, const char* groupId, bool webbed) {
        for (MergeCell* neighbour : table.getDiagonalNeighbours(centre)) {
            const MergeCellContentPtr content = addItem(table, neighbour->coordinates(), groupId, randomLevel());
            if (content && webbed) content->blockingLayers = BlockingLayerType::BlockedVisible;
        }
    };
    for (std::int32_t y = 0; y <= 4; ++y) fillAround({1, y}, "tool", true);
    for (std::int32_t x = 2; x <= 6; ++x) fillAround({x, 1}, "tool", true);
    // Has to stay last: centres (1, 0) to (1, 4) repeat those of the first loop, so experience
    // items replace its tools there, without webs.
    for (std::int32_t y = 0; y <= 6; ++y) fillAround({1, y}, "xp-item", false);
    table.pendingContent.clear();
    return table;
}

std::shared_ptr<MergeRules> DebugTableBuilder::createRules() {
    return makeRules(std::make_shared<MergeTablePricing>());
}

}  // namespace bw
