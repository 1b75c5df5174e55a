#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "board/model/merge_item.h"
#include "board/tables/merge_monetization_status.h"
#include "core/json/json_object.h"
#include "core/runtime/manager.h"
#include "economy/analytics/economy_analytics.h"
#include "platform/engine/log.h"
#include "platform/engine/routine.h"
#include "story/decor/choose_decor_route.h"
#include "story/dialogs/ser_dialog.h"

namespace bw {

// The player's accumulated analytics information, as far as it is counted so far.
struct AccumulatedUserInfo {
    std::int32_t mergedItems = 0;
    std::int32_t producedItems = 0;
    std::int32_t infoButtonClicks = 0;
    // The day's video counters of the board.
    MergeMonetizationStatus todayMonetizationStatus;
};

// The game's analytics counters and events. So far it keeps the accumulated counters in memory from its
// start-up on and sends no event.
class AnalyticsManager : public AsyncManager<AnalyticsManager> {
public:
    engine::Routine init() override {
        userInfo_.emplace();
        co_return;
    }

    // None before the start-up.
    std::optional<AccumulatedUserInfo>& userInfo() { return userInfo_; }
    bool isInitialized() const { return userInfo_.has_value(); }

    // Replaces the accumulated counters with an empty record.
    void reset() {
        if (userInfo_) userInfo_.emplace();
    }
    void logSocialLogIn() {}
    // "Open Scene" with the scene's name. No analytics provider is linked yet: the event is written to the log.
    void logOpenScene(const std::string& name) {
        JSONObject params;
        params.set("scene", name);
        engine::Log::log("[Analytics] Open Scene " + params.ToString());
    }
    // Counts one more merge.
    void logMergeItem(const MergeItem& /*item*/, const std::optional<InGameEventInfo>& /*currentEvent*/) {
        if (userInfo_) ++userInfo_->mergedItems;
    }
    // Counts one more produced item.
    void logProduceItem(const MergeItem& /*item*/) {
        if (userInfo_) ++userInfo_->producedItems;
    }

    // Counts one more opening of the item info pop-up; the count is not saved on its own.
    void logOpenItemInfo(const MergeItem& /*item*/, const std::optional<InGameEventInfo>& /*currentEvent*/) {
        if (userInfo_) ++userInfo_->infoButtonClicks;
    }

    // Story: a finished decoration choice is counted; a skipped dialogue sends nothing so far.
    void logChooseDecor(const SerTask& /*task*/, std::int32_t /*serverId*/, AnalyticsPurchaseType /*purchaseType*/,
                        std::int32_t /*currencyAmount*/) {
        if (userInfo_) ++decorChanges_;
    }
    void logSkipDialog(const SerDialogPhrase& /*phrase*/) {}
    std::int32_t decorChanges() const { return decorChanges_; }

private:
    std::optional<AccumulatedUserInfo> userInfo_;
    std::int32_t decorChanges_ = 0;
};

}  // namespace bw
