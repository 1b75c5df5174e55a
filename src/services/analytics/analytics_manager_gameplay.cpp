// The gameplay, screen, ad and live-event reports of the analytics vocabulary.
#include <cctype>

#include "core/time/backend_time.h"
#include "core/utils/saturating.h"
#include "game/economy/energy/energy_manager.h"
#include "game/economy/levels/level_manager.h"
#include "platform/engine/log.h"
#include "record/holders/api.h"
#include "screens/story/tasks/task_manager.h"
#include "screens/story/tasks/world_task_controller.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/delta_dna/delta_dna_analytics.h"
#include "services/analytics/first_session.h"
#include "services/analytics/providers/statistics2_adjust.h"
#include "services/analytics/providers/statistics2_appsflyer.h"
#include "services/analytics/statistics2.h"

namespace bw {

namespace {

// Each call hands out a fresh list, so keys added for one report cannot show up in another.
// Callers that need two key sets call it twice.
StatisticsParametersPtr newList() {
    return std::make_shared<StatisticsParameters>();
}

StatisticsParametersPtr withString(std::string_view key, std::string value) {
    StatisticsParametersPtr list = newList();
    list->setString(key, std::move(value));
    return list;
}

// The returned text reaches reports, for instance lower-cased as cost_type in logChooseDecor, so
// changing a spelling here changes a reported value: RewadedVideo goes out as "rewadedvideo".
std::string purchaseTypeName(AnalyticsPurchaseType type) {
    switch (type) {
        case AnalyticsPurchaseType::Money:
            return "Money";
        case AnalyticsPurchaseType::Coins:
            return "Coins";
        case AnalyticsPurchaseType::Crystals:
            return "Crystals";
        case AnalyticsPurchaseType::Free:
            return "Free";
        case AnalyticsPurchaseType::RewadedVideo:
            return "RewadedVideo";
    }
    // A value that matches no case leaves the switch and is reported as its number, so 9 would
    // give "9".
    return std::to_string(static_cast<std::int32_t>(type));
}

std::string lowerCased(std::string text) {
    // std::tolower is undefined for negative values other than EOF, and plain char may be signed,
    // so each byte passes through unsigned char first.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Shared by logFinishTask and logUnlockTask, so both describe a task with the same keys. It adds
// to the caller's list, which may then take further keys.
void appendTaskParameters(StatisticsParameters& list, const ITask& task) {
    std::string required;
    for (const MergeItemQuantity& item : task.mergeItems()) {
        // The comma goes before every id but the first, so ids "a" and "b" give "a,b" and a task
        // without items gives an empty string. Quantities are not written.
        if (!required.empty()) required += ",";
        required += item.mergeItemSerializationId;
    }
    list.setString("task_name", task.analyticsName());
    list.setString("task_internal_id", task.taskId());
    list.setString("task_items_required", required);
    list.setString("task_type", task.analyticsType());
}

// Mind the keys: "internalId" holds the task's own id, while "taskId" holds the running number
// that the caller passes in.
StatisticsParametersPtr taskHeader(const ITask& task, std::int32_t taskNumber) {
    StatisticsParametersPtr list = newList();
    list->setString("internalId", task.taskId());
    list->setString("taskName", task.title());
    list->setInt("taskId", taskNumber);
    return list;
}

void logTaskPopUp(const std::string& event, std::int32_t tasks, bool canDoTasks) {
    StatisticsParametersPtr list = newList();
    list->setInt("tasks", tasks);
    list->setInt("canDoTasks", canDoTasks ? 1 : 0);
    Statistics2::logEvent(event, list);
}

// The unit is milliseconds; logLevelUp divides a difference of two such values by 1000 to get
// seconds.
std::int64_t nowMs() {
    return BackendTime::BackendNow().asBackendTime();
}

}  // namespace

std::string AnalyticsManager::lowerCasedPurchaseType(AnalyticsPurchaseType type) {
    return lowerCased(purchaseTypeName(type));
}

// Zero stands for three cases: no TaskManager yet, no main world controller, or no task done. The
// instance is tested before it is fetched, so a report sent early does not depend on the manager.
std::int32_t AnalyticsManager::mainWorldDoneTasks() {
    if (!TaskManager::hasInstance()) return 0;
    const WorldTaskController* world = TaskManager::Instance().mainTasks();
    return world ? world->getDoneTasks() : 0;
}

StatisticsParametersPtr AnalyticsManager::counted(std::string_view key, std::int32_t value) {
    StatisticsParametersPtr list = newList();
    list->setInt(key, value);
    return list;
}

// Common path of the merge, speed-up and sell reports. The member pointer picks which counter to
// raise, the raised value goes out under the given key, and extra adds at most one more number,
// such as a price.
void AnalyticsManager::logItemCounter(const std::string& event, const MergeItem& item, std::string_view key,
                                      std::int32_t AccumulatedUserInfo::*counter,
                                      const std::optional<InGameEventInfo>& currentEvent,
                                      std::optional<std::pair<std::string_view, std::int32_t>> extra) {
    std::int32_t value = 0;
    // The lambda writes to a local by reference, and that local is read right after, so count has
    // to run it before returning. A false result ends the call before anything is reported.
    if (!count([&](AccumulatedUserInfo& info) { value = saturatingIncrement(info.*counter); })) return;
    StatisticsParametersPtr list = counted(key, value);
    if (extra) list->setInt(extra->first, extra->second);
    DeltaDnaAnalytics::logItemEvent(event, item, list, currentEvent);
}

void AnalyticsManager::logMergeItem(const MergeItem& item, const std::optional<InGameEventInfo>& currentEvent) {
    logItemCounter("merge_item", item, "merge_item_cnt", &AccumulatedUserInfo::mergedItems, currentEvent);
}

// Raises the counter without sending a report, and the result of count is ignored because nothing
// depends on it.
void AnalyticsManager::logProduceItem(const MergeItem& /*item*/) {
    count([](AccumulatedUserInfo& info) { saturatingIncrement(info.producedItems); });
}

// A null item is accepted and reported with an empty id.
void AnalyticsManager::logBubbleAction(const std::string& action, const MergeItem* item, bool allowVideo) {
    StatisticsParametersPtr list = newList();
    list->setString("item", item ? item->serializeId() : std::string());
    list->setString("action", action);
    list->setString("type", allowVideo ? "RvOrCrystals" : "CrystalsOnly");
    Statistics2::logEvent("Bubble Action", list);
}

// Booster names are compared exactly, case included. Every booster accepted by count is reported
// to Statistics2, but just the two matched names raise a counter and go on to DeltaDNA.
void AnalyticsManager::logBoosterUsage(std::string_view item, std::string_view booster,
                                       const std::optional<InGameEventInfo>& currentEvent) {
    std::int32_t value = 0;
    const bool skipTime = booster == "Supercharger";
    const bool split = booster == "Breakdown";
    // This runs for other boosters too, where the lambda changes nothing, because a false result
    // must hold back the Statistics2 report as well.
    if (!count([&](AccumulatedUserInfo& info) {
            if (skipTime) value = saturatingIncrement(info.boosterSkipTimeUsages);
            if (split) value = saturatingIncrement(info.boosterSplitUsages);
        }))
        return;
    Statistics2::logEvent("Use Booster", withString("booster", std::string(booster)));
    if (!skipTime && !split) return;
    // At most one of the two flags can be true, since both compare the same name, so value belongs
    // to the counter chosen here.
    StatisticsParametersPtr list = counted(skipTime ? "skip_cnt" : "split_cnt", value);
    list->setString("item_id", std::string(item));
    DeltaDnaAnalytics::logEvent(skipTime ? "skip_time" : "split_item", list, currentEvent);
}

void AnalyticsManager::logMergeItemSpeedUp(const MergeItem& item, std::int32_t crystalsPrice,
                                           const std::optional<InGameEventInfo>& currentEvent) {
    logItemCounter("speed_up", item, "speed_up_cnt", &AccumulatedUserInfo::speedUps, currentEvent,
                   std::pair<std::string_view, std::int32_t>{"speed_up_cost", crystalsPrice});
    // logItemCounter returns nothing, so this method cannot tell whether it counted and must make
    // its own check before reading userInfo_.
    if (!isInit_ || !userInfo_) return;
    // Read after logItemCounter, so that the speed-up just counted is included. A counter going
    // from 2 to 3 sends "adjust:SpeedUp3"; from 7 on nothing more is sent to Adjust.
    const std::int32_t speedUps = userInfo_->speedUps;
    if (speedUps >= 3 && speedUps <= 6)
        Statistics2_Adjust::logDirectEvent("adjust:SpeedUp" + std::to_string(speedUps), nullptr);
}

void AnalyticsManager::logMergeItemSell(const MergeItem& item, std::int32_t sellPrice,
                                        const std::optional<InGameEventInfo>& currentEvent) {
    logItemCounter("sell_item", item, "sell_cnt", &AccumulatedUserInfo::itemsSold, currentEvent,
                   std::pair<std::string_view, std::int32_t>{"earned_coins", sellPrice});
}

// An undo has its own counter and leaves itemsSold as it is. The price keeps the key and sign used
// for a sale, so the event name is what tells the two apart.
void AnalyticsManager::logMergeItemUndoSell(const MergeItem& item, std::int32_t sellPrice,
                                            const std::optional<InGameEventInfo>& currentEvent) {
    logItemCounter("sell_undo", item, "undo_cnt", &AccumulatedUserInfo::itemsSellUndo, currentEvent,
                   std::pair<std::string_view, std::int32_t>{"earned_coins", sellPrice});
}

// Raises the counter on userInfo_ directly instead of through count, and sends the event without
// the counter's value.
void AnalyticsManager::logOpenItemInfo(const MergeItem& item, const std::optional<InGameEventInfo>& currentEvent) {
    if (!isInit_ || !userInfo_) return;
    saturatingIncrement(userInfo_->infoButtonClicks);
    DeltaDnaAnalytics::logItemEvent("info_click", item, nullptr, currentEvent);
}

// Two lists are built because the receivers use different key names, and the price goes to
// DeltaDNA alone.
void AnalyticsManager::logInventorySlotPurchase(std::int32_t newSlotsCount, std::int32_t price,
                                                const std::optional<InGameEventInfo>& currentEvent) {
    StatisticsParametersPtr facade = newList();
    facade->setInt("newSlotsCount", newSlotsCount);
    Statistics2::logEvent("Inventory Upgrade", facade);
    StatisticsParametersPtr layer = newList();
    layer->setInt("slot_cnt", newSlotsCount);
    layer->setInt("slot_cost", price);
    DeltaDnaAnalytics::logEvent("inventory_slot", layer, currentEvent);
}

void AnalyticsManager::logStartTask(const ITask& task) {
    // The task being started is numbered one past those done: with 4 done it is reported as 5.
    // logFinishTask uses the count unchanged, so both numbers agree when the count already
    // includes the task by the time it is reported as finished.
    Statistics2::logEvent("Start Task", taskHeader(task, mainWorldDoneTasks() + 1));
}

void AnalyticsManager::logFinishTask(const ITask& task, const std::optional<InGameEventInfo>& currentEvent) {
    const std::int32_t done = mainWorldDoneTasks();
    // Other task types skip the Statistics2, Adjust and first-session reports but still reach the
    // DeltaDNA report below.
    if (task.getTaskType() == TaskType::WorldTask) {
        Statistics2::logEvent("Finish Task", taskHeader(task, done));
        if (done >= 1 && done <= 9) {
            // The fifth task is the one count that sends both an Adjust event and a first-session
            // step.
            if (done == 5) Statistics2_Adjust::logDirectEvent("adjust:Task5", nullptr);
            // Counts 1 to 9 map to step ids 12 to 20, so this offset and the ids in
            // FirstSessionEvent have to change together.
            FirstSession::logFirstSessionStep(FirstSessionEvent::byId(done + 11));
        } else if (done == 10 || done == 15 || done == 20 || done == 50) {
            // These are exact matches, so a count that jumps from 9 to 11 between two calls sends
            // no "adjust:Task10".
            Statistics2_Adjust::logDirectEvent("adjust:Task" + std::to_string(done), nullptr);
        }
    }
    StatisticsParametersPtr list = newList();
    appendTaskParameters(*list, task);
    // This is the main world's count whatever the type of the finished task.
    list->setInt("task_completed_cnt", done);
    DeltaDnaAnalytics::logEvent("tasks_complete", list, currentEvent);
}

void AnalyticsManager::logUnlockTask(const ITask& task, const std::optional<InGameEventInfo>& currentEvent) {
    StatisticsParametersPtr list = newList();
    appendTaskParameters(*list, task);
    DeltaDnaAnalytics::logEvent("task_unlock", list, currentEvent);
}

void AnalyticsManager::logCantFinishTask(const std::optional<InGameEventInfo>& currentEvent) {
    DeltaDnaAnalytics::logEvent("tasks_requires_more_items", nullptr, currentEvent);
}

void AnalyticsManager::logOpenTaskPopUp(std::int32_t tasks, bool canDoTasks) {
    logTaskPopUp("Open Task PopUp", tasks, canDoTasks);
}

void AnalyticsManager::logCloseTaskPopUp(std::int32_t tasks, bool canDoTasks) {
    logTaskPopUp("Close Task PopUp", tasks, canDoTasks);
}

void AnalyticsManager::logChooseDecor(const SerTask& task, std::int32_t serverId, AnalyticsPurchaseType purchaseType,
                                      std::int32_t currencyAmount) {
    std::int32_t changes = 0;
    if (!count([&](AccumulatedUserInfo& info) { changes = saturatingIncrement(info.decorChanges); })) return;
    StatisticsParametersPtr list = newList();
    // An id "12" with the title "Sofa" gives "12-Sofa", and a serverId of 3 gives the style "V3".
    list->setString("decoration_type", task.taskId() + "-" + task.title());
    list->setString("decoration_style", "V" + std::to_string(serverId));
    list->setString("cost_type", lowerCasedPurchaseType(purchaseType));
    list->setInt("cost_amount", currencyAmount);
    list->setInt("change_decoration_cnt", changes);
    DeltaDnaAnalytics::logEvent("change_decoration", list, std::nullopt);
}

void AnalyticsManager::logSkipDialog(const SerDialogPhrase& phrase) {
    std::int32_t skipped = 0;
    if (!count([&](AccumulatedUserInfo& info) { skipped = saturatingIncrement(info.dialogsSkipped); })) return;
    StatisticsParametersPtr list = newList();
    list->setString("skip_text", phrase.text);
    // A phrase without a hero is reported with an empty character name.
    list->setString("skip_character", phrase.hero.value_or(""));
    list->setInt("skip_cnt", skipped);
    DeltaDnaAnalytics::logEvent("dialogue_skip", list, std::nullopt);
}

void AnalyticsManager::logLevelUp(std::int32_t newLevel) {
    // Before the start-up the player record's counters stand in; without a record nothing is reported.
    std::optional<AccumulatedUserInfo> info = isInit_ ? userInfo_ : getUserInfo();
    if (!info) return;
    StatisticsParametersPtr facade = newList();
    facade->setInt("newLevel", newLevel);
    Statistics2::logEvent("Level Up", facade);
    Statistics2::logLevelUp(newLevel);
    const std::int64_t now = nowMs();
    StatisticsParametersPtr layer = newList();
    // Milliseconds become whole seconds with the remainder dropped: 90,500 ms gives 90. The 64-bit
    // result goes through saturatingAdd rather than a bare cast.
    layer->setInt("completion_duration", saturatingAdd(0, (now - info->lastLevelUp) / 1000));
    // The level finished is the one below the level reached, so reaching 8 reports 7.
    layer->setInt("finished_level", newLevel - 1);
    DeltaDnaAnalytics::logEvent("level_complete", layer, std::nullopt);
    // Must follow the duration above, which needs the previous time. From here on the next level
    // is measured from now.
    info->lastLevelUp = now;
    // saveUser takes no record as an argument, so the updated copy has to be in userInfo_ before
    // the call.
    userInfo_ = std::move(info);
    saveUser(PendingActionMode::SaveLater);
    // Before the start-up the record was placed there just for the save, so it is dropped again
    // and userInfo_ stays empty, as the checks elsewhere expect. Resetting before saveUser would
    // lose the new time.
    if (!isInit_) userInfo_.reset();
}

void AnalyticsManager::logTutorial(const std::string& name) {
    Statistics2::logEvent("Tutorial Finished", withString("name", name));
}

// A tutorial has two steps here, 1 for "Start" and 2 for "Finish". The duration counts for the
// second alone; at the start 0 is sent whatever the caller passes.
void AnalyticsManager::logTutorialStep(const std::string& tutorialId, bool finished, std::int64_t durationSeconds) {
    StatisticsParametersPtr list = newList();
    list->setString("ftue_name", tutorialId);
    list->setInt("ftue_version", 1);
    list->setInt("ftue_step", finished ? 2 : 1);
    list->setString("ftue_step_name", finished ? "Finish" : "Start");
    list->setBool("ftue_complete_flag", finished);
    list->setInt("ftue_duration", finished ? saturatingAdd(0, durationSeconds) : 0);
    DeltaDnaAnalytics::logEvent("ftue_flow", list, std::nullopt);
}

void AnalyticsManager::logOpenScene(const std::string& name) {
    Statistics2::logEvent("Open Scene", withString("scene", name));
}

void AnalyticsManager::logOpenEnergyPopUp() {
    std::int32_t energy = 0;
    if (EnergyManager::hasInstance()) {
        EnergyManager& manager = EnergyManager::Instance();
        // Unlimited energy is reported as -100, which keeps it apart from an amount. A plain 0 can
        // mean no energy or no manager.
        energy = manager.isUnlimitedEnergy() ? -100 : manager.energyAmount().value();
    }
    StatisticsParametersPtr list = newList();
    list->setInt("energy", energy);
    Statistics2::logEvent("Open Energy PopUp", list);
}

void AnalyticsManager::logOpenGameStore(RefererCategory refererCategory,
                                        const std::optional<InGameEventInfo>& currentEvent) {
    StatisticsParametersPtr list = newList();
    list->setString("store_type", "store");
    list->setString("store_prior_location", refererCategoryName(refererCategory));
    list->setString("store_sku", "");
    DeltaDnaAnalytics::logEvent("store_view", list, currentEvent);
}

// One list serves both receivers. A state that is neither a show nor a conversion would go to
// AppsFlyer without a Status and not reach Statistics2.
void AnalyticsManager::logOfferState(const std::string& offerId, const std::string& purchaseId, OfferState state,
                                     std::string_view referrer) {
    StatisticsParametersPtr list = newList();
    list->setString("OfferID", offerId);
    list->setString("SKU", purchaseId);
    if (state == OfferState::Conversion) list->setString("Status", "purch");
    if (state == OfferState::ShowOffer) list->setString("Status", "show");
    list->setString("Placement", std::string(referrer));
    Statistics2_AppsFlyer::logDirectEvent("Offer", list);
    if (state == OfferState::ShowOffer) Statistics2::logEvent("Sale Shown", list);
    if (state == OfferState::Conversion) Statistics2::logEvent("Sale Purchase", list);
}

void AnalyticsManager::logSalePurchase(const std::string& saleId, const std::string& purchaseId) {
    StatisticsParametersPtr list = withString("saleId", saleId);
    list->setString("purchaseId", purchaseId);
    Statistics2::logEvent("SalePurchase", list);
}

// Click and Cancel go to Statistics2 alone, while Start and Finish also reach DeltaDNA.
void AnalyticsManager::logRewardedVideo(VideoAdAnalyticsEvent action,
                                        const RewardedVideoAnalyticsParameters& parameters) {
    const std::string& referrer = parameters.referrer;
    switch (action) {
        case VideoAdAnalyticsEvent::Start: {
            Statistics2::logEvent("Rewarded Video Start", withString("referrer", referrer));
            StatisticsParametersPtr layer = withString("rv_placement", referrer);
            layer->setBool("is_ad_view_fail", false);
            // Without a product the name key is left out, but the quantity is still sent.
            if (parameters.productId) layer->setString("resource_name", *parameters.productId);
            layer->setInt("resource_quantity", parameters.productQuantity);
            DeltaDnaAnalytics::logEvent("rewarded_video", layer, parameters.currentEvent);
            return;
        }
        case VideoAdAnalyticsEvent::Click:
            return Statistics2::logEvent("Rewarded Video Click", withString("referrer", referrer));
        case VideoAdAnalyticsEvent::Cancel:
            return Statistics2::logEvent("Rewarded Video Cancel", withString("referrer", referrer));
        case VideoAdAnalyticsEvent::Finish:
            Statistics2::logEvent("Rewarded Video Finish", withString("referrer", referrer));
            // Exact matches again: a total of 5 or 15 sends its event, and 6 sends nothing to
            // Adjust.
            if (parameters.totalWatchedVideos == 15) Statistics2_Adjust::logDirectEvent("adjust:Rewarded15", nullptr);
            if (parameters.totalWatchedVideos == 5) Statistics2_Adjust::logDirectEvent("adjust:Rewarded5", nullptr);
            DeltaDnaAnalytics::logEvent("rewarded_video_complete", withString("rv_placement", referrer),
                                        parameters.currentEvent);
            // Finish is the one action that stores an impression.
            saveRewardedVideoImpression();
            return;
    }
}

void AnalyticsManager::logInterstitialVideo(RewardedVideoAction action) {
    const char* text = action == RewardedVideoAction::Start    ? "start"
                       : action == RewardedVideoAction::Click  ? "click"
                       : action == RewardedVideoAction::Finish ? "finish"
                                                               : nullptr;
    // An action other than the three named above is dropped without a report.
    if (!text) return;
    Statistics2::logEvent("Interstitial Video", withString("action", text));
    // The action text is reused as a suffix, so a start is sent to AppsFlyer as "IT_start".
    Statistics2_AppsFlyer::logDirectEvent(std::string("IT_") + text, newList());
}

void AnalyticsManager::logFirstInterstitial() {
    StatisticsParametersPtr list = newList();
    list->setInt("level", LevelManager::hasInstance() ? LevelManager::Instance().currentLevel() : 0);
    // Two things can be absent, the Api and the player it holds, so the pointer and then what it
    // points to are both tested below. Either case reports launch 0.
    const PlayerPtr* player = Api::hasInstance() ? &Api::Instance().currentPlayer() : nullptr;
    list->setInt("launch", player && *player ? (*player)->launch : 0);
    Statistics2::logEvent("First Interstitial Video", list);
}

void AnalyticsManager::logInGameEventStart(const InGameEventInfo& eventInfo) {
    // The event travels as the live-event context, not as parameters, hence the null list.
    DeltaDnaAnalytics::logEvent("live_op_start", nullptr, eventInfo);
}

void AnalyticsManager::logGrowUpEvent(GrowUp mainParam) {
    // Indexed by the numeric value of GrowUp, so the order must follow that enum. A value outside
    // 0 to 3 is sent as its number, for example "4".
    static constexpr const char* kNames[] = {"StartEvent", "FirstPrize", "SecondPrice", "FinishEvent"};
    const auto index = static_cast<std::int32_t>(mainParam);
    Statistics2::logEvent("Grow Up Event",
                          withString("subaction", index >= 0 && index < 4 ? kNames[index] : std::to_string(index)));
}

void AnalyticsManager::logUserSegment(const SegmentDefinition& definition, const std::optional<std::string>& segment) {
    StatisticsParametersPtr list = withString("segment_type", definition.segmentType);
    // The default applies when no segment is given; a segment that is present but empty is sent as
    // it is.
    list->setString("segment_id", segment.value_or(definition.defaultSegment));
    DeltaDnaAnalytics::logEvent("user_segment", list, std::nullopt);
}

}  // namespace bw
