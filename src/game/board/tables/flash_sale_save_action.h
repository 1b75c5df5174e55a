#pragma once

#include "game/board/tables/player_flash_sale_info.h"
#include "record/pending/pending_action.h"

namespace bw {

// "merge.flashsale.save" "1.0" {"flashSaleInfo"}: puts the state in place of the record's. Replaces any queued
// save of the state.
class FlashSaleSaveAction : public MergePendingAction {
public:
    static constexpr const char* ACTION_ID = "merge.flashsale.save";
    static constexpr const char* API_VERSION = "1.0";

    explicit FlashSaleSaveAction(PlayerFlashSaleInfo flashSaleInfo) : flashSaleInfo_(flashSaleInfo) {}
    // From the stored parameters; a missing state reads as a fresh one.
    explicit FlashSaleSaveAction(const JSONObject& params);

    const PlayerFlashSaleInfo& flashSaleInfo() const { return flashSaleInfo_; }

    bool allowReplacement() const override { return true; }
    bool shouldReplace(const PendingAction& oldAction) const override { return oldAction.actionId() == ACTION_ID; }
    std::string actionId() const override { return ACTION_ID; }
    std::string apiVersion() const override { return API_VERSION; }
    JSONObject getActionParams() const override;
    using MergePendingAction::updatePlayer;
    void updatePlayer(MergePlayer& mergePlayer) override;

private:
    PlayerFlashSaleInfo flashSaleInfo_;
};

}  // namespace bw
