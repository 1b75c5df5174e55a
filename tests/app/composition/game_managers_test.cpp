#include "app/composition/game_managers.h"
#include "session/auth/log_in_services.h"
#include "shell/managers/manager_loading_services.h"
#include "shell/managers/manager_steps.h"
#include "town/map/town_scene/town_scene_components.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace bw {
namespace {

using Slots = std::vector<std::string>;

TEST(GameManagersTest, InstallLeavesNoSlotOfTheStartUpEmpty) {
    GameManagers::install();
    EXPECT_EQ(GameManagers::verifyInstalled(), Slots{});
}

TEST(GameManagersTest, VerifyNamesEveryEmptySlotAndMissingDrop) {
    GameManagers::install();
    LogInServices::current().relogins.erase("CoinsManager");
    LogInServices::current().relogins["ExperienceManager"] = nullptr;
    ManagerLoadingServices::current().currentLevel = nullptr;
    TownSceneComponents::current().setLaunchStep(TownLaunchStep::Rate, nullptr);
    EXPECT_EQ(GameManagers::verifyInstalled(),
              (Slots{"ManagerLoadingServices.currentLevel", "re-login of CoinsManager", "re-login of ExperienceManager",
                     "town launch step RateMiniRoute.miniRoute"}));

    ManagerSteps::clear();
    const Slots afterClear = GameManagers::verifyInstalled();
    EXPECT_NE(std::find(afterClear.begin(), afterClear.end(), "managers' step LocalApi"), afterClear.end());
    EXPECT_NE(std::find(afterClear.begin(), afterClear.end(), "managers' step PushNotificationsManager.init"),
              afterClear.end());

    GameManagers::install();
    EXPECT_EQ(GameManagers::verifyInstalled(), Slots{});
}

}  // namespace
}  // namespace bw
