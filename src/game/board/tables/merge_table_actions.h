#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/json/json_object.h"
#include "game/board/model/merge_cell_content.h"
#include "game/board/model/player_merge_table.h"
#include "record/pending/pending_action.h"

namespace bw {

class PendingActionRegistry;

// The pending actions of a board. Each keeps its parameters in their stored form, so the client and the game
// server replay the same code onto any record.

// "merge.table.table-save" "2.0" {"mergeTable": stored board}: puts the board in place of the record's board
// of the same table id, keeping the record's pending content. Replaces a queued save of the same board.
class MergeTableSaveTableAction : public MergePendingAction {
public:
    static constexpr const char* kActionId = "merge.table.table-save";
    static constexpr const char* kApiVersion = "2.0";

    explicit MergeTableSaveTableAction(const PlayerMergeTable& mergeTable);
    explicit MergeTableSaveTableAction(JSONObject mergeTable) : mergeTable_(std::move(mergeTable)) {}
    static std::shared_ptr<MergeTableSaveTableAction> fromParams(const JSONObject& params);

    const JSONObject& mergeTable() const { return mergeTable_; }

    bool allowReplacement() const override { return true; }
    bool shouldReplace(const PendingAction& oldAction) const override;
    // The board's id.
    std::string replacementKey() const override;
    std::string actionId() const override { return kActionId; }
    std::string apiVersion() const override { return kApiVersion; }
    JSONObject getActionParams() const override;
    using MergePendingAction::updatePlayer;
    void updatePlayer(MergePlayer& mergePlayer) override;

private:
    JSONObject mergeTable_;
};

// "merge.table.add-pending-content" "2.0" {"content": [...], "tableId", "addToFront"}.
class MergeTableAddPendingContent : public MergePendingAction {
public:
    static constexpr const char* kActionId = "merge.table.add-pending-content";
    static constexpr const char* kApiVersion = "2.0";

    MergeTableAddPendingContent(const std::vector<MergeCellContentPtr>& content, std::string tableId, bool addToFront);
    // From the stored parameters.
    explicit MergeTableAddPendingContent(const JSONObject& params);
    static std::shared_ptr<MergeTableAddPendingContent> fromParams(const JSONObject& params) {
        return std::make_shared<MergeTableAddPendingContent>(params);
    }

    const JSONArray& content() const { return content_; }
    const std::string& tableId() const { return tableId_; }
    bool addToFront() const { return addToFront_; }

    std::string actionId() const override { return kActionId; }
    std::string apiVersion() const override { return kApiVersion; }
    JSONObject getActionParams() const override;
    using MergePendingAction::updatePlayer;
    void updatePlayer(MergePlayer& mergePlayer) override;

private:
    JSONArray content_;
    std::string tableId_;
    bool addToFront_ = false;
};

// "merge.table.remove-pending-content" "2.0" {"content": one content, "tableId"}.
class MergeTableRemovePendingContent : public MergePendingAction {
public:
    static constexpr const char* kActionId = "merge.table.remove-pending-content";
    static constexpr const char* kApiVersion = "2.0";

    MergeTableRemovePendingContent(const MergeCellContent& content, std::string tableId);
    explicit MergeTableRemovePendingContent(const JSONObject& params);
    static std::shared_ptr<MergeTableRemovePendingContent> fromParams(const JSONObject& params) {
        return std::make_shared<MergeTableRemovePendingContent>(params);
    }

    const JSONObject& content() const { return content_; }
    const std::string& tableId() const { return tableId_; }

    std::string actionId() const override { return kActionId; }
    std::string apiVersion() const override { return kApiVersion; }
    JSONObject getActionParams() const override;
    using MergePendingAction::updatePlayer;
    void updatePlayer(MergePlayer& mergePlayer) override;

private:
    JSONObject content_;
    std::string tableId_;
};

// Teaches a registry to rebuild the board actions and the saves of the store offer and of the flash sale from
// their parcels (the game server replays them).
void registerMergeTableActions(PendingActionRegistry& registry);

}  // namespace bw
