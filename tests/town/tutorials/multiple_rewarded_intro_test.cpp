/*
 * Drives the billboard lesson in a real town scene and checks what it does to the camera, the hero
 * controller, the UI panels and the callbacks. The fixture builds the scene with the ladder
 * feature on and finds the billboard; the tests then start the lesson either directly or through
 * MultipleRewardedVideoRoute, whose task player they replace with a lambda. Lesson and route keep
 * their state in statics, so the fixture's destructor resets what a test may leave behind. Time
 * moves only when a test steps the loop, so effects that take frames are checked after stepping.
 */
#include "town/tutorials/multiple_rewarded_intro_tutorial.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board_scene/scene/merge_level_scene.h"
#include "board_scene/tutorials/tutorial.h"
#include "config/game_features.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "screens/economy/ladder/screens/multiple_rewarded_video_pop_up.h"
#include "screens/shared/top_panel_layout.h"
#include "shell/loading_scene/load_game.h"
#include "shell/tween/panel_fade.h"
#include "support/map/town_fixture.h"
#include "town/characters/controller/world_heros_controller.h"
#include "town/map/camera/iso_input.h"
#include "town/map/choose_level_scene.h"
#include "town/map/iso/iso_transform.h"
#include "town/map/world_holder.h"
#include "town/tutorials/builder_tutorial_utilities.h"

namespace bw::test {
namespace {

FeatureSwitches ladderOn() {
    FeatureSwitches on;
    on.multipleRewardedVideoFeature = true;
    return on;
}

// The town scene at 1080 x 1920 over the packaged town with its billboard, at a level that has the ladder.
class MultipleRewardedIntroTest : public TownFixture {
protected:
    MultipleRewardedIntroTest() : TownFixture(1080, 1920) {
        MergeLevelScene::registerToastTemplate(loop.engine.templates());
        registerTopPanelTemplates(loop.engine.templates());
        // Members are initialized before this body runs, so the ladder switch is already on when
        // the town is built.
        scene = &buildTownScene(16);
        drawTown();
        LoadGame::markGameAsReady();
        step(2);
        // The lookup comes after the scene is drawn and stepped; tests that use the billboard
        // assert that it is not null first.
        billboard = BuilderTutorialUtilities::getBuildingByType<MultipleRewardedVideoBuilding>(*renderer);
    }
    // A failed ASSERT returns from the test body with the lesson still up, so the flag is put back
    // here as well. The task player has to be cleared because a test's lambda may hold references
    // to locals that are gone by now.
    ~MultipleRewardedIntroTest() override {
        WorldHerosController::isTurnedOff = false;
        MultipleRewardedVideoRoute::customTaskPlayer() = nullptr;
        MultipleRewardedVideoRoute::introTutorial() = nullptr;
    }

    // Starts the lesson and steps until its overlay shows.
    Tutorial* startLesson(CallbackVoid callback) {
        Tutorial_MultipleRewardedIntro::startTutorial(*scene, std::move(callback));
        loop.stepUntil([] { return Tutorial_MultipleRewardedIntro::current() != nullptr; });
        // One more second lets the camera move and the panel fade finish, since the callers
        // compare their end values.
        stepSeconds(1.0);
        // Read again after the stepping: a lesson that never came up, or has already ended, gives
        // nullptr for the caller to assert on.
        const auto lesson = Tutorial_MultipleRewardedIntro::current();
        return lesson ? lesson->overlay() : nullptr;
    }
    // Samples a single panel to tell whether the scene's UI is hidden (0) or shown (1).
    float panelsAlpha() const { return scene->uiPanel1->alpha(); }

