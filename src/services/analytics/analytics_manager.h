#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/json_object.h"
#include "core/runtime/manager.h"
#include "core/storage/key_value_reader.h"
#include "game/board/analytics/accumulated_user_info.h"
#include "game/board/model/merge_item.h"
#include "game/content/tasks/i_task.h"
#include "game/content/tasks/i_task_controller.h"
#include "game/economy/analytics/economy_analytics.h"
#include "game/economy/daily_bonus/daily_bonus_gift.h"
#include "game/economy/wallet/bonus_gift.h"
#include "game/economy/wallet/in_app_product.h"
#include "game/economy/wallet/payment_currency.h"
#include "game/economy/wallet/referer_category.h"
#include "game/story/dialogs/ser_dialog.h"
#include "platform/engine/routine.h"
#include "record/pending/pending_action.h"
#include "record/player/player_short.h"
#include "screens/story/decor/choose_decor_route.h"
#include "services/ads/rewarded_video_analytics.h"
#include "services/analytics/statistics2.h"
#include "services/analytics/statistics_parameters.h"
#include "services/analytics/statistics_provider.h"

namespace bw {

class Player;

// The segment a player is placed in and its definition ("RVCap" with its default segment).
struct SegmentDefinition {
    std::string segmentType;
    std::string defaultSegment;
};

// One real-money payment as the purchase flow reports it.
struct RealMoneyPaymentReport {
    std::string transactionId;
    // The game's product id and its variation (may be empty).
    std::string gameProductId;
    std::string variationId;
    std::int32_t dollarPrice = 0;
    std::optional<InAppPrice> price;
    std::optional<INativeProduct> storeProduct;
    const BonusGift* gift = nullptr;
};

enum class SocialAnalyticsEvents : std::int32_t { VisitFriendFarm = 0, SendFriendRequest = 1, AcceptFriendRequest = 2 };

// The game's analytics vocabulary: each report of a subsystem becomes named events with ordered parameters
// for the analytics facade, the DeltaDNA layer or an Adjust milestone, and advances the player's accumulated
// counters, saved through the pending actions. Owns the stored "no-analytics" switch. Main thread.
class AnalyticsManager : public AsyncManager<AnalyticsManager> {
public:
    static constexpr std::int32_t MAX_CRYSTALS_TRANSACTION = 50000;
    static constexpr std::int32_t ANALYTICS_VERSION = 2;
    static constexpr std::int32_t ANALYTICS_BIG_PURCHASE = 10;
    static constexpr std::int32_t ANALYTICS_TOTAL_BIG_PURCHASE = 100;
    static constexpr std::string_view STORAGE_PLAYER_STATS_PERSISTENT = "analytics.stats.user";
    static constexpr std::string_view NO_ANALYTICS_KEY = "no-analytics";

    enum class OfferState : std::int32_t { Conversion = 0, ShowOffer = 1 };
    enum class GrowUp : std::int32_t { StartEvent = 0, FirstPrize = 1, SecondPrice = 2, FinishEvent = 3 };
    enum class RewardedVideoAction : std::int32_t { Start = 0, Click = 1, Finish = 2, Cancel = 3 };

    engine::Routine init() override;

    // The accumulated counters; none before the start-up.
    std::optional<AccumulatedUserInfo>& userInfo() { return userInfo_; }
    bool isInitialized() const { return isInit_; }
    // The manager's record, or before the start-up the current player record's; none without either.
    std::optional<AccumulatedUserInfo> getUserInfo() const;

    void saveUser(PendingActionMode mode);
    // Progress reset: an empty record, saved later.
    void reset();
    void onPlayerUpdated(const Player& player);

    // The stored switch; the facade then follows it (or the sandbox flag).
    void setNotAnalytics(bool value);
    static void refreshNoAnalytics();
    // The stored "no-analytics" flag.
    static bool storedNoAnalytics();
    static void setCustomValue(std::string_view key, std::int32_t value);
    void onCoinsUpdated(std::int32_t coins);
    void logExperienceOverflow(std::int64_t time, std::int32_t level);

    // Rewarded videos finished today (device calendar), the finish of one more, the lifetime count.
    std::int32_t getTodayWatchedRewardedVideos() const;
    void saveRewardedVideoImpression();
    static std::int32_t getWatchedRewardedCount();

    // Login reports.
    void logAppLogin();
    static void reportRetentionDays();

