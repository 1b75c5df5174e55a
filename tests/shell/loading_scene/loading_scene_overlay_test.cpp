/*
 * Builds a loading overlay by hand, with its panel, dimming layer and two tweened frames, and
 * checks that it counts shows against hides. The object is deactivated only after the scale-out
 * has finished, so the tests step through time and look at both the active flag and the scale.
 */
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/ui/panel.h"
#include "shell/loading_scene/loading_overlay.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"
#include "shell/views/black_overlay.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

class LoadingOverlayTest : public test::EngineFixture {
protected:
    LoadingOverlayTest() {
        engine::GameObject& scene = *engine::GameObject::create("Scene");
        auto* manager = scene.addComponent<UTweenManager>();
        engine::GameObject& object = *engine::GameObject::create("LoadingOverlay", &scene);
        // The object stays inactive until all references are set, so the overlay does not wake up
        // half wired. The tween manager sits on the parent, which stays active when the overlay
        // hides itself.
        object.setActive(false);
        overlay = object.addComponent<LoadingOverlay>();
        overlay->tween = engine::Ref<UTweenManager>(manager);
        overlay->panel = engine::Ref<ui::Panel>(object.addComponent<ui::Panel>());
        overlay->overlay =
            engine::Ref<BlackOverlay>(engine::GameObject::create("Dim", &object)->addComponent<BlackOverlay>());
        engine::GameObject& frame = *engine::GameObject::create("Frame", &object);
        overlay->loadingOuter = engine::Ref<UTweenable>(frame.addComponent<UTweenable>());
        overlay->loadingInner =
            engine::Ref<UTweenable>(engine::GameObject::create("Spinner", &frame)->addComponent<UTweenable>());
        object.setActive(true);
        step();
    }

    // Looks at the overlay object's own flag, which stays true during the scale-out.
    bool visible() const { return overlay->gameObject().activeSelf(); }

    LoadingOverlay* overlay = nullptr;
};

TEST_F(LoadingOverlayTest, StartsHiddenAndShowsWithItsPanelOnTop) {
    EXPECT_FALSE(visible());
    overlay->show();
    EXPECT_TRUE(visible());
    EXPECT_EQ(overlay->panel.get()->depth(), LoadingOverlay::kTopMostDepth);
    stepSeconds(1.0);
    EXPECT_FLOAT_EQ(overlay->loadingOuter.get()->getScale().x, 1.0f);
    EXPECT_TRUE(overlay->overlay.get()->isShown());
}

// Two shows and one hide leave a count of 1, so nothing changes on screen. The second hide reaches
// 0: the dimming goes at once, the object only when the scale is 0. A further hide leaves the
// count at 0 rather than -1.
TEST_F(LoadingOverlayTest, TwoShowsAndOneHideLeaveItVisibleAndTheSecondHideScalesItOut) {
    overlay->show();
    overlay->show();
    overlay->hide();
    stepSeconds(1.0);
    EXPECT_TRUE(visible());
    EXPECT_EQ(overlay->shown(), 1);
    overlay->hide();
    EXPECT_FALSE(overlay->overlay.get()->isShown());
    EXPECT_TRUE(visible()) << "visible while it scales out";
    stepSeconds(0.5);
    EXPECT_FALSE(visible());
    EXPECT_FLOAT_EQ(overlay->loadingOuter.get()->getScale().x, 0.0f);
    overlay->hide();
    EXPECT_EQ(overlay->shown(), 0);
}

TEST_F(LoadingOverlayTest, AShowDuringTheScaleOutKeepsItVisible) {
    overlay->show();
    stepSeconds(1.0);
    overlay->hide();
    // 0.1 s is in the middle of the scale-out, so the new show has to cancel the deactivation that
    // would otherwise follow it.
    stepSeconds(0.1);
    overlay->show();
    stepSeconds(1.0);
    EXPECT_TRUE(visible());
    EXPECT_EQ(overlay->shown(), 1);
}

}  // namespace
}  // namespace bw
