/*
 * Turns logins, spending, payments and rewarded videos into analytics events and keeps the
 * player's running counters beside them. init brings the counters in from an old stored record or
 * the player record and then sets isInit_, before which the economy report and the shared count
 * helper do nothing. A counted report changes userInfo_ and calls saveUser, which queues the
 * record; when the queue republishes the player, onPlayerUpdated skips that echo through
 * savingOwnRecord_. The facade's do-not-report flag is worked out in refreshNoAnalytics from the
 * stored switch and the sandbox flag.
 */
#include "services/analytics/analytics_manager.h"

#include <cctype>
#include <cmath>
#include <exception>

#include "core/secure/secured_key_value.h"
#include "core/storage/key_value.h"
#include "core/time/backend_time.h"
#include "core/time/time_utils_ms.h"
#include "core/utils/rounding.h"
#include "core/utils/saturating.h"
#include "game/board/analytics/user_info_save_action.h"
#include "game/economy/common/player_record_access.h"
#include "game/economy/common/record_parts.h"
#include "game/economy/wallet/coins_manager.h"
#include "game/economy/wallet/payments_manager.h"
#include "game/economy/wallet/pricelist_manager.h"
#include "game/economy/wallet/transaction_benefit_processor.h"
#include "platform/engine/log.h"
#include "record/holders/api.h"
#include "services/analytics/analytics_utilities.h"
#include "services/analytics/delta_dna/delta_dna_analytics.h"
#include "services/analytics/providers/statistics2_adjust.h"
#include "services/analytics/providers/statistics2_appsflyer.h"
#include "services/analytics/statistics2.h"
#include "services/analytics/tessel_analytics.h"

