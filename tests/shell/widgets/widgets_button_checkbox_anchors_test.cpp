#include "platform/ui/sprite.h"
#include "platform/ui/widget_anchors.h"
#include "shell/widgets/button_checkbox.h"
#include "shell/widgets/shell_ui_test.h"

#include <gtest/gtest.h>

namespace bw::test {
namespace {

class ButtonCheckboxAnchorsTest : public ShellUiTest, public ::testing::WithParamInterface<bool> {};

// The member's widget is tied once (at its anchors' start) to a frame that moves afterwards; the member
// joins later and places its anchors again at its own start only when its widget was looked up by then.
TEST_P(ButtonCheckboxAnchorsTest, AtStartAWidgetAlreadyLookedUpHasItsAnchorsPlacedAgain) {
    const bool lookedUp = GetParam();
    engine::GameObject& frame = child("frame");
    frame.addComponent<ui::Sprite>()->setSize(200, 100);
    engine::GameObject& object = child("member");
    auto* widget = object.addComponent<ui::Sprite>();
    auto* anchors = object.addComponent<ui::WidgetAnchors>();
    anchors->setUpdateMode(ui::AnchorUpdate::OnStart);
    anchors->setAnchor(&frame);
    step();
    frame.transform().setLocalPosition({300, 0, 0});
    auto* member = object.addComponent<ButtonCheckbox>();
    if (lookedUp) {
        EXPECT_EQ(member->widget(), widget);
    }
    step();
    EXPECT_FLOAT_EQ(widget->transform().localPosition().x, lookedUp ? 300.0f : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(LookedUpOrNot, ButtonCheckboxAnchorsTest, ::testing::Bool());

}  // namespace
}  // namespace bw::test
