/*
 * Checks GameManagers::verifyInstalled, which lists by name what install has to fill: service
 * slots, manager steps, re-login drops and town launch steps. The tests install everything, take
 * chosen parts out and compare the names reported. The tables and slots are global, so a test
 * installs again before it relies on a full set.
 */
#include "app/composition/game_managers.h"
#include "board_scene/scene/merge_info_analytics.h"
#include "board_scene/tutorials/tutorial_analytics.h"
#include "game/board/discovery/main_world_tasks.h"
#include "game/board/game/merge_game_services.h"
#include "game/board/game/merge_monetization_services.h"
#include "game/board/tables/board_analytics.h"
#include "game/board/tables/flash_sale_services.h"
#include "game/content/tasks/task_manager_services.h"
#include "game/economy/analytics/economy_analytics.h"
#include "game/economy/energy/energy_route_services.h"
#include "game/economy/offers/offer_store.h"
#include "game/economy/rewards/rewarded_video_services.h"
#include "screens/economy/sales/sale_services.h"
#include "shell/managers/manager_loading_services.h"
#include "shell/managers/manager_table.h"
#include "town/map/town_scene/friend_visit_friends.h"
#include "town/map/town_scene/town_scene_components.h"
#include "town/task_popup/task_pop_up_analytics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bw {
namespace {

using Slots = std::vector<std::string>;

// Leaves the installed entry of that re-login name without its drop.
void removeDrop(std::string_view reloginName) {
    // The entry itself stays in the table, so its step still counts as present and just the
    // re-login is reported.
    for (ManagerEntry& entry : ManagerTable::current().entries)
        if (entry.reloginName == reloginName) entry.relogin = nullptr;
}

// Removes the installed entry of that step id, or of that re-login name.
void eraseEntry(std::string_view name) {
    // Matching either name lets a test remove entries that have a step alone, a re-login alone, or
    // the two under different names.
    std::erase_if(ManagerTable::current().entries,
                  [&](const ManagerEntry& entry) { return entry.stepId == name || entry.reloginName == name; });
}

TEST(GameManagersTest, InstallLeavesNoSlotOfTheStartUpEmpty) {
    GameManagers::install();
    // An empty list is the sign of a complete installation.
    EXPECT_EQ(GameManagers::verifyInstalled(), Slots{});
}

TEST(GameManagersTest, VerifyNamesEveryEmptySlotAndMissingDrop) {
    GameManagers::install();
    removeDrop("CoinsManager");
    removeDrop("ExperienceManager");
    ManagerLoadingServices::current().currentLevel = nullptr;
    TownSceneComponents::current().setLaunchStep(TownLaunchStep::Rate, nullptr);
    // The vectors are compared whole, so the order counts too: the loading service comes first,
    // then the re-logins, then the town's launch step, whatever order they were emptied in.
    EXPECT_EQ(GameManagers::verifyInstalled(),
              (Slots{"ManagerLoadingServices.currentLevel", "re-login of CoinsManager", "re-login of ExperienceManager",
                     "town launch step RateMiniRoute.miniRoute"}));

    // An empty table has neither steps nor drops. The checks below look up sample names from both
    // groups and leave the rest of the list open.
    ManagerTable::current() = {};
    const Slots afterClear = GameManagers::verifyInstalled();
    EXPECT_NE(std::find(afterClear.begin(), afterClear.end(), "managers' step LocalApi"), afterClear.end());
    EXPECT_NE(std::find(afterClear.begin(), afterClear.end(), "managers' step PushNotificationsManager.init"),
              afterClear.end());
    EXPECT_NE(std::find(afterClear.begin(), afterClear.end(), "re-login of TesselLoading"), afterClear.end());

    // Installing over the cleared table must fill it completely again.
    GameManagers::install();
    EXPECT_EQ(GameManagers::verifyInstalled(), Slots{});
}

TEST(GameManagersTest, AManagerWithoutItsEntryIsNamedByItsStepAndItsRelogin) {
    GameManagers::install();
    eraseEntry("CoinsManager");
    // One missing entry is reported twice here, since it served both as a step and as a re-login
    // under the same name.
    EXPECT_EQ(GameManagers::verifyInstalled(), (Slots{"managers' step CoinsManager", "re-login of CoinsManager"}));

    GameManagers::install();
    eraseEntry("PiggyBank");
    eraseEntry("MergeDemand");
    eraseEntry("FBLoginManager");
    // Steps are listed before re-logins. Removing PiggyBank also loses the re-login of
    // PiggyEventManager, because one entry carries both names; MergeDemand is reported as a step
    // alone and FBLoginManager as a re-login alone.
    EXPECT_EQ(GameManagers::verifyInstalled(), (Slots{"managers' step PiggyBank", "managers' step MergeDemand",
                                                      "re-login of PiggyEventManager", "re-login of FBLoginManager"}));

    GameManagers::install();
    EXPECT_EQ(GameManagers::verifyInstalled(), Slots{});
}

TEST(GameManagersTest, AServicesSlotLeftToItsStandInIsNamed) {
    // Each name is the exact text verifyInstalled must report once the action beside it has run,
    // so a new service slot needs a pair here to be covered.
    const std::vector<std::pair<std::string, std::function<void()>>> uninstalls = {
        {"MergeGameServices", [] { MergeGameServices::install(nullptr); }},
        {"MergeMonetizationServices", [] { MergeMonetizationServices::install(nullptr); }},
        {"FlashSaleServices", [] { FlashSaleServices::install(nullptr); }},
        {"BoardAnalytics", [] { BoardAnalytics::install(nullptr); }},
        {"MainWorldTasks", [] { MainWorldTasks::install(nullptr); }},
        {"TaskManagerServices", [] { TaskManagerServices::install(nullptr); }},
        {"EnergyRouteServices", [] { EnergyRouteServices::install(nullptr); }},
        {"OfferStore", [] { OfferStore::install(nullptr); }},
        {"RewardedVideoServices", [] { RewardedVideoServices::install(nullptr); }},
        {"EconomyAnalytics", [] { EconomyAnalytics::install(nullptr); }},
        {"SaleServices", [] { SaleServices::install(nullptr); }},
        {"MergeInfoAnalytics", [] { MergeInfoAnalytics::install(nullptr); }},
        {"TutorialAnalytics", [] { TutorialAnalytics::install(nullptr); }},
        {"TaskPopUpAnalytics", [] { TaskPopUpAnalytics::install(nullptr); }},
        {"FriendVisitFriends", [] { FriendVisitFriends::install(nullptr); }},
    };
    for (const auto& [slot, uninstall] : uninstalls) {
        // Fills the slot emptied by the pass before. Without it the second pass would report
        // MergeGameServices as well as MergeMonetizationServices.
        GameManagers::install();
        uninstall();
        EXPECT_EQ(GameManagers::verifyInstalled(), Slots{slot});
    }

    GameManagers::install();
    EconomyAnalytics::install(nullptr);
    FriendVisitFriends::install(nullptr);
    // Two empty slots give two names, so the check does not stop at the first gap.
    EXPECT_EQ(GameManagers::verifyInstalled(), (Slots{"EconomyAnalytics", "FriendVisitFriends"}));
    GameManagers::install();
    // Leaves the global slots filled for whatever runs next in the same process.
    EXPECT_EQ(GameManagers::verifyInstalled(), Slots{});
}

}  // namespace
}  // namespace bw
