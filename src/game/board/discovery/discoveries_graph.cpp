// The production graph of the catalogue, the rarity it spreads along production and the prices that follow.

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "core/utils/rounding.h"
#include "game/board/discovery/discoveries_manager.h"
#include "game/board/model/merge_item_extension.h"
#include "game/board/model/merge_item_group.h"
#include "game/board/model/merge_items_catalogue.h"
#include "game/board/model/merge_produced_items.h"
#include "game/economy/wallet/crystals_manager.h"
#include "platform/engine/log.h"

namespace bw {

namespace {

// The growth factor shrinks as levels rise: level 0 passes on 1.99 times its rarity, level 9
// passes on 1.90 times. Rarity 100 at level 0 thus gives 199 at level 1 and about 394 at level 2.
float nextLevelRarity(float rarity, const MergeItem& item) {
    return rarity * (2.0f - 0.01f * static_cast<float>(item.level + 1));
}

// The item rule: a seeded rarity stays; otherwise the lowest rarity offered wins.
void setItemRarity(MergeItem& item, float rarity) {
    // The lock guards only a value that exists: a locked item without a rarity still takes the
    // first offer.
    if (item.forbidRarityOverride && item.hasRarity()) return;
    if (!item.hasRarity() || rarity < item.rarity) item.rarity = rarity;
}

// The next price along a chain: the candidate when it is above the previous one, else one more.
std::int32_t matchPrice(std::int32_t candidate, std::int32_t previous) {
    // Keeps prices strictly rising: candidates 1, 1, 3, 3 become 1, 2, 3, 4.
    return candidate > previous ? candidate : previous + 1;
}

}  // namespace

// The order of the four steps matters. Nodes copy their base item's rarity when they are made, so
// the definitions must be back first; rarity then travels along the graph's edges, and prices are
// read from the finished rarities. Without a catalogue the graph is left empty.
void DiscoveriesManager::buildDatabase() {
    catalogue_ = MergeItemsCatalogue::isInstalled() ? &MergeItemsCatalogue::current() : nullptr;
    dependencies_.clear();
    dependencyOrder_.clear();
    groupedDependencies_.clear();
    nextDependencyId_ = 1;
    if (!catalogue_) {
        engine::Log::error("[DiscoveriesManager] No item catalogue is installed");
        return;
    }
    restoreDefinitions();
    buildDependencyGraph();
    calculateRarity();
    assignPrices();
}

// The later steps write their results into the catalogue's own items. The first build therefore
// saves the defined values of each item and later builds put them back; otherwise a derived rarity
// and its lock would pass for a seed the next time.
void DiscoveriesManager::restoreDefinitions() {
    auto restore = [](MergeItem& item) {
        if (!item.definedForDiscovery) {
            item.definedForDiscovery = MergeItem::DiscoveryDefinition{
                item.rarity, item.forbidRarityOverride, item.prohibitSelling, item.sellPrice, item.purchasePrice};
            return;
        }
        const MergeItem::DiscoveryDefinition& defined = *item.definedForDiscovery;
        item.rarity = defined.rarity;
        item.forbidRarityOverride = defined.forbidRarityOverride;
        item.prohibitSelling = defined.prohibitSelling;
        item.sellPrice = defined.sellPrice;
        item.purchasePrice = defined.purchasePrice;
    };
    // Compares addresses, so an item found both in a group and in the index is handled once.
    std::set<const MergeItem*> seen;
    auto visit = [&](const MergeItemPtr& item) {
        if (item && seen.insert(item.get()).second) restore(*item);
    };
    for (const MergeItemGroupPtr& group : catalogue_->groupsInOrder()) {
        if (!group) continue;
        for (const MergeItemPtr& item : group->items) visit(item);
    }
    for (const MergeItemPtr& item : catalogue_->indexedItems()) visit(item);
}

// The mergeable levels of a group share one node, registered under each of their ids, so asking
// for any of them later finds it. The node starts with the rarity of the level 0 item, or of the
// item itself when it is not mergeable or has no such base.
MergeItemDependencyPtr DiscoveriesManager::getItemDependency(const MergeItemPtr& item) {
    if (!item) return nullptr;
    const std::string id = item->serializeId();
    if (const auto found = dependencies_.find(id); found != dependencies_.end()) return found->second;

    const MergeItemGroupPtr group = catalogue_ ? catalogue_->getGroup(item->groupId) : nullptr;
    MergeItemPtr base = item;
    if (item->mergeAbility == MergeAbility::Mergeable && item->level > 0 && group) {
        if (MergeItemPtr first = group->getItemWithLevel(0)) base = std::move(first);
    }
    std::vector<MergeItemPtr> siblings;
    if (group) {
        std::copy_if(group->items.begin(), group->items.end(), std::back_inserter(siblings),
                     [](const MergeItemPtr& s) { return s && s->mergeAbility == MergeAbility::Mergeable; });
    }
    // Added even when the group copy already holds it, so that an item without a group still gets
    // a sibling; the unique pass below deals with the repeat.
    siblings.push_back(base);
    siblings = MergeItemExtension::toMergeItemsOrderedList(MergeItemExtension::getUniqueMergeItems(siblings));

    auto node = std::make_shared<MergeItemDependency>();
    node->dependencyId = nextDependencyId_++;
    node->rarity = base->rarity;
    node->mergeSiblings = std::move(siblings);
    for (const MergeItemPtr& sibling : node->mergeSiblings) mapToNode(sibling->serializeId(), node);
    // Covers an item whose id is not among the siblings; without this entry the next request would
    // build another node.
    mapToNode(id, node);
    return node;
}

// A newer node takes over an id that is already mapped, but the id keeps its first place in the
// order list and is not listed twice.
void DiscoveriesManager::mapToNode(const std::string& id, const MergeItemDependencyPtr& node) {
    auto [entry, inserted] = dependencies_.insert_or_assign(id, node);
    if (inserted) dependencyOrder_.push_back(id);
}

std::vector<MergeItemPtr> DiscoveriesManager::getProducedBy(const MergeItem& item) {
    return item.producedItems ? item.producedItems->getProducedItems() : std::vector<MergeItemPtr>{};
}

// Links each item with what it produces in both directions, making nodes on demand. The links are
// keyed by item id, so repeated mentions of a product collapse into one entry. Grouping waits
// until the links are complete, because the id list is still growing before that.
void DiscoveriesManager::buildDependencyGraph() {
    std::vector<MergeItemDependencyPtr> inCreationOrder;
    for (const MergeItemGroupPtr& group : catalogue_->groupsInOrder()) {
        if (!group) continue;
        for (const MergeItemPtr& item : group->items) {
            if (!item) continue;
            const MergeItemDependencyPtr node = getItemDependency(item);
            for (const MergeItemPtr& produced : getProducedBy(*item)) {
                node->canCreateDictionary[produced->serializeId()] = produced;
                getItemDependency(produced)->createdFromDictionary[item->serializeId()] = item;
            }
        }
    }
    // Distinct nodes in the order in which they first appear among the values of the id map, whose entries
    // keep the place of their first insertion.
    std::set<std::int32_t> taken;
    for (const std::string& id : dependencyOrder_) {
        const MergeItemDependencyPtr& node = dependencies_.at(id);
        // Several ids lead to the same node; only the first one seen adds it.
        if (taken.insert(node->dependencyId).second) groupedDependencies_.push_back(node);
    }
    setFromGiftOnly();
}

void DiscoveriesManager::setFromGiftOnly() {
    for (const MergeItemPtr& item : catalogue_->indexedItems()) {
        if (!item || item->prohibitSelling || item->allowSelling) continue;
        const MergeItemDependencyPtr node = getItemDependency(item);
        const auto& producers = node->createdFromDictionary;
        // With no producers all_of is true, so an item that nothing produces cannot be sold
        // either, unless allowSelling exempted it above. Producers belong to the whole chain, so
        // one producer that is not gift-only keeps this rule from blocking any level of it.
        item->prohibitSelling =
            std::all_of(producers.begin(), producers.end(), [](const auto& entry) { return entry.second->giftOnly; });
    }
}

// Works in two phases. First the nodes that start with a rarity spread it over their own levels,
// then production carries it to other chains. All seeds must be placed before any spreading, or an
// offer from one seeded chain could reach another whose items are not locked yet.
void DiscoveriesManager::calculateRarity() {
    for (const MergeItemDependencyPtr& node : groupedDependencies_) {
        if (!node->hasRarity()) continue;
        float rarity = node->rarity;
        for (const MergeItemPtr& sibling : node->mergeSiblings) {
            setItemRarity(*sibling, rarity);
            // From here on a cheaper offer through production no longer changes this item.
            sibling->forbidRarityOverride = true;
            rarity = nextLevelRarity(rarity, *sibling);
        }
    }
    // Depth first, as the nodes' changes are found; the bound ends a cycle whose passes keep lowering rarities.
    const std::size_t bound = std::max<std::size_t>(groupedDependencies_.size(), 1) * kPropagationPassesPerNode;
    // Counted over all starting nodes together, not per start: a graph of 10 nodes gets 640 passes
    // in total.
    std::size_t passes = 0;
    for (const MergeItemDependencyPtr& start : groupedDependencies_) {
        if (!start->hasRarity()) continue;
        std::vector<MergeItemDependencyPtr> work{start};
        while (!work.empty()) {
            if (passes == bound) {
                engine::Log::error(
                    fmt::format("[DiscoveriesManager] Rarity propagation stopped after {} passes", passes));
                // Rarities stay as far as they got, and buildDatabase still assigns prices from
                // them.
                return;
            }
            ++passes;
            const MergeItemDependencyPtr node = std::move(work.back());
            work.pop_back();
            const std::vector<MergeItemDependencyPtr> changed = propagateRarity(*node);
            // Pushed in reverse, so the first changed node is on top of the stack and is taken
            // next.
            work.insert(work.end(), changed.rbegin(), changed.rend());
        }
    }
}

std::vector<MergeItemDependencyPtr> DiscoveriesManager::propagateRarity(const MergeItemDependency& node) {
    std::vector<MergeItemDependencyPtr> changed;
    if (node.mergeSiblings.empty()) return changed;
    float rarity = node.rarity;
    const MergeItem& top = *node.mergeSiblings.back();
    // The highest sibling decides for the whole chain, and a production limit takes precedence
    // over the batch size. Starting from rarity 200, a limit of 10 gives 200 * 5 / 10 = 100 and a
    // limit of 1 gives 1000; without a limit, a batch of 4 gives 50.
    if (top.productionLimit >= 1) {
        rarity = rarity * PRODUCTION_LIMIT_RARITY_MULTIPLIER / static_cast<float>(top.productionLimit);
    } else if (top.productionItemsInBatch >= 1) {
        rarity = rarity / static_cast<float>(top.productionItemsInBatch);
    }
    for (const MergeItemPtr& sibling : node.mergeSiblings) {
        setItemRarity(*sibling, rarity);
        if (sibling->producedItems) {
            for (const auto& [id, chance] : sibling->producedItems->getProducedProbabilities()) {
                const MergeItemPtr produced = catalogue_->getItemBySerializationId(id);
                if (!produced) continue;
                // From rarity 200, a chance of 0.25 offers 150. A chance of 1 would offer 0, so
                // the full 200 is offered instead.
                float offered = rarity * (1.0f - chance);
                if (offered <= 0.0f) offered = rarity;
                const MergeItemDependencyPtr target = getItemDependency(produced);
                // setRarity runs first on purpose: a chain that produces into itself may still
                // update its own node, but is not queued again for it.
                if (!target->setRarity(offered) || target->dependencyId == node.dependencyId) continue;
                const bool remembered = std::any_of(changed.begin(), changed.end(), [&](const auto& known) {
                    return known->dependencyId == target->dependencyId;
                });
                if (!remembered) changed.push_back(target);
            }
        }
        // Grows the running value, not the rarity stored in the item, so a locked sibling does not
        // alter what the levels above it offer.
        rarity = nextLevelRarity(rarity, *sibling);
    }
    return changed;
}

// Prices rise strictly with each sibling, as both running prices start at 0 and candidates are at
// least 1. Rarities 4, 7.96 and 15.76 give sell candidates 1 (raised from 0), 1 and 2, which
// become prices 1, 2 and 3.
void DiscoveriesManager::assignPrices() {
    for (const MergeItemDependencyPtr& node : groupedDependencies_) {
        std::int32_t sell = 0;
        std::int32_t purchase = 0;
        for (const MergeItemPtr& sibling : node->mergeSiblings) {
            const auto sellCandidate =
                std::max<std::int32_t>(static_cast<std::int32_t>(roundHalfToEven(sibling->rarity * 0.1f)), 1);
            const std::int32_t purchaseCandidate =
                std::max(CrystalsManager::getCrystalsPerDollars(MergeItem::rarityToDollars(sibling->rarity)), 1);
            sell = matchPrice(sellCandidate, sell);
            purchase = matchPrice(purchaseCandidate, purchase);
            sibling->sellPrice = sell;
            sibling->purchasePrice = purchase;
        }
    }
}

std::vector<MergeItemDependencyPtr> DiscoveriesManager::getRootDependencies() const {
    std::vector<MergeItemDependencyPtr> roots;
    std::copy_if(groupedDependencies_.begin(), groupedDependencies_.end(), std::back_inserter(roots),
                 [](const MergeItemDependencyPtr& node) { return node->createdFromDictionary.empty(); });
    return roots;
}

// Chains that nothing produces and that have no rarity of their own: no offer can reach them
// through production, so their rarity has to come from the catalogue's definitions.
std::vector<MergeItemDependencyPtr> DiscoveriesManager::getOrphanDependencies() const {
    std::vector<MergeItemDependencyPtr> orphans;
    for (const MergeItemDependencyPtr& node : getRootDependencies()) {
        if (!node->hasRarity()) orphans.push_back(node);
    }
    return orphans;
}

}  // namespace bw
