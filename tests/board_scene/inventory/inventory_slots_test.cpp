/*
 * Tests two rules of the inventory slots without a scene: the order in which stored items are
 * shown, and the settling of a slot purchase. The purchase gets a stub inventory and two
 * callbacks, one that answers the charge and one that adds the slot. Recording the calls to both
 * shows how far each purchase got: capacity check first, then charge, then slot.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_scene/inventory/inventory_slots.h"

namespace bw {
namespace {

MergeCellContentPtr content(const std::string& group, std::int32_t level) {
    auto item = std::make_shared<MergeItem>();
    item->groupId = group;
    item->level = level;
    return std::make_shared<MergeCellContent>(item);
}

// An inventory whose capacity the test sets; it only answers what a slot purchase asks.
class FixedInventory : public IMergeInventoryController {
public:
    explicit FixedInventory(std::int32_t capacity) : capacity_(capacity) {}

    BehaviorSubject<std::int32_t>& currentCapacity() override { return capacity_; }
    std::int32_t maxCapacity() const override { return 50; }
    // Price of the slot after the current capacity: at 3 it is 4 * 4 - 14 = 2, at 49 it is 4 * 50
    // - 14 = 186.
    std::int32_t getNextSlotPrice() const override { return 4 * (capacity_.value() + 1) - 14; }
    BehaviorSubjectRepeat<MergeContentListPtr>& itemsInInventory() override { return items_; }
    // Left empty, so the capacity stays fixed during a purchase and an added slot shows up through
    // the callback alone.
    void increaseCapacity(MergeTable&, std::int32_t, std::int32_t) override {}
    void addItem(MergeTable&, const MergeCellContent&) override {}
    void removeItem(MergeTable&, const MergeCellContent&) override {}
    // False at 50, which is what stops a purchase before the charge.
    bool canUpgrade() const override { return capacity_.value() < maxCapacity(); }
    bool canPutToInventory() const override { return true; }
    bool containsElement(const MergeItem*) const override { return false; }
    std::int32_t getItemsAmount(const MergeItem*) const override { return 0; }

private:
    BehaviorSubject<std::int32_t> capacity_;
    // Starts with an empty list instead of a null pointer, so readers can dereference the value.
    BehaviorSubjectRepeat<MergeContentListPtr> items_{std::make_shared<MergeContentList>()};
};

std::vector<std::string> ids(const std::vector<MergeCellContentPtr>& contents) {
    std::vector<std::string> shown;
    for (const MergeCellContentPtr& stored : contents) shown.push_back(stored->item->serializeId());
    return shown;
}

TEST(InventorySlotsTest, StoredItemsAreShownByGroupAndLevelWhateverTheirStoredOrder) {
    // The two equal paint:2 items check that sorting keeps duplicates as separate entries.
    const MergeContentList stored = {content("tool", 3), content("paint", 2), content("tool", 0), content("paint", 2),
                                     content("chest", 5)};
    EXPECT_EQ(ids(InventorySlots::displayOrder(stored)),
              (std::vector<std::string>{"chest:5", "paint:2", "paint:2", "tool:0", "tool:3"}));
    EXPECT_TRUE(InventorySlots::displayOrder({}).empty());
    // A null entry is dropped, not shown as an empty slot.
    EXPECT_EQ(ids(InventorySlots::displayOrder({nullptr, content("tool", 1)})), (std::vector<std::string>{"tool:1"}));
}

TEST(InventorySlotsTest, ASlotIsAddedOnlyWhenTheBoardCanGrowAndTheChargeIsAnswered) {
    struct Case {
        const char* name;
        std::int32_t capacity;
        bool chargeAnswer;
        // Tells whether the charge callback is called at all, not whether it succeeds: a refused
        // charge has charged true and added false.
        bool charged;
        bool added;
    };
    const Case cases[] = {
        {.name = "a charged slot", .capacity = 3, .chargeAnswer = true, .charged = true, .added = true},
        {.name = "a refused charge", .capacity = 3, .chargeAnswer = false, .charged = true, .added = false},
        {.name = "the maximum reached while the store was open",
         .capacity = 50,
         .chargeAnswer = true,
         .charged = false,
         .added = false},
    };
    for (const Case& c : cases) {
        FixedInventory inventory(c.capacity);
        std::vector<std::string> charges;
        std::vector<std::int32_t> slots;
        // The price of 2 is passed in by the caller and must reach both callbacks unchanged.
        const bool bought = InventorySlots::settlePurchase(
            inventory, 2,
            [&](const std::string& productId, std::int32_t price) {
                charges.push_back(productId + " " + std::to_string(price));
                return c.chargeAnswer;
            },
            [&](std::int32_t price) { slots.push_back(price); });
        EXPECT_EQ(bought, c.added) << c.name;
        EXPECT_EQ(charges.size(), c.charged ? 1u : 0u) << c.name;
        if (c.charged && !charges.empty()) {
            // The product id carries the capacity before the purchase, so buying the fourth slot
            // is charged as inventory-enlarge-3.
            EXPECT_EQ(charges[0], "inventory-enlarge-3 2") << c.name;
        }
        // The slot callback must run exactly once after an accepted charge and not at all
        // otherwise.
        EXPECT_EQ(slots, c.added ? std::vector<std::int32_t>{2} : std::vector<std::int32_t>{}) << c.name;
    }
}

}  // namespace
}  // namespace bw
