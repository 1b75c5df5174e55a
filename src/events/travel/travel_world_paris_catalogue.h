#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/board/model/merge_items_catalogue.h"
#include "game/content/catalogue/items_list.h"

namespace bw {

// A catalogue that adds the Paris trip's item groups ("event-france-...") to another one, which this build's
// catalogue lacks: development runs of the travel event and tests install it, the art program draws its groups. Its
// own groups are looked up first.
class TravelWorldParisCatalogue final : public IMergeItemsCatalogue {
public:
    // `base` outlives the catalogue.
    explicit TravelWorldParisCatalogue(const IMergeItemsCatalogue& base);

    MergeItemGroupPtr getGroup(std::string_view groupId) const override;
    MergeItemPtr getItem(std::string_view groupId, std::int32_t level) const override;
    MergeItemPtr getItemBySerializationId(std::string_view serializationId) const override;
    std::vector<MergeItemGroupPtr> groupsInOrder() const override;
    std::vector<MergeItemPtr> indexedItems() const override;
    std::vector<MergeItemPtr> getAllItems() const override;

    // The Paris groups, new each call.
    static std::vector<MergeItemGroupPtr> parisGroups();
    // The game's catalogue with the Paris groups, made on first use and installed as the boards' catalogue.
    static void installOverGame();

private:
    const IMergeItemsCatalogue& base_;
    ItemsList paris_{ItemsList::Empty{}};
};

}  // namespace bw
