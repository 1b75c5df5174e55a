/*
 * Stretches small sprites over the UI root through a black overlay, a background fitter and an
 * on-demand stretcher, and compares where they end up. The overlay and fitter get their fields
 * while their objects are inactive, then a stepped frame after activation lets them place the
 * widget. The stretcher instead acts inside the AttachToRoot call, and its widget must then stay
 * put. Widgets without a UI root, and a stretcher without a widget, must be left as they were.
 */
#include "platform/ui/sprite.h"
#include "platform/ui/widget_anchors.h"
#include "shell/views/anchor_full_screen.h"
#include "shell/views/black_overlay.h"
#include "shell/widgets/full_screen_background.h"
#include "shell/widgets/shell_ui_test.h"

#include <gtest/gtest.h>

namespace bw::test {
namespace {

// The UI root covers 1080 x 1920 units around the origin.
struct Placed {
    float x, y;
    int width, height;
    friend bool operator==(const Placed&, const Placed&) = default;
};

std::ostream& operator<<(std::ostream& out, const Placed& placed) {
    return out << "(" << placed.x << ", " << placed.y << ") " << placed.width << " x " << placed.height;
}

// The position is local, so an expected centre is given in the space of the widget's parent, not
// of the root.
Placed placedOf(const ui::Widget& widget) {
    const engine::Vector3 position = widget.transform().localPosition();
    return {position.x, position.y, widget.width(), widget.height()};
}

class FullScreenTest : public ShellUiTest {
protected:
    // A small widget off centre inside a panel-less holder under the root.
    ui::Sprite& smallWidget(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject& object = child(name, 120, -80, parent);
        // The object stays inactive so that a test can add components and fill in their fields
        // before activation; the test has to activate it itself.
        object.setActive(false);
        auto* sprite = object.addComponent<ui::Sprite>();
        sprite->setSize(100, 60);
        return *sprite;
    }
};

TEST_F(FullScreenTest, TheOverlayCoversTheScreenFiveUnitsBeyondEachEdgeEveryFrame) {
    ui::Sprite& dim = smallWidget("overlay");
    auto* overlay = dim.gameObject().addComponent<BlackOverlay>();
    overlay->shownOnCreate = true;
    dim.gameObject().setActive(true);
    step();
    ASSERT_NE(overlay->myRect.get(), nullptr);
    EXPECT_EQ(overlay->myRect->updateMode(), ui::AnchorUpdate::OnUpdate);
    // Five units beyond each edge add ten to each side: 1080 + 2 * 5 = 1090 and 1920 + 2 * 5 =
    // 1930. The centre moves from (120, -80) to the root's origin.
    EXPECT_EQ(placedOf(dim), (Placed{0, 0, 1090, 1930}));
}

TEST_F(FullScreenTest, OverlayAnchorsArePlacedOnlyWhenTheyHaveATarget) {
    ui::WidgetAnchors& anchors = *child("free").addComponent<ui::WidgetAnchors>();
    // Without a target the call must change nothing, so the offset stays 0 instead of becoming -5.
    // The same call takes effect below, once set() has given the anchor the root as its target.
    BlackOverlay::setAnchor(anchors.leftAnchor, 0.5f, -5.0f);
    EXPECT_FALSE(anchors.leftAnchor.isSet());
    EXPECT_FLOAT_EQ(anchors.leftAnchor.absolute, 0.0f);
    anchors.leftAnchor.set(&root(), 0.0f, 0.0f);
    BlackOverlay::setAnchor(anchors.leftAnchor, 0.5f, -5.0f);
    EXPECT_FLOAT_EQ(anchors.leftAnchor.relative, 0.5f);
    EXPECT_FLOAT_EQ(anchors.leftAnchor.absolute, -5.0f);
}

TEST_F(FullScreenTest, AnOverlayOutsideAnyUiRootKeepsItsOwnSize) {
    engine::GameObject* object = engine::GameObject::create("loose overlay");
    object->setActive(false);
    auto* dim = object->addComponent<ui::Sprite>();
    dim->setSize(100, 60);
    auto* overlay = object->addComponent<BlackOverlay>();
    overlay->shownOnCreate = true;
    object->setActive(true);
    step();
    // With no parent there is no UI root to anchor to, so the overlay's anchors stay unset and the
    // 100 x 60 size survives the frame.
    EXPECT_FALSE(overlay->myRect->isAnchored());
    EXPECT_EQ(dim->width(), 100);
}

TEST_F(FullScreenTest, AFullScreenBackgroundWidgetIsStretchedOverTheScreen) {
    ui::Sprite& picture = smallWidget("sky");
    engine::GameObject& holder = child("fitter");
    holder.setActive(false);
    auto* fitter = holder.addComponent<FullScreenBackground>();
    fitter->background = &picture;
    holder.setActive(true);
    picture.gameObject().setActive(true);
    step(2);
    EXPECT_EQ(placedOf(picture), (Placed{0, 0, 1080, 1920}));
}

struct PaddingCase {
    bool usePadding;
    Placed expected;
};

class AnchorFullScreenTest : public FullScreenTest, public ::testing::WithParamInterface<PaddingCase> {};

TEST_P(AnchorFullScreenTest, AttachingToTheRootStretchesTheWidgetOnceWithOrWithoutPadding) {
    engine::GameObject& holder = child("holder", 200, 300);
    ui::Sprite& panel = smallWidget("panel", &holder);
    panel.gameObject().setActive(true);
    auto* stretch = panel.gameObject().addComponent<AnchorFullScreen>();
    stretch->usePadding = GetParam().usePadding;
    stretch->AttachToRoot();
    // No frame has been stepped yet, so the stretch has to happen within AttachToRoot itself.
    EXPECT_EQ(placedOf(panel), GetParam().expected);
    const ui::WidgetAnchors* anchors = panel.gameObject().getComponent<ui::WidgetAnchors>();
    EXPECT_EQ(anchors->updateMode(), ui::AnchorUpdate::OnStart);
    step();
    // Moving the holder to the origin puts the screen's centre at (0, 0) in its space. Anchors
    // that updated in each frame would move the panel there, while anchors placed once leave it at
    // (-200, -300).
    holder.transform().setLocalPosition({0, 0, 0});
    step(2);
    const Placed unchanged = GetParam().expected;
    EXPECT_EQ(placedOf(panel), unchanged) << "placed once: it does not follow a later move";
}

// The holder sits at (200, 300), so the screen's centre is at (-200, -300) in its space.
INSTANTIATE_TEST_SUITE_P(Paddings, AnchorFullScreenTest,
                         ::testing::Values(PaddingCase{true, {-200, -300, 1090, 1930}},
                                           PaddingCase{false, {-200, -300, 1080, 1920}}));

TEST_F(FullScreenTest, AttachingWithoutAWidgetOrARootDoesNothing) {
    auto* bare = child("bare").addComponent<AnchorFullScreen>();
    bare->AttachToRoot();
    // The object has no widget to stretch, so not even an anchors component may be added to it.
    EXPECT_EQ(bare->gameObject().getComponent<ui::WidgetAnchors>(), nullptr);

    engine::GameObject* loose = engine::GameObject::create("loose");
    auto* sprite = loose->addComponent<ui::Sprite>();
    sprite->setSize(100, 60);
    loose->addComponent<AnchorFullScreen>()->AttachToRoot();
    EXPECT_EQ(sprite->width(), 100);
}

}  // namespace
}  // namespace bw::test
