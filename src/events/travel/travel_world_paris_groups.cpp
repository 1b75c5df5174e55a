/*
 * Builds the seven item groups of the Paris trip and sets which of their items produce others.
 * Every stage of the plane makes the first items of travel essentials, sightseeing and bags; the
 * last items of sightseeing and bags in turn make desserts and fashion. The film set stands in no
 * draw list here and is named in the task table instead.
 */
#include "events/travel/travel_world_paris_groups.h"

#include <string>

#include "events/travel/travel_world_paris_tasks.h"
#include "game/content/catalogue/item_definitions.h"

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

std::vector<MergeItemGroupPtr> travelWorldParisGroups() {
    MergeItemGroupPtr plane = makeGroup(P::kPlane, "Plane", namedItems({"Ticket", "Airport", "Plane"}));
    // All the plane's stages produce. The batch grows by ten with each level: level 0 gives 20 and
    // level 2 gives 40. The weights 70, 15 and 15 add up to 100.
    for (const MergeItemPtr& item : plane->items) {
        producer(*item, 20 + 10 * item->level,
                 {draw(P::kTravelEssentials, {{0, 70}}), draw(P::kSightseeings, {{0, 15}}), draw(P::kBags, {{0, 15}})});
    }
    MergeItemGroupPtr essentials =
        makeGroup(P::kTravelEssentials, "Travel essentials", namedItems({"Passport", "Camera", "Map", "Guide book"}));
    MergeItemGroupPtr sightseeing =
        makeGroup(P::kSightseeings, "Sightseeing", namedItems({"Postcard", "Easel", "Eiffel Tower"}));
    // Index 2 is the third name in the list above, so adding or moving names changes which item
    // produces.
    producer(*sightseeing->items[2], 20, {draw(P::kDesserts, {{0, 80}, {1, 20}})});
    MergeItemGroupPtr bags = makeGroup(P::kBags, "Bags", namedItems({"Handbag", "Suitcase"}));
    producer(*bags->items[1], 20, {draw(P::kFashion, {{0, 80}, {1, 20}})});
    MergeItemGroupPtr desserts =
        makeGroup(P::kDesserts, "French desserts",
                  namedItems({"Macaron", "Croissant", "Eclair", "Madeleine", "Crepe", "Tarte", "Souffle", "Gateau"}));
    MergeItemGroupPtr fashion = makeGroup(
        P::kFashion, "Fashion", namedItems({"Beret", "Scarf", "Gloves", "Sunglasses", "Perfume", "Hat", "Gown"}));
    MergeItemGroupPtr filming = makeGroup(P::kFilming, "Film set", namedItems({"Clapper", "Film camera"}));
    return {plane, essentials, sightseeing, bags, desserts, fashion, filming};
}

}  // namespace bw
