#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "board/model/merge_item.h"
#include "board/model/merge_item_group.h"
#include "board/model/merge_items_catalogue.h"
#include "content/catalogue/registration_ordered_map.h"

namespace bw {

// The item catalogue: every registered group and every item by serialize id. Built once, on first use, and
// kept for the life of the process; its items are shared by every reader.
class ItemsList final : public IMergeItemsCatalogue {
public:
    // The full catalogue; the first call builds it and installs it as the board's catalogue.
    static ItemsList& Instance();
    // Every group registered and finished.
    static std::unique_ptr<ItemsList> createFull();

    // An empty catalogue, for the builder to fill.
    ItemsList() = default;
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

private:
    RegistrationOrderedMap<MergeItemGroupPtr> itemGroups_;
    RegistrationOrderedMap<MergeItemPtr> items_;
    RegistrationOrderedMap<std::string> renamedItems_;
};

}  // namespace bw
