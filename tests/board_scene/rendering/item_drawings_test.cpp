#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "art/item_art.h"
#include "game/content/catalogue/items_list.h"

namespace bw {
namespace {

bool creditsAnAmount(const MergeItem& item) {
    return item.mergeConsumableType != MergeConsumableType::None;
}

// An item is drawn as what its name says: two items of one group with different names get different drawings,
// and levels that share a name share one. Items that credit an amount ("XP 1", "XP 3") are one thing in
// different amounts and may share theirs.
TEST(ItemDrawingsTest, ItemsWithDifferentNamesAreDrawnDifferently) {
    int compared = 0;
    for (const auto& [id, group] : ItemsList::Instance().itemGroups()) {
        if (!group->originalItems.front()->replaceWithGroupId.empty()) continue;
        std::map<art::Motif, std::string> namesByDrawing;
        for (const MergeItemPtr& item : group->items) {
            const art::Motif drawing = art::itemDrawing(id, item->displayName);
            if (drawing == nullptr || creditsAnAmount(*item)) continue;
            const auto [known, added] = namesByDrawing.emplace(drawing, item->displayName);
            EXPECT_TRUE(added || known->second == item->displayName)
                << item->serializeId() << " \"" << item->displayName << "\" is drawn as \"" << known->second << "\"";
            ++compared;
        }
    }
    EXPECT_GT(compared, 100);
}

TEST(ItemDrawingsTest, ChestsHaveNoItemDrawingAndAnUnknownGroupThrows) {
    EXPECT_EQ(art::itemDrawing("toy-gift-chest", "Toys Chest"), nullptr);
    EXPECT_THROW(art::itemDrawing("ghost", "Ghost"), std::runtime_error);
}

}  // namespace
}  // namespace bw
