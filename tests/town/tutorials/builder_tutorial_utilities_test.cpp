/*
 * Checks the helpers a town tutorial relies on: finding drawn buildings by type, turning a map
 * position into interface coordinates, and holding the scene still during a lesson. The tests draw
 * a copy of the packaged town through the real renderer and move the real camera, then compare the
 * helpers' answers with the scene's own objects. A test starts with openTownScene(), because the
 * scene, the world copy and the object transforms are not usable before it.
 */
#include "town/tutorials/builder_tutorial_utilities.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "board_scene/scene/merge_level_scene.h"
#include "events/grow_up/buildings/grow_up_event_building.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/ui_root.h"
#include "screens/shared/top_panel_layout.h"
#include "shell/tween/panel_fade.h"
#include "support/log_capture.h"
#include "support/map/town_fixture.h"
#include "town/map/camera/iso_input.h"
#include "town/map/choose_level_scene.h"
#include "town/map/data/ser_world.h"
#include "town/map/iso/iso_transform.h"
#include "town/map/world_holder.h"

namespace bw::test {
namespace {

// The town scene at 1080 x 1920 over a copy of the packaged town whose objects carry only the buildings a test
// gives.
class BuilderTutorialUtilitiesTest : public TownFixture {
protected:
    // The templates must be registered before the town scene is built, and openTownScene() does
    // that later from the test body.
    BuilderTutorialUtilitiesTest() : TownFixture(1080, 1920) {
        MergeLevelScene::registerToastTemplate(loop.engine.templates());
        registerTopPanelTemplates(loop.engine.templates());
    }

    // The world is cloned so that clearing and adding buildings does not alter the one WorldHolder
    // keeps. The buildings have to be in place before drawWorld(), which creates their components.
    // An object id that the town does not have makes at() throw.
    void openTownScene(const std::vector<std::pair<std::string, MapBuildingType>>& buildings = {}) {
        scene = &buildTownScene(1);
        world = WorldHolder::Instance().world()->clone();
        // Only the test's buildings: the packaged town's own leave the copy.
        for (const auto& [objectId, object] : world->idObjects) object->building = nullptr;
        for (const auto& [objectId, type] : buildings) {
            auto record = std::make_shared<SerBuilding>();
            record->type = type;
            record->id = 1;
            world->idObjects.at(objectId)->building = record;
        }
        renderer->drawWorld(world, tasks.get(), {});
        step();
    }

    engine::Transform& objectTransform(const std::string& id) const {
        return world->idObjects.at(id)->objectTransform->transform();
    }
    // Gives the position in the renderer's list, or the list's size when the building is not in
    // it.
    std::size_t buildingIndex(const BuildingBase* building) const {
        const auto& all = renderer->renderedBuildings;
        return static_cast<std::size_t>(
            std::ranges::find_if(all,
                                 [building](const engine::Ref<BuildingBase>& each) { return each.get() == building; }) -
            all.begin());
    }
    float lowerPanelAlpha() const { return scene->uiPanelBottom->alpha(); }

