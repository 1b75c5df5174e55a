/*
 * Lays the Paris item groups over an existing catalogue. The constructor builds the groups and
 * adds them to a list of its own, and lookups ask that list first and then the base. The listing
 * methods return the base's entries followed by the Paris ones. installOverGame() makes the
 * combined catalogue the one the game uses.
 */
#include "events/travel/travel_world_paris_catalogue.h"

#include <string>

#include "events/travel/travel_world_paris_tasks.h"
#include "game/content/catalogue/item_definitions.h"
#include "game/content/catalogue/item_list_builder.h"

namespace bw {

namespace {

using namespace item_definitions;
using P = TravelWorldParis;

// A producer that gives a batch for energy and refills it in an hour.
void producer(MergeItem& item, std::int32_t itemsInBatch, std::vector<ProducedGroup> makes) {
    item.productionMode = ProductionMode::EnergyProduction;
    item.productionRenewals = ProductionRenewals::TimeConstrained;
    item.productionItemsInBatch = itemsInBatch;
    item.productionBatchRespawn = MergeItem::hours(1);
    item.producedItems = weighted(std::move(makes));
}

}  // namespace

std::vector<MergeItemGroupPtr> TravelWorldParisCatalogue::parisGroups() {
    MergeItemGroupPtr plane = makeGroup(P::kPlane, "Plane", namedItems({"Ticket", "Airport", "Plane"}));
    for (const MergeItemPtr& item : plane->items) {
        // The batch grows with the level: an item of level 1 gives 30 and one of level 2 gives 40.
        producer(*item, 20 + 10 * item->level,
                 {draw(P::kTravelEssentials, {{0, 70}}), draw(P::kSightseeings, {{0, 15}}), draw(P::kBags, {{0, 15}})});
    }
    MergeItemGroupPtr essentials =
        makeGroup(P::kTravelEssentials, "Travel essentials", namedItems({"Passport", "Camera", "Map", "Guide book"}));
    MergeItemGroupPtr sightseeing =
        makeGroup(P::kSightseeings, "Sightseeing", namedItems({"Postcard", "Easel", "Eiffel Tower"}));
    // Chosen by position, so the third name, the Eiffel Tower, is the producer here. A name
    // inserted before it would move production to another item.
    producer(*sightseeing->items[2], 20, {draw(P::kDesserts, {{0, 80}, {1, 20}})});
    MergeItemGroupPtr bags = makeGroup(P::kBags, "Bags", namedItems({"Handbag", "Suitcase"}));
    // The second item, the suitcase, is the group's only producer, again picked by its place in
    // the list.
    producer(*bags->items[1], 20, {draw(P::kFashion, {{0, 80}, {1, 20}})});
    MergeItemGroupPtr desserts =
        makeGroup(P::kDesserts, "French desserts",
                  namedItems({"Macaron", "Croissant", "Eclair", "Madeleine", "Crepe", "Tarte", "Souffle", "Gateau"}));
    MergeItemGroupPtr fashion = makeGroup(
        P::kFashion, "Fashion", namedItems({"Beret", "Scarf", "Gloves", "Sunglasses", "Perfume", "Hat", "Gown"}));
    MergeItemGroupPtr filming = makeGroup(P::kFilming, "Film set", namedItems({"Clapper", "Film camera"}));
    return {plane, essentials, sightseeing, bags, desserts, fashion, filming};
}

namespace {

template <typename T>
std::vector<T> joined(std::vector<T> first, const std::vector<T>& second) {
    // The first list is taken by value, so appending leaves the caller's catalogue untouched.
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace

TravelWorldParisCatalogue::TravelWorldParisCatalogue(const IMergeItemsCatalogue& base) : base_(base) {
    for (const MergeItemGroupPtr& group : parisGroups()) ItemListBuilder::addGroup(paris_, group);
    // Runs once, after the last group has been added.
    ItemListBuilder::finish(paris_);
}

MergeItemGroupPtr TravelWorldParisCatalogue::getGroup(std::string_view groupId) const {
    // A Paris group hides a base group with the same id.
    if (MergeItemGroupPtr own = paris_.getGroup(groupId)) return own;
    return base_.getGroup(groupId);
}

MergeItemPtr TravelWorldParisCatalogue::getItem(std::string_view groupId, std::int32_t level) const {
    // The group decides, not the item: when Paris has the group but not the level, the base is not
    // asked.
    if (paris_.getGroup(groupId)) return paris_.getItem(groupId, level);
    return base_.getItem(groupId, level);
}

MergeItemPtr TravelWorldParisCatalogue::getItemBySerializationId(std::string_view serializationId) const {
    // Here the fallback works per item, so an id unknown to Paris still reaches the base.
    if (MergeItemPtr own = paris_.getItemBySerializationId(serializationId)) return own;
    return base_.getItemBySerializationId(serializationId);
}

std::vector<MergeItemGroupPtr> TravelWorldParisCatalogue::groupsInOrder() const {
    // Nothing is filtered out: a group id present in both catalogues is listed twice, although
    // getGroup() returns just the Paris one.
    return joined(base_.groupsInOrder(), paris_.groupsInOrder());
}

std::vector<MergeItemPtr> TravelWorldParisCatalogue::indexedItems() const {
    return joined(base_.indexedItems(), paris_.indexedItems());
}

std::vector<MergeItemPtr> TravelWorldParisCatalogue::getAllItems() const {
    return joined(base_.getAllItems(), paris_.getAllItems());
}

void TravelWorldParisCatalogue::installOverGame() {
    // Instance storage: lives as long as the game's catalogue it extends.
    static const TravelWorldParisCatalogue catalogue(ItemsList::Instance());
    // The static is built on the first call over ItemsList, not over the installed catalogue, so a
    // repeated call installs the same object again instead of stacking Paris on itself.
    MergeItemsCatalogue::install(&catalogue);
}

}  // namespace bw
