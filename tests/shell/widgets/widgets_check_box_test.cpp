/*
 * Checks a box that wraps a toolkit toggle: its title, its checked state and the signal it raises
 * when the toggle changes. makeBox wires everything before activation, and the fixture counts
 * signals, so each test can tell real changes from calls that leave the value as it was.
 */
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/toggle.h"
#include "shell/widgets/check_box.h"
#include "shell/widgets/shell_ui_test.h"

#include <gtest/gtest.h>

namespace bw::test {
namespace {

class CheckBoxTest : public ShellUiTest {
protected:
    // A box as its template makes it: a toggle with a check mark and a titled label, wired before creation.
    CheckBox& makeBox() {
        engine::GameObject& object = child("check box");
        object.setActive(false);
        object.addComponent<ui::Sprite>()->setSize(80, 80);
        toggle = object.addComponent<ui::Toggle>();
        auto* mark = child("mark", 0, 0, &object).addComponent<ui::Sprite>();
        mark->setSize(40, 40);
        toggle->setCheckmark(mark);
        engine::GameObject& title = child("title", 200, 0, &object);
        auto* toolkitLabel = title.addComponent<ui::Label>();
        label = title.addComponent<CandyLabel>();
        label->setLabel(toolkitLabel);
        label->labelText = "Authored";
        auto* box = object.addComponent<CheckBox>();
        box->checkBoxLabel = label;
        box->checkBox = toggle;
        // Connected before activation, so a signal raised while the box wakes would be counted
        // too.
        box->signalCheckBoxClick.addListener([this] { ++clicks; });
        object.setActive(true);
        return *box;
    }

    ui::Toggle* toggle = nullptr;
    CandyLabel* label = nullptr;
    int clicks = 0;
};

TEST_F(CheckBoxTest, CreatingWithATitleAndACheckShowsBothAndReportsTheChange) {
    CheckBox& box = makeBox();
    // The toggle begins unchecked, so true is a change and raises the signal without a click.
    box.createCheckBox({"Music", true});
    EXPECT_EQ(label->text(), "Music");
    EXPECT_TRUE(box.isChecked());
    EXPECT_FLOAT_EQ(toggle->checkmark()->alpha(), 1.0f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(CheckBoxTest, AnEmptyTitleKeepsTheLabelAndAnUnchangedValueRaisesNothing) {
    CheckBox& box = makeBox();
    // A default title leaves the authored one in place, and the value stays unchecked, so there is
    // nothing to report.
    box.createCheckBox({});
    EXPECT_EQ(label->text(), "Authored");
    EXPECT_FALSE(box.isChecked());
    EXPECT_EQ(clicks, 0);
}

TEST_F(CheckBoxTest, EveryChangeOfTheToggleRaisesTheClickSignal) {
    CheckBox& box = makeBox();
    box.check();
    // Three of the five calls change the value: the first check, the toggle's own click that
    // unchecks it, and setValue. This repeated check and the later unCheck find the value already
    // set.
    box.check();
    toggle->onClick(ui::PointerEvent{});
    EXPECT_FALSE(box.isChecked());
    box.unCheck();
    box.setValue(true);
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(clicks, 3);
}

TEST_F(CheckBoxTest, WithoutAToggleTheBoxIsUncheckedAndIgnoresChanges) {
    auto* box = child("bare").addComponent<CheckBox>();
    // The toggle pointer was not wired, so there is no state to change and the box reads as
    // unchecked.
    box->check();
    EXPECT_FALSE(box->isChecked());
}

}  // namespace
}  // namespace bw::test
