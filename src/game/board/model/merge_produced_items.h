#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/board/model/merge_item.h"

namespace bw {

class IMergeItemsCatalogue;
class MergeCellContent;

// Changes the new content of a production result before it is placed.
class MergeContentPostProcessor {
public:
    virtual ~MergeContentPostProcessor() = default;
    virtual void process(MergeCellContent& content) const = 0;
};

using MergeContentPostProcessorPtr = std::shared_ptr<const MergeContentPostProcessor>;

// Level -> whole-number weight, in insertion order.
using LevelProbabilityMap = std::vector<std::pair<std::int32_t, std::int32_t>>;

struct ProducedGroup {
    std::string groupId;
    MergeContentPostProcessorPtr postProcessor;
    LevelProbabilityMap levelProbabilityMap;
};

struct ProducedFixedItem {
    std::string groupId;
    std::int32_t level = 0;
    MergeContentPostProcessorPtr postProcessor;
};

struct ItemProbabilityPair {
    // The catalogue owns its items; a draw refers to one without keeping it, since producers can make each
    // other.
    std::weak_ptr<MergeItem> item;
    std::int32_t probability = 0;
    MergeContentPostProcessorPtr postProcessor;
};

// One production result.
struct NewMergeItem {
    MergeItemPtr item;
    MergeContentPostProcessorPtr postProcessor;
};

struct ProbabilityManager {
    // The pair whose weight interval holds the target; the first pair when none does; none without pairs.
    static const ItemProbabilityPair* getRandomElement(const std::vector<ItemProbabilityPair>& pairs,
                                                       std::int32_t totalProbability, std::int32_t targetProbability);
};

// What a producer makes: weighted groups, a fixed sequence (the n-th production gives the n-th entry) or a
// sequence of weighted choices (the n-th production draws from the n-th entry).
class MergeProducedItems {
public:
    // Developer switch: log every random pick.
    static inline bool debugProbabilities = false;

    // Marks the produced content web-covered.
    static const MergeContentPostProcessorPtr& switchToBlockedItem();

    std::optional<std::vector<ProducedGroup>> producedGroups;
    std::optional<std::vector<ProducedFixedItem>> fixedItems;

    // One nested description per group, each holding only that group.
    void setFixedRandomItems(const std::vector<ProducedGroup>& groups);
    // The sequence of weighted choices, or none.
    const std::optional<std::vector<std::shared_ptr<MergeProducedItems>>>& getFixedItems() const {
        return fixedRandomItems_;
    }

    // Prepared by generateProbabilityPairs.
    std::vector<ItemProbabilityPair> probabilityPairs;
    std::int32_t totalProbability = 0;
    bool fixedItemsMode = false;

    // Prepares the draws against the catalogue; std::runtime_error "GroupId: <id> is not found" for a
    // weighted group the catalogue lacks.
    void generateProbabilityPairs(const IMergeItemsCatalogue& allItems);
    // The length of the fixed sequence, else of the sequence of weighted choices, else 0.
    std::int32_t getFixedItemsCount() const;
    // creatingIndex: how many items the producer has made so far. A preferred item that the description
    // can make is made instead of a weighted draw.
    NewMergeItem getNext(std::int32_t creatingIndex, const MergeItem* preferredGeneratedItem) const;
    // Every item the description can make, each once.
    std::vector<MergeItemPtr> getProducedItems() const;
    // The chance of each item by serialize id.
    std::map<std::string, float> getProducedProbabilities() const;

private:
    std::optional<std::vector<std::shared_ptr<MergeProducedItems>>> fixedRandomItems_;

    void prepareWeightedPairs(const IMergeItemsCatalogue& allItems);
    void prepareFixedPairs(const IMergeItemsCatalogue& allItems);
    NewMergeItem drawWeighted(const MergeItem* preferredGeneratedItem) const;
    std::map<std::string, float> pairProbabilities() const;
};

}  // namespace bw
