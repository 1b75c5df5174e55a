/*
 * Checks a layout that shows and hides the parts of a price row according to a named state. The
 * fixture leaves the row inactive, so each test can alter the variants or set a state before
 * activating it and stepping a frame to start the layout. States are given as strings or as enum
 * values that stateName turns into the same strings. After the start, a change of state acts at
 * once, with no further step.
 */
#include "platform/ui/sprite.h"
#include "shell/widgets/state_layout.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <string_view>

namespace bw {
namespace {

enum class PriceMode { Coins, Crystals, Video };

// The returned text must match a variant's name exactly, since that is how an enum value finds its
// variant.
std::string_view stateName(PriceMode mode) {
    switch (mode) {
        case PriceMode::Coins:
            return "Coins";
        case PriceMode::Crystals:
            return "Crystals";
        case PriceMode::Video:
            return "Video";
    }
    // Reached only by a value outside the enumerators; it gives the function a result on that path
    // too.
    return "";
}

StateLayoutNode shows(engine::GameObject* object) {
    return StateLayoutNode{object};
}

// A price row with three modes: coins and crystals show disjoint parts, both show the frame; the title is in no
// state at all.
class StateLayoutTest : public test::EngineFixture {
protected:
    StateLayoutTest() : row(engine::GameObject::create("row")) {
        // Deactivated before the layout is added, so the layout cannot start until a test
        // activates the row.
        row->setActive(false);
        frame = part("frame");
        coinIcon = part("coin icon");
        coinAmount = part("coin amount");
        crystalIcon = part("crystal icon");
        title = part("title");
        layout = row->addComponent<StateLayout>();
        layout->variants = {
            StateLayoutVariant{"Coins", {shows(frame), shows(coinIcon), shows(coinAmount)}},
            StateLayoutVariant{"Crystals", {shows(frame), shows(crystalIcon)}},
        };
    }

    engine::GameObject* part(const std::string& name) {
        engine::GameObject* object = engine::GameObject::create(name, row);
        object->addComponent<ui::Sprite>();
        return object;
    }

    // Uses each part's own active flag, which does not depend on the parent, so the answer is also
    // valid while the row is inactive. The order is frame, coin icon, coin amount, crystal icon,
    // title.
    std::vector<bool> visible() const {
        return {frame->activeSelf(), coinIcon->activeSelf(), coinAmount->activeSelf(), crystalIcon->activeSelf(),
                title->activeSelf()};
    }

    engine::GameObject* row;
    engine::GameObject* frame;
    engine::GameObject* coinIcon;
    engine::GameObject* coinAmount;
    engine::GameObject* crystalIcon;
    engine::GameObject* title;
    StateLayout* layout;
};

TEST_F(StateLayoutTest, SwitchingStatesShowsExactlyTheNodesOfTheActiveOne) {
    row->setActive(true);
    step();
    layout->setState(PriceMode::Coins);
    EXPECT_EQ(visible(), (std::vector<bool>{true, true, true, false, true}));
    layout->setState(PriceMode::Crystals);
    EXPECT_EQ(visible(), (std::vector<bool>{true, false, false, true, true}));
    // The title was visible so far, so it is hidden by hand to show that a switch does not turn it
    // back on either.
    title->setActive(false);
    layout->setState("Coins");
    EXPECT_EQ(visible(), (std::vector<bool>{true, true, true, false, false})) << "no state touches the title";
}

TEST_F(StateLayoutTest, AStateSetBeforeStartIsAppliedAtStart) {
    layout->setState(PriceMode::Crystals);
    row->setActive(true);
    // Activating the row is not enough: the coin icon, which the crystals state hides, is still on
    // until the step runs the start.
    EXPECT_TRUE(coinIcon->activeSelf()) << "not applied before start";
    step();
    EXPECT_EQ(visible(), (std::vector<bool>{true, false, false, true, true}));
    EXPECT_EQ(layout->activeState(), "Crystals");
}

TEST_F(StateLayoutTest, TheActiveStateAgainDoesNotRestoreTheViewButFlushDoes) {
    row->setActive(true);
    step();
    layout->setState("Coins");
    // The view is disturbed behind the layout's back, so it no longer matches the active state.
    // Setting the same state again changes nothing; flush applies it afresh.
    coinIcon->setActive(false);
    crystalIcon->setActive(true);
    layout->setState("Coins");
    EXPECT_FALSE(coinIcon->activeSelf());
    layout->flush();
    EXPECT_EQ(visible(), (std::vector<bool>{true, true, true, false, true}));
}

TEST_F(StateLayoutTest, AStateWithoutAVariantLogsAndLeavesTheView) {
    row->setActive(true);
    step();
    layout->setState("Coins");
    // Video has a name but no variant. The error is logged and the parts shown for coins stay as
    // they were.
    layout->setState(PriceMode::Video);
    EXPECT_TRUE(logContains("Missing layout state Video", engine::LogLevel::Error));
    EXPECT_EQ(visible(), (std::vector<bool>{true, true, true, false, true}));
}

TEST_F(StateLayoutTest, AStateMovesResizesAndReskinsItsNodesUnlessOnlyVisibilityIsAsked) {
    StateLayoutNode moved = shows(coinIcon);
    moved.changePosition = true;
    moved.localPosition = {12.0f, -4.0f, 1.0f};
    moved.changeSize = true;
    moved.size = {64, 32};
    moved.changeSprite = true;
    moved.sprite = "ui/coin";
    // Added while the row is inactive, before the layout starts. The variant lists the coin icon
    // alone, so the frame, which belongs to the other two, must be hidden by it.
    layout->variants.push_back(StateLayoutVariant{"Sale", {moved}});
    row->setActive(true);
    step();
    layout->setState("Sale");
    EXPECT_EQ(coinIcon->transform().localPosition(), (engine::Vector3{12.0f, -4.0f, 1.0f}));
    auto* sprite = coinIcon->getComponent<ui::Sprite>();
    EXPECT_EQ(sprite->width(), 64);
    EXPECT_EQ(sprite->height(), 32);
    EXPECT_EQ(sprite->spriteName(), "ui/coin");
    EXPECT_FALSE(frame->activeSelf());

    // The icon is moved back to the origin first; if flush still applied positions, it would
    // return to (12, -4, 1). The flush is needed because Sale is already the active state.
    coinIcon->transform().setLocalPosition({});
    layout->debugOnlyVisibility = true;
    layout->flush();
    EXPECT_EQ(coinIcon->transform().localPosition(), (engine::Vector3{}));
}

TEST_F(StateLayoutTest, ADestroyedNodeIsSkipped) {
    row->setActive(true);
    step();
    // The step lets the destruction take effect. The first switch then has to hide the missing
    // part and the second to show it, and the remaining parts must still follow.
    engine::destroy(coinAmount);
    step();
    layout->setState("Crystals");
    layout->setState("Coins");
    EXPECT_TRUE(coinIcon->activeSelf());
    EXPECT_FALSE(crystalIcon->activeSelf());
}

TEST_F(StateLayoutTest, ALaterVariantOfTheSameNameReplacesTheEarlierOne) {
    // The two lists are not merged: the earlier one would have shown the coin icon, the later one
    // holds the coin amount alone.
    layout->variants.push_back(StateLayoutVariant{"Coins", {shows(coinAmount)}});
    layout->rebuildCache();
    row->setActive(true);
    step();
    layout->setState("Coins");
    EXPECT_FALSE(coinIcon->activeSelf());
    EXPECT_TRUE(coinAmount->activeSelf());
}

}  // namespace
}  // namespace bw
