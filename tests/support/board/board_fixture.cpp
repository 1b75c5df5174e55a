/*
 * Implements an in-memory item catalogue and predictable random sources for board tests. Groups
 * and items are held in maps for lookup by id, with separate lists of ids that remember the order
 * of adding, since a map iterates by key. Both are filled together, so the ordered getters find
 * each listed id.
 */
#include "support/board/board_fixture.h"

#include <algorithm>

#include "core/utils/u_random.h"
#include "platform/engine/log.h"

namespace bw::test {

MergeItemGroupPtr FixtureCatalogue::addGroup(const std::string& id, std::vector<MergeItemPtr> items) {
    auto group = std::make_shared<MergeItemGroup>();
    group->id = id;
    group->displayName = id;
    for (std::size_t level = 0; level < items.size(); ++level) {
        // Group and level are written into the caller's item before its serialize id is asked for,
        // so an id that depends on them is right.
        items[level]->groupId = id;
        items[level]->level = static_cast<std::int32_t>(level);
        index(items[level]->serializeId(), items[level]);
    }
    group->items = std::move(items);
    // Copies from the group, because `items` has been moved from by now. Both lists point to the
    // same item objects.
    group->originalItems = group->items;
    if (!groups_.contains(id)) groupOrder_.push_back(id);
    groups_[id] = group;
    return group;
}

MergeItemGroupPtr FixtureCatalogue::addChain(const std::string& id, int levels) {
    std::vector<MergeItemPtr> items;
    // Each level needs its own object, since addGroup writes the level into it. Three levels give
    // 0, 1 and 2.
    for (int level = 0; level < levels; ++level) items.push_back(std::make_shared<MergeItem>());
    return addGroup(id, std::move(items));
}

// The replacement keeps its own group and level. indexedItems() lists it once more under the old
// id, while getAllItems(), which walks the groups, does not.
void FixtureCatalogue::addRenamed(const std::string& obsoleteId, MergeItemPtr replacement) {
    index(obsoleteId, std::move(replacement));
}

void FixtureCatalogue::index(const std::string& id, MergeItemPtr item) {
    // Has to be checked before the assignment below, which inserts the id. An id added again keeps
    // its first place and gets the new item.
    if (!items_.contains(id)) itemOrder_.push_back(id);
    items_[id] = std::move(item);
}

std::vector<MergeItemGroupPtr> FixtureCatalogue::groupsInOrder() const {
    std::vector<MergeItemGroupPtr> groups;
    for (const std::string& id : groupOrder_) groups.push_back(groups_.find(id)->second);
    return groups;
}

std::vector<MergeItemPtr> FixtureCatalogue::indexedItems() const {
    std::vector<MergeItemPtr> items;
    for (const std::string& id : itemOrder_) items.push_back(items_.find(id)->second);
    return items;
}

MergeItemGroupPtr FixtureCatalogue::getGroup(std::string_view groupId) const {
    const auto found = groups_.find(groupId);
    return found == groups_.end() ? nullptr : found->second;
}

MergeItemPtr FixtureCatalogue::getItem(std::string_view groupId, std::int32_t level) const {
    const MergeItemGroupPtr group = getGroup(groupId);
    return group ? group->getItemWithLevel(level) : nullptr;
}

MergeItemPtr FixtureCatalogue::getItemBySerializationId(std::string_view serializationId) const {
    const auto found = items_.find(serializationId);
    return found == items_.end() ? nullptr : found->second;
}

std::vector<MergeItemPtr> FixtureCatalogue::getAllItems() const {
    std::vector<MergeItemPtr> all;
    // Goes by group id, not by order of adding: with "b" added before "a", the items of "a" still
    // come first.
    for (const auto& [id, group] : groups_) all.insert(all.end(), group->items.begin(), group->items.end());
    return all;
}

std::int32_t ScriptedRandomSource::range(std::int32_t minInclusive, std::int32_t maxExclusive) {
    // An empty range uses up no queued value, and std::clamp below needs its upper bound not to be
    // under the lower. With 9 and -1 queued, three calls of range(0, 5) give 4, 0 and 0.
    if (values_.empty() || maxExclusive <= minInclusive) return minInclusive;
    const std::int32_t value = values_.front();
    values_.pop_front();
    return std::clamp(value, minInclusive, maxExclusive - 1);
}

// The source is shared and stays in place after the test; seeding again restarts the sequence.
void seedSharedRandom(std::uint32_t seed) {
    URandom::setSharedSource(std::make_shared<MersenneRandomSource>(seed));
}

}  // namespace bw::test
