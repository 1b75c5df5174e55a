/*
 * Builds the chests whose contents come out web-covered. Each itemGroup() starts a sequence with
 * webbed(), appends fixed items and weighted draws in the order they are given, and passes it to
 * webChest, which turns it into a free-production item. The batch size is taken from the built
 * sequence, so contents and count cannot drift apart.
 */
#include "game/content/catalogue/web_chests.h"

#include <string>
#include <vector>

#include "game/content/catalogue/item_definitions.h"

namespace bw {

namespace {

using namespace item_definitions;

constexpr ItemHighlightColor kWebChestColor = ItemHighlightColor::fromBytes(125, 232, 255, 255);
// Level 0 furniture four times in five, level 1 otherwise.
const LevelProbabilityMap kFurnitureDraw = {{0, 80}, {1, 20}};

// Returns a new sequence on each call, so chests never share one. The switch to blocked items is
// set at the start and covers what is appended after it.
DrawSequence webbed() {
    return DrawSequence(MergeProducedItems::switchToBlockedItem());
}

MergeItemPtr webChest(const std::string& displayName, const DrawSequence& contents) {
    MergeItemPtr chest = namedItem(displayName);
    chest->productionMode = ProductionMode::FreeProduction;
    chest->allowSelling = true;
    chest->prohibitAdvertising = true;
    chest->rarity = 50.0f;
    chest->highlightColor = kWebChestColor;
    chest->producedItems = contents.build();
    // Must follow the assignment of producedItems, which it reads. Changing a sequence changes the
    // batch with it, with no number to keep in step.
    chest->productionItemsInBatch = chest->producedItems->getFixedItemsCount();
    return chest;
}

// The web furniture chests share their opening: each larger chest goes on where the smaller one ends.
DrawSequence& furnitureFirstFive(DrawSequence& contents) {
    // Appends to the caller's sequence and returns that same object for chaining. 2 furniture, 1
    // draw and 2 planks make the five.
    return contents.then("furniture", 0, 2).thenDraw("furniture", kFurnitureDraw).then("planks", 0, 2);
}

DrawSequence& furnitureFirstEleven(DrawSequence& contents) {
    // The five above plus 4 furniture and 2 draws make eleven.
    return furnitureFirstFive(contents).then("furniture", 0, 4).thenDraw("furniture", kFurnitureDraw, 2);
}

}  // namespace

MergeItemGroupPtr WebChestTools::itemGroup() {
    const std::string name = "Web Tools Chest";
    return makeGroup(
        "chest-web-tools", name,
        {webChest(name,
                  webbed().then("tool", 0, 2).then("paint", 0).thenDraw("tool", {{0, 70}, {1, 20}, {2, 10}}, 2))});
}

MergeItemGroupPtr WebChestFurniture::itemGroup() {
    const std::string name = "Web Furniture Chest";
    // Three separate sequences, because the helpers change the one they are given; a shared one
    // would pile up the contents of all sizes.
    DrawSequence small = webbed();
    DrawSequence medium = webbed();
    DrawSequence large = webbed();
    furnitureFirstFive(small);
    furnitureFirstEleven(medium);
    // After the shared eleven come 3 + 2 + 5 + 1 furniture, 22 items in all, before the closing
    // planks.
    furnitureFirstEleven(large)
        .then("furniture", 0, 3)
        .thenDraw("furniture", kFurnitureDraw, 2)
        .then("furniture", 0, 5)
        .thenDraw("furniture", kFurnitureDraw)
        .then("planks", 0);
    std::vector<MergeItemPtr> items = {webChest(name, small), webChest(name, medium), webChest(name, large)};
    // Levels 1 and 2 are flagged, so only the smallest chest keeps the default.
    items[1]->hideInCreatedFrom = true;
    items[2]->hideInCreatedFrom = true;
    return makeGroup("chest-web-furniture", name, std::move(items));
}

MergeItemGroupPtr WebChestToys::itemGroup() {
    const std::string name = "Web Toys Chest";
    // The temporary from webbed() lives until the whole expression ends, long enough for webChest
    // to build from it.
    return makeGroup("chest-web-toys", name, {webChest(name, webbed().then("toy", 0, 5))});
}

MergeItemGroupPtr WebChestPastry::itemGroup() {
    const std::string name = "Web Pastry Chest";
    return makeGroup(
        "chest-web-pastry", name,
        {webChest(name, webbed().then("pastry", 0, 2).thenDraw("pastry", {{0, 80}, {1, 20}}).then("fastfood", 0, 2))});
}

MergeItemGroupPtr WebChestVegetables::itemGroup() {
    const std::string name = "Web Vegetables Chest";
    return makeGroup(
        "chest-web-vegetables", name,
        {webChest(
            name,
            webbed().then("vegetables", 0, 2).thenDraw("vegetables", {{0, 80}, {1, 20}}).then("vegetables", 0, 2))});
}

MergeItemGroupPtr WebChestClothes::itemGroup() {
    const std::string name = "Web Clothes Chest";
    return makeGroup(
        "chest-web-clothes", name,
        {webChest(name, webbed().then("clothes", 0, 3).thenDraw("clothes", {{0, 70}, {1, 20}, {2, 10}}, 2))});
}

}  // namespace bw
