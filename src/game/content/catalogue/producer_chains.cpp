/*
 * Builds the chains whose upper levels produce items for energy. Each itemGroup() first makes the
 * plain items through producerChain, then reaches into the finished group with at() and sets up
 * production on the top levels, so lower levels exist only as steps towards them. Chains feed one
 * another by group id: the toy shop gives toy piles, and the highest pile gives toys. Later levels
 * of a timed chain have larger batches and shorter refills.
 */
#include "game/content/catalogue/producer_chains.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/content/catalogue/item_definitions.h"

namespace bw {

namespace {

using namespace item_definitions;

// An energy producer whose batch refills over refillTime milliseconds.
void makeTimedProducer(MergeItem& item, std::int32_t itemsInBatch, std::int64_t refillTime,
                       std::vector<ProducedGroup> makes) {
    // Batch size and refill time belong together: TimeConstrained renewal needs
    // productionBatchRespawn to know when the batch is back. No productionLimit is set here,
    // unlike for the toy pile.
    item.productionMode = ProductionMode::EnergyProduction;
    item.productionRenewals = ProductionRenewals::TimeConstrained;
    item.productionItemsInBatch = itemsInBatch;
    item.productionBatchRespawn = refillTime;
    item.producedItems = weighted(std::move(makes));
}

// Puts the rarity on level 0 alone; the other levels keep the value they were created with. The
// list must not be empty, since front() is read without a check.
MergeItemGroupPtr producerChain(std::string id, std::string displayName, float rarity,
                                std::vector<MergeItemPtr> items) {
    items.front()->rarity = rarity;
    return makeGroup(std::move(id), std::move(displayName), std::move(items));
}

// The group holds pointers, so a change through this reference changes the item in the group
// itself. The level counts from 0 and is not checked: the group must have more than that many
// items.
MergeItem& at(const MergeItemGroupPtr& group, std::size_t level) {
    return *group->items[level];
}

// The sum is in milliseconds, as makeTimedProducer expects: 2 hours 30 minutes gives 9,000,000.
std::int64_t hoursAndMinutes(std::int64_t h, std::int64_t m) {
    return MergeItem::hours(h) + MergeItem::minutes(m);
}

}  // namespace

MergeItemGroupPtr ToyPileItem::itemGroup() {
    MergeItemGroupPtr group = producerChain("toy-pile", "Toy Piles", 71.11f, sameNamedItems("Toy pile", 3));
    for (const MergeItemPtr& item : group->items) item->allowSelling = true;
    // Only the top pile produces. It has a limit of 5 and no refill time, so it does not go
    // through makeTimedProducer.
    MergeItem& pile = at(group, 2);
    pile.productionMode = ProductionMode::EnergyProduction;
    pile.productionLimit = 5;
    pile.producedItems = weighted({draw("toy", {{0, 10}})});
    return group;
}

MergeItemGroupPtr ToyCreator::itemGroup() {
    MergeItemGroupPtr group = producerChain("toy-creator", "Toy Shop", 45.8f, sameNamedItems("Toy Shop", 6));
    // The shop gives level 0 piles, while only level 2 piles make toys. The batch grows from 5 to
    // 21 as the refill falls from 3 hours to 1.5.
    makeTimedProducer(at(group, 3), 5, MergeItem::hours(3), {draw("toy-pile", {{0, 10}})});
    makeTimedProducer(at(group, 4), 11, hoursAndMinutes(2, 30), {draw("toy-pile", {{0, 10}})});
    makeTimedProducer(at(group, 5), 21, hoursAndMinutes(1, 30), {draw("toy-pile", {{0, 10}})});
    return group;
}

MergeItemGroupPtr FurnitureCreator::itemGroup() {
    std::vector<MergeItemPtr> items = sameNamedItems("Furniture Box", 9);
    // Only level 0 has a name of its own. This has to come before the list is moved into
    // producerChain, which leaves items unusable here.
    items.front()->displayName = "Furniture Parts";
    MergeItemGroupPtr group = producerChain("furniture-creator", "Furniture Creator", 32.7f, std::move(items));
    // Weights are shared across both groups: 80 + 10 for furniture and 10 for planks make 100, so
    // one draw in ten gives planks. Planks keep that share on all five producing levels, while
    // each level refills 20 minutes faster than the one before.
    makeTimedProducer(at(group, 4), 15, hoursAndMinutes(2, 40),
                      {draw("furniture", {{0, 80}, {1, 10}}), draw("planks", {{0, 10}})});
    makeTimedProducer(at(group, 5), 29, hoursAndMinutes(2, 20),
                      {draw("furniture", {{0, 70}, {1, 15}, {2, 5}}), draw("planks", {{0, 10}})});
    makeTimedProducer(at(group, 6), 39, MergeItem::hours(2),
                      {draw("furniture", {{0, 70}, {1, 15}, {2, 5}}), draw("planks", {{0, 10}})});
    makeTimedProducer(at(group, 7), 49, hoursAndMinutes(1, 40),
                      {draw("furniture", {{0, 70}, {1, 10}, {2, 10}}), draw("planks", {{0, 10}})});
    makeTimedProducer(at(group, 8), 59, hoursAndMinutes(1, 20),
                      {draw("furniture", {{0, 70}, {1, 10}, {2, 10}}), draw("planks", {{0, 10}})});
    return group;
}

MergeItemGroupPtr ToolboxCreator::itemGroup() {
    MergeItemGroupPtr group = producerChain("toolbox-creator", "Tools Creator", 19.75f, sameNamedItems("Toolbox", 6));
    // Paint gains weight with each level, 20, 25, then 30 in 100, at the expense of level 0 tools.
    makeTimedProducer(at(group, 3), 33, hoursAndMinutes(1, 30),
                      {draw("tool", {{0, 70}, {1, 10}}), draw("paint", {{0, 20}})});
    makeTimedProducer(at(group, 4), 43, hoursAndMinutes(1, 15),
                      {draw("tool", {{0, 65}, {1, 10}}), draw("paint", {{0, 25}})});
    makeTimedProducer(at(group, 5), 53, MergeItem::hours(1),
                      {draw("tool", {{0, 55}, {1, 10}, {2, 5}}), draw("paint", {{0, 30}})});
    return group;
}

MergeItemGroupPtr ClothesCreator::itemGroup() {
    MergeItemGroupPtr group = producerChain(
        "clothes-creator", "Clothes Creator", 0.0f,
        namedItems({"Needles", "Sewing santimeter", "Threads", "Sewing machine", "Sewing machine", "Sewing machine"}));
    // The three producing levels are the ones named Sewing machine. Level 1 clothes appear from
    // level 4 on, with 10 and then 20 in 100.
    makeTimedProducer(at(group, 3), 19, MergeItem::hours(3), {draw("clothes", {{0, 100}})});
    makeTimedProducer(at(group, 4), 25, hoursAndMinutes(2, 30), {draw("clothes", {{0, 90}, {1, 10}})});
    makeTimedProducer(at(group, 5), 31, MergeItem::hours(2), {draw("clothes", {{0, 80}, {1, 20}})});
    return group;
}

MergeItemGroupPtr FastFoodPastryCreator::itemGroup() {
    MergeItemGroupPtr group =
        producerChain("fastfoodpastry-creator", "Fast Food Creator", 0.0f,
                      namedItems({"Tires", "Tires", "Food truck", "Food truck", "Food truck", "Food truck"}));
    // Level 2 is named Food truck as well but gets no production; the truck starts to produce at
    // level 3.
    makeTimedProducer(at(group, 3), 31, hoursAndMinutes(1, 30),
                      {draw("pastry", {{0, 75}}), draw("fastfood", {{0, 25}})});
    makeTimedProducer(at(group, 4), 45, hoursAndMinutes(1, 15),
                      {draw("pastry", {{0, 60}, {1, 5}}), draw("fastfood", {{0, 35}})});
    makeTimedProducer(at(group, 5), 57, MergeItem::hours(1),
                      {draw("pastry", {{0, 45}, {1, 15}}), draw("fastfood", {{0, 35}, {1, 5}})});
    return group;
}

MergeItemGroupPtr VegetablesCreator::itemGroup() {
    MergeItemGroupPtr group =
        producerChain("vegetables-creator", "Vegetables Creator", 0.0f, sameNamedItems("Vegetable Box", 6));
    // The weight of level 1 vegetables climbs from 5 to 15 to 30 in 100, so a higher box improves
    // what it gives as well as how much.
    makeTimedProducer(at(group, 3), 15, hoursAndMinutes(2, 30), {draw("vegetables", {{0, 95}, {1, 5}})});
    makeTimedProducer(at(group, 4), 29, MergeItem::hours(2), {draw("vegetables", {{0, 85}, {1, 15}})});
    makeTimedProducer(at(group, 5), 45, hoursAndMinutes(1, 30), {draw("vegetables", {{0, 70}, {1, 30}})});
    return group;
}

}  // namespace bw
