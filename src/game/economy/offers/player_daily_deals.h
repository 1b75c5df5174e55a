#pragma once

#include <cstdint>

#include "core/json/json_object.h"
#include "core/json/json_support.h"
#include "core/time/backend_time.h"
#include "record/pending/pending_action.h"

namespace bw {

// The daily-deal state of the merge part ("dailyDeals"). A missing key reads as the unknown time, 0 or false.
class PlayerDailyDeals : public JSONSupport {
public:
    // When the current deal day started or its deal was bought; unknown until first use.
    BackendTime savedTimeForDailyDeal;
    // The position in the spend group's list.
    std::int32_t currentDailyDealsDay = 0;
    // Dollars spent in all when the deal day started; it fixes the spend group for the day.
    std::int32_t totalSpendsForToday = 0;
    bool offerBought = false;

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
    bool operator==(const PlayerDailyDeals& other) const {
        return savedTimeForDailyDeal == other.savedTimeForDailyDeal &&
               currentDailyDealsDay == other.currentDailyDealsDay && totalSpendsForToday == other.totalSpendsForToday &&
               offerBought == other.offerBought;
    }
};

// "merge.dailyDeals.save" {"dailyDeals"}: a newer save replaces a queued one. The action holds its own copy of
// the state; its replay installs that copy as a new part.
class UpdateDailyDealsAction final : public MergePendingAction {
public:
    static constexpr std::string_view kActionId = "merge.dailyDeals.save";
    static constexpr std::string_view kApiVersion = "1.0";

    explicit UpdateDailyDealsAction(PlayerDailyDeals dailyDeals) : dailyDeals(std::move(dailyDeals)) {}
    static std::shared_ptr<UpdateDailyDealsAction> fromParams(const JSONObject& params);

    PlayerDailyDeals dailyDeals;

    bool allowReplacement() const override { return true; }
    bool shouldReplace(const PendingAction& /*oldAction*/) const override { return true; }
    std::string actionId() const override { return std::string(kActionId); }
    std::string apiVersion() const override { return std::string(kApiVersion); }
    JSONObject getActionParams() const override;
    using MergePendingAction::updatePlayer;
    void updatePlayer(MergePlayer& mergePlayer) override;
};

// The record's state; an unreadable one is logged and read as a default record.
PlayerDailyDeals readDailyDeals(const MergePlayer& mergePlayer);

}  // namespace bw
