/*
 * Turns short definition calls into the shared item, group and production objects of the
 * catalogue. A chain is made by naming its items and wrapping them in a group, where the position
 * in the vector becomes the level. Contents of a producer come from weighted(), FixedList or
 * DrawSequence; the last two collect entries in call order until build() packs them.
 */
#include "game/content/catalogue/item_definitions.h"

#include <utility>

namespace bw::item_definitions {

MergeItemPtr namedItem(std::string displayName) {
    auto item = std::make_shared<MergeItem>();
    item->displayName = std::move(displayName);
    return item;
}

std::vector<MergeItemPtr> namedItems(const std::vector<std::string>& displayNames) {
    std::vector<MergeItemPtr> items;
    items.reserve(displayNames.size());
    for (const std::string& name : displayNames) items.push_back(namedItem(name));
    return items;
}

std::vector<MergeItemPtr> sameNamedItems(const std::string& displayName, int levels) {
    // levels must not be negative, because the cast to an unsigned size would turn it into a huge
    // count.
    return namedItems(std::vector<std::string>(static_cast<std::size_t>(levels), displayName));
}

MergeItemGroupPtr makeGroup(std::string id, std::string displayName, std::vector<MergeItemPtr> items) {
    auto group = std::make_shared<MergeItemGroup>();
    group->id = std::move(id);
    group->displayName = std::move(displayName);
    group->items = std::move(items);
    return group;
}

ProducedGroup draw(std::string groupId, LevelProbabilityMap weights, MergeContentPostProcessorPtr postProcessor) {
    return ProducedGroup{std::move(groupId), std::move(postProcessor), std::move(weights)};
}

std::shared_ptr<MergeProducedItems> weighted(std::vector<ProducedGroup> groups) {
    auto produced = std::make_shared<MergeProducedItems>();
    produced->producedGroups = std::move(groups);
    return produced;
}

FixedList& FixedList::then(const std::string& groupId, std::int32_t level, int times) {
    // Repeats become separate entries: then(id, 0, 2).then(id, 1) holds three, with levels 0, 0
    // and 1.
    for (int i = 0; i < times; ++i) entries_.push_back(ProducedFixedItem{groupId, level, nullptr});
    return *this;
}

std::shared_ptr<MergeProducedItems> FixedList::build() const {
    auto produced = std::make_shared<MergeProducedItems>();
    // Copies the entries, so the list can be a temporary that ends with the calling expression.
    produced->fixedItems = entries_;
    return produced;
}

DrawSequence& DrawSequence::then(const std::string& groupId, std::int32_t level, int times) {
    // A single weight leaves one possible level, so a certain item can stand between real draws in
    // the same sequence.
    return thenDraw(groupId, {{level, 100}}, times);
}

DrawSequence& DrawSequence::thenDraw(const std::string& groupId, const LevelProbabilityMap& weights, int times) {
    for (int i = 0; i < times; ++i) entries_.push_back(draw(groupId, weights, postProcessor_));
    return *this;
}

std::shared_ptr<MergeProducedItems> DrawSequence::build() const {
    auto produced = std::make_shared<MergeProducedItems>();
    produced->setFixedRandomItems(entries_);
    return produced;
}

}  // namespace bw::item_definitions