namespace bw {

namespace {

constexpr std::int64_t kHourMs = 3600000;
constexpr std::int64_t kDayMs = 86400000;

std::string lowerCased(std::string_view text) {
    std::string lower(text);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char above 127 can be.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::string_view economyTypeName(GameEconomyType type) {
    switch (type) {
        case GameEconomyType::Earned:
            return "Earned";
        case GameEconomyType::Consumed:
            return "Consumed";
        case GameEconomyType::Purchased:
            return "Purchased";
    }
    // Reached only by a value outside the three enumerators; economyTypeText then writes the
    // number instead, so 7 becomes "7".
    return {};
}

std::string economyTypeText(GameEconomyType type) {
    const std::string_view name = economyTypeName(type);
    return name.empty() ? std::to_string(static_cast<std::int32_t>(type)) : std::string(name);
}

// The day number of a time: whole hours, then days as a float, halves to even.
std::int32_t dayNumber(std::int64_t ms) {
    // The integer division drops the part hour first. 36 hours give 1.5 and round to 2, while 60
    // hours give 2.5 and also round to 2, so this is not a count of full days.
    return static_cast<std::int32_t>(std::nearbyint(static_cast<double>(ms / kHourMs) / 24.0));
}

// There are two ways to have no player: a null result when there is no Api, and a null handle
// behind the pointer when the Api has no player. Callers check both before they dereference.
const PlayerPtr* currentPlayer() {
    return Api::hasInstance() ? &Api::Instance().currentPlayer() : nullptr;
}

std::int64_t nowMs() {
    return BackendTime::BackendNow().asBackendTime();
}

}  // namespace

engine::Routine AnalyticsManager::init() {
    // Holds the manager alive across the co_await below, as its owner may let go of it while the
    // read is pending.
    const auto keepAlive = weak_from_this().lock();
    DeltaDnaAnalytics::init();
    auto reading = SecuredKeyValue::readAsync<AccumulatedUserInfo>(std::string(STORAGE_PLAYER_STATS_PERSISTENT));
    const std::optional<AccumulatedUserInfo> legacy = co_await reading;
    moveLegacyRecord(legacy);
    // From here on a republished player record replaces userInfo_, so the legacy record has to be
    // queued before this.
    subscribeToPlayerRecord(*this, &AnalyticsManager::onPlayerUpdated);
    PaymentsManager::watchSandboxTransactions();
    refreshNoAnalytics();
    logAppLogin();
    if (CoinsManager::hasInstance()) {
        CoinsManager::Instance().coins().subscribe(
            &LocalApi::Instance().ManagersContext(),
            [weak = weak_from_this()](const std::int32_t& coins) {
                // The subscription holds only a weak pointer: it does not keep the manager alive,
                // and a coin change after its end does nothing.
                if (const auto alive = weak.lock()) alive->onCoinsUpdated(coins);
            },
            false);
    }
    // Opens count and logGameEconomyEvent, and makes the rewarded-video counters read userInfo_
    // instead of the player record. It must come after the legacy move and the subscription, which
    // fill userInfo_.
    isInit_ = true;
    // A record without a level-up time gets the present one, so that later time differences have a
    // start. Once it is positive, further starts leave it alone.
    if (userInfo_ && userInfo_->lastLevelUp <= 0) {
        userInfo_->lastLevelUp = nowMs();
        saveUser(PendingActionMode::SaveLater);
    }
    PaymentsManager::hasSandboxTransactions().subscribe(
        &LocalApi::Instance().ManagersContext(), [](const bool&) { refreshNoAnalytics(); }, false);
}

// Replaces the counters with the old stored record as a whole, without merging. The old key is
// deleted last, after the save is queued, so a stop in between leaves it to be moved again; once
// it is gone, the next start returns at the first check.
void AnalyticsManager::moveLegacyRecord(const std::optional<AccumulatedUserInfo>& legacy) {
    if (!legacy) return;
    userInfo_ = *legacy;
    saveUser(PendingActionMode::SaveImmediately);
    SecuredKeyValue::deleteKey(STORAGE_PLAYER_STATS_PERSISTENT);
}

// Returns a copy, so a change to the result reaches the counters only when it is put back into
// userInfo_, as saveRewardedVideoImpression does.
std::optional<AccumulatedUserInfo> AnalyticsManager::getUserInfo() const {
    if (userInfo_) return userInfo_;
    const PlayerPtr* player = currentPlayer();
    if (!player || !*player) return std::nullopt;
    return readRecordPart<AccumulatedUserInfo>((*player)->coreData->userInfo);
}

void AnalyticsManager::saveUser(PendingActionMode mode) {
    if (!userInfo_) return;
    // The record republished by the queue carries this very record: it is not read back.
    savingOwnRecord_ = true;
    queuePendingAction(std::make_shared<UserInfoSaveAction>(*userInfo_), mode);
    savingOwnRecord_ = false;
}

void AnalyticsManager::reset() {
    // Puts a fresh record in place instead of emptying the optional, because count and saveUser do
    // nothing without a record.
    userInfo_.emplace();
    // A reset on the game server leaves its record without counters; while the reset has the time invalid, the save
    // (which stamps the time) is left to the next count.
    if (BackendTime::isTimeValid()) saveUser(PendingActionMode::SaveLater);
}

void AnalyticsManager::onPlayerUpdated(const Player& player) {
    // During saveUser the incoming record is the one just queued. Any other update replaces the
    // counters as a whole, and a player without a readable record leaves them empty.
    if (savingOwnRecord_) return;
    userInfo_ = readRecordPart<AccumulatedUserInfo>(player.coreData->userInfo);
}

bool AnalyticsManager::storedNoAnalytics() {
    return KeyValue::readBool(NO_ANALYTICS_KEY);
}

void AnalyticsManager::setNotAnalytics(bool value) {
    // Written before the refresh, which reads the stored flag back. Passing false does not resume
    // reporting while the sandbox flag is set.
    KeyValue::writeBool(NO_ANALYTICS_KEY, value);
    refreshNoAnalytics();
}

void AnalyticsManager::refreshNoAnalytics() {
    Statistics2::setDoNotReport(storedNoAnalytics() || PaymentsManager::hasSandboxTransactions().value());
}

void AnalyticsManager::setCustomValue(std::string_view key, std::int32_t value) {
    Statistics2::setCustomValue(std::string(key), value);
}

void AnalyticsManager::onCoinsUpdated(std::int32_t coins) {
    setCustomValue("Coins", coins);
}

void AnalyticsManager::logExperienceOverflow(std::int64_t time, std::int32_t level) {
    // Goes through count, so before the start-up nothing is recorded.
    count([&](AccumulatedUserInfo& info) {
        info.experienceOverflowTime = time;
        info.experienceOverflowLevel = level;
    });
}

std::int32_t AnalyticsManager::getTodayWatchedRewardedVideos() const {
    const std::optional<AccumulatedUserInfo> info = isInit_ ? userInfo_ : getUserInfo();
    if (!info) return 0;
    const BackendTime last = BackendTime::createFromBackendTime(info->lastRewardedVideo);
    // Nothing clears the counter at midnight; it is valid only for the day of the last video. With
    // 5 videos counted yesterday this returns 0 today, although the record still holds 5.
    return BackendTime::isSameDeviceDay(last, BackendTime::BackendNow()) ? info->rewardedVideosToday : 0;
}

void AnalyticsManager::saveRewardedVideoImpression() {
    std::optional<AccumulatedUserInfo> info = isInit_ ? userInfo_ : getUserInfo();
    if (!info) return;
    // Takes today's value, not the raw counter, so the first video of a day stores 1 whatever
    // yesterday left behind.
    info->rewardedVideosToday = saturatingAdd(getTodayWatchedRewardedVideos(), 1);
    info->lastRewardedVideo = nowMs();
    userInfo_ = std::move(info);
    saveUser(PendingActionMode::SaveLater);
    // saveUser works on userInfo_, so the record was placed there for the save. Before the
    // start-up it is taken out again, and getUserInfo goes on reading the player record.
    if (!isInit_) userInfo_.reset();
}

std::int32_t AnalyticsManager::getWatchedRewardedCount() {
    return TesselAnalytics::hasInstance() ? TesselAnalytics::Instance().getIntDataKey("rewardedImpressions") : 0;
}

void AnalyticsManager::logAppLogin() {
    // The day number, the date and the retention days are all computed from the backend time, so
    // without a valid time the whole login report is left out.
    if (!BackendTime::isTimeValid()) return;
    try {
        reportRetentionDays();
        const std::int64_t now = nowMs();
        auto parameters = std::make_shared<StatisticsParameters>();
        parameters->setInt("dayId", dayNumber(now));
        parameters->setString("date", TimeUtilsMS::getDateString(now));
        parameters->setInt("analyticsVersion", ANALYTICS_VERSION);
        Statistics2::logEvent("Activity Date", parameters);
    } catch (const std::exception& e) {
        engine::Log::exception(std::string("[AnalyticsManager] Login report: ") + e.what());
    }
    // Stands outside the try block, so an exception in the reports above is logged and this event
    // is still sent.
    DeltaDnaAnalytics::logEvent("game_open_balance", nullptr, std::nullopt);
}

void AnalyticsManager::reportRetentionDays() {
    const PlayerPtr* player = currentPlayer();
    if (!player || !*player) return;
    const std::int64_t days = (nowMs() - (*player)->created) / kDayMs;
    TesselAnalytics& store = TesselAnalytics::Instance();
    const std::int32_t counted = store.getIntDataKey("retentionDays");
    // A milestone is sent when the day count passes it, not only on that very day: with 1 stored
    // and 7 days now, both events go out. The new count is stored afterwards, so a second login on
    // the same day finds them equal and sends neither.
    if (counted < days) {
        if (days > 2 && counted <= 2) Statistics2_Adjust::logDirectEvent("adjust:Day3.Retention", nullptr);
        if (days > 6 && counted <= 6) Statistics2_Adjust::logDirectEvent("adjust:Day7.Retention", nullptr);
    }
    store.setDataKey("retentionDays", saturatingAdd(0, days));
}

void AnalyticsManager::checkMaxTransaction(PaymentCurrency currency, std::int64_t amount) {
    // The limit itself is allowed: 50000 crystals pass and 50001 switch analytics off. Other
    // currencies are never checked.
    if (currency != PaymentCurrency::Crystals || amount <= MAX_CRYSTALS_TRANSACTION) return;
    if (hasInstance()) {
        Instance().setNotAnalytics(true);
    } else {
        // Without a manager the same two steps as in setNotAnalytics are done directly, so the
        // switch is stored and takes effect either way.
        KeyValue::writeBool(NO_ANALYTICS_KEY, true);
        refreshNoAnalytics();
    }
}

// Expects the total after the spending was added and compares it for equality: going from 139 to
// 140 reports the milestone, and going on to 141 does not report it again.
void AnalyticsManager::logEnergyEvents(std::int32_t total) {
    switch (total) {
        case 140:
            return Statistics2_Adjust::logDirectEvent("adjust:Energy140", nullptr);
        case 220:
            return Statistics2_Adjust::logDirectEvent("adjust:Energy220", nullptr);
        case 340:
            return Statistics2_Adjust::logDirectEvent("adjust:Energy340", nullptr);
        case 580:
            return Statistics2_Adjust::logDirectEvent("adjust:Energy580", nullptr);
        default:
            return;
    }
}

StatisticsParametersPtr AnalyticsManager::getBasicTransactionParameters(RefererCategory referer,
                                                                        const std::optional<std::string>& refererId) {
    auto parameters = std::make_shared<StatisticsParameters>();
    parameters->setString("referer", refererCategoryName(referer));
    if (refererId) parameters->setString("refererId", *refererId);
    return parameters;
}

void AnalyticsManager::logGameEconomyEvent(GameEconomyType type, PaymentCurrency currency, std::int32_t priceAmount,
                                           RefererCategory referer, const std::optional<InGameEventInfo>& currentEvent,
                                           std::string_view productId) {
    // Without a start-up or a record both the event and the counters are skipped, so the two stay
    // in step.
    if (!isInit_ || !userInfo_) return;
    // An amount over the limit flips the switch but does not end the method; it is still counted
    // below.
    checkMaxTransaction(currency, priceAmount);
    auto parameters = std::make_shared<StatisticsParameters>();
    parameters->setString("resource_name", lowerCased(paymentCurrencyName(currency)));
    parameters->setInt("resource_quantity", priceAmount);
    parameters->setString("source_type", lowerCased(economyTypeText(type)));
    parameters->setString("source_context", refererCategoryName(referer));
    parameters->setString("source_context_detail", std::string(productId));
    DeltaDnaAnalytics::logEvent("game_economy", parameters, currentEvent);

    AccumulatedUserInfo& info = *userInfo_;
    if (type == GameEconomyType::Consumed || type == GameEconomyType::Purchased) {
        if (currency == PaymentCurrency::Coins) info.coinsSpent = saturatingAdd(info.coinsSpent, priceAmount);
        if (currency == PaymentCurrency::Crystals) info.crystalsSpent = saturatingAdd(info.crystalsSpent, priceAmount);
        if (currency == PaymentCurrency::Energy) {
            info.energySpent = saturatingAdd(info.energySpent, priceAmount);
            logEnergyEvents(info.energySpent);
        }
    } else if (type == GameEconomyType::Earned) {
        if (currency == PaymentCurrency::Crystals)
            info.crystalsEarned = saturatingAdd(info.crystalsEarned, priceAmount);
        if (currency == PaymentCurrency::Coins) info.coinsEarned = saturatingAdd(info.coinsEarned, priceAmount);
    }
    saveUser(PendingActionMode::SaveLater);
}

void AnalyticsManager::logInnerCurrencyUsage(std::string_view productId, std::int32_t priceAmount,
                                             PaymentCurrency currency, const PurchaseReferer& referer,
                                             const std::optional<InGameEventInfo>& currentEvent) {
    const std::string currencyName(paymentCurrencyName(currency));
    // An empty id becomes no value, so the payment's parameters leave "refererId" out, while the
    // usage event below carries it even when empty.
    const std::optional<std::string> refererId =
        referer.refererId.empty() ? std::nullopt : std::optional<std::string>(referer.refererId);
    Statistics2::logInnerMoneyPayment({std::string(productId), 1, priceAmount, currencyName,
                                       refererCategoryName(referer.referer),
                                       getBasicTransactionParameters(referer.referer, refererId)});
    auto usage = std::make_shared<StatisticsParameters>();
    usage->setString("referer", refererCategoryName(referer.referer));
    usage->setString("refererId", referer.refererId);
    usage->setInt(lowerCased(currencyName), priceAmount);
    usage->setString("productId", std::string(productId));
    Statistics2::logEvent(currencyName + " Usage", usage);
    // Comes last and has its own start-up check: before the start-up the two facade events above
    // are still sent, but nothing is counted.
    logGameEconomyEvent(GameEconomyType::Consumed, currency, priceAmount, referer.referer, currentEvent, productId);
}

void AnalyticsManager::logCrystalUsage(std::int32_t amount, RefererCategory refererCategory, std::string_view productId,
                                       const std::optional<InGameEventInfo>& currentEvent) {
    logInnerCurrencyUsage(productId, amount, PaymentCurrency::Crystals, PurchaseReferer{refererCategory, ""},
                          currentEvent);
}

std::int32_t AnalyticsManager::daysSinceInstall(std::int64_t createdMs, std::int64_t now) {
    const std::int32_t days = dayNumber(now - createdMs);
    // The check works on the rounded number: 365 days and 11 hours round to 365 and are kept,
    // while 365 days and 12 hours round to 366 and give -1.
    return days > 365 || days < 0 ? -1 : days;
}

StatisticsParametersPtr AnalyticsManager::getPaymentStatisticsParameters(RefererCategory referer,
                                                                         const std::optional<std::string>& refererId) {
    StatisticsParametersPtr parameters = getBasicTransactionParameters(referer, refererId);
    parameters->setInt("purchaseIndex", PaymentsManager::getTransactionsCount());
    const PlayerPtr* player = currentPlayer();
    // Without a player the creation time falls back to now, which reports 0 days.
    const std::int64_t created = player && *player ? (*player)->created : nowMs();
    parameters->setInt("daysSinceInstall", daysSinceInstall(created, nowMs()));
    return parameters;
}

void AnalyticsManager::logPurchaseEvent(const std::string& productId, const std::string& eventName) {
    auto parameters = std::make_shared<StatisticsParameters>();
    parameters->setString("purchaseId", productId);
    Statistics2::logEvent(eventName, parameters);
}

void AnalyticsManager::logRealMoneyPayment(const RealMoneyPaymentReport& payment, RefererCategory referer,
                                           const std::optional<std::string>& refererId,
                                           const std::optional<InGameEventInfo>& currentEvent) {
    // The full id joins product and variation with a colon, so "pack" with variation "b" becomes
    // "pack:b"; it is used for every report below.
    const std::string productId =
        payment.variationId.empty() ? payment.gameProductId : payment.gameProductId + ":" + payment.variationId;
    StatisticsParametersPtr parameters = getPaymentStatisticsParameters(referer, refererId);
    parameters->setString("fullId", productId);
    std::optional<std::string> category;
    if (payment.gift) {
        TransactionBenefitProcessor::Instance().logBenefitToAnalytics(*payment.gift, referer, currentEvent, productId,
                                                                      GameEconomyType::Purchased);
        category = payment.gift->category;
    }
    Statistics2::logRealMoneyPayment(
        {payment.transactionId, productId, payment.price, category, payment.storeProduct, parameters});
    // This check and the two below compare against the payments made before, so the method must
    // run before this payment enters the history; otherwise a first purchase would not be seen as
    // one.
    if (!PaymentsManager::hasMadeRealPayments()) {
        logPurchaseEvent(productId, "First Purchase");
        Statistics2_AppsFlyer::logDirectEvent("Unique_PU", nullptr);
    }
    const std::int32_t dollarPrice =
        PricelistManager::hasInstance() ? PricelistManager::Instance().getDollarPrice(productId) : payment.dollarPrice;
    // Reported when a payment reaches 10 for the first time: with a highest check of 5, a price of
    // 10 qualifies, and once the highest is 10 no later one does.
    if (PaymentsManager::getHighestCheck(0) < ANALYTICS_BIG_PURCHASE && dollarPrice >= ANALYTICS_BIG_PURCHASE)
        logPurchaseEvent(productId, "First Big Purchase");
    const std::int32_t total = PaymentsManager::getTotalCheck();
    // Reported by the one payment that carries the total over the limit: 85 before and a price of
    // 20 make 105, while a total already at 100 reports nothing.
    if (total < ANALYTICS_TOTAL_BIG_PURCHASE && dollarPrice + total >= ANALYTICS_TOTAL_BIG_PURCHASE)
        logPurchaseEvent(productId, "Total Big Purchase");

    // Without any record the purchase is still reported, with the totals of a default record.
    const AccumulatedUserInfo info = getUserInfo().value_or(AccumulatedUserInfo());
    auto list = std::make_shared<StatisticsParameters>();
    list->setString("purchase_location", refererCategoryName(referer));
    list->setString("purchase_reason", refererCategoryName(referer));
    list->setInt("total_merged_items", info.mergedItems);
    list->setInt("total_coins_spent", info.coinsSpent);
    list->setInt("total_energy_spent", info.energySpent);
    list->setInt("total_crystals_spent", info.crystalsSpent);
    list->setInt("total_coins_earned", info.coinsEarned);
    list->setInt("total_crystals_earned", info.crystalsEarned);
    list->setInt("total_tasks_completed", mainWorldDoneTasks());
    if (category && !category->empty()) list->setString("sku_category", *category);
    DeltaDnaAnalytics::logPurchase(productId, payment.price, payment.storeProduct, payment.gift, list);
    logPurchaseActiveTasks(payment.dollarPrice, productId, category, payment.transactionId);
}

void AnalyticsManager::logEvent(const std::string& name, const JSONObject& params) {
    auto parameters = std::make_shared<StatisticsParameters>();
    // A root that is missing or not an object still sends the event, just without parameters.
    if (const json::Object* object = params.root() ? params.root()->asObject() : nullptr) {
        for (const json::Object::Member& member : object->members()) {
            const std::string_view key(member.key);
            const json::Node& value = *member.value;
            // Only flags, numbers and strings are passed on; null, arrays and nested objects are
            // left out. A number with no 64-bit value is sent as if it were 0.
            if (const bool* flag = value.asBool())
                parameters->setBool(key, *flag);
            else if (const json::Number* number = value.asNumber())
                parameters->setInt(key, AnalyticsUtilities::lowBits(number->toInt64().value_or(0)));
            else if (const std::optional<std::string_view> text = value.asString())
                parameters->setString(key, std::string(*text));
        }
    }
    Statistics2::logEvent(name, parameters);
}

}  // namespace bw
