#pragma once

#include <memory>

#include "game/board/tables/player_flash_sale_info.h"
#include "record/pending/pending_action.h"

namespace bw {

// "merge.flashsale.save" "1.0" {"flashSaleInfo"}: puts the state in place of the record's. Replaces any queued
// save of the state.
class FlashSaleSaveAction : public MergePendingAction {
public:
    static constexpr const char* kActionId = "merge.flashsale.save";
    static constexpr const char* kApiVersion = "1.0";

    explicit FlashSaleSaveAction(PlayerFlashSaleInfo flashSaleInfo) : flashSaleInfo_(flashSaleInfo) {}
    // From the stored parameters; a missing state reads as a fresh one.
    explicit FlashSaleSaveAction(const JSONObject& params);
    static std::shared_ptr<FlashSaleSaveAction> fromParams(const JSONObject& params) {
        return std::make_shared<FlashSaleSaveAction>(params);
    }

    const PlayerFlashSaleInfo& flashSaleInfo() const { return flashSaleInfo_; }

    bool allowReplacement() const override { return true; }
    bool shouldReplace(const PendingAction& oldAction) const override { return oldAction.actionId() == kActionId; }
    std::string actionId() const override { return kActionId; }
    std::string apiVersion() const override { return kApiVersion; }
    JSONObject getActionParams() const override;
    using MergePendingAction::updatePlayer;
    void updatePlayer(MergePlayer& mergePlayer) override;

private:
    PlayerFlashSaleInfo flashSaleInfo_;
};

}  // namespace bw
