/*
 * Checks that a dimming overlay fades its sprite in and out and passes on clicks while it is
 * shown. Showing and hiding start a fade on the overlay's tween node, which the steps carry
 * forward; whether clicks count switches at once, without waiting for the fade.
 */
#include "platform/ui/button.h"
#include "platform/ui/sprite.h"
#include "shell/views/black_overlay.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

class BlackOverlayTest : public test::EngineFixture {
protected:
    BlackOverlay& makeOverlay(bool shownOnCreate) {
        engine::GameObject* object = engine::GameObject::create("overlay");
        // The object stays inactive while it is put together, so that the overlay starts up at
        // setActive(true), with shownOnCreate and the listener already set.
        object->setActive(false);
        dim = object->addComponent<ui::Sprite>();
        dim->setColor(render::Color::black().withAlpha(0.0f));
        button = object->addComponent<ui::Button>();
        auto* overlay = object->addComponent<BlackOverlay>();
        overlay->shownOnCreate = shownOnCreate;
        overlay->signalOnClick.addListener([this] { ++clicks; });
        object->setActive(true);
        return *overlay;
    }

    ui::Sprite* dim = nullptr;
    ui::Button* button = nullptr;
    int clicks = 0;
};

TEST_F(BlackOverlayTest, AnOverlayNotShownOnCreateDeactivatesItsObject) {
    BlackOverlay& overlay = makeOverlay(false);
    EXPECT_FALSE(overlay.gameObject().activeSelf());
    EXPECT_FALSE(overlay.isShown());
}

TEST_F(BlackOverlayTest, ShowingFadesInAndHidingFadesOutWhileStayingActive) {
    BlackOverlay& overlay = makeOverlay(false);
    overlay.show();
    EXPECT_TRUE(overlay.gameObject().activeSelf());
    stepSeconds(0.1);
    EXPECT_GT(dim->alpha(), 0.0f);
    EXPECT_LT(dim->alpha(), 0.6f);
    // Together with the first 0.1 s this makes 0.25 s, by which time the fade has reached its full
    // 0.6.
    stepSeconds(0.15);
    EXPECT_FLOAT_EQ(dim->alpha(), 0.6f);

    overlay.hide();
    stepSeconds(0.25);
    EXPECT_FLOAT_EQ(dim->alpha(), 0.0f);
    // Hiding leaves the object active, unlike an overlay that was not shown on create.
    EXPECT_TRUE(overlay.gameObject().activeSelf());
}

TEST_F(BlackOverlayTest, ClicksCountOnlyWhileShown) {
    BlackOverlay& overlay = makeOverlay(true);
    button->onClick().notify();
    EXPECT_EQ(clicks, 1);
    overlay.hide();
    button->onClick().notify();
    // A direct call is ignored as well, so the check for being shown lies in the overlay and not
    // in the button.
    overlay.onClick();
    EXPECT_EQ(clicks, 1);
}

TEST_F(BlackOverlayTest, HidingHalfwayThroughShowingFadesOutFromWhereItWas) {
    BlackOverlay& overlay = makeOverlay(true);
    stepSeconds(0.1);
    const float halfway = dim->alpha();
    overlay.hide();
    step();
    EXPECT_LT(dim->alpha(), halfway);
    // One action is left, so the fade-in has been replaced. Two fades on the node would both write
    // the alpha in each frame.
    EXPECT_EQ(overlay.node->actions().size(), 1u);
}

}  // namespace
}  // namespace bw