    // Economy.
    void logGameEconomyEvent(GameEconomyType type, PaymentCurrency currency, std::int32_t priceAmount,
                             RefererCategory referer, const std::optional<InGameEventInfo>& currentEvent,
                             std::string_view productId);
    void logInnerCurrencyUsage(std::string_view productId, std::int32_t priceAmount, PaymentCurrency currency,
                               const PurchaseReferer& referer, const std::optional<InGameEventInfo>& currentEvent);
    void logCrystalUsage(std::int32_t amount, RefererCategory refererCategory, std::string_view productId,
                         const std::optional<InGameEventInfo>& currentEvent);
    // The crystals guard: more than 50000 crystals switches analytics off for good.
    static void checkMaxTransaction(PaymentCurrency currency, std::int64_t amount);
    static void logEnergyEvents(std::int32_t total);
    static StatisticsParametersPtr getBasicTransactionParameters(RefererCategory referer,
                                                                 const std::optional<std::string>& refererId);

    // Real-money payments.
    static StatisticsParametersPtr getPaymentStatisticsParameters(RefererCategory referer,
                                                                  const std::optional<std::string>& refererId);
    // Whole days since the account's creation, halves to even; -1 above 365 or below 0.
    static std::int32_t daysSinceInstall(std::int64_t createdMs, std::int64_t nowMs);
    void logRealMoneyPayment(const RealMoneyPaymentReport& payment, RefererCategory referer,
                             const std::optional<std::string>& refererId,
                             const std::optional<InGameEventInfo>& currentEvent);
    static void logPurchaseEvent(const std::string& productId, const std::string& eventName);
    static void logRealMoneyPaymentInitiated(const RealMoneyPaymentAttempt& payment, RefererCategory referer,
                                             const std::optional<std::string>& refererId);
    // Also the Adjust event "adjust:PurchaseFailed" {"SKU"}.
    static void logRealMoneyPaymentCancel(const RealMoneyPaymentAttempt& payment, RefererCategory referer,
                                          const std::optional<std::string>& refererId);
    // "transaction_active_task" for each active board task, then each active map task, of the main world's
    // controller and then of each controller eventTaskControllers hands out.
    static void logPurchaseActiveTasks(std::int32_t dollarPrice, const std::string& fullId,
                                       const std::optional<std::string>& category, const std::string& transactionId);
    // The task controllers of the active board events, in the event manager's order; filled by the live events.
    static inline std::function<std::vector<const ITaskController*>()> eventTaskControllers;

    // Board.
    void logMergeItem(const MergeItem& item, const std::optional<InGameEventInfo>& currentEvent);
    void logProduceItem(const MergeItem& item);
    void logBubbleAction(const std::string& action, const MergeItem* item, bool allowVideo);
    // `booster` is the booster's name; the item is named by its id.
    void logBoosterUsage(std::string_view item, std::string_view booster,
                         const std::optional<InGameEventInfo>& currentEvent);
    void logMergeItemSpeedUp(const MergeItem& item, std::int32_t crystalsPrice,
                             const std::optional<InGameEventInfo>& currentEvent);
    void logMergeItemSell(const MergeItem& item, std::int32_t sellPrice,
                          const std::optional<InGameEventInfo>& currentEvent);
    void logMergeItemUndoSell(const MergeItem& item, std::int32_t sellPrice,
                              const std::optional<InGameEventInfo>& currentEvent);
    // Counts without saving: the count travels with the next save.
    void logOpenItemInfo(const MergeItem& item, const std::optional<InGameEventInfo>& currentEvent);
    static void logInventorySlotPurchase(std::int32_t newSlotsCount, std::int32_t price,
                                         const std::optional<InGameEventInfo>& currentEvent);

    // Tasks and story.
    static void logStartTask(const ITask& task);
    static void logFinishTask(const ITask& task, const std::optional<InGameEventInfo>& currentEvent);
    static void logUnlockTask(const ITask& task, const std::optional<InGameEventInfo>& currentEvent);
    static void logCantFinishTask(const std::optional<InGameEventInfo>& currentEvent);
    static void logOpenTaskPopUp(std::int32_t tasks, bool canDoTasks);
    static void logCloseTaskPopUp(std::int32_t tasks, bool canDoTasks);
    void logChooseDecor(const SerTask& task, std::int32_t serverId, AnalyticsPurchaseType purchaseType,
                        std::int32_t currencyAmount);
    void logSkipDialog(const SerDialogPhrase& phrase);

    // Progress.
    void logLevelUp(std::int32_t newLevel);
    static void logTutorial(const std::string& name);
    static void logTutorialStep(const std::string& tutorialId, bool finished, std::int64_t durationSeconds);

    // Screens and store.
    static void logOpenScene(const std::string& name);
    static void logOpenEnergyPopUp();
    static void logOpenGameStore(RefererCategory refererCategory, const std::optional<InGameEventInfo>& currentEvent);

