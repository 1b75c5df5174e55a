#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/runtime/singleton.h"
#include "game/board/model/merge_item.h"
#include "game/board/model/merge_item_group.h"
#include "game/board/model/merge_items_catalogue.h"
#include "game/content/catalogue/registration_ordered_map.h"

namespace bw {

// The item catalogue: every registered group and every item by serialize id. Built once, on first use, and
// kept for the life of the process; its items are shared by every reader.
class ItemsList final : public Singleton<ItemsList>, public IMergeItemsCatalogue {
public:
    struct Empty {};

    // The full catalogue, built on the first call. It becomes the board's catalogue unless another one is
    // installed.
    static ItemsList& Instance();

    // Every group registered and finished.
    ItemsList();
    // An empty catalogue, for the builder to fill.
    explicit ItemsList(Empty) {}
    ItemsList(const ItemsList&) = delete;
    ItemsList& operator=(const ItemsList&) = delete;

    // By group id, in registration order.
    RegistrationOrderedMap<MergeItemGroupPtr>& itemGroups() { return itemGroups_; }
    const RegistrationOrderedMap<MergeItemGroupPtr>& itemGroups() const { return itemGroups_; }
    // By serialize id; the id of an obsolete item maps to its replacement.
    RegistrationOrderedMap<MergeItemPtr>& items() { return items_; }
    const RegistrationOrderedMap<MergeItemPtr>& items() const { return items_; }
    // Serialize id of each replaced obsolete item -> serialize id of its replacement.
    RegistrationOrderedMap<std::string>& renamedItems() { return renamedItems_; }
    const RegistrationOrderedMap<std::string>& renamedItems() const { return renamedItems_; }

    MergeItemGroupPtr getGroup(std::string_view groupId) const override;
    MergeItemPtr getItem(std::string_view groupId, std::int32_t level) const override;
    MergeItemPtr getItemBySerializationId(std::string_view serializationId) const override;
    std::vector<MergeItemGroupPtr> groupsInOrder() const override;
    std::vector<MergeItemPtr> indexedItems() const override;
    std::vector<MergeItemPtr> getAllItems() const override;

private:
    RegistrationOrderedMap<MergeItemGroupPtr> itemGroups_;
    RegistrationOrderedMap<MergeItemPtr> items_;
    RegistrationOrderedMap<std::string> renamedItems_;
};

}  // namespace bw
