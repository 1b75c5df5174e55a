/*
 * Asks each slot the start-up relies on whether it is filled and gathers the names of those that
 * are not. One list is passed by reference through five groups of checks and then handed to the
 * caller, so the names come out in the order of the checks. The checks test presence only: they
 * run no step and build no manager through a factory they ask about. A slot that has no line here
 * can stay empty without being reported, so a new required slot needs its own line.
 */
#include <string>
#include <string_view>
#include <vector>

#include "app/composition/game_managers.h"
#include "board_scene/scene/merge_info_analytics.h"
#include "board_scene/tutorials/tutorial_analytics.h"
#include "game/board/discovery/main_world_tasks.h"
#include "game/board/game/merge_game_services.h"
#include "game/board/game/merge_monetization_services.h"
#include "game/board/model/merge_items_catalogue.h"
#include "game/board/tables/board_analytics.h"
#include "game/board/tables/flash_sale_services.h"
#include "game/content/tasks/task_manager_services.h"
#include "game/content/worlds/decor_actions.h"
#include "game/economy/analytics/economy_analytics.h"
#include "game/economy/energy/energy_route_services.h"
#include "game/economy/offers/offer_store.h"
#include "game/economy/rewards/rewarded_video_services.h"
#include "game/economy/wallet/transaction_benefit_processor.h"
#include "game/story/daily_tasks/daily_task_services.h"
#include "record/holders/api.h"
#include "record/holders/local_api.h"
#include "record/pending/api_pending_actions.h"
#include "screens/economy/sales/sale_services.h"
#include "services/native/native_plugins.h"
#include "session/api/api_v2.h"
#include "session/auth/api_auth.h"
#include "session/auth/log_in_services.h"
#include "shell/managers/manager_loading.h"
#include "shell/managers/manager_loading_services.h"
#include "shell/managers/manager_table.h"
#include "town/map/town_scene/friend_visit_friends.h"
#include "town/map/town_scene/town_scene_components.h"
#include "town/task_popup/task_pop_up_analytics.h"