    ScopedFeatureSwitches switches{ladderOn()};
    ChooseLevelScene* scene = nullptr;
    MultipleRewardedVideoBuilding* billboard = nullptr;
};

TEST_F(MultipleRewardedIntroTest, TheCameraGoesToTheBillboardAndTheOverlayPointsAtIt) {
    ASSERT_NE(billboard, nullptr);
    ASSERT_TRUE(billboard->gameObject().activeInHierarchy());
    int called = 0;
    Tutorial* overlay = startLesson([&called] { ++called; });
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(called, 0);

    const engine::Vector3 place = billboard->transform().position();
    const engine::Vector3 camera = input->getCameraPosition();
    EXPECT_NEAR(camera.x, place.x, 0.05f);
    // Only the height is scaled by the factor; x has to match the billboard itself.
    EXPECT_NEAR(camera.y, place.y * Tutorial_MultipleRewardedIntro::kCameraHeightFactor, 0.05f);
    EXPECT_TRUE(input->ignoreDrag && input->ignoreZoom) << "the camera is held for the lesson";
    EXPECT_TRUE(WorldHerosController::isTurnedOff);
    EXPECT_FLOAT_EQ(panelsAlpha(), 0.0f) << "the scene's dialogue mode";

    ASSERT_TRUE(overlay->girl.label);
    EXPECT_EQ(overlay->girl.label->text(), "Click this billboard to start earning bonuses!");
    ASSERT_TRUE(overlay->tutorialArrow);
    const Vector2 onScreen = BuilderTutorialUtilities::convertMapToScreenCoordinates(billboard->transform(), *input,
                                                                                     scene->gameObject().transform());
    // The arrow's world position is brought into the scene's local space, the space onScreen is
    // compared in. With onScreen at (100, 200), the arrow is expected within 2 units of (-180,
    // 250).
    const engine::Vector3 arrow =
        scene->gameObject().transform().inverseTransformPoint(overlay->tutorialArrow->transform().position());
    EXPECT_NEAR(arrow.x, onScreen.x - 280.0f, 2.0f);
    EXPECT_NEAR(arrow.y, onScreen.y + 50.0f, 2.0f);
    EXPECT_TRUE(drawnFrame().savePng(shotPath("town_ladder_intro.png")));

    // Skipping ends the lesson without a billboard click, and must undo everything checked above:
    // heroes, drag, zoom and panels.
    overlay->signalSkipTutorialClick.invoke();
    stepSeconds(0.5);
    EXPECT_EQ(called, 1) << "the skip calls back once";
    EXPECT_EQ(Tutorial_MultipleRewardedIntro::current(), nullptr);
    EXPECT_FALSE(WorldHerosController::isTurnedOff);
    EXPECT_FALSE(input->ignoreDrag || input->ignoreZoom);
    EXPECT_FLOAT_EQ(panelsAlpha(), 1.0f);
    // A click after the lesson has ended must not reach the callback again, so the count stays at
    // 1.
    billboard->signalOnClick.invoke();
    EXPECT_EQ(called, 1);
}

TEST_F(MultipleRewardedIntroTest, TheIntroPlaysItsTaskThenTheLessonAndTheBillboardHandsOverToTheLadder) {
    ASSERT_NE(billboard, nullptr);
    Tutorial_MultipleRewardedIntro::install();
    std::string played;
    MultipleRewardedVideoRoute::customTaskPlayer() = [&played](GameScene&, const std::string& task,
                                                               std::function<void(bool)> done) {
        // The task name is recorded and success reported within the same call, so played can be
        // checked as soon as startIntro returns.
        played = task;
        done(true);
    };
    int ended = 0;
    MultipleRewardedVideoRoute::startIntro(scene, [&ended] { ++ended; });
    EXPECT_EQ(played, "special-welcome-multiplerewarded-event");
    loop.stepUntil([] { return Tutorial_MultipleRewardedIntro::current() != nullptr; });
    ASSERT_NE(Tutorial_MultipleRewardedIntro::current(), nullptr) << "the lesson follows the played task";
    // The played task alone does not end the intro; its callback waits for the lesson and the
    // ladder route after it.
    EXPECT_EQ(ended, 0);

    billboard->onClick();
    step(3);
    EXPECT_EQ(Tutorial_MultipleRewardedIntro::current(), nullptr) << "the click restores the scene";
    EXPECT_FALSE(WorldHerosController::isTurnedOff);
    // No scene is active here, so the ladder cannot open: its route ends, and with it the intro's.
    EXPECT_EQ(ended, 1);
}

TEST_F(MultipleRewardedIntroTest, WithoutItsTaskTheIntroShowsNoLesson) {
    // The lesson is installed here too, so its absence below comes from the task reporting false
    // and not from a missing installation.
    Tutorial_MultipleRewardedIntro::install();
    MultipleRewardedVideoRoute::customTaskPlayer() = [](GameScene&, const std::string&,
                                                        std::function<void(bool)> done) { done(false); };
    int ended = 0;
    MultipleRewardedVideoRoute::startIntro(scene, [&ended] { ++ended; });
    step(3);
    // The intro still has to call back exactly once when its task fails, or whoever started it
    // would wait forever.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Tutorial_MultipleRewardedIntro::current(), nullptr);
}

}  // namespace
}  // namespace bw::test
