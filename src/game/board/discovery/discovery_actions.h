#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/json/json_support.h"
#include "game/board/model/merge_item_quantity.h"
#include "record/pending/pending_action.h"

namespace bw {

class PendingActionRegistry;

// The free items the game server put aside for the player. JSON {"items": [{"m", "a"}]}; a missing "items"
// is an empty list.
struct PendingFreeItems : public JSONSupport {
    std::vector<MergeItemQuantity> items;

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

// "merge.free-items.save" "1.0" {"pendingFreeItems"}: puts the record in place of the merge part's. Replaces
// any queued save of the same id.
class PendingFreeItemsSave : public MergePendingAction {
public:
    static constexpr const char* kActionId = "merge.free-items.save";
    static constexpr const char* kApiVersion = "1.0";

    explicit PendingFreeItemsSave(PendingFreeItems pendingFreeItems) : pendingFreeItems_(std::move(pendingFreeItems)) {}
    // From the stored parameters.
    explicit PendingFreeItemsSave(const JSONObject& params);
    static std::shared_ptr<PendingFreeItemsSave> fromParams(const JSONObject& params) {
        return std::make_shared<PendingFreeItemsSave>(params);
    }

    const PendingFreeItems& pendingFreeItems() const { return pendingFreeItems_; }

    bool allowReplacement() const override { return true; }
    bool shouldReplace(const PendingAction& oldAction) const override { return oldAction.actionId() == kActionId; }
    std::string actionId() const override { return kActionId; }
    std::string apiVersion() const override { return kApiVersion; }
    JSONObject getActionParams() const override;
    using MergePendingAction::updatePlayer;
    void updatePlayer(MergePlayer& mergePlayer) override;

private:
    PendingFreeItems pendingFreeItems_;
};

// "merge.table.know-items-save" "1.0" {"knownItems": [serialize ids]}: puts the list in place of the merge
// part's known items. Replaces any queued save of the same id.
class MergeTableKnownItemsSave : public MergePendingAction {
public:
    static constexpr const char* kActionId = "merge.table.know-items-save";
    static constexpr const char* kApiVersion = "1.0";

    explicit MergeTableKnownItemsSave(std::vector<std::string> knownItems) : knownItems_(std::move(knownItems)) {}
    explicit MergeTableKnownItemsSave(const JSONObject& params);
    static std::shared_ptr<MergeTableKnownItemsSave> fromParams(const JSONObject& params) {
        return std::make_shared<MergeTableKnownItemsSave>(params);
    }

    const std::vector<std::string>& knownItems() const { return knownItems_; }

    bool allowReplacement() const override { return true; }
    bool shouldReplace(const PendingAction& oldAction) const override { return oldAction.actionId() == kActionId; }
    std::string actionId() const override { return kActionId; }
    std::string apiVersion() const override { return kApiVersion; }
    JSONObject getActionParams() const override;
    using MergePendingAction::updatePlayer;
    void updatePlayer(MergePlayer& mergePlayer) override;

private:
    std::vector<std::string> knownItems_;
};

// Teaches a registry to rebuild the two saves from their parcels (the game server replays them).
void registerDiscoveryActions(PendingActionRegistry& registry);

}  // namespace bw
