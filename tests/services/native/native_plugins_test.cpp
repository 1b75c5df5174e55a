/*
 * Checks that installing a set of plug-ins connects start-up and the scenes to it, and that
 * emptying the slot disconnects start-up again. The fixture fills the slot and then links the
 * scenes. The tests act through the start-up steps or the scene links and read the effect from the
 * current plug-ins.
 */
#include "services/native/native_plugins.h"
#include "shell/entry/every_scene_loading.h"
#include "shell/entry/start_up_services.h"
#include "shell/scenes/scene_links.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace bw {
namespace {

// Installs fresh plug-ins for the test and empties the slot after it.
class NativePluginsTest : public test::EngineFixture {
protected:
    NativePluginsTest() {
        NativePlugins::install(std::make_unique<NativePlugins>());
        NativePlugins::linkScenes();
    }
    ~NativePluginsTest() override { NativePlugins::install(nullptr); }
};

TEST_F(NativePluginsTest, TheStartUpGetsThePlugInTaskTheBreadcrumbsAndTheShortNames) {
    const StartUpServices& startUp = StartUpServices::current();
    EXPECT_EQ(startUp.step("PlinthSdk.getLoadingTaskV2")->taskId(), "PlinthSdk");
    startUp.anrMarker("EssLoad.st");
    EXPECT_EQ(NativePlugins::current().anr.message(), "EssLoad.st");
    EXPECT_EQ(EverySceneLoading::shortenName("ChooseLevelScene"), "CLS");
    // Set to true directly first, so the false below can only come from the start-up hook.
    NativePlugins::current().anr.setShowDebug(true);
    startUp.setAnrShowDebug(false);
    EXPECT_FALSE(NativePlugins::current().anr.showDebug());
}

TEST_F(NativePluginsTest, APopUpOpenSetsItsBreadcrumbWithTheLastSceneNumber) {
    SceneLinks::current().popUpOpening("EnergyPopUp");
    EXPECT_EQ(NativePlugins::current().anr.message(), "P.EPU" + std::to_string(EverySceneLoading::lastSceneId()));
}

TEST(NativePluginsSlotTest, WithoutAnInstanceTheSlotSaysSoAndTheStartUpDoesWithout) {
    // No fixture empties the slot here, so the test does it itself.
    NativePlugins::install(nullptr);
    EXPECT_FALSE(NativePlugins::isInstalled());
    EXPECT_THROW(NativePlugins::current(), std::logic_error);
    EXPECT_FALSE(StartUpServices::current().setAnrMarker);
    // The step's id is now the requested name, where installed plug-ins give PlinthSdk.
    EXPECT_EQ(StartUpServices::current().step("PlinthSdk.getLoadingTaskV2")->taskId(), "PlinthSdk.getLoadingTaskV2");
}

}  // namespace
}  // namespace bw
