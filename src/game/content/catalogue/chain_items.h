#pragma once

#include "game/board/model/merge_item_group.h"

// Merge chains: items that produce nothing and are merged up and delivered to tasks. Each itemGroup() builds
// a new group of new items.
namespace bw {

struct ToolItem {
    static MergeItemGroupPtr itemGroup();
};
struct ToyItem {
    static MergeItemGroupPtr itemGroup();
};
struct FlowerbedItem {
    static MergeItemGroupPtr itemGroup();
};
struct PaintItem {
    static MergeItemGroupPtr itemGroup();
};
struct FurnitureItem {
    static MergeItemGroupPtr itemGroup();
};
struct PlanksItem {
    static MergeItemGroupPtr itemGroup();
};
struct ClothesItem {
    static MergeItemGroupPtr itemGroup();
};
struct FastFoodItem {
    static MergeItemGroupPtr itemGroup();
};
struct PastryItem {
    static MergeItemGroupPtr itemGroup();
};
struct VegetablesItem {
    static MergeItemGroupPtr itemGroup();
};

}  // namespace bw
