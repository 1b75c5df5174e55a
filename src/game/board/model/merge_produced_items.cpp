/*
 * Turns a producer's description into weighted or ordered entries and picks production results
 * from them. generateProbabilityPairs resolves group ids and levels against the catalogue and has
 * to run before getNext and the queries for items and chances, which read the prepared pairs.
 * getNext then draws by weight, takes the entry at the given index, or hands over to the nested
 * description at that index, which makes its own weighted draw. Pairs hold their items weakly, so
 * a result has an item only while something else keeps it alive.
 */
#include "game/board/model/merge_produced_items.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "core/utils/u_random.h"
#include "game/board/model/merge_cell_content.h"
#include "game/board/model/merge_item_extension.h"
#include "game/board/model/merge_items_catalogue.h"
#include "platform/engine/log.h"

namespace bw {

namespace {

class SwitchToBlockedItem final : public MergeContentPostProcessor {
public:
    void process(MergeCellContent& content) const override {
        content.blockingLayers = BlockingLayerType::BlockedVisible;
    }
};

// Production draws use the shared uniform source, so they are not seeded per player.
std::int32_t drawProductionTarget(std::int32_t totalProbability) {
    return URandom::sharedSource().range(0, totalProbability);
}

// An index past the end stays on the last entry, so a producer that outruns its sequence repeats
// the final step: with 3 entries, index 7 gives entry 2. A negative index gives the first entry,
// and an empty list gives none.
template <class T>
const T* clampedEntry(const std::vector<T>& entries, std::int32_t index) {
    if (entries.empty()) return nullptr;
    const auto last = static_cast<std::int32_t>(entries.size()) - 1;
    return &entries[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

float sumOf(const std::map<std::string, float>& chances) {
    float sum = 0.0f;
    for (const auto& [id, chance] : chances) sum += chance;
    return sum;
}

// Both maps joined, each id's chances added and the whole scaled to sum to 1.
std::map<std::string, float> joinChances(const std::map<std::string, float>& first,
                                         const std::map<std::string, float>& second) {
    const float total = sumOf(first) + sumOf(second);
    // Keeps the division below from running on a zero total.
    if (total <= 0.0f) return first;
    std::map<std::string, float> joined;
    for (const auto& [id, chance] : first) joined[id] += chance;
    for (const auto& [id, chance] : second) joined[id] += chance;
    // For example, {A: 1} joined with {A: 0.5, B: 0.5} has a total of 2 and becomes {A: 0.75, B:
    // 0.25}.
    for (auto& [id, chance] : joined) chance /= total;
    return joined;
}

}  // namespace

const ItemProbabilityPair* ProbabilityManager::getRandomElement(const std::vector<ItemProbabilityPair>& pairs,
                                                                std::int32_t /*totalProbability*/,
                                                                std::int32_t targetProbability) {
    if (pairs.empty()) return nullptr;
    std::int32_t before = 0;
    for (const ItemProbabilityPair& pair : pairs) {
        // Each pair owns a half-open interval as long as its weight. Weights 10, 30 and 60 cover
        // 0-9, 10-39 and 40-99, so target 39 picks the second pair and 40 the third. A weight of 0
        // covers nothing.
        if (before <= targetProbability && targetProbability < before + pair.probability) return &pair;
        before += pair.probability;
    }
    // Reached when the target lies outside all intervals, for instance when every weight is 0.
    return &pairs.front();
}

const MergeContentPostProcessorPtr& MergeProducedItems::switchToBlockedItem() {
    static const MergeContentPostProcessorPtr instance = std::make_shared<SwitchToBlockedItem>();
    return instance;
}

void MergeProducedItems::setFixedRandomItems(const std::vector<ProducedGroup>& groups) {
    std::vector<std::shared_ptr<MergeProducedItems>> sequence;
    sequence.reserve(groups.size());
    for (const ProducedGroup& group : groups) {
        auto nested = std::make_shared<MergeProducedItems>();
        // With a single group inside, the nested draw chooses only among that group's levels; the
        // position in the sequence has already chosen the group.
        nested->producedGroups = std::vector<ProducedGroup>{group};
        sequence.push_back(std::move(nested));
    }
    fixedRandomItems_ = std::move(sequence);
}

void MergeProducedItems::generateProbabilityPairs(const IMergeItemsCatalogue& allItems) {
    // Weighted groups take precedence: when both descriptions are set, the fixed items are not
    // prepared.
    if (producedGroups) {
        prepareWeightedPairs(allItems);
    } else if (fixedItems) {
        prepareFixedPairs(allItems);
    }
    // Comes last so that its mode replaces the one set above. getNext then looks at the nested
    // descriptions first and no longer draws from this object's own pairs.
    if (fixedRandomItems_) {
        fixedItemsMode = true;
        for (const auto& nested : *fixedRandomItems_) nested->generateProbabilityPairs(allItems);
    }
}

void MergeProducedItems::prepareWeightedPairs(const IMergeItemsCatalogue& allItems) {
    fixedItemsMode = false;
    std::vector<ItemProbabilityPair> pairs;
    std::int32_t total = 0;
    for (const ProducedGroup& group : *producedGroups) {
        if (!allItems.getGroup(group.groupId)) {
            throw std::runtime_error("GroupId: " + group.groupId + " is not found");
        }
        for (const auto& [level, weight] : group.levelProbabilityMap) {
            // Only the group is checked above. A level the catalogue cannot resolve still adds its
            // weight, and drawing it gives a result without an item.
            pairs.push_back({allItems.getItem(group.groupId, level), weight, group.postProcessor});
            total += weight;
        }
    }
    // The order of the pairs does not change the chances.
    URandom::shuffleArray(pairs);
    // Stored only after the loop, so an unknown group leaves the earlier pairs and total in place.
    probabilityPairs = std::move(pairs);
    totalProbability = total;
}

void MergeProducedItems::prepareFixedPairs(const IMergeItemsCatalogue& allItems) {
    fixedItemsMode = true;
    // Preparing again must replace the old entries, not append to them. The pairs are not shuffled
    // here because their position is the production index.
    probabilityPairs.clear();
    for (const ProducedFixedItem& entry : *fixedItems) {
        probabilityPairs.push_back({allItems.getItem(entry.groupId, entry.level), 1, entry.postProcessor});
    }
    totalProbability = static_cast<std::int32_t>(probabilityPairs.size());
}

std::int32_t MergeProducedItems::getFixedItemsCount() const {
    if (fixedItems) return static_cast<std::int32_t>(fixedItems->size());
    if (fixedRandomItems_) return static_cast<std::int32_t>(fixedRandomItems_->size());
    return 0;
}

NewMergeItem MergeProducedItems::drawWeighted(const MergeItem* preferredGeneratedItem) const {
    const std::int32_t target = drawProductionTarget(totalProbability);
    const ItemProbabilityPair* picked =
        ProbabilityManager::getRandomElement(probabilityPairs, totalProbability, target);
    // A preferred item found among the pairs wins whatever its weight, and brings its own
    // post-processor along. One that is not among them leaves the draw as it was.
    if (preferredGeneratedItem) {
        const auto preferred = std::find_if(probabilityPairs.begin(), probabilityPairs.end(), [&](const auto& pair) {
            return isSameItem(pair.item.lock().get(), preferredGeneratedItem);
        });
        if (preferred != probabilityPairs.end()) picked = &*preferred;
    }
    if (!picked) return {};
    MergeItemPtr item = picked->item.lock();
    if (debugProbabilities) {
        const double share = totalProbability > 0 ? 100.0 * target / totalProbability : 0.0;
        engine::Log::log(fmt::format("New item {}/{}({:.2f}%) {}", target, totalProbability, share,
                                     item ? item->serializeId() : std::string()));
    }
    return {std::move(item), picked->postProcessor};
}

NewMergeItem MergeProducedItems::getNext(std::int32_t creatingIndex, const MergeItem* preferredGeneratedItem) const {
    if (!fixedItemsMode) return drawWeighted(preferredGeneratedItem);
    if (fixedRandomItems_) {
        const auto* nested = clampedEntry(*fixedRandomItems_, creatingIndex);
        // The index has done its work by choosing the nested description, whose draw goes by
        // weight, so 0 is passed on. The preferred item still counts there.
        return nested ? (*nested)->getNext(0, preferredGeneratedItem) : NewMergeItem{};
    }
    // A fixed sequence ignores the preferred item.
    const ItemProbabilityPair* entry = clampedEntry(probabilityPairs, creatingIndex);
    return entry ? NewMergeItem{entry->item.lock(), entry->postProcessor} : NewMergeItem{};
}

std::vector<MergeItemPtr> MergeProducedItems::getProducedItems() const {
    std::vector<MergeItemPtr> items;
    for (const ItemProbabilityPair& pair : probabilityPairs) items.push_back(pair.item.lock());
    if (fixedRandomItems_) {
        for (const auto& nested : *fixedRandomItems_) {
            for (MergeItemPtr& item : nested->getProducedItems()) items.push_back(std::move(item));
        }
    }
    // This also drops the empty pointers left by expired or unresolved pairs.
    return MergeItemExtension::getUniqueMergeItems(items);
}

std::map<std::string, float> MergeProducedItems::pairProbabilities() const {
    std::map<std::string, float> chances;
    for (const ItemProbabilityPair& pair : probabilityPairs) {
        const MergeItemPtr item = pair.item.lock();
        if (!item || totalProbability <= 0) continue;
        chances[item->serializeId()] = static_cast<float>(pair.probability) / static_cast<float>(totalProbability);
    }
    return chances;
}

std::map<std::string, float> MergeProducedItems::getProducedProbabilities() const {
    if (!fixedRandomItems_) return pairProbabilities();
    std::map<std::string, float> joined;
    for (const auto& nested : *fixedRandomItems_) joined = joinChances(joined, nested->getProducedProbabilities());
    return joined;
}

}  // namespace bw
