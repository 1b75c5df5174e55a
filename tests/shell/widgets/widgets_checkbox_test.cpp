/*
 * Checks single checkbox members and the group that keeps one of them checked. Members are built
 * and wired under an inactive group object; activating it creates them and applies either the
 * choice made earlier or the first member. Clicks enter at a member's toolkit button and come out
 * as the group's change signal, while the fixture's member list lets tests compare all checks at
 * once.
 */
#include "platform/ui/button.h"
#include "platform/ui/widget.h"
#include "shell/tween/u_tweenable.h"
#include "shell/widgets/button_checkbox.h"
#include "shell/widgets/checkbox_group.h"
#include "shell/widgets/gg_button.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace bw {
namespace {

class CheckboxTest : public test::EngineFixture {
protected:
    // Inactive from the start, so that members and group are wired, and choices made, before
    // activation creates them.
    CheckboxTest() : group(engine::GameObject::create("group")) { group->setActive(false); }

    // One member: a button with a check mark child and a faded widget.
    ButtonCheckbox* addMember(const std::string& name) {
        engine::GameObject* object = engine::GameObject::create(name, group);
        object->addComponent<ui::Button>();
        auto* button = object->addComponent<GGButton>();
        auto* member = object->addComponent<ButtonCheckbox>();
        member->button = button;
        member->checkboxObject = engine::GameObject::create("mark", object);
        engine::GameObject* faded = engine::GameObject::create("faded", object);
        faded->addComponent<ui::Widget>();
        member->modifyOpacityOnChecked = faded->addComponent<UTweenable>();
        // Kept in creation order, so with makeGroup an index here is also the position in the
        // group's list.
        members.push_back(member);
        return member;
    }

    CheckboxGroup* makeGroup(int count) {
        auto* radio = group->addComponent<CheckboxGroup>();
        for (int i = 0; i < count; ++i) radio->checkboxes.push_back(addMember("member " + std::to_string(i)));
        return radio;
    }

    std::vector<bool> checks() const {
        std::vector<bool> states;
        for (ButtonCheckbox* member : members) states.push_back(member->isChecked());
        return states;
    }

    // Raises the signal at the toolkit button, so the click passes through GGButton and the member
    // before it reaches the group.
    void click(int member) { members[member]->getComponent<ui::Button>()->onClick().notify(); }

    engine::GameObject* group;
    std::vector<ButtonCheckbox*> members;
};

TEST_F(CheckboxTest, AMemberShowsItsMarkAndFullAlphaOnlyWhileChecked) {
    ButtonCheckbox* member = addMember("single");
    group->setActive(true);
    EXPECT_FALSE(member->isChecked());
    EXPECT_FALSE(member->checkboxObject->activeSelf());
    // An unchecked member is faded to 0.8 and not hidden; only the mark disappears.
    EXPECT_FLOAT_EQ(member->modifyOpacityOnChecked->getAlphaWidget(), 0.8f);
    member->setIsChecked(true);
    EXPECT_TRUE(member->checkboxObject->activeSelf());
    EXPECT_FLOAT_EQ(member->modifyOpacityOnChecked->getAlphaWidget(), 1.0f);
}

TEST_F(CheckboxTest, AMemberCheckedBeforeItsCreationStaysChecked) {
    ButtonCheckbox* member = addMember("single");
    // Creation must not reset a state that was set while the member was still inactive.
    member->setIsChecked(true);
    group->setActive(true);
    EXPECT_TRUE(member->isChecked());
}

TEST_F(CheckboxTest, AGroupWithNothingChosenStartsWithItsFirstMemberChecked) {
    CheckboxGroup* radio = makeGroup(3);
    group->setActive(true);
    EXPECT_EQ(radio->checkedButton(), 0);
    EXPECT_EQ(checks(), (std::vector<bool>{true, false, false}));
    // The group numbers its members by their position in the list, counting from 0.
    EXPECT_EQ(members[2]->idInGroup(), 2);
}

TEST_F(CheckboxTest, AChoiceMadeBeforeCreationStays) {
    CheckboxGroup* radio = makeGroup(3);
    // Chosen while the group is inactive, so activation has to keep position 2 and not fall back
    // to the first member.
    radio->setCheckedButton(2);
    group->setActive(true);
    EXPECT_EQ(radio->checkedButton(), 2);
    EXPECT_EQ(checks(), (std::vector<bool>{false, false, true}));
}

TEST_F(CheckboxTest, AClickChecksTheMemberAndAClickOnTheCheckedOneStillRaisesTheChange) {
    CheckboxGroup* radio = makeGroup(3);
    group->setActive(true);
    int changes = 0;
    radio->signalOnChanged.addListener([&] { ++changes; });
    click(1);
    EXPECT_EQ(checks(), (std::vector<bool>{false, true, false}));
    // No check changes this time, but the signal is raised again and brings the count to 2.
    click(1);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(radio->checkedButton(), 1);
}

TEST_F(CheckboxTest, APositionOutsideTheListFailsAndChangesNothing) {
    CheckboxGroup* radio = makeGroup(2);
    group->setActive(true);
    // Two members allow positions 0 and 1, so 2 is just past the end. The position must be
    // rejected before any member is unchecked, or the first would lose its check.
    EXPECT_THROW(radio->setCheckedButton(2), std::out_of_range);
    EXPECT_THROW(radio->setCheckedButton(-3), std::out_of_range);
    EXPECT_EQ(checks(), (std::vector<bool>{true, false}));
    EXPECT_EQ(radio->checkedButton(), 0);
}

TEST_F(CheckboxTest, AnEmptyGroupIsCreatedWithNothingChecked) {
    CheckboxGroup* radio = makeGroup(0);
    group->setActive(true);
    // With no first member to fall back on, the position stays -1. Choosing 0 here would be out of
    // range, which the log check would reveal.
    EXPECT_EQ(radio->checkedButton(), -1);
    EXPECT_FALSE(logContains("out_of_range"));
}

}  // namespace
}  // namespace bw
