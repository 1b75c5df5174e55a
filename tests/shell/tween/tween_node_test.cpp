/*
 * Runs tween actions against a node and checks what reaches its transform, widget, sprite or
 * progress bar, and how node and manager keep track of each other. An action is handed to the
 * manager with a node, each step advances it by one frame, and the node's setters pass the value
 * on to the component that holds the field. The later tests cover lifetimes: null arguments, a
 * destroyed node, a second manager and a destroyed manager.
 */
#include "platform/ui/progress_bar.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"
#include "tween_fixture.h"

#include <gtest/gtest.h>

namespace bw::test {
namespace {

TEST_F(TweenTest, PositionAndScaleActionsKeepTheDepthAxis) {
    nodeObject->transform().setLocalPosition({1.0f, 2.0f, 7.0f});
    nodeObject->transform().setLocalScale({1.0f, 1.0f, 3.0f});
    manager->runAction(node, UTweenAction::MoveTo(0.045f, {10.0f, 20.0f}));
    manager->runAction(node, UTweenAction::ScaleTo(0.045f, {2.0f, 4.0f}));
    // At 1/60 s a frame, 0.045 s is 2.7 frames, so the third step carries both actions past their
    // end and the exact end values can be compared.
    step(3);
    EXPECT_EQ(nodeObject->transform().localPosition(), (engine::Vector3{10.0f, 20.0f, 7.0f}));
    EXPECT_EQ(nodeObject->transform().localScale(), (engine::Vector3{2.0f, 4.0f, 3.0f}));
}

TEST_F(TweenTest, WidgetAlphaSpriteGreyAndProgressFollowTheirActions) {
    auto* sprite = nodeObject->addComponent<ui::Sprite>();
    sprite->setColor({0.2f, 0.4f, 0.6f, 0.5f});
    auto* bar = nodeObject->addComponent<ui::ProgressBar>();
    bar->setValue(0.0f);

    manager->runAction(node, UTweenAction::ColorToUI2DSprite(0.045f, 0.8f));
    manager->runAction(node, UTweenAction::ProgressTo(0.045f, 0.75f));
    step(3);
    // The grey level goes to red, green and blue alike and leaves the alpha of 0.5 alone.
    EXPECT_EQ(sprite->color(), (render::Color{0.8f, 0.8f, 0.8f, 0.5f}));
    EXPECT_EQ(bar->value(), 0.75f);

    manager->runAction(node, UTweenAction::FadeToWidget(0.045f, 0.0f));
    step(3);
    EXPECT_EQ(sprite->alpha(), 0.0f);
    EXPECT_EQ(sprite->color().r, 0.8f);
}

TEST_F(TweenTest, AFieldWhoseComponentIsMissingReadsZeroAndIgnoresWrites) {
    // The node has no widget here, so the 0.5 has nowhere to go. The action must still run out and
    // leave the manager, or it would stay there for good.
    manager->runAction(node, UTweenAction::FadeToWidget(0.045f, 0.5f));
    step(3);
    EXPECT_EQ(node->getAlphaWidget(), 0.0f);
    EXPECT_EQ(manager->runningCount(), 0u);
}

TEST_F(TweenTest, RotationIsReadFromTheTransformOnceAndThenKeptUnwrapped) {
    nodeObject->transform().setLocalEulerAngles({10.0f, 20.0f, 30.0f});
    // Only the z angle is replaced; x and y keep their 10 and 20 degrees.
    node->setRotation(90.0f);
    EXPECT_EQ(nodeObject->transform().localEulerAngles(), (engine::Vector3{10.0f, 20.0f, 90.0f}));
    // A write before any read does not count as read: the first read takes the transform's angle.
    nodeObject->transform().setLocalEulerAngles({10.0f, 20.0f, 45.0f});
    EXPECT_EQ(node->getRotation(), 45.0f);
    // From then on the remembered angle is read, unwrapped.
    nodeObject->transform().setLocalEulerAngles({10.0f, 20.0f, 5.0f});
    EXPECT_EQ(node->getRotation(), 45.0f);
    // 400 is handed back as 400 and not as 40, which lets a rotation run over more than one full
    // turn.
    node->setRotation(400.0f);
    EXPECT_EQ(node->getRotation(), 400.0f);
}

TEST_F(TweenTest, ARelativeActionRemembersItsOffsetAtItsFirstStart) {
    TweenActionPtr rotate = UTweenAction::RotateBy(0.045f, 90.0f);
    manager->runAction(node, rotate);
    step(3);
    EXPECT_EQ(node->getRotation(), 90.0f);
    // Running the same action object again starts from the 90 degrees reached so far and ends at
    // 180. The stored offset has to stay 90, not become an absolute end angle.
    manager->runAction(node, rotate);
    step(3);
    EXPECT_EQ(node->getRotation(), 180.0f);
    EXPECT_EQ(rotate->_relative_end_value_float, 90.0f);
}

TEST_F(TweenTest, AnActionStartedOnAMissingNodeDoesNothing) {
    bool reached = false;
    // The function must not run even though it needs nothing from the node.
    manager->runAction(nullptr, UTweenAction::CallFunc([&] { reached = true; }));
    manager->runAction(node, nullptr);
    EXPECT_FALSE(reached);
    EXPECT_EQ(manager->runningCount(), 0u);
}

TEST_F(TweenTest, ADestroyedNodeHasItsActionsStopped) {
    bool called = false;
    TweenActionPtr move = UTweenAction::MoveTo(0.505f, {10.0f, 0.0f});
    move->_callback = [&] { called = true; };
    manager->runAction(node, move);
    step();
    engine::destroy(nodeObject);
    step();
    EXPECT_EQ(manager->runningCount(), 0u);
    // The move lasts 30.3 frames, so 40 further steps go well beyond the time at which its
    // callback would have fired.
    step(40);
    EXPECT_FALSE(called);
}

TEST_F(TweenTest, ANodeStartedOnByASecondManagerLogsAndFollowsTheLaterOne) {
    auto* second = engine::GameObject::create("second host")->addComponent<UTweenManager>();
    manager->runAction(node, UTweenAction::MoveTo(0.505f, {10.0f, 0.0f}));
    EXPECT_EQ(node->manager(), manager);
    // The second manager's action is accepted in spite of the error: the node now reports the
    // second manager as its own.
    second->runAction(node, UTweenAction::ScaleTo(0.505f, 2.0f));
    EXPECT_TRUE(logContains("Animation one Tweenable in different managers=node", engine::LogLevel::Error));
    EXPECT_EQ(node->manager(), second);
}

TEST_F(TweenTest, AManagerThatGoesAwayDetachesItsActionsFromTheirNodes) {
    manager->runAction(node, UTweenAction::MoveTo(0.505f, {10.0f, 0.0f}));
    // Shows that the node did hold the action, so that the empty list below is the result of
    // destroying the host.
    ASSERT_EQ(node->actions().size(), 1u);
    engine::destroy(host);
    step();
    EXPECT_TRUE(node->actions().empty());
    EXPECT_EQ(node->manager(), nullptr);
}

TEST_F(TweenTest, TheDuplicateDiagnosticNamesTheFieldTagsAndObject) {
    TweenActionPtr running = UTweenAction::MoveTo(1.0f, {1.0f, 0.0f});
    manager->runAction(node, running, 3);
    TweenActionPtr newer = UTweenAction::MoveTo(1.0f, {2.0f, 0.0f});
    // The newer action is only compared and not run, so its tag is set by hand instead of through
    // runAction.
    newer->tag = 9;
    node->debugFindDuplicateActions(*newer);
    EXPECT_TRUE(logContains("Action Duplicate field=Position runningTag=3 newTag=9/node", engine::LogLevel::Warning));
    // The log is emptied first, as the warning above would otherwise still be in it. Neither a
    // ScaleTo nor a DelayTime clashes with the running move.
    clearLog();
    node->debugFindDuplicateActions(*UTweenAction::ScaleTo(1.0f, 2.0f));
    node->debugFindDuplicateActions(*UTweenAction::DelayTime(1.0f));
    EXPECT_TRUE(logLines().empty());
}

}  // namespace
}  // namespace bw::test
