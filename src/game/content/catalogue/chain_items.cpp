/*
 * Builds the merge chains, one itemGroup per item type, each passing an id, a display name, a
 * rarity and an ordered item list to the local chain helper. The helper puts the rarity on the
 * first item and wraps the list into a group. Position in the list is the level, so reordering or
 * inserting names shifts the levels after that point. Nothing is cached here: each call assembles
 * its list again.
 */
#include "game/content/catalogue/chain_items.h"

#include <string>
#include <vector>

#include "game/content/catalogue/item_definitions.h"

namespace bw {

namespace {

using namespace item_definitions;

// rarity: of level 0; 0 leaves the chain without one.
MergeItemGroupPtr chain(std::string id, std::string displayName, float rarity, std::vector<MergeItemPtr> items) {
    // The list must not be empty, since front() on an empty vector is undefined. The write has to
    // come before the move below, which gives the items away. For tools, Screwdriver gets 0.15 and
    // the other eleven are not touched here.
    items.front()->rarity = rarity;
    return makeGroup(std::move(id), std::move(displayName), std::move(items));
}

}  // namespace

MergeItemGroupPtr ToolItem::itemGroup() {
    return chain("tool", "Tools", 0.15f,
                 namedItems({"Screwdriver", "Hammer", "Pliers", "Stationery knife", "Saw", "Wooden hammer",
                             "Tape measure", "Ax", "Big hammer", "Hand drill", "Level", "Angle grinder"}));
}

MergeItemGroupPtr ToyItem::itemGroup() {
    return chain("toy", "Toys", 27.78f, namedItems({"Toy box", "Unicorn", "Owl", "Robot dog", "Doll", "Car", "Bear"}));
}

// One name and a count replace the list, as the levels share a display name.
MergeItemGroupPtr FlowerbedItem::itemGroup() {
    return chain("flowerbed", "Flowerbed", 9.14f, sameNamedItems("Flowerbed", 7));
}

// Roller fills levels 3 and 4, so a display name doesn't identify a level.
MergeItemGroupPtr PaintItem::itemGroup() {
    return chain("paint", "Paint", 0.5f,
                 namedItems({"Brush", "Closed Jar", "Opened Jar", "Roller", "Roller", "Tape", "Scissors", "Spray",
                             "Gloves", "Ladder"}));
}

MergeItemGroupPtr FurnitureItem::itemGroup() {
    return chain("furniture", "Furniture", 0.6f,
                 namedItems({"Stool", "Chair", "Armchair", "Nightstand", "Bed", "Table", "Bookcase", "Sofa",
                             "Double Bed", "King Bed"}));
}

MergeItemGroupPtr PlanksItem::itemGroup() {
    return chain("planks", "Planks", 11.4f, namedItems({"Log", "Plank", "Planks", "Planks", "Planks", "Planks"}));
}

// Zero rarity is deliberate input here: T-Shirt is set to 0, leaving this chain without one.
MergeItemGroupPtr ClothesItem::itemGroup() {
    return chain("clothes", "Clothes", 0.0f,
                 namedItems({"T-Shirt", "Sneakers", "Skirt", "Hoodie", "Jeans", "Dress", "Cap"}));
}

MergeItemGroupPtr FastFoodItem::itemGroup() {
    return chain("fastfood", "Fast Food", 0.3f,
                 namedItems({"Taco", "French Fries", "Pizza", "Hot Dog", "Burger", "Noodles", "Grilled Chicken"}));
}

MergeItemGroupPtr PastryItem::itemGroup() {
    return chain("pastry", "Pastry", 0.15f,
                 namedItems({"Croissant", "Bagel", "Baguette", "Toast Bread", "Sandwich", "Pretzel", "Baps", "Waffles",
                             "Cracker", "Fortune Cookie"}));
}

MergeItemGroupPtr VegetablesItem::itemGroup() {
    return chain("vegetables", "Vegetables", 0.15f,
                 namedItems({"Tomato", "Cucumber", "Corn", "Eggplant", "Pepper", "Cabbage"}));
}

}  // namespace bw
