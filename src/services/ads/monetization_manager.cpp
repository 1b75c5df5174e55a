/*
 * Sorts the player into a rewarded-video segment and derives limits and prices from it. init
 * restores the stored segmentation, subscribes to the attribution, then sets the daily bonus
 * pricing, chooses the segment and clears the counters of an earlier day. A segment once chosen is
 * kept until a real payment or resetSegments. The day's counters live in the analytics record and
 * the session's in statusSession_; the log methods raise both and then save.
 */
#include "services/ads/monetization_manager.h"

#include <cmath>
#include <limits>

#include "config/remote/remote_config_manager.h"
#include "core/secure/secured_key_value.h"
#include "core/time/backend_time.h"
#include "core/utils/saturating.h"
#include "game/economy/levels/level_manager.h"
#include "game/economy/wallet/payments_manager.h"
#include "platform/engine/log.h"
#include "record/holders/api.h"
#include "record/holders/local_api.h"
#include "services/analytics/providers/adjust_sdk_provider.h"

namespace bw {

namespace {

constexpr std::int64_t kMinuteMs = 60000;
constexpr std::int64_t kDayMs = 86400000;

const PlayerPtr* currentPlayer() {
    // Null without an Api, and the PlayerPtr it points to can be empty as well, so callers test
    // both.
    return Api::hasInstance() ? &Api::Instance().currentPlayer() : nullptr;
}

std::int64_t accountAge() {
    const PlayerPtr* player = currentPlayer();
    // An unknown player counts as a new account, so missing data does not make anyone a non-payer
    // while the limit is 0 days or more.
    if (!player || !*player) return 0;
    return BackendTime::BackendNow().asBackendTime() - (*player)->created;
}

}  // namespace

std::int64_t MonetizationManager::timeForNonPayers() {
    const std::int32_t days = RemoteConfigManager::Instance().getInt(ENERGY_KEY, "rv.segment.nonPayerDays", 3);
    // The product is 64-bit, as it must be: the default 3 days give 259200000 ms, and 25 days
    // would already exceed 32 bits.
    return std::int64_t{days} * kDayMs;
}

engine::Routine MonetizationManager::init() {
    // Keeps the manager alive over the co_await, since the members are used after it resumes.
    const auto keepAlive = weak_from_this().lock();
    auto reading = SecuredKeyValue::readAsync<PlayerSegmentation>(std::string(KEY));
    // Has to come before updateSegments: otherwise a player's earlier segment would be ignored and
    // a new one chosen over it. With nothing stored the defaults stay.
    if (std::optional<PlayerSegmentation> stored = co_await reading) playerSegmentation_ = std::move(*stored);
    AdjustSdkProvider::currentAttribution().subscribe(
        &LocalApi::Instance().ManagersContext(),
        [weak = weak_from_this()](const std::optional<devices::AdjustAttribution>& attribution) {
            if (const auto alive = weak.lock()) alive->onAttributionReady(attribution);
        },
        false);
    setDailyBonusPricing();
    updateSegments();
    renewDayStatus();
}

void MonetizationManager::renewDayStatus() {
    const MergeMonetizationStatus today = statusToday();
    const BackendTime last = BackendTime::createFromBackendTime(today.lastUpdate);
    // Compares calendar days on the device, not spans of 24 hours: 23:50 and 00:10 are different
    // days.
    if (BackendTime::isSameDeviceDay(last, BackendTime::BackendNow())) return;
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    if (auto& info = analytics.userInfo()) {
        // This also resets lastUpdate; saveStatus stamps it again with the next logged video.
        info->todayMonetizationStatus = MergeMonetizationStatus();
        return;
    }
    // Before the analytics start-up the record's own counters change, and go with the record's next save.
    const PlayerPtr* player = currentPlayer();
    if (player && *player && (*player)->coreData->userInfo)
        (*player)->coreData->userInfo->json().set("todayMonetizationStatus", MergeMonetizationStatus().toJSON());
}

std::int32_t MonetizationManager::newPlayerBubbleInterval(std::int32_t interval, float fewerBubbles) {
    // Zero, negative, infinite and NaN factors cannot give a usable interval, so the configured
    // one is kept.
    if (!std::isfinite(fewerBubbles) || fewerBubbles <= 0.0f) {
        engine::Log::warning("[MonetizationManager] lessBubblesForNewPlayer " + std::to_string(fewerBubbles) +
                             " is not a positive number; the bubble interval stays " + std::to_string(interval));
        return interval;
    }
    // A factor below 1 lengthens the interval: 10 / 0.5 = 20. Halves round to the even number in
    // the default rounding mode, so 10 / 4 = 2.5 gives 2.
    const double adjusted = std::nearbyint(static_cast<double>(interval) / static_cast<double>(fewerBubbles));
    constexpr double low = std::numeric_limits<std::int32_t>::min();
    constexpr double high = std::numeric_limits<std::int32_t>::max();
    // Clamped while still a double, because converting a value outside the 32-bit range is
    // undefined; a tiny factor such as 1e-30 would produce one.
    return static_cast<std::int32_t>(std::clamp(adjusted, low, high));
}

MonetizationPolicy MonetizationManager::getMonetizationPolicy(std::string_view segment) {
    RemoteConfigManager& config = RemoteConfigManager::Instance();
    const std::string s(segment);
    const std::string rv = "rv." + s;
    MonetizationPolicy policy;
    policy.speedUpRewardedDailyLimit = config.getInt(SPEED_UP_KEY, "speedUp." + s + ".perDay", 20);
    // Configured in minutes and kept in milliseconds: the default 15 becomes 900000. The maximum
    // speed-up time below is converted the same way, 300 to 18000000.
    policy.energyVideoInterval = std::int64_t{config.getInt(ENERGY_KEY, rv + ".interval", 15)} * kMinuteMs;
    policy.energyVideoMaxSteps = config.getInt(ENERGY_KEY, rv + ".maxSteps", 2);
    policy.maxSpeedUpTime = std::int64_t{config.getInt(SPEED_UP_KEY, "speedUp." + s + ".maxMinutes", 300)} * kMinuteMs;
    policy.maxVideoBubbles = config.getInt(BUBBLE_KEY, rv + ".maxPerDay", 1000);
    policy.maxVideoBubblesPerSession = config.getInt(BUBBLE_KEY, rv + ".maxPerSession", 1000);
    policy.maxRewardedVideoBubbleRarity = config.getInt(BUBBLE_KEY, rv + ".maxRarity", 60);
    // This key has no "rv." prefix, unlike the next one, so the two intervals are set separately.
    policy.intervalBetweenBubbles = config.getInt(BUBBLE_KEY, s + ".interval", 10);
    policy.intervalBetweenRvBubbles = config.getInt(BUBBLE_KEY, rv + ".interval", 10);
    policy.minBubbleLevel = config.getInt(BUBBLE_KEY, "minBubbleLevel", 3);
    // Without a LevelManager the level is 0, which counts as a new player under the default limit
    // of 5.
    const std::int32_t level = LevelManager::hasInstance() ? LevelManager::Instance().currentLevel() : 0;
    if (level < config.getInt(BUBBLE_KEY, "newPlayerBeforeLevel", 5)) {
        // Only the plain interval is stretched: with the defaults it goes from 10 to 20 while the
        // rewarded-video interval stays 10.
        policy.intervalBetweenBubbles = newPlayerBubbleInterval(
            policy.intervalBetweenBubbles, config.getFloat(BUBBLE_KEY, "lessBubblesForNewPlayer", 0.5f));
    }
    return policy;
}

MonetizationPolicy MonetizationManager::policy() const {
    const std::optional<std::string>& segment = playerSegmentation_.segmentRewardedVideo.currentSegment;
    if (segment == RV_SEGMENT_MAI || segment == RV_SEGMENT_NON_PAYERS) return freePolicy();
    if (segment == RV_SEGMENT_PAYING_USER) return premiumPolicy();
    // Also the answer while no segment is chosen, as an empty optional equals none of the names.
    return newPolicy();
}

FlashSalePricing MonetizationManager::getFlashSalePricing() const {
    const std::optional<std::string>& segment = playerSegmentation_.segmentRewardedVideo.currentSegment;
    if (segment == RV_SEGMENT_MAI || segment == RV_SEGMENT_NON_PAYERS) return FlashSalePricing::NonPayer;
    // A player without a segment is priced as a payer here, although policy() treats the same
    // player as new.
    return FlashSalePricing::Payer;
}

void MonetizationManager::onAttributionReady(const std::optional<devices::AdjustAttribution>& attribution) {
    // An empty value leaves the attribution from storage in place.
    if (!attribution) return;
    PlayerAttribution kept;
    kept.campaign = attribution->campaign;
    kept.adGroup = attribution->adgroup;
    kept.creative = attribution->creative;
    kept.network = attribution->network;
    playerSegmentation_.attribution = std::move(kept);
    updateRewardedVideoSegments();
    saveSegments();
}

void MonetizationManager::updateSegments() {
    updateRewardedVideoSegments();
    saveSegments();
}

void MonetizationManager::updateRewardedVideoSegments() {
    SegmentInfo& info = playerSegmentation_.segmentRewardedVideo;
    // A copy, since the segment may be overwritten below and is then compared with this.
    const std::optional<std::string> previous = info.currentSegment;
    const bool paid = PaymentsManager::hasMadeRealPayments();
    // Payment overrides whatever was chosen before, while the checks below fill only an empty
    // segment. A non-payer who buys something moves to the paying segment, and no check here moves
    // them back.
    if (paid) info.currentSegment = std::string(RV_SEGMENT_PAYING_USER);
    const std::optional<PlayerAttribution>& attribution = playerSegmentation_.attribution;
    // Tested before the account's age, so an old account from a matching campaign gets this
    // segment and not the non-payers' one.
    if (!info.currentSegment && attribution && attribution->campaign &&
        attribution->campaign->find(CAMPAIGN_PATTERN_MAI) != std::string::npos)
        info.currentSegment = std::string(RV_SEGMENT_MAI);
    if (!info.currentSegment && !paid && accountAge() > timeForNonPayers())
        info.currentSegment = std::string(RV_SEGMENT_NON_PAYERS);
    // Logs a change, or the first choice not yet reported, even when that is no segment. The flag
    // sits in the data that saveSegments writes.
    if (info.currentSegment != previous || !info.isReported) {
        info.isReported = true;
        AnalyticsManager::logUserSegment(rvCapSegmentation(), info.currentSegment);
    }
}

void MonetizationManager::saveSegments() {
    SecuredKeyValue::writeAsyncLater(std::string(KEY), playerSegmentation_);
}

void MonetizationManager::resetSegments() {
    // The old segment has to go first, because the checks fill only an empty one. The attribution
    // is kept, so the campaign can match again.
    playerSegmentation_.segmentRewardedVideo = SegmentInfo();
    updateRewardedVideoSegments();
    saveSegments();
}

void MonetizationManager::setDailyBonusPricing() {
    const PlayerPtr* player = currentPlayer();
    const std::optional<AccumulatedUserInfo> info =
        AnalyticsManager::hasInstance() ? AnalyticsManager::Instance().getUserInfo() : std::nullopt;
    // Every condition must hold, so a missing player or missing user info ends in the payer
    // pricing.
    const bool nonPayer = player && *player && info && accountAge() > DAILY_BONUS_PRICING_CHANGE_INTERVAL &&
                          info->dailyBonusCrystalsSpins == 0 && !PaymentsManager::hasMadeRealPayments();
    dailyBonusPricing_ = nonPayer ? DailyBonusPricing::NonPayer : DailyBonusPricing::Payer;
}

MergeMonetizationStatus MonetizationManager::statusToday() const {
    if (!AnalyticsManager::hasInstance()) return {};
    const std::optional<AccumulatedUserInfo> info = AnalyticsManager::Instance().getUserInfo();
    return info ? info->todayMonetizationStatus : MergeMonetizationStatus();
}

void MonetizationManager::logRewardedVideoSpeedUp() {
    saturatingIncrement(statusSession_.rvSpeedUps);
    if (auto& info = AnalyticsManager::Instance().userInfo())
        saturatingIncrement(info->todayMonetizationStatus.rvSpeedUps);
    saveStatus();
}

void MonetizationManager::logRewardedVideoBubble() {
    saturatingIncrement(statusSession_.rvUnlockedBubbles);
    // Without user info only the session's counter rises, and its merge mark keeps the earlier
    // value.
    if (auto& info = AnalyticsManager::Instance().userInfo()) {
        saturatingIncrement(info->todayMonetizationStatus.rvUnlockedBubbles);
        info->todayMonetizationStatus.mergesOnLastRvBubble = info->mergedItems;
        statusSession_.mergesOnLastRvBubble = info->mergedItems;
    }
    saveStatus();
}

void MonetizationManager::saveStatus() {
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    // The stamp lets renewDayStatus recognise the counters as today's; without it the next init
    // would clear them.
    if (auto& info = analytics.userInfo())
        info->todayMonetizationStatus.lastUpdate = BackendTime::BackendNow().asBackendTime();
    analytics.saveUser(PendingActionMode::SaveLater);
}

}  // namespace bw
