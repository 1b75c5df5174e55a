/*
 * Runs an attention badge frame by frame and reads back the height of its moving sprite, its
 * queued tween actions and its number label. The fixture builds the badge inactive and wires the
 * icon's fields; each test then activates it, which starts the bounce unless animation is
 * disabled.
 */
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "shell/widgets/attention_icon.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace bw {
namespace {

class AttentionIconTest : public test::EngineFixture {
protected:
    AttentionIconTest() : badge(engine::GameObject::create("badge")) {
        // Keeps the icon from waking before its fields are set below.
        badge->setActive(false);
        moving = engine::GameObject::create("moving", badge)->addComponent<ui::Sprite>();
        moving->setSize(40, 40);
        engine::GameObject* numberObject = engine::GameObject::create("number", badge);
        numberObject->addComponent<ui::Label>();
        number = numberObject->addComponent<CandyLabel>();
        icon = badge->addComponent<AttentionIcon>();
        icon->moveWidget = moving;
        icon->activeNumber = number;
        icon->animateAmplitude = 2.0f;
    }

    float height() const { return moving->transform().localPosition().y; }

    engine::GameObject* badge;
    ui::Sprite* moving;
    CandyLabel* number;
    AttentionIcon* icon;
};

TEST_F(AttentionIconTest, BouncesToItsAmplitudeDipsSettlesAndPausesOverAndOver) {
    badge->setActive(true);
    float highest = 0.0f;
    float lowest = 0.0f;
    // The frames must span one whole bounce: both extremes are gathered here, and the sprite has
    // to be at rest again afterwards.
    for (int frame = 0; frame < 60; ++frame) {
        step();
        highest = std::max(highest, height());
        lowest = std::min(lowest, height());
    }
    EXPECT_FLOAT_EQ(highest, 80.0f);  // amplitude 2 times the width 40
    // The dip below the resting height is a tenth of the 80 unit rise.
    EXPECT_FLOAT_EQ(lowest, -8.0f);
    EXPECT_EQ(height(), 0.0f);
    // The two waits bracket the restart: the pause outlasts the first, and the sprite has climbed
    // past 20 by the end of the second.
    stepSeconds(4.4);
    EXPECT_EQ(height(), 0.0f) << "still pausing";
    stepSeconds(0.3);
    EXPECT_GT(height(), 20.0f) << "the next bounce has begun";
}

TEST_F(AttentionIconTest, DisablingStopsTheBounceAndEnablingStartsItFromItsHead) {
    badge->setActive(true);
    stepSeconds(0.2);
    badge->setActive(false);
    // The sprite stays in the air where it was; only the queued actions are dropped.
    EXPECT_GT(height(), 0.0f);
    EXPECT_TRUE(icon->move->actions().empty());
    badge->setActive(true);
    // A single action aiming at the full 2 * 40 = 80 means that the bounce begins again at its
    // rise.
    ASSERT_EQ(icon->move->actions().size(), 1u);
    EXPECT_EQ(icon->move->actions().front()->_end_value_vector, (Vector2{0.0f, 80.0f}));
}

TEST_F(AttentionIconTest, ADisabledAnimationNeverStarts) {
    icon->disableAnimation = true;
    badge->setActive(true);
    stepSeconds(0.5);
    EXPECT_EQ(height(), 0.0f);
}

TEST_F(AttentionIconTest, TheNumberIsHiddenUntilOneIsSet) {
    badge->setActive(true);
    EXPECT_FALSE(number->gameObject().activeSelf());
    icon->setNumber(7);
    EXPECT_TRUE(number->gameObject().activeSelf());
    EXPECT_EQ(number->text(), "7");
}

}  // namespace
}  // namespace bw
