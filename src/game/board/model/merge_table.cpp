/*
 * Copies, ages and stores a merge board. Both toJSON forms end in the one that takes ready cells,
 * so the written fields are set in a single place and a caller holding cell objects can pass them
 * in. fromJSON reads the same keys back, so a key changed here changes both directions.
 */
#include "game/board/model/merge_table.h"

#include "core/json/json_array.h"
#include "game/board/model/merge_item_extension.h"
#include "platform/engine/log.h"

#include <fmt/format.h>

namespace bw {

namespace {

constexpr const char* kWidthKey = "width";
constexpr const char* kHeightKey = "height";
constexpr const char* kMergesSinceLastBubbleKey = "mergesSinceLastBubble";
constexpr const char* kCellsKey = "cells";
constexpr const char* kPendingContentKey = "pendingContent";
constexpr const char* kInventoryKey = "inventory";
constexpr const char* kInventoryCapacityKey = "inventoryCapacity";

// Every entry must be set, as each is dereferenced; only grid cells may be without content.
JSONArray contentsToArray(const std::vector<MergeCellContentPtr>& contents) {
    JSONArray array;
    for (const MergeCellContentPtr& content : contents) array.Add(content->toJSON());
    return array;
}

}  // namespace

// Fields are carried over one by one, so a new member of the board has to be added here too or the
// clone keeps its default.
MergeTable MergeTable::clone() const {
    MergeTable copy;
    copy.width_ = width_;
    copy.height_ = height_;
    copy.mergesSinceLastBubble = mergesSinceLastBubble;
    copy.cells_.reserve(cells_.size());
    for (const MergeCell& cell : cells_) copy.cells_.push_back(cell.clone());
    copy.pendingContent = MergeItemExtension::clone(pendingContent);
    copy.inventory = MergeItemExtension::clone(inventory);
    copy.inventoryCapacity = inventoryCapacity;
    return copy;
}

void MergeTable::propagateTime(std::int64_t timeDiff) {
    for (MergeCell& cell : cells_) {
        // An empty cell has no timers to move.
        if (cell.content) cell.content->propagateTime(timeDiff);
    }
}

JSONObject MergeTable::toJSON() const {
    return toJSON(JSONArray::toArray(cells_));
}

JSONObject MergeTable::toJSON(const JSONArray& storedCells) const {
    JSONObject obj;
    obj.set(kWidthKey, width_);
    obj.set(kHeightKey, height_);
    obj.set(kMergesSinceLastBubbleKey, mergesSinceLastBubble);
    obj.set(kCellsKey, storedCells);
    obj.set(kPendingContentKey, contentsToArray(pendingContent));
    obj.set(kInventoryKey, contentsToArray(inventory));
    obj.set(kInventoryCapacityKey, inventoryCapacity);
    return obj;
}

void MergeTable::fromJSON(const JSONObject& obj) {
    width_ = obj.getInt(kWidthKey);
    height_ = obj.getInt(kHeightKey);
    // One bad side clears both: 65 x 9 is logged and becomes 0 x 0, while 64 x 64 passes. Reading
    // goes on, so the counters, pending content and inventory are still loaded.
    if (width_ < 0 || height_ < 0 || width_ > kMaxSide || height_ > kMaxSide) {
        engine::Log::error(fmt::format("[MergeTable] stored board {} x {} is beyond {} a side; it reads as absent",
                                       width_, height_, kMaxSide));
        width_ = 0;
        height_ = 0;
    }
    mergesSinceLastBubble = obj.getInt(kMergesSinceLastBubbleKey);
    inventoryCapacity = obj.getInt(kInventoryCapacityKey);
    cells_ = JSONArray::read<MergeCell>(obj.getArray(kCellsKey));
    pendingContent = MergeCellContent::readFromJson(obj.getArray(kPendingContentKey));
    inventory = MergeCellContent::readFromJson(obj.getArray(kInventoryKey));
    // Runs last, once sides and cells are both set; after a rejected size the sides are 0 while
    // the stored cells have still been read.
    normalize();
}

}  // namespace bw
