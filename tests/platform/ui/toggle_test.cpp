/*
 * Clicks toggles through simulated touches or sets them directly, then checks the value, the
 * checkmark's alpha and the change notifications. Toggles that share a non-zero group exclude each
 * other, so changing one may also change and notify another. The fixture logs the notifications
 * per toggle, which lets a test tell a silent change from an announced one.
 */
#include "platform/ui/toggle.h"
#include "color_block.h"
#include "support/ui/ui_fixture.h"

#include <vector>

namespace bw::test {

using namespace ui;

namespace {

class ToggleTest : public UiTest {
protected:
    // A 200 x 100 toggle with a checkmark, clicked at `position`.
    Toggle& makeToggle(const std::string& name, render::Vec2 position, int group = 0) {
        engine::GameObject& object = child(name, position);
        colorBlock(object, 200, 100, render::Color::white());
        Sprite& mark = colorBlock(child(name + " mark", {}, &object), 50, 50, render::Color::black(), 1);
        Toggle* toggle = object.addComponent<Toggle>();
        // Group 0, the default, leaves a toggle independent: a click can switch it off as well as
        // on.
        toggle->setGroup(group);
        toggle->setCheckmark(&mark);
        // The empty entry makes the toggle known from the start; the listener then appends each
        // announced value in order.
        changes[toggle] = {};
        toggle->onChange().add([this, toggle](bool value) { changes[toggle].push_back(value); });
        return *toggle;
    }
    void click(render::Vec2 at) {
        press(at);
        release(at);
    }

    std::map<Toggle*, std::vector<bool>> changes;
};

TEST_F(ToggleTest, AClickFlipsTheValueAndShowsItOnTheCheckmark) {
    Toggle& toggle = makeToggle("sound", {0, 0});
    EXPECT_FALSE(toggle.value());
    EXPECT_EQ(toggle.checkmark()->alpha(), 0.0f);
    click({0, 0});
    EXPECT_TRUE(toggle.value());
    EXPECT_EQ(toggle.checkmark()->alpha(), 1.0f);
    // Off centre but still within the toggle's 200 x 100 area, which reaches from -100 to 100 and
    // from -50 to 50.
    click({50, 20});
    EXPECT_FALSE(toggle.value());
    EXPECT_EQ(changes[&toggle], (std::vector<bool>{true, false}));
}

TEST_F(ToggleTest, SetWithoutNotificationTheValueChangesSilently) {
    Toggle& toggle = makeToggle("quiet", {0, 0});
    toggle.setValue(true, false);
    EXPECT_TRUE(toggle.value());
    EXPECT_EQ(toggle.checkmark()->alpha(), 1.0f);
    // The value is already true, so even a call that would notify reports nothing.
    toggle.setValue(true);
    EXPECT_TRUE(changes[&toggle].empty());
    toggle.setValue(false);
    EXPECT_EQ(changes[&toggle], (std::vector<bool>{false}));
}

TEST_F(ToggleTest, TogglesOfAGroupExcludeEachOther) {
    Toggle& first = makeToggle("first", {0, 300}, 1);
    Toggle& second = makeToggle("second", {0, 0}, 1);
    Toggle& apart = makeToggle("apart", {0, -300}, 2);
    first.setValue(true, false);
    apart.setValue(true, false);
    // Second goes on and first goes off, and both announce it; apart belongs to group 2 and keeps
    // its value.
    click({0, 0});
    EXPECT_FALSE(first.value());
    EXPECT_TRUE(second.value());
    EXPECT_TRUE(apart.value());
    EXPECT_EQ(changes[&first], (std::vector<bool>{false}));
    EXPECT_EQ(changes[&second], (std::vector<bool>{true}));
    EXPECT_EQ(Toggle::activeToggle(1), &second);

    // Turned on silently, the others go off silently too.
    first.setValue(true, false);
    EXPECT_FALSE(second.value());
    EXPECT_EQ(changes[&second], (std::vector<bool>{true}));
}

TEST_F(ToggleTest, AClickDoesNotTurnOffTheGroupsChoiceUnlessNoneIsAllowed) {
    Toggle& choice = makeToggle("choice", {0, 0}, 3);
    choice.setValue(true, false);
    // Switching off the one active toggle would leave group 3 without a choice, so the click
    // changes nothing and notifies nobody.
    click({0, 0});
    EXPECT_TRUE(choice.value());
    EXPECT_TRUE(changes[&choice].empty());

    choice.setOptionCanBeNone(true);
    click({0, 0});
    EXPECT_FALSE(choice.value());
    EXPECT_EQ(Toggle::activeToggle(3), nullptr);
}

TEST_F(ToggleTest, ADisabledToggleTakesNoClicks) {
    Toggle& toggle = makeToggle("off", {0, 0});
    toggle.setEnabled(false);
    click({0, 0});
    EXPECT_FALSE(toggle.value());
}

}  // namespace
}  // namespace bw::test