    // Offers.
    static void logOfferState(const std::string& offerId, const std::string& purchaseId, OfferState state,
                              std::string_view referrer);
    static void logSalePurchase(const std::string& saleId, const std::string& purchaseId);

    // Ads.
    void logRewardedVideo(VideoAdAnalyticsEvent action, const RewardedVideoAnalyticsParameters& parameters);
    static void logInterstitialVideo(RewardedVideoAction action);
    static void logFirstInterstitial();

    // Live events and segments.
    static void logInGameEventStart(const InGameEventInfo& eventInfo);
    static void logGrowUpEvent(GrowUp mainParam);
    static void logUserSegment(const SegmentDefinition& definition, const std::optional<std::string>& segment);
    // After a social log-in merged a profile: AppsFlyer "FBlogin".
    static void logSocialLogIn();
    // The social prompts' and screens' events.
    enum class RateType { Rate_Promt_Opened = 0, Rate_Clicked = 1, Native_Rate_Opened = 2 };
    enum class InviteReferrer { Right_Panel_Messages = 0, Lives_Popup = 1, Invite_Friends_Popup = 2, FriendsPopUp = 3 };
    enum class InviteType { Invite_Promt_Opened = 0, Invite_Clicked = 1 };
    // The other player of a friends report: id, display name and the number of the player's friends.
    struct FriendParameters {
        std::string friendId;
        std::string friendName;
        std::int32_t friendTotal = 0;
    };
    // "Rate Game Action" {"rateType"}.
    static void logRateGameAction(RateType type);
    // "Invite Friends Action" {"referrer", "inviteType"}.
    static void logInviteFriendsAction(InviteReferrer referrer, InviteType type);
    // "social_invite" {"social_location_invited": placement, "social_service_used": "native"}.
    static void logSocialInvite(const std::string& placement);
    // "change_name" {"character_name", "character_type": "player", "dog" or "other"}.
    static void logNameChange(std::string_view characterType, const std::string& newName);
    // "friend_random" or "friend_visit" with the friend's parameters.
    static void logFriendVisit(const FriendParameters& friendInfo, bool isRandom);
    // "friend_ask_currency" for "ask-energy", "friend_send_currency" for "send-energy"; other requests nothing.
    static void logFriendRequestSend(const FriendParameters& friendInfo, std::string_view requestType);
    static void logFriendAccepted(const FriendParameters& friendInfo);
    // "Social Event" {"name"}.
    static void logSocialEvent(SocialAnalyticsEvents socialEvent);

    // "MagicBalls" {"subaction"}; with the player's place also "rate" and "gifts" (the place's prize kind).
    struct MagicBallsPlace {
        std::int32_t rate = 0;
        std::string gifts;
    };
    static void logMagicBallsEvent(std::string_view subaction, const std::optional<MagicBallsPlace>& place);
    // "daily_bonus_spin", counted (crystal spins also apart).
    void logDailyBonusSpin(AnalyticsPurchaseType type, DailyBonusGiftType gift);

    // A plain facade event from a JSON object of the callers that name their own events.
    static void logEvent(const std::string& name, const JSONObject& params);

    // The purchase type's name lower-cased ("rewadedvideo"); a value without a name as its number.
    static std::string lowerCasedPurchaseType(AnalyticsPurchaseType type);
    // The number of done tasks of the main world; 0 without one.
    static std::int32_t mainWorldDoneTasks();

    // The notification that opened the game: "notification_open" {"notification_id": its category,
    // "notification_name": category "." variant}, without the live event's parameters.
    void logPushOpen(const std::string& notificationId, const std::string& notificationName) {
        auto parameters = std::make_shared<StatisticsParameters>();
        parameters->setString("notification_id", notificationId);
        parameters->setString("notification_name", notificationName);
        Statistics2::logEvent("notification_open", parameters);
    }

private:
    // Runs the change on the record and saves it later; nothing before the start-up.
    template <typename Change>
    bool count(const Change& change) {
        if (!isInit_ || !userInfo_) return false;
        change(*userInfo_);
        saveUser(PendingActionMode::SaveLater);
        return true;
    }
    StatisticsParametersPtr counted(std::string_view key, std::int32_t value);
    void logItemCounter(const std::string& event, const MergeItem& item, std::string_view key,
                        std::int32_t AccumulatedUserInfo::*counter, const std::optional<InGameEventInfo>& currentEvent,
                        std::optional<std::pair<std::string_view, std::int32_t>> extra = std::nullopt);
    void moveLegacyRecord(const std::optional<AccumulatedUserInfo>& legacy);

    std::optional<AccumulatedUserInfo> userInfo_;
    bool isInit_ = false;
    bool savingOwnRecord_ = false;
};

}  // namespace bw
