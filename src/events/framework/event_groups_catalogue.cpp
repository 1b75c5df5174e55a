/*
 * Lays extra item groups from events over a base catalogue. Events hand in sources through
 * addGroups; installOverGame then calls them, builds one catalogue over the game's item list and
 * installs it. Single lookups try the own groups before the base, while the list methods return
 * the base's entries followed by the own ones. Sources have to be added before the first install
 * that finds any.
 */
#include "events/framework/event_groups_catalogue.h"

#include <memory>
#include <utility>

#include "game/content/catalogue/item_list_builder.h"

namespace bw {

namespace {

template <typename T>
std::vector<T> joined(std::vector<T> first, const std::vector<T>& second) {
    // Taking first by value lets a caller move its vector in and have it extended without copying
    // its elements.
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

std::vector<EventGroupsCatalogue::GroupsSource>& groupSources() {
    // current() slot: filled by the composition root before the catalogue is installed.
    static std::vector<EventGroupsCatalogue::GroupsSource> sources;
    return sources;
}

}  // namespace

EventGroupsCatalogue::EventGroupsCatalogue(const IMergeItemsCatalogue& base,
                                           const std::vector<MergeItemGroupPtr>& groups)
    : base_(base) {
    // All groups go in before finish runs. It receives this catalogue, whose lookups then cover
    // the new groups as well as the base, with base_ already bound.
    for (const MergeItemGroupPtr& group : groups) ItemListBuilder::addGroup(own_, group);
    // The groups may draw from the base's.
    ItemListBuilder::finish(own_, *this);
}

MergeItemGroupPtr EventGroupsCatalogue::getGroup(std::string_view groupId) const {
    if (MergeItemGroupPtr own = own_.getGroup(groupId)) return own;
    return base_.getGroup(groupId);
}

MergeItemPtr EventGroupsCatalogue::getItem(std::string_view groupId, std::int32_t level) const {
    // Owning the group decides, not owning the item: if an own group has 5 levels and the base has
    // 10 under the same id, level 7 is still asked of the own group.
    if (own_.getGroup(groupId)) return own_.getItem(groupId, level);
    return base_.getItem(groupId, level);
}

MergeItemPtr EventGroupsCatalogue::getItemBySerializationId(std::string_view serializationId) const {
    if (MergeItemPtr own = own_.getItemBySerializationId(serializationId)) return own;
    return base_.getItemBySerializationId(serializationId);
}

std::vector<MergeItemGroupPtr> EventGroupsCatalogue::groupsInOrder() const {
    // The lists are joined as they are, so an id present in both appears twice.
    return joined(base_.groupsInOrder(), own_.groupsInOrder());
}

std::vector<MergeItemPtr> EventGroupsCatalogue::indexedItems() const {
    return joined(base_.indexedItems(), own_.indexedItems());
}

std::vector<MergeItemPtr> EventGroupsCatalogue::getAllItems() const {
    return joined(base_.getAllItems(), own_.getAllItems());
}

void EventGroupsCatalogue::addGroups(GroupsSource source) {
    // Empty functions are dropped here because calling one during the install would throw.
    if (source) groupSources().push_back(std::move(source));
}

void EventGroupsCatalogue::installOverGame() {
    // Returning before the static below is reached leaves it unbuilt, so a later call can still
    // build it once sources exist.
    if (groupSources().empty()) return;
    // Instance storage: lives as long as the game's catalogue it extends.
    static const EventGroupsCatalogue catalogue = [] {
        // This runs only the first time, in the order the sources were added; later calls reuse
        // the result.
        std::vector<MergeItemGroupPtr> groups;
        for (const GroupsSource& source : groupSources()) groups = joined(std::move(groups), source());
        // The returned object is constructed directly in the static, so the address given to
        // finish is the one that gets installed.
        return EventGroupsCatalogue(ItemsList::Instance(), groups);
    }();
    // Installed by pointer, which the static storage keeps valid between calls.
    MergeItemsCatalogue::install(&catalogue);
}

}  // namespace bw
