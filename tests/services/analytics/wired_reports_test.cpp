/*
 * Calls the analytics manager's report methods and compares the finished event lines, with their
 * pairs and order, against the expected text. Events are read back from the journal through the
 * fixture, so a test clears the journal where earlier lines would get in the way. Small task
 * classes and a task controller play the part of an event board for the active-task report. The
 * controller source and the attribution provider's state are process-wide, so the fixture's
 * destructor resets both after a test.
 */
#include "game/economy/common/record_parts.h"
#include "services/analytics/providers/statistics2_appsflyer.h"
#include "vocabulary_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace bw::test {
namespace {

// A task with fixed names; only what the active-task report reads.
template <typename Task>
class NamedTask : public Task {
public:
    // The one id feeds the id, title, template and analytics texts, so a reported line shows which
    // task it came from.
    explicit NamedTask(std::string id) : id_(std::move(id)) {}
    std::string taskId() const override { return id_; }
    std::string title() const override { return id_; }
    const std::vector<MergeItemQuantity>& mergeItems() const override { return none_; }
    const std::vector<MergeItemQuantity>& prizeItems() const override { return none_; }
    std::int32_t prizeCoins() const override { return 0; }
    std::int32_t requiresCoins() const override { return 0; }
    TaskType getTaskType() const override { return TaskType::WorldTask; }
    std::int32_t minExperienceLevel() const override { return 0; }
    // Returns a reference, so it has to point at a member; a temporary string would be gone before
    // the caller reads it.
    const std::string& getTaskTemplate(const TaskListTemplates&) const override { return id_; }
    std::int32_t getTaskPopUpPriority(float) const override { return 0; }
    // The prefixes keep the three reported values apart: id b1 gives task_name=name-b1,
    // task_internal_id=b1 and task_type=type-b1, so a mix-up shows in the comparison.
    std::string analyticsName() const override { return "name-" + id_; }
    std::string analyticsType() const override { return "type-" + id_; }
    std::string toastIfCanNotFinishTask() const override { return {}; }
    std::vector<ExtendedMergeItemPrize> getPrizes() const override { return {}; }

private:
    std::string id_;
    // Backs both item lists, which are returned by reference and so need a vector that lives as
    // long as the task.
    std::vector<MergeItemQuantity> none_;
};

class BoardTask final : public NamedTask<IBoardTask> {
public:
    using NamedTask::NamedTask;
    BoardTaskHero hero() const override { return {}; }
};

class MapTask final : public NamedTask<IMapTask> {
public:
    using NamedTask::NamedTask;
    const std::optional<std::string>& groupId() const override { return group_; }
    std::int32_t tasksEditorId() const override { return 0; }
    std::int32_t prizeExperience() const override { return 0; }
    const std::string& icon() const override { return icon_; }
    std::int32_t taskOrder() const override { return 0; }

private:
    // Left without a value, so the task reports no group; it is a member because groupId() returns
    // a reference.
    std::optional<std::string> group_;
    std::string icon_;
};

// An event board's task controller that only offers its active tasks and its live event.
class EventTasks final : public ITaskController {
public:
    EventTasks(std::vector<IBoardTaskPtr> board, std::vector<IMapTaskPtr> map, InGameEventInfo event)
        : levelTasks_(std::move(board)), eventInfo_(std::move(event)) {
        // This subject takes a shared vector. One is made even for an empty list, so a controller
        // without map tasks holds an empty vector and not a null pointer.
        mapTasks_.setValue(std::make_shared<std::vector<IMapTaskPtr>>(std::move(map)));
    }
    const std::string& controllerId() const override { return id_; }
    IMergeTableController* tableController() const override { return nullptr; }
    TaskPrizesDestination taskPrizesDestination() const override { return TaskPrizesDestination::PendingItems; }
    BehaviorSubjectRepeat<std::vector<IBoardTaskPtr>>& activeLevelTasks() override { return levelTasks_; }
    const BehaviorSubjectRepeat<std::vector<IBoardTaskPtr>>& activeLevelTasks() const override { return levelTasks_; }
    BehaviorSubjectNotNull<std::vector<IMapTaskPtr>>& activeMapTasks() override { return mapTasks_; }
    const BehaviorSubjectNotNull<std::vector<IMapTaskPtr>>& activeMapTasks() const override { return mapTasks_; }
    BehaviorSubjectRepeat<std::set<std::string>>& requiredForTasks() override { return required_; }
    const BehaviorSubjectRepeat<std::set<std::string>>& requiredForTasks() const override { return required_; }
    bool canFinishTask(const ITask&) const override { return false; }
    const std::vector<IExtraTaskControllerPtr>& extraTaskControllers() const override { return extras_; }
    // Source of the report's live_op and live_op_detail: an event of ev-1 and Fair gives
    // live_op=ev-1 live_op_detail=Fair.
    const std::optional<InGameEventInfo>& analyticsEventInfo() const override { return eventInfo_; }
    ExperienceLockController* cloudLocks() const override { return nullptr; }
    bool isAllTasksDone() const override { return false; }
    void finishTask(const ITaskPtr&) override {}
    const ShownTasksState& getShownTasksState() const override { return shown_; }
    // Kept in memory, so getShownTasksState() answers with the state saved last.
    void saveShownTasksState(const ShownTasksState& state) override { shown_ = state; }
    BehaviorSubject<std::int32_t>& readyToFinishMapTasks() override { return ready_; }

private:
    std::string id_ = "event";
    BehaviorSubjectRepeat<std::vector<IBoardTaskPtr>> levelTasks_;
    BehaviorSubjectNotNull<std::vector<IMapTaskPtr>> mapTasks_;
    BehaviorSubjectRepeat<std::set<std::string>> required_{{}};
    std::vector<IExtraTaskControllerPtr> extras_;
    std::optional<InGameEventInfo> eventInfo_;
    ShownTasksState shown_;
    BehaviorSubject<std::int32_t> ready_{0};
};

class WiredReportsTest : public VocabularyFixture {
protected:
    ~WiredReportsTest() override {
        // The closure a test puts here captures that test's local controllers by reference, so it
        // must not stay set for the next test.
        AnalyticsManager::eventTaskControllers = nullptr;
        Statistics2_AppsFlyer::resetProcessState();
    }
    // Reads the counters out of the stored record at each call, so a test sees what has reached
    // the record and not a copy taken earlier.
    AccumulatedUserInfo recordCounters() { return readRecordPart<AccumulatedUserInfo>(record().coreData->userInfo); }
    // The parcels of the attribution service's plug-in, when a provider of it is built.
    std::unique_ptr<Statistics2_AppsFlyer> makeAppsFlyer() {
        // The sender is addressed to the same Java class that appsFlyerEvents() filters on; with
        // another class the events would not be found.
        return std::make_unique<Statistics2_AppsFlyer>(
            Statistics2_AppsFlyer::Config{},
            std::make_shared<AppsFlyerAndroidProvider>(senderTo(PluginService<AppsFlyerMessage>::javaClass)));
    }
    // Picks the plug-in's Event parcels out of the journal lines since the mark and turns each
    // into its event name followed by its pairs. Lines for other classes and parcels with another
    // method are passed over.
    std::vector<std::string> appsFlyerEvents() const {
        std::vector<std::string> events;
        for (const JSONObject& line : journalSinceMark()) {
            if (line.getString("call") != PluginService<AppsFlyerMessage>::javaClass) continue;
            // A line whose argument is no object becomes an empty one, which the method check
            // below then drops.
            const JSONObject parcel = line.getObject("argument").value_or(JSONObject());
            if (parcel.getString("method") == "Event")
                events.push_back(parcel.getObject("arguments")->getString("event").value_or("") + pairsText(parcel));
        }
        return events;
    }
    // The store id and the x2 part are given separately here; the reports join them with a colon
    // into fullId=store.crystals.10:x2.
    static RealMoneyPaymentAttempt attempt() {
        return RealMoneyPaymentAttempt{"guid-7", "crystals_10", "store.crystals.10", "x2", InAppPrice(4.99, "USD"), 0};
    }
};

// Each row pairs a report with the exact events it must produce. The flag of logFriendVisit
// chooses between friend_visit and friend_random, and the request kind chooses the currency event:
// ask-energy and send-energy have one each, while friend-request produces none.
TEST_F(WiredReportsTest, TheFriendsReportsGoThroughTheLayerWithoutALiveEvent) {
    const AnalyticsManager::FriendParameters friendInfo{"F-1", "Ann", 3};
    const std::string friendText = " friend_userID=F-1 friend_name=Ann friend_total=3";
    // Without a live event the two pairs are still sent, with empty values. The Social Event row
    // is the exception and carries neither.
    const std::string noEvent = " live_op= live_op_detail=";
    const struct {
        // Held as a function so that the report runs inside the loop, after the journal is
        // cleared, and not while the table is built.
        std::function<void()> report;
        std::vector<std::string> events;
    } cases[] = {
        {[&] { AnalyticsManager::logFriendVisit(friendInfo, false); }, {"friend_visit" + friendText + noEvent}},
        {[&] { AnalyticsManager::logFriendVisit(friendInfo, true); }, {"friend_random" + friendText + noEvent}},
        {[&] { AnalyticsManager::logFriendRequestSend(friendInfo, "ask-energy"); },
         {"friend_ask_currency" + friendText + " ask_currency_type=energy ask_currency_amt=1" + noEvent}},
        {[&] { AnalyticsManager::logFriendRequestSend(friendInfo, "send-energy"); },
         {"friend_send_currency" + friendText + " ask_currency_type=energy ask_currency_amt=1" + noEvent}},
        {[&] { AnalyticsManager::logFriendRequestSend(friendInfo, "friend-request"); }, {}},
        {[&] { AnalyticsManager::logFriendAccepted(friendInfo); }, {"friend_accepted" + friendText + noEvent}},
        {[&] { AnalyticsManager::logSocialEvent(SocialAnalyticsEvents::AcceptFriendRequest); },
         {"Social Event name=AcceptFriendRequest"}},
        {[&] { AnalyticsManager::logSocialInvite("Lives_Popup"); },
         {"social_invite social_location_invited=Lives_Popup social_service_used=native" + noEvent}},
        {[&] { AnalyticsManager::logNameChange("dog", "Rex"); },
         {"change_name character_name=Rex character_type=dog" + noEvent}},
    };
    for (const auto& [report, events] : cases) {
        clearJournal();
        report();
        EXPECT_EQ(facadeEvents(), events);
    }
}

// The spin before the start-up is neither sent nor counted: the first one after it reports
// daily_bonus_spin_cnt=1. The crystal spin raises the common counter to 2 and its own counter to
// 1.
TEST_F(WiredReportsTest, AWheelSpinCountsOnlyAfterTheStartUpAndCrystalSpinsApart) {
    manager().logDailyBonusSpin(AnalyticsPurchaseType::Free, DailyBonusGiftType::Energy);
    EXPECT_TRUE(facadeEvents().empty()) << "nothing before the start-up";
    startManager();
    // Drops whatever the start-up itself journaled, so that only the two spins are compared.
    clearJournal();
    manager().logDailyBonusSpin(AnalyticsPurchaseType::RewadedVideo, DailyBonusGiftType::Energy);
    manager().logDailyBonusSpin(AnalyticsPurchaseType::Crystals, DailyBonusGiftType::BoosterSuperchargerPiece);
    EXPECT_EQ(facadeEvents(),
              (std::vector<std::string>{
                  "daily_bonus_spin spin_reward=Energy spin_type=rewadedvideo daily_bonus_spin_cnt=1 live_op= "
                  "live_op_detail=",
                  "daily_bonus_spin spin_reward=BoosterSuperchargerPiece spin_type=crystals daily_bonus_spin_cnt=2 "
                  "live_op= live_op_detail="}));
    EXPECT_EQ(recordCounters().dailyBonusSpins, 2);
    EXPECT_EQ(recordCounters().dailyBonusCrystalsSpins, 1);
}

// With no place the line ends after the subaction; with place 2 and Middle1 it gains rate=2
// gifts=Middle1.
TEST_F(WiredReportsTest, TheMagicBallsReportAddsThePlaceOnlyWhenGivenOne) {
    AnalyticsManager::logMagicBallsEvent("ClickEventIcon", std::nullopt);
    AnalyticsManager::logMagicBallsEvent("PlayerPositionInRate", AnalyticsManager::MagicBallsPlace{2, "Middle1"});
    EXPECT_EQ(facadeEvents(),
              (std::vector<std::string>{"MagicBalls subaction=ClickEventIcon",
                                        "MagicBalls subaction=PlayerPositionInRate rate=2 gifts=Middle1"}));
}

// Both lines carry the joined id as fullId. They differ in productId, which is the plain
// crystals_10 on the start and the joined id on the cancel, so the shared text in common fits the
// first line only. A referer id that is not given leaves its pair out entirely.
TEST_F(WiredReportsTest, AStartedPaymentAndACancelledOneCarryTheFullStoreIdAndTheCancelTellsAdjust) {
    AnalyticsManager::logRealMoneyPaymentInitiated(attempt(), RefererCategory::Unknown, std::string("offer-1"));
    AnalyticsManager::logRealMoneyPaymentCancel(attempt(), RefererCategory::Unknown, std::nullopt);
    const std::string common = " productId=crystals_10 category=InApp price=4.99USD";
    EXPECT_EQ(facadeEvents(), (std::vector<std::string>{
                                  "Purchase Initiated" + common +
                                      " referer=Unknown refererId=offer-1 purchaseIndex=0 daysSinceInstall=0 "
                                      "fullId=store.crystals.10:x2",
                                  "Purchase Canceled productId=store.crystals.10:x2 category=InApp price=4.99USD "
                                  "referer=Unknown purchaseIndex=0 daysSinceInstall=0 fullId=store.crystals.10:x2"}));
    // The whole list is compared, so this also shows that the started payment adds no milestone.
    EXPECT_EQ(milestones(), std::vector<std::string>{"adjust:PurchaseFailed"});
}

// Two calls over one board task and one map task give four events, the board task ahead of the map
// task in each call. The second controller has no tasks, so its event ev-2 appears nowhere.
TEST_F(WiredReportsTest, ThePaymentsActiveTasksGoOutPerControllerBoardTasksFirst) {
    EventTasks event({std::make_shared<BoardTask>("b1")}, {std::make_shared<MapTask>("m1")},
                     InGameEventInfo{"ev-1", "Fair"});
    EventTasks empty({}, {}, InGameEventInfo{"ev-2", "Quiet"});
    // Hands out plain pointers to the two local controllers, which therefore have to outlive both
    // report calls below.
    AnalyticsManager::eventTaskControllers = [&] { return std::vector<const ITaskController*>{&event, &empty}; };
    AnalyticsManager::logPurchaseActiveTasks(5, "crystals_10", std::string("crystals"), "GPA.9");
    // Without a category the sku_category pair is left out, not sent empty.
    AnalyticsManager::logPurchaseActiveTasks(5, "crystals_10", std::nullopt, "GPA.10");
    const std::string base = " price=5 transactionID=GPA.9 transactionName=crystals_10 sku_category=crystals";
    EXPECT_EQ(facadeEvents(),
              (std::vector<std::string>{
                  "transaction_active_task" + base +
                      " task_name=name-b1 task_internal_id=b1 task_type=type-b1 "
                      "live_op=ev-1 live_op_detail=Fair",
                  "transaction_active_task" + base +
                      " task_name=name-m1 task_internal_id=m1 task_type=type-m1 "
                      "live_op=ev-1 live_op_detail=Fair",
                  "transaction_active_task price=5 transactionID=GPA.10 transactionName=crystals_10 task_name=name-b1 "
                  "task_internal_id=b1 task_type=type-b1 live_op=ev-1 live_op_detail=Fair",
                  "transaction_active_task price=5 transactionID=GPA.10 transactionName=crystals_10 task_name=name-m1 "
                  "task_internal_id=m1 task_type=type-m1 live_op=ev-1 live_op_detail=Fair"}));
}

// Runs the same reports before and after the provider is built; only the second round reaches the
// attribution service.
TEST_F(WiredReportsTest, TheAttributionServicesDirectEventsGoOutOnceItsProviderExists) {
    const auto report = [] {
        AnalyticsManager::logOfferState("sale_1", "crystals_10", AnalyticsManager::OfferState::ShowOffer, "SalePopUp");
        AnalyticsManager::logInterstitialVideo(AnalyticsManager::RewardedVideoAction::Click);
        AnalyticsManager::logInterstitialVideo(AnalyticsManager::RewardedVideoAction::Cancel);
        AnalyticsManager::logSocialLogIn();
    };
    report();
    EXPECT_TRUE(appsFlyerEvents().empty()) << "no provider is built in this build";
    const std::unique_ptr<Statistics2_AppsFlyer> appsFlyer = makeAppsFlyer();
    // Removes the first round, whose Sale Shown line would otherwise be counted again in the last
    // check.
    clearJournal();
    report();
    // Four reports give three events here: the cancelled interstitial sends nothing to this
    // service, while the click becomes IT_click and the login FBlogin.
    EXPECT_EQ(appsFlyerEvents(),
              (std::vector<std::string>{"Offer OfferID=sale_1 SKU=crystals_10 Status=show Placement=SalePopUp",
                                        "IT_click", "FBlogin"}));
    // The same offer also goes to the facade, under another event name but with the same pairs.
    EXPECT_EQ(facadeEvents("Sale Shown"),
              std::vector<std::string>{"Sale Shown OfferID=sale_1 SKU=crystals_10 Status=show Placement=SalePopUp"});
}

}  // namespace
}  // namespace bw::test
