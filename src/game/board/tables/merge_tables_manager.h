#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/runtime/manager.h"
#include "core/subjects/manual_subject_context.h"
#include "game/board/model/stored_board_writer.h"
#include "game/board/tables/i_merge_table_builder.h"
#include "game/board/tables/i_merge_table_controller.h"
#include "game/board/tables/i_merge_table_manager_api.h"
#include "record/player/merge_player.h"

namespace bw {

// The registry of boards: one builder and at most one controller per table id. Follows the merge part of
// the player record and hands each stored board to its controller.
class MergeTablesManager : public Manager<MergeTablesManager>, public IMergeTableManagerApi {
public:
    static constexpr const char* MAIN_TABLE_ID = "main";

    // Registers the main board's builder.
    MergeTablesManager();
    ~MergeTablesManager() override;

    // Initialises the builders, makes the main controller, follows the record, saves a new player's initial
    // main board, and installs the main board for level rewards and the gift processor of board items.
    void init() override;

    // None for an id without a controller.
    MergeTableControllerPtr getTableController(const std::string& tableId) const;
    MergeTableControllerPtr getMainTableController() const { return getTableController(MAIN_TABLE_ID); }
    std::vector<std::string> activeTableIds() const;
    // The caller has already run the builder's init with this registry. A new builder replaces the id's
    // controller and the record's boards are applied again.
    void registerTableBuilder(const std::string& tableId, MergeTableBuilderPtr tableBuilder);
    // The existing controller, else one made by the id's builder; none without a builder.
    MergeTableControllerPtr createTableController(const std::string& tableId);
    void onPlayerUpdated(const MergePlayer& player);

    void updateTableInPlayer(const PlayerMergeTable& table, PendingActionMode saveMode) override;
    MergeTable createNewTable(const std::string& tableId) override;
    std::vector<TableCloudInfo> getTableClouds(const std::string& tableId) override;

    // Replays onto a merge part. Boards of the record are never changed in place (see StoredBoardJson).
    // Puts the stored board in place of the record's board of its id (appended when none), keeping the
    // record's pending content.
    static void replaceTableInPlayer(MergePlayer& player, const JSONObject& table);
    // The new stored board with the old one's pending content.
    static JSONObject applyMergeTables(const JSONObject& oldTable, const JSONObject& newTable);
    static void applyAddPendingContentToGivenTable(RawJsonRecord& board, const JSONArray& contents, bool addToFront);
    // The contents made by that id's controller; nothing when the id has no controller.
    static void applyAddPendingContentToGivenTable(const std::string& tableId, RawJsonRecord& board,
                                                   const MergeItemQuantity& quantity, bool addToFront);
    // Removes the first pending content of the same catalogue item.
    static void removePendingContentFromGivenTable(RawJsonRecord& board, const JSONObject& content);

private:
    std::map<std::string, MergeTableBuilderPtr> tableCreators_;
    std::map<std::string, MergeTableControllerPtr> tableManagers_;
    // One per board id: a save writes anew only the cells changed since that board's last save.
    std::map<std::string, StoredBoardWriter, std::less<>> boardWriters_;
    ManualSubjectContext subscriptions_;
};

}  // namespace bw
