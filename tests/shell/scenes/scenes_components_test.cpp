/*
 * Runs small scene components inside a stepping engine and checks their visible effect: a
 * background that tracks its parent's height, extra cameras that remove themselves, prize counters
 * that are frozen and released, and toasts. Scenes are registered with a builder function first
 * and opened by name afterwards, so whatever a builder reads has to be set before the scene is
 * loaded. Most effects show only after a step.
 */
#include <gtest/gtest.h>

#include "core/prizes/i_scene_prize_destinations.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "shell/popups/scenes_fixture.h"
#include "shell/scenes/full_screen_height.h"
#include "shell/scenes/game_scene_extensions.h"
#include "shell/scenes/one_camera.h"
#include "shell/scenes/scene_links.h"
#include "shell/views/toast_viewer.h"
#include "shell/widgets/candy_label.h"

namespace bw::test {
namespace {

TEST_F(ScenesTest, ABackgroundFollowsTheHeightOfItsParentWidget) {
    engine::GameObject* parent = engine::GameObject::create("parent");
    auto* frame = parent->addComponent<ui::Widget>();
    frame->setSize(1080, 1920);
    auto* background = engine::GameObject::create("background", parent)->addComponent<ui::Sprite>();
    // Fixed aspect starts switched on so that the check below can see the component switch it off.
    // With it on, stretching 500 by 300 to a height of 1920 would also widen the sprite to 3200.
    background->setFixedAspect(true);
    background->setSize(500, 300);
    auto* follow = parent->addComponent<FullScreenHeight>();
    follow->setBackground(background);
    follow->setParentToAdjust(frame);
    EXPECT_FALSE(background->fixedAspect());

    step();
    EXPECT_EQ(background->height(), 1920);
    EXPECT_EQ(background->width(), 500);
    // A second height shows that the component keeps following its parent and does not adjust just
    // once.
    frame->setHeight(2400);
    step();
    EXPECT_EQ(background->height(), 2400);
    EXPECT_EQ(follow->lastHeightAdjusted(), 2400);
}

// One row of the camera table: the two switches and whether the scene's root object is still there
// afterwards.
struct CameraCase {
    bool disableCameras;
    bool mainCamera;
    bool survives;
};

class OneCameraTest : public ScenesTest, public ::testing::WithParamInterface<CameraCase> {};

TEST_P(OneCameraTest, AnExtraCameraRemovesItselfOnlyWhileCamerasAreDisabled) {
    // This is set before the load starts, because the camera decides about itself once its scene
    // has been created.
    SceneLinks::current().disableCameras = GetParam().disableCameras;
    engine().scenes().registerScene("WithCamera", [](engine::GameObject& root) {
        root.addComponent<OneCamera>()->setMainCamera(GetParam().mainCamera);
    });
    std::shared_ptr<engine::SceneLoadOperation> load = engine().scenes().loadSceneAsync("WithCamera");
    stepUntil([&] { return load->isDone(); });
    step();
    // The root object carries the camera, so a count of 0 means that the whole object went, not
    // only its component.
    EXPECT_EQ(load->scene()->rootCount(), GetParam().survives ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cameras, OneCameraTest,
                         ::testing::Values(CameraCase{true, false, false}, CameraCase{true, true, true},
                                           CameraCase{false, false, true}));

// Stands in for the top panel and keeps a balance of the calls: a block adds one and an unblock
// takes one away, so 0 means that nothing is held.
class TopPanelCounters : public ITopPanelPrizeDestinations {
public:
    IConsumablePrizeDestination* coins() override { return nullptr; }
    IConsumablePrizeDestination* energy() override { return nullptr; }
    IConsumablePrizeDestination* experience() override { return nullptr; }
    IConsumablePrizeDestination* crystals() override { return nullptr; }
    void blockAutoUpdate() override { ++blocked; }
    void unblockAutoUpdate() override { --blocked; }
    int blocked = 0;
};

class SceneWithPrizes : public RecordingScene, public IScenePrizeDestinations {
public:
    ITopPanelPrizeDestinations* topPanelPrizeDestinations() override { return topPanel; }
    // Null until a test sets it, which gives the case of a scene that can have a top panel but has
    // none yet.
    ITopPanelPrizeDestinations* topPanel = nullptr;
};

TEST_F(ScenesTest, OnlyAScenesTopPanelCountersAreFrozen) {
    registerScene<SceneWithPrizes>("Prizes");
    auto* scene = openSceneNow<SceneWithPrizes>("Prizes");
    GameSceneExtensions::blockAutoUpdate(scene);  // no top panel: nothing happens

    TopPanelCounters counters;
    scene->topPanel = &counters;
    GameSceneExtensions::blockAutoUpdate(scene);
    EXPECT_EQ(counters.blocked, 1);
    GameSceneExtensions::unblockAutoUpdate(scene);
    EXPECT_EQ(counters.blocked, 0);

    // The balance is back at 0 before these calls, so a block reaching the counters through the
    // wrong scene or through null would show as 1.
    GameSceneExtensions::blockAutoUpdate(openSceneNow<TownScene>("Town"));
    GameSceneExtensions::blockAutoUpdate(nullptr);
    EXPECT_EQ(counters.blocked, 0);
}

// A scene whose template holds a toast viewer.
class ToastingScene : public RecordingScene {};

TEST_F(ScenesTest, AToastIsShownThroughTheScenesToastViewerAboveEverything) {
    // The viewer is given the template by name only, so it has to be registered before the first
    // toast is shown. The toast text is later read back from the CandyLabel on its root.
    engine().templates().registerTemplate("Toast", [](engine::TemplateInstance& toast) {
        toast.root->addComponent<ui::Label>();
        toast.root->addComponent<CandyLabel>();
    });
    registerScene<ToastingScene>("Toasting", [](engine::GameObject& root) {
        engine::GameObject* toasts = engine::GameObject::create("Toasts", &root);
        auto* viewer = toasts->addComponent<ToastViewer>();
        viewer->templateToastLabel = "Toast";
        viewer->panel = toasts->addComponent<ui::Panel>();
        viewer->toastStartPoint = toasts;
        // The builder can fetch the scene component from the root, which means that registerScene
        // has put it there before the builder runs.
        root.getComponent<ToastingScene>()->setToastViewer(viewer);
    });
    ToastingScene* scene = openSceneNow<ToastingScene>("Toasting");
    scene->showToast("Saved");
    step(2);
    engine::GameObject* toasts = scene->gameObject().find("Toasts");
    ASSERT_EQ(toasts->childCount(), 1u);
    EXPECT_EQ(toasts->child(0)->getComponent<CandyLabel>()->text(), "Saved");
    // The builder leaves the panel's depth alone, so the top depth must come from the viewer while
    // it works.
    EXPECT_EQ(toasts->getComponent<ui::Panel>()->depth(), GameScene::TopMostDepth());
    EXPECT_FALSE(logContains("The scene should have ToastViewer"));
}

}  // namespace
}  // namespace bw::test
