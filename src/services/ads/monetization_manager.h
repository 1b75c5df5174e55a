#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/runtime/manager.h"
#include "game/board/model/monetization_policy.h"
#include "game/board/tables/flash_sale_services.h"
#include "game/board/tables/merge_monetization_status.h"
#include "game/economy/daily_bonus/daily_bonus_gift.h"
#include "platform/devices/analytics/adjust_sdk_stand_in.h"
#include "platform/engine/routine.h"
#include "services/ads/player_segmentation.h"
#include "services/analytics/analytics_manager.h"

namespace bw {

// The player's rewarded-video segment ("RVCap"), kept on the device; the monetization policy of that segment
// from remote configuration; the session's and the day's counters of video-paid board help; the pricing
// variants of the daily bonus and the flash sale.
class MonetizationManager : public AsyncManager<MonetizationManager> {
public:
    static constexpr std::string_view KEY = "monetization.segmentation";
    static constexpr std::string_view RV_SEGMENT_TYPE = "RVCap";
    static constexpr std::string_view RV_SEGMENT_PAYING_USER = "RVCap.customer";
    static constexpr std::string_view RV_SEGMENT_MAI = "RVCap.mai";
    static constexpr std::string_view RV_SEGMENT_NON_PAYERS = "RVCap.nopayments";
    static constexpr std::string_view RV_SEGMENT_DEFAULT = "RVCap.default";
    static constexpr std::string_view CAMPAIGN_PATTERN_MAI = "MAI";
    static constexpr std::string_view ENERGY_KEY = "energy";
    static constexpr std::string_view SPEED_UP_KEY = "speedUp";
    static constexpr std::string_view BUBBLE_KEY = "bubble";
    static constexpr std::int64_t DAILY_BONUS_PRICING_CHANGE_INTERVAL = 259200000;

    static SegmentDefinition rvCapSegmentation() {
        return {std::string(RV_SEGMENT_TYPE), std::string(RV_SEGMENT_DEFAULT)};
    }
    // "energy", "rv.segment.nonPayerDays" (default 3) days, in milliseconds.
    static std::int64_t timeForNonPayers();

    engine::Routine init() override;

    MonetizationPolicy policy() const;
    static MonetizationPolicy getMonetizationPolicy(std::string_view segment);
    static MonetizationPolicy premiumPolicy() { return getMonetizationPolicy("payer"); }
    static MonetizationPolicy newPolicy() { return getMonetizationPolicy("new"); }
    static MonetizationPolicy freePolicy() { return getMonetizationPolicy("all"); }
    // The interval divided by the new players' factor, halves to even, held within 32 bits. A factor of 0, below
    // 0 or not finite keeps the interval (logged).
    static std::int32_t newPlayerBubbleInterval(std::int32_t interval, float fewerBubbles);

    FlashSalePricing getFlashSalePricing() const;
    DailyBonusPricing dailyBonusPricing() const { return dailyBonusPricing_; }

    // The counters of this log-in session.
    MergeMonetizationStatus& statusSession() { return statusSession_; }
    // The day's counters of the accumulated analytics record; empty without one.
    MergeMonetizationStatus statusToday() const;
    void logRewardedVideoSpeedUp();
    void logRewardedVideoBubble();

    const PlayerSegmentation& playerSegmentation() const { return playerSegmentation_; }
    void onAttributionReady(const std::optional<devices::AdjustAttribution>& attribution);
    void updateSegments();
    void updateRewardedVideoSegments();
    void saveSegments();
    // The developer menu: a new empty segment info, chosen again and stored.
    void resetSegments();
    void setDailyBonusPricing();

private:
    void saveStatus();
    void renewDayStatus();

    PlayerSegmentation playerSegmentation_;
    MergeMonetizationStatus statusSession_;
    DailyBonusPricing dailyBonusPricing_ = DailyBonusPricing::Payer;
};

}  // namespace bw
