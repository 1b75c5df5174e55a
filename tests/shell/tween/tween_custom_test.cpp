/*
 * Checks tween actions for values that the built-in ones don't cover, with a test class that
 * animates a number and with the widget colour action. A custom class says how to read, write and
 * interpolate its value; the manager then runs its actions through the same chains, easings and
 * callbacks as the others. The class has a field number of its own, by which its actions can be
 * stopped together.
 */
#include "platform/ui/widget.h"
#include "shell/tween/u_custom_action_base.h"
#include "shell/tween/u_custom_action_extensions.h"
#include "shell/tween/widget_color_to_action.h"
#include "tween_fixture.h"

#include <gtest/gtest.h>

namespace bw::test {
namespace {

// Two custom action classes of the test's own, animating a number kept on the node's object.
class Counter : public engine::Component {
public:
    float value = 0.0f;
};

// Self is the concrete class, so two classes with the same behaviour remain different kinds of
// action. component_ needs this-> because the base depends on a template parameter and its members
// aren't found by plain name.
template <typename Self>
class CounterAction : public UCustomActionComponent<Self, float, Counter> {
protected:
    // Not clamped, as percents is a fraction that an easing may push past 1: from 0 to 10, a value
    // of 1.05 gives 10.5.
    float interpolate(const float& a, const float& b, float percents) const override { return a + (b - a) * percents; }
    float readValue() override { return this->component_->value; }
    void writeValue(float value) override { this->component_->value = value; }
};

class FirstCounterAction : public CounterAction<FirstCounterAction> {};
class SecondCounterAction : public CounterAction<SecondCounterAction> {};

const render::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
const render::Color kBlue{0.0f, 0.0f, 1.0f, 0.5f};

TEST(CustomFieldTest, EveryCustomActionClassGetsItsOwnNumberAboveTheBuiltInFields) {
    const int first = static_cast<int>(FirstCounterAction::actionField());
    const int second = static_cast<int>(SecondCounterAction::actionField());
    EXPECT_GE(first, 5000);
    EXPECT_EQ(second, first + 1);
    // Asking again must give the same number, or actions started earlier could no longer be found
    // by their field.
    EXPECT_EQ(static_cast<int>(FirstCounterAction::actionField()), first);
    EXPECT_EQ(FirstCounterAction().field(), FirstCounterAction::actionField());
}

TEST_F(TweenTest, AColourActionMovesTheWidgetsColourToItsTargetExactly) {
    auto* widget = nodeObject->addComponent<ui::Widget>();
    widget->setColor(kRed);
    manager->runAction(node, WidgetTween::ColorTo().createAction(0.105f, kBlue));
    step(3);
    const render::Color between = widget->color();
    EXPECT_GT(between.r, 0.0f);
    EXPECT_LT(between.r, 1.0f);
    EXPECT_GT(between.b, 0.0f);
    // Completes the seven steps that 0.105 s takes; the alpha of 0.5 has to arrive exactly too.
    step(4);
    EXPECT_EQ(widget->color(), kBlue);
}

TEST_F(TweenTest, CustomActionsChainAndEaseLikeBuiltInOnes) {
    auto* counter = nodeObject->addComponent<Counter>();
    // One maker serves for both actions, since the target and duration belong to the action it
    // creates.
    FirstCounterAction maker;
    manager->runAction(node, UTweenAction::Ease(Easing::EaseOutBack(), maker.createAction(0.505f, 10.0f))
                                 ->then(maker.createAction(0.045f, 4.0f)));
    float highest = 0.0f;
    // The eased action ends in the last of these 31 steps, so the counter stands at exactly 10
    // before the second action pulls it down to 4.
    for (int frame = 0; frame < 31; ++frame) {
        step();
        highest = std::max(highest, counter->value);
    }
    EXPECT_GT(highest, 10.0f);
    EXPECT_EQ(counter->value, 10.0f);
    step(3);
    EXPECT_EQ(counter->value, 4.0f);
}

TEST_F(TweenTest, StoppingByACustomFieldStopsEveryActionOfThatKindOnly) {
    nodeObject->addComponent<ui::Widget>();
    manager->runAction(node, WidgetTween::ColorTo().createAction(1.0f, kBlue));
    manager->runAction(node, WidgetTween::ColorTo().createAction(1.0f, kRed));
    // The control case: it runs on the same node under another field and must survive the stop.
    manager->runAction(node, UTweenAction::MoveTo(1.0f, {5.0f, 0.0f}));
    UCustomActionExtensions::stopAllActionsByField(*manager, node, WidgetTween::ColorTo());
    ASSERT_EQ(node->actions().size(), 1u);
    EXPECT_EQ(node->actions().front()->_field, UTweenAction::Field::Position);
}

// The missing widget is reported when the action starts. The action still takes its time and calls
// back, so a chain or a waiting caller isn't held up.
TEST_F(TweenTest, ACustomActionWithoutItsComponentLogsAndRunsToItsEndDoingNothing) {
    bool finished = false;
    TweenActionPtr action = WidgetTween::ColorTo().createAction(0.045f, kBlue);
    action->_callback = [&] { finished = true; };
    manager->runAction(node, action);
    EXPECT_TRUE(logContains("Component bw::ui::Widget is missing on node", engine::LogLevel::Error));
    step(3);
    EXPECT_TRUE(finished);
}

TEST_F(TweenTest, TheValueOfACustomKindIsReadAndWrittenOnANodeDirectly) {
    auto* widget = nodeObject->addComponent<ui::Widget>();
    // Works without a manager or a frame step: the kind's own write and read are applied to the
    // node on the spot.
    UCustomActionExtensions::setValue(*node, WidgetTween::ColorTo(), kBlue);
    EXPECT_EQ(widget->color(), kBlue);
    EXPECT_EQ(UCustomActionExtensions::getValue(*node, WidgetTween::ColorTo()), kBlue);
}

}  // namespace
}  // namespace bw::test