    ChooseLevelScene* scene = nullptr;
    std::shared_ptr<SerWorld> world;
};

TEST_F(BuilderTutorialUtilitiesTest, BuildingsAreFoundByTypeInTheRenderersOrder) {
    // A building of another type stands between the two of the same type, so the search has to
    // skip over it.
    openTownScene({{"bush_front", MapBuildingType::MultipleRewardedVideo},
                   {"house_alice", MapBuildingType::GrowUpEventBuilding},
                   {"flowers_front", MapBuildingType::MultipleRewardedVideo}});
    ASSERT_EQ(renderer->renderedBuildings.size(), 3u);
    auto* bush = world->idObjects.at("bush_front")->objectTransform->getComponent<MultipleRewardedVideoBuilding>();
    auto* flowers =
        world->idObjects.at("flowers_front")->objectTransform->getComponent<MultipleRewardedVideoBuilding>();
    auto* nest = world->idObjects.at("house_alice")->objectTransform->getComponent<GrowUpEventBuilding>();
    ASSERT_TRUE(bush && flowers && nest);

    const std::vector<MultipleRewardedVideoBuilding*> ladders =
        BuilderTutorialUtilities::getBuildingsByType<MultipleRewardedVideoBuilding>(*renderer);
    // The first check accepts either order. The second compares positions in the renderer's list,
    // since that order counts and not the one in which the test named the objects.
    ASSERT_THAT(ladders, ::testing::UnorderedElementsAre(bush, flowers));
    EXPECT_LT(buildingIndex(ladders[0]), buildingIndex(ladders[1]));
    // The single search must agree with the first entry of the full one.
    EXPECT_EQ(BuilderTutorialUtilities::getBuildingByType<MultipleRewardedVideoBuilding>(*renderer), ladders[0]);
    EXPECT_EQ(BuilderTutorialUtilities::getBuildingByType<GrowUpEventBuilding>(*renderer), nest);
    // Asking for the base class matches every building, while a type that is not on the map gives
    // an empty list or null.
    EXPECT_EQ(BuilderTutorialUtilities::getBuildingsByType<BuildingBase>(*renderer).size(), 3u);
    EXPECT_TRUE(BuilderTutorialUtilities::getBuildingsByType<DecorDailyBonusOfferBuilding>(*renderer).empty());
    EXPECT_EQ(BuilderTutorialUtilities::getBuildingByType<DecorDailyBonusOfferBuilding>(*renderer), nullptr);
}

TEST_F(BuilderTutorialUtilitiesTest, AMapWithoutBuildingsAnswersNone) {
    openTownScene();
    EXPECT_TRUE(BuilderTutorialUtilities::getBuildingsByType<BuildingBase>(*renderer).empty());
    EXPECT_EQ(BuilderTutorialUtilities::getBuildingByType<GrowUpEventBuilding>(*renderer), nullptr);
}

TEST_F(BuilderTutorialUtilitiesTest, TheOffsetFromTheCameraIsInInterfaceUnitsForEachZoom) {
    openTownScene();
    IsoTransform& house = *world->idObjects.at("house_alice")->objectTransform;
    input->centerCameraOn(house, false);
    step();
    const engine::Vector3 camera = input->getCameraPosition();
    // The camera is moved by different amounts on the two axes and in opposite directions, so a
    // swapped axis or a wrong sign would show in the result.
    input->setCameraPosition({camera.x - 1.0f, camera.y + 0.5f, camera.z}, false);
    step();
    for (const float zoomLevel : {0.0f, 1.0f}) {
        input->setZoomLevel(zoomLevel, false);
        step();
        // Read again after the zoom has changed, so the expected offset uses the camera's position
        // at that moment.
        const engine::Vector3 moved = input->getCameraPosition();
        const engine::Vector3 building = house.transform().position();
        // A map unit is half the screen's height (1920 interface units) over the orthographic size.
        const float unitsPerMapUnit = 1920.0f / (2.0f * input->getCameraZoom());
        // The offset is measured from the camera. With an orthographic size of 5, for example, a
        // map unit is 1920 / 10 = 192 interface units, so a building 1 unit right of the camera
        // and 0.5 below it lands at (192, -96).
        const Vector2 placed =
            BuilderTutorialUtilities::convertMapToScreenCoordinates(house.transform(), *input, uiRoot->transform());
        EXPECT_GT(std::abs(building.x - moved.x), 0.1f) << "the camera moved off the building";
        EXPECT_NEAR(placed.x, (building.x - moved.x) * unitsPerMapUnit, 1.0f) << zoomLevel;
        EXPECT_NEAR(placed.y, (building.y - moved.y) * unitsPerMapUnit, 1.0f) << zoomLevel;
    }
}

TEST_F(BuilderTutorialUtilitiesTest, TheTargetsOwnPlaceAndScaleAreTakenOut) {
    openTownScene();
    const engine::Transform& building = objectTransform("house_alice");
    const Vector2 inScene =
        BuilderTutorialUtilities::convertMapToScreenCoordinates(building, *input, uiRoot->transform());
    engine::GameObject* holder = engine::GameObject::create("Holder", uiRoot);
    // The result is expected in the holder's own space: its position is subtracted first, then its
    // scale divided out. A point at (300, 150) under the root becomes ((300 - 100) / 2, (150 + 50)
    // / 2) = (100, 100).
    holder->transform().setLocalPosition({100.0f, -50.0f, 0.0f});
    holder->transform().setLocalScale({2.0f, 2.0f, 1.0f});
    const Vector2 local =
        BuilderTutorialUtilities::convertMapToScreenCoordinates(building, *input, holder->transform());
    EXPECT_NEAR(local.x, (inScene.x - 100.0f) / 2.0f, 0.5f);
    EXPECT_NEAR(local.y, (inScene.y + 50.0f) / 2.0f, 0.5f);
}

TEST_F(BuilderTutorialUtilitiesTest, ATargetOutsideAnyInterfaceGetsTheOriginAndALogLine) {
    openTownScene();
    LogCapture log;
    // Created without a parent, so there is no interface above it to convert into. Its place away
    // from zero keeps the expected origin from being simply its own position.
    engine::GameObject* loose = engine::GameObject::create("Loose");
    loose->transform().setLocalPosition({300.0f, 300.0f, 0.0f});
    const Vector2 placed = BuilderTutorialUtilities::convertMapToScreenCoordinates(objectTransform("house_alice"),
                                                                                   *input, loose->transform());
    EXPECT_EQ(placed, Vector2{});
    EXPECT_TRUE(log.contains("[BuilderTutorialUtilities]", engine::LogLevel::Warning));
}

TEST_F(BuilderTutorialUtilitiesTest, TheSceneIsHeldStillForTheLessonAndGivenBackAfterIt) {
    openTownScene();
    // Called for its effect: the heroes controller has to exist before the lesson starts, as the
    // next check confirms.
    renderer->heroesController();
    ASSERT_NE(heroes, nullptr);
    stepSeconds(0.5);
    ASSERT_FLOAT_EQ(lowerPanelAlpha(), 1.0f);
    const float zoomBefore = input->zoomLevelNow();
    // Picks the far end of the range, so the target is at least 0.4 from the present zoom: 0.5
    // leads to 0.9 and 0.6 leads to 0.1. With a tolerance of 0.02, a zoom that never moved cannot
    // pass.
    const float lessonZoom = zoomBefore > 0.5f ? 0.1f : 0.9f;
    // Drops earlier calls so that the record holds just what the lesson causes.
    heroes->calls.clear();

    BuilderTutorialUtilities::prepareSceneForTutorialStart(*scene, lessonZoom);
    // Set by the test itself, after the preparation, so that the release has a click filter to
    // remove.
    input->tutorialAllowClick = [](IsoTransform&) { return false; };
    stepSeconds(1.0);
    EXPECT_TRUE(scene->lowerUIPanelAlwaysHidden);
    EXPECT_FLOAT_EQ(lowerPanelAlpha(), 0.0f);
    // Asks for the panel to be shown again, which lowerUIPanelAlwaysHidden must overrule for as
    // long as it is set.
    scene->hideSceneLowerUI(false);
    stepSeconds(0.5);
    EXPECT_FLOAT_EQ(lowerPanelAlpha(), 0.0f) << "a dialogue's end does not bring the panel back during the lesson";
    EXPECT_EQ(heroes->calls, std::vector<std::string>{"hide"});
    EXPECT_TRUE(renderer->noLevelUp);
    EXPECT_TRUE(input->ignoreDrag);
    EXPECT_TRUE(input->ignoreZoom);
    EXPECT_NEAR(input->zoomLevelNow(), lessonZoom, 0.02f);

    // Takes no zoom as an argument, so the value it returns to is the one in force before the
    // lesson. The wait after it lets the panel and the zoom finish moving before they are
    // compared.
    BuilderTutorialUtilities::releaseSceneAfterTutorialEnd(*scene);
    stepSeconds(1.0);
    EXPECT_FALSE(scene->lowerUIPanelAlwaysHidden);
    EXPECT_FLOAT_EQ(lowerPanelAlpha(), 1.0f);
    EXPECT_EQ(heroes->calls, (std::vector<std::string>{"hide", "show"}));
    EXPECT_FALSE(renderer->noLevelUp);
    EXPECT_FALSE(input->ignoreDrag);
    EXPECT_FALSE(input->ignoreZoom);
    // An empty function means that no click filter is left on the map.
    EXPECT_FALSE(input->tutorialAllowClick);
    EXPECT_NEAR(input->zoomLevelNow(), zoomBefore, 0.02f);
}

}  // namespace
}  // namespace bw::test
