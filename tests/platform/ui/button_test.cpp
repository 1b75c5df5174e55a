/*
 * Taps, presses and releases at world points drive a Button on a 300 x 120 Sprite, and the tests
 * check the click count and the sprite's look in each state. The fixture puts both components on
 * one object and counts clicks through an onClick callback. State changes are read back from the
 * sprite's name and color, and one test reads them from rendered pixels.
 */
#include "platform/ui/button.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/sprite.h"
#include "support/ui/ui_fixture.h"

namespace bw::test {

using namespace ui;

namespace {

const render::Color kNormal = render::Color::fromBytes(200, 200, 200);
const render::Color kPressed = render::Color::fromBytes(100, 100, 100);
const render::Color kGrey = render::Color::fromBytes(60, 60, 60);

class ButtonTest : public UiTest {
protected:
    ButtonTest() {
        engine::GameObject& object = child("button");
        sprite_ = object.addComponent<Sprite>();
        sprite_->setSize(300, 120);
        sprite_->setSprite("ui/green_button");
        sprite_->setColor(kNormal);
        button_ = object.addComponent<Button>();
        // The callback captures `this`, so the fixture has to outlive the last click the button
        // can report.
        button_->onClick().add([this] { ++clicks_; });
    }

    Sprite& sprite() { return *sprite_; }
    Button& button() { return *button_; }
    int clicks() const { return clicks_; }
    void tap(render::Vec2 world) {
        press(world);
        release(world);
    }

private:
    Sprite* sprite_ = nullptr;
    Button* button_ = nullptr;
    int clicks_ = 0;
};

TEST_F(ButtonTest, AButtonGetsACollider) {
    EXPECT_NE(button().getComponent<BoxCollider>(), nullptr);
}

TEST_F(ButtonTest, ATapClicksAndEveryTapCounts) {
    tap({0, 0});
    tap({100, 40});
    EXPECT_EQ(clicks(), 2);
    // The sprite reaches from x -150 to 150, so x 200 misses it while the earlier tap at (100, 40)
    // hits.
    tap({200, 0});
    EXPECT_EQ(clicks(), 2) << "outside the button";
}

TEST_F(ButtonTest, ADisabledButtonDoesNotClickAndStillCoversWhatIsBelow) {
    engine::GameObject& below = child("below");
    below.addComponent<Sprite>()->setSize(600, 600);
    // Depth -1 puts the larger button under the first one at the same point. Its count staying 0
    // shows that the disabled button still takes the tap.
    below.getComponent<Sprite>()->setDepth(-1);
    Button* belowButton = below.addComponent<Button>();
    int belowClicks = 0;
    belowButton->onClick().add([&] { ++belowClicks; });
    button().setIsEnabled(false);
    tap({0, 0});
    EXPECT_EQ(clicks(), 0);
    EXPECT_EQ(belowClicks, 0);
    button().setIsEnabled(true);
    tap({0, 0});
    EXPECT_EQ(clicks(), 1);
}

TEST_F(ButtonTest, TheTargetShowsTheLookOfEachState) {
    button().setStateSprite(ButtonState::Pressed, "ui/green_button_down");
    button().setStateColor(ButtonState::Pressed, kPressed);
    // Disabled gets a colour but no sprite, so that state has to fall back to the normal sprite.
    button().setStateColor(ButtonState::Disabled, kGrey);
    EXPECT_EQ(sprite().spriteName(), "ui/green_button") << "nothing changes before the state does";
    press({0, 0});
    EXPECT_EQ(button().state(), ButtonState::Pressed);
    EXPECT_EQ(sprite().spriteName(), "ui/green_button_down");
    EXPECT_EQ(sprite().color(), kPressed);
    release({0, 0});
    EXPECT_EQ(sprite().spriteName(), "ui/green_button");
    EXPECT_EQ(sprite().color(), kNormal);
    button().setIsEnabled(false);
    EXPECT_EQ(button().state(), ButtonState::Disabled);
    EXPECT_EQ(sprite().spriteName(), "ui/green_button") << "the disabled look has no sprite of its own";
    EXPECT_EQ(sprite().color(), kGrey);
}

TEST_F(ButtonTest, ThePressedLookIsDrawn) {
    button().setStateColor(ButtonState::Pressed, kPressed);
    sprite().setSprite("");  // a plain rectangle in the look's colour
    EXPECT_TRUE(nearColor(pixelAt(drawnFrame(), {0, 0}), render::Rgba8::from(kNormal)));
    press({0, 0});
    // There is no drawnFrame call here: the check relies on press having already brought the
    // pressed look to the screen.
    EXPECT_TRUE(nearColor(pixelAt(renderer().readPixels(), {0, 0}), render::Rgba8::from(kPressed)));
}

TEST_F(ButtonTest, ABlockedButtonLosesItsPressedLook) {
    button().setStateColor(ButtonState::Pressed, kPressed);
    press({0, 0});
    // No release is sent. Switching the component off must restore the normal colour by itself.
    button().setEnabled(false);
    EXPECT_EQ(sprite().color(), kNormal);
}

}  // namespace
}  // namespace bw::test
