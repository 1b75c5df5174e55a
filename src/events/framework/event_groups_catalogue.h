#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "game/board/model/merge_items_catalogue.h"
#include "game/content/catalogue/items_list.h"

namespace bw {

// A catalogue that lays the item groups of live events over another one, which this build's catalogue lacks:
// development runs of the events and their tests install it, the art program draws its groups. Its own groups are
// looked up first.
class EventGroupsCatalogue final : public IMergeItemsCatalogue {
public:
    using GroupsSource = std::function<std::vector<MergeItemGroupPtr>()>;

    // `base` outlives the catalogue.
    EventGroupsCatalogue(const IMergeItemsCatalogue& base, const std::vector<MergeItemGroupPtr>& groups);

    MergeItemGroupPtr getGroup(std::string_view groupId) const override;
    MergeItemPtr getItem(std::string_view groupId, std::int32_t level) const override;
    MergeItemPtr getItemBySerializationId(std::string_view serializationId) const override;
    std::vector<MergeItemGroupPtr> groupsInOrder() const override;
    std::vector<MergeItemPtr> indexedItems() const override;
    std::vector<MergeItemPtr> getAllItems() const override;

    // The groups an event lays over the game's catalogue at the next installOverGame.
    static void addGroups(GroupsSource source);
    // The game's catalogue with every added event's groups, made once and installed as the boards' catalogue;
    // nothing without added groups.
    static void installOverGame();

private:
    const IMergeItemsCatalogue& base_;
    ItemsList own_{ItemsList::Empty{}};
};

}  // namespace bw