namespace bw {

namespace {

// Collects the names of empty slots in the order they are asked, without removing duplicates.
class SlotList {
public:
    void need(bool filled, std::string_view slot) {
        // The name is copied into a string of its own, because callers pass views of temporaries
        // such as "managers' step " + step, which end with the statement.
        if (!filled) missing_.emplace_back(slot);
    }
    // Moves the names out, so this is meant as the last call on the list.
    std::vector<std::string> take() { return std::move(missing_); }

private:
    std::vector<std::string> missing_;
};

void checkManagerLoading(SlotList& slots) {
    const ManagerTable& table = ManagerTable::current();
    // The names come from the loading list itself, so a step added there is checked without a
    // change here. A step without an entry in the table is reported under its own name.
    for (const std::string& step : ManagerLoading::stepIds())
        slots.need(bool(table.step(step)), "managers' step " + step);
    const ManagerLoadingServices& services = ManagerLoadingServices::current();
    slots.need(bool(services.managersContext), "ManagerLoadingServices.managersContext");
    slots.need(bool(services.currentPlayerId), "ManagerLoadingServices.currentPlayerId");
    slots.need(bool(services.currentLevel), "ManagerLoadingServices.currentLevel");
    slots.need(bool(services.dailyBonusTimeUsage), "ManagerLoadingServices.dailyBonusTimeUsage");
    slots.need(bool(services.newRemoteAbTestRunner), "ManagerLoadingServices.newRemoteAbTestRunner");
    slots.need(bool(services.reportCurrentPlayerInfo), "ManagerLoadingServices.reportCurrentPlayerInfo");
    slots.need(bool(services.initTesselAnalytics), "ManagerLoadingServices.initTesselAnalytics");
    slots.need(bool(services.rewardedVideoLoadingTask), "ManagerLoadingServices.rewardedVideoLoadingTask");
    slots.need(bool(services.cancelNotification), "ManagerLoadingServices.cancelNotification");
    slots.need(bool(services.matchMakingRequirement), "ManagerLoadingServices.matchMakingRequirement");
    slots.need(bool(services.helpDeskLoadingTask), "ManagerLoadingServices.helpDeskLoadingTask");
}

void checkLogIn(SlotList& slots) {
    const LogInServices& logIn = LogInServices::current();
    // This slot is compared with null while its neighbours are turned into bool; either way the
    // question is whether something was set.
    slots.need(logIn.networkErrorPrompt != nullptr, "LogInServices.networkErrorPrompt");
    slots.need(bool(logIn.startUpdateRoute), "LogInServices.startUpdateRoute");
    slots.need(bool(logIn.loadFriendsInBackground), "LogInServices.loadFriendsInBackground");
    slots.need(bool(logIn.loadTournamentMatchesInBackground), "LogInServices.loadTournamentMatchesInBackground");
    const ManagerTable& table = ManagerTable::current();
    // Walks the same order list that names the managers a re-login drops, so a name added there
    // without a drop function shows up here. For a name X the report reads "re-login of X".
    for (const std::string_view name : ApiAuth::kReloginOrder)
        slots.need(bool(table.relogin(name)), "re-login of " + std::string(name));
}

void checkRecordsAndInstances(SlotList& slots) {
    slots.need(bool(ApiV2::gameHooks().setNewPriceList), "ApiV2 hook setNewPriceList");
    const ResetProgressHooks& reset = LocalApi::resetProgressHooks();
    slots.need(bool(reset.stopActiveTutorial), "progress reset's stopActiveTutorial");
    slots.need(bool(reset.resetAnalytics), "progress reset's resetAnalytics");
    // These four ask whether an instance could be built instead of asking for the instance, so the
    // check does not create one as a side effect.
    slots.need(Api::canBuildInstance(), "factory of Api");
    slots.need(LocalApi::canBuildInstance(), "factory of LocalApi");
    slots.need(ApiPendingActions::canBuildInstance(), "factory of ApiPendingActions");
    slots.need(ApiV2::canBuildInstance(), "factory of ApiV2");
    slots.need(MergeItemsCatalogue::isInstalled(), "MergeItemsCatalogue");
    // The processor table is asked for one particular slot, the task decorations; other slots of
    // that table are not looked at.
    slots.need(TransactionBenefitProcessor::Instance().processor(BenefitProcessorSlot::TaskDecors) != nullptr,
               "gift processor of the task decorations");
    slots.need(DecorActions::isBuyNewDecorInstalled(), "DecorActions buy-new-decor");
    slots.need(NativePlugins::isInstalled(), "NativePlugins");
}

void checkTownLaunch(SlotList& slots) {
    const TownSceneComponents& town = TownSceneComponents::current();
    slots.need(bool(town.backKey), "town back key");
    // The index is cast to TownLaunchStep for the name, so the enum's values must run from 0 to
    // kTownLaunchSteps - 1 without gaps. With i = 0 the first array entry is tested and, if empty,
    // reported under the name of the step whose value is 0.
    for (std::size_t i = 0; i < kTownLaunchSteps; ++i) {
        slots.need(bool(town.launchSteps[i]),
                   "town launch step " + std::string(townLaunchStepName(static_cast<TownLaunchStep>(i))));
    }
}

// The services slots whose stand-in answers while none is installed.
void checkServices(SlotList& slots) {
    slots.need(MergeGameServices::isInstalled(), "MergeGameServices");
    slots.need(MergeMonetizationServices::isInstalled(), "MergeMonetizationServices");
    slots.need(FlashSaleServices::isInstalled(), "FlashSaleServices");
    slots.need(BoardAnalytics::isInstalled(), "BoardAnalytics");
    slots.need(MainWorldTasks::isInstalled(), "MainWorldTasks");
    slots.need(TaskManagerServices::isInstalled(), "TaskManagerServices");
    slots.need(EnergyRouteServices::isInstalled(), "EnergyRouteServices");
    slots.need(OfferStore::isInstalled(), "OfferStore");
    slots.need(RewardedVideoServices::isInstalled(), "RewardedVideoServices");
    slots.need(EconomyAnalytics::isInstalled(), "EconomyAnalytics");
    slots.need(SaleServices::isInstalled(), "SaleServices");
    slots.need(MergeInfoAnalytics::isInstalled(), "MergeInfoAnalytics");
    slots.need(TutorialAnalytics::isInstalled(), "TutorialAnalytics");
    slots.need(TaskPopUpAnalytics::isInstalled(), "TaskPopUpAnalytics");
    slots.need(DailyTaskServices::isInstalled(), "DailyTaskServices");
    slots.need(FriendVisitFriends::isInstalled(), "FriendVisitFriends");
}

}  // namespace

// Meant to be called after the installs, since it reports the slots as they are at that moment. An
// empty result means every slot asked about is filled, not that what fills it works.
std::vector<std::string> GameManagers::verifyInstalled() {
    SlotList slots;
    checkManagerLoading(slots);
    checkLogIn(slots);
    checkRecordsAndInstances(slots);
    checkTownLaunch(slots);
    checkServices(slots);
    return slots.take();
}

}  // namespace bw
