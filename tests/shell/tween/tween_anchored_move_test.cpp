/*
 * Checks how a tweened move gets along with anchors that tie the widget to a frame. The anchors
 * place the widget again as frames pass, so a moved position lasts only if the anchor offsets move
 * with it, which is what AnchoredUIWidgetMode brings about. UpdateAnchors places the widget on
 * request, between frames.
 */
#include "platform/ui/widget.h"
#include "platform/ui/widget_anchors.h"
#include "tween_fixture.h"

#include <gtest/gtest.h>

namespace bw::test {
namespace {

// A 400 x 300 frame at the origin and a node's widget tied to it 10 units inside each edge, every frame.
class AnchoredMoveTest : public TweenTest {
protected:
    AnchoredMoveTest() {
        engine::GameObject* frame = engine::GameObject::create("frame");
        frame->addComponent<ui::Widget>()->setSize(400, 300);
        nodeObject->setParent(frame);
        widget = nodeObject->addComponent<ui::Widget>();
        anchors = nodeObject->addComponent<ui::WidgetAnchors>();
        // The order is left, bottom, right, top. The offsets leave a widget of 380 x 280, centred
        // on the origin.
        anchors->setAnchor(frame, 10, 10, -10, -10);
    }

    ui::Widget* widget;
    ui::WidgetAnchors* anchors;
};

TEST_F(AnchoredMoveTest, InAnchoredModeAMoveShiftsTheAnchorsSoTheWidgetStaysWhereMoved) {
    node->AnchoredUIWidgetMode = true;
    step();
    manager->runAction(node, UTweenAction::MoveTo(0.25f, {30.0f, -20.0f}));
    // Runs well past the 0.25 s of the move, so the anchors get frames in which they could pull
    // the widget back.
    stepSeconds(0.5);
    EXPECT_FLOAT_EQ(position().x, 30.0f);
    EXPECT_FLOAT_EQ(position().y, -20.0f);
    EXPECT_EQ(widget->width(), 380) << "the size stays";
    EXPECT_EQ(widget->height(), 280);
    // Both side offsets grow by the 30 of the move, from 10 to 40 and from -10 to 20, so the width
    // is kept; the vertical ones drop by 20 likewise.
    EXPECT_NEAR(anchors->leftAnchor.absolute, 40.0f, 1e-3f);
    EXPECT_NEAR(anchors->rightAnchor.absolute, 20.0f, 1e-3f);
    EXPECT_NEAR(anchors->bottomAnchor.absolute, -10.0f, 1e-3f);
    EXPECT_NEAR(anchors->topAnchor.absolute, -30.0f, 1e-3f);
}

TEST_F(AnchoredMoveTest, OutsideAnchoredModeTheAnchorsPutTheWidgetBack) {
    step();
    manager->runAction(node, UTweenAction::MoveTo(0.25f, {30.0f, -20.0f}));
    stepSeconds(0.5);
    EXPECT_FLOAT_EQ(position().x, 0.0f);
    EXPECT_FLOAT_EQ(position().y, 0.0f);
    EXPECT_FLOAT_EQ(anchors->leftAnchor.absolute, 10.0f);
}

TEST_F(AnchoredMoveTest, UpdateAnchorsPlacesTheWidgetAtOnce) {
    // In this mode the step below places the widget once, and a later change of an offset has no
    // effect by itself.
    anchors->setUpdateMode(ui::AnchorUpdate::OnStart);
    step();
    anchors->leftAnchor.absolute = 0.0f;
    EXPECT_EQ(widget->width(), 380);
    node->UpdateAnchors();
    EXPECT_EQ(widget->width(), 390);
    // The edges now lie at -200 and 190, so the centre is at -5.
    EXPECT_FLOAT_EQ(position().x, -5.0f);
}

TEST_F(TweenTest, UpdateAnchorsWithoutAnchorsChangesNothing) {
    node->AnchoredUIWidgetMode = true;
    node->UpdateAnchors();
    node->setPosition({4.0f, 5.0f});
    EXPECT_FLOAT_EQ(position().x, 4.0f);
    EXPECT_FLOAT_EQ(position().y, 5.0f);
}

}  // namespace
}  // namespace bw::test
