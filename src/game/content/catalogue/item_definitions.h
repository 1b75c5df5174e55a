#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/board/model/merge_item.h"
#include "game/board/model/merge_item_group.h"
#include "game/board/model/merge_produced_items.h"

// Shorthands for the item group definitions.
namespace bw::item_definitions {

MergeItemPtr namedItem(std::string displayName);
// One item per name, in level order.
std::vector<MergeItemPtr> namedItems(const std::vector<std::string>& displayNames);
// levels items that share one name.
std::vector<MergeItemPtr> sameNamedItems(const std::string& displayName, int levels);
MergeItemGroupPtr makeGroup(std::string id, std::string displayName, std::vector<MergeItemPtr> items);

// One weighted draw among the levels of a group.
ProducedGroup draw(std::string groupId, LevelProbabilityMap weights, MergeContentPostProcessorPtr postProcessor = {});

// Every production an independent draw over the union of the groups' weights.
std::shared_ptr<MergeProducedItems> weighted(std::vector<ProducedGroup> groups);

// The n-th production gives the n-th entry.
class FixedList {
public:
    FixedList& then(const std::string& groupId, std::int32_t level, int times = 1);
    std::shared_ptr<MergeProducedItems> build() const;

private:
    std::vector<ProducedFixedItem> entries_;
};

// The n-th production makes one draw from the n-th entry; every entry carries the same post-processor.
class DrawSequence {
public:
    explicit DrawSequence(MergeContentPostProcessorPtr postProcessor = {}) : postProcessor_(std::move(postProcessor)) {}
    // A draw with the single weight 100 on the level.
    DrawSequence& then(const std::string& groupId, std::int32_t level, int times = 1);
    DrawSequence& thenDraw(const std::string& groupId, const LevelProbabilityMap& weights, int times = 1);
    std::shared_ptr<MergeProducedItems> build() const;

private:
    MergeContentPostProcessorPtr postProcessor_;
    std::vector<ProducedGroup> entries_;
};

}  // namespace bw::item_definitions
