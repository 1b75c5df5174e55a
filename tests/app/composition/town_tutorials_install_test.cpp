/*
 * Checks that installing the town tutorials fills their launch step and the service through which
 * tutorials see the town, and that the device's launch counter rises and is stored. The two tests
 * share no state.
 */
#include "app/composition/town_tutorials_install.h"

#include <gtest/gtest.h>

#include "board_scene/tutorials/town_tutorial_scene.h"
#include "platform/engine/preferences.h"
#include "services/analytics/session_manager.h"
#include "shell/routes/mini_route_params.h"
#include "support/engine_fixture.h"
#include "town/map/town_scene/town_scene_components.h"

namespace bw {
namespace {

class TownTutorialsInstallTest : public test::EngineFixture {};

TEST_F(TownTutorialsInstallTest, FillsTheTownsTutorialLaunchStepAndTheTutorialsViewOfTheTown) {
    TownSceneComponents& town = TownSceneComponents::current();
    const auto step = static_cast<std::size_t>(TownLaunchStep::ChooseLevelTutorials);
    // The step and the service are emptied first, so that values left by earlier code cannot
    // satisfy the checks.
    town.launchSteps[step] = nullptr;
    TownTutorialServices::install(nullptr);
    installTownTutorials();
    ASSERT_TRUE(town.launchSteps[step]);
    ITownTutorialServices* services = TownTutorialServices::current();
    ASSERT_NE(services, nullptr);
    EXPECT_EQ(services->activeTownScene(), nullptr) << "no town scene is open";
    EXPECT_FALSE(services->isFriendsFeatureEnabled());

    // A counter rather than a flag, so a continuation called twice would fail too.
    int next = 0;
    MiniRouteParams args;
    // The step gets no scene here and must still call its continuation before it returns.
    town.launchSteps[step](nullptr, args, [&next] { ++next; });
    EXPECT_EQ(next, 1) << "no town tutorial is due: the launch goes on at once";
}

TEST(SessionManagerTest, EachStartRaisesTheDevicesLaunchNumber) {
    const auto preferences = engine::Preferences::openInMemory();
    EXPECT_EQ(SessionManager::countLaunch(*preferences), 1) << "the first start on a device";
    EXPECT_EQ(preferences->getInt(SessionManager::kLaunchKey), 1);
    // The second start takes the count to 2, which is why the next one returns 3.
    SessionManager::countLaunch(*preferences);
    EXPECT_EQ(SessionManager::countLaunch(*preferences), 3);
    EXPECT_EQ(preferences->getInt(SessionManager::kLaunchKey), 3);
}

}  // namespace
}  // namespace bw
