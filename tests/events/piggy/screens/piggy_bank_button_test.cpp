/*
 * Drives the piggy-bank button through one visit to the screen: hidden, sliding in, waiting for
 * crystals to land, then sliding out. The behaviour tests enter through collectConsumables, which
 * finds the button without being handed it, and advance engine time by hand to look at position
 * and visibility on either side of a deadline. The last test draws the button and samples pixels
 * instead.
 */
#include <gtest/gtest.h>

#include "events/piggy/screens/piggy_bank_button_animation.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/ui/panel.h"
#include "shell/loading_scene/plain_widgets.h"
#include "support/board_art/board_art_fixture.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

// Both places share x 190, so the slide is purely vertical: 225 units, from -1060 to -835.
constexpr Vector2 kHidden{190.0f, -1060.0f};
constexpr Vector2 kShown{190.0f, -835.0f};
const engine::Vector3 kCell{0.0f, 200.0f, 0.0f};

// The board scene's piggy-bank button with the scene's flights, hidden as the scene starts it.
class PiggyBankButtonTest : public test::EngineFixture {
protected:
    PiggyBankButtonTest() {
        PiggyBankButtonAnimation::registerTemplates(engine().templates());
        engine::GameObject& root = *engine::GameObject::create("Root");
        engine::GameObject& flights = placeObject("Flights", root, 0.0f, 0.0f);
        auto* viewer = flights.addComponent<SceneFlyAnimationViewer>(*flights.addComponent<UTweenManager>(),
                                                                     *flights.addComponent<ui::Panel>());
        button = &PiggyBankButtonAnimation::create(root, kHidden, kShown, viewer);
        // Gives the tests a hidden button as their starting point, with one frame already run
        // before anything is collected.
        button->hide();
        step();
    }
    Vector2 position() const { return button->tweenNode->getPosition(); }
    // Collects piggy-bank crystals from a cell and steps until they have landed.
    void collectAndLand(std::int32_t quantity) {
        actions.collectConsumables("piggy:0", MergeConsumableType::PiggyBank, MergeConsumableSource::PickFromBoard,
                                   quantity, kCell);
        // A failed ASSERT leaves only this helper; the calling test still goes on with its own
        // checks.
        ASSERT_TRUE(button->isShown());
        ASSERT_TRUE(button->isPiggyAnimationActive);
        // The flag falls when the crystals have landed, so on return the wait before the slide-out
        // has only just begun.
        ASSERT_TRUE(stepUntil([this] { return !button->isPiggyAnimationActive; }));
        EXPECT_EQ(position(), kShown);
    }

    PiggyBankButtonAnimation* button = nullptr;
    MainTableConsumablesActions actions{nullptr, std::nullopt};
};

TEST_F(PiggyBankButtonTest, TheButtonSlidesInTakesTheCrystalsAndLeavesTwoSecondsAfterTheyLand) {
    EXPECT_EQ(MergePiggyBankButton::current(), button);
    EXPECT_FALSE(button->isShown());
    actions.collectConsumables("piggy:0", MergeConsumableType::PiggyBank, MergeConsumableSource::PickFromBoard, 4,
                               kCell);
    EXPECT_EQ(position(), kHidden) << "placed out of sight first";
    // The extra 0.05 s carries time past the end of the slide, so the exact comparison meets the
    // final position and not a value just short of it.
    stepSeconds(PiggyBankButtonAnimation::ANIMATION_DURATION + 0.05);
    EXPECT_EQ(position(), kShown);
    ASSERT_TRUE(stepUntil([this] { return !button->isPiggyAnimationActive; }));

    // The wait counts from the landing. Stopping 0.1 s early shows that the button has not begun
    // to leave; the later step makes up that 0.1 s and adds the slide-out.
    stepSeconds(PiggyBankButtonAnimation::ANIMATION_DELAY - 0.1);
    EXPECT_TRUE(button->isShown());
    EXPECT_EQ(position(), kShown) << "still waiting";
    stepSeconds(0.1 + PiggyBankButtonAnimation::ANIMATION_DURATION + 0.05);
    EXPECT_FALSE(button->isShown());
    EXPECT_EQ(position(), kHidden);
}

TEST_F(PiggyBankButtonTest, ASecondCollectionDuringTheWaitKeepsTheButtonUntilTwoSecondsAfterItsFlight) {
    collectAndLand(3);
    // Puts the second landing at least 1.0 s after the first. The check at ANIMATION_DELAY - 0.1
    // after the second is then at least ANIMATION_DELAY + 0.9 after the first, when a first wait
    // left running would already have sent the button away.
    stepSeconds(1.0);
    collectAndLand(2);
    stepSeconds(PiggyBankButtonAnimation::ANIMATION_DELAY - 0.1);
    EXPECT_TRUE(button->isShown()) << "the first wait was stopped";
    EXPECT_EQ(position(), kShown);
    stepSeconds(0.1 + PiggyBankButtonAnimation::ANIMATION_DURATION + 0.05);
    EXPECT_FALSE(button->isShown());
}

TEST_F(PiggyBankButtonTest, OnlyACollectionWithAStartPositionShowsTheButtonAndOnlyWhileTheSceneLives) {
    // Without a start position there is no cell to fly from, so the button stays away although the
    // consumable belongs to the piggy bank.
    actions.collectConsumables("piggy:0", MergeConsumableType::PiggyBank, MergeConsumableSource::PickFromBoard, 4,
                               std::nullopt);
    EXPECT_FALSE(button->isShown());

    // From here on the button member must not be dereferenced; the test asks only current().
    engine::destroy(&button->gameObject());
    step();
    EXPECT_EQ(MergePiggyBankButton::current(), nullptr);
}

// The button drawn with the game's pictures, in the board scene's design space.
class PiggyBankButtonLookTest : public test::BoardArtTest {};

TEST_F(PiggyBankButtonLookTest, TheButtonIsOutOfSightUntilCrystalsArriveThenShowsAtItsPlace) {
    PiggyBankButtonAnimation::registerTemplates(engine().templates());
    // No flight viewer is given, since this test calls the button directly and needs only its
    // slide-in, not a landing.
    PiggyBankButtonAnimation& button = PiggyBankButtonAnimation::create(root(), kHidden, kShown, nullptr);
    const render::Vec2 centre{kShown.x, kShown.y};
    // At x 125, 65 units left of the centre, the sample meets the bare plate; the centre itself is
    // covered by the icon.
    const render::Vec2 plate{kShown.x - 65.0f, kShown.y};
    EXPECT_TRUE(test::nearColor(pixelAt(drawnFrame(), plate), kBackground)) << "hidden as the scene starts";

    button.showPiggyCrystalsArriving(4, {0.0f, 200.0f, 0.0f});
    stepSeconds(PiggyBankButtonAnimation::ANIMATION_DURATION + 0.05);
    const render::Image frame = drawnFrame();
    frame.savePng(shotPath("piggy_bank_button.png"));
    EXPECT_TRUE(test::nearColor(pixelAt(frame, plate), render::Rgba8{240, 160, 190, 255}, 6)) << "the pink plate";
    EXPECT_FALSE(test::nearColor(pixelAt(frame, centre), render::Rgba8{240, 160, 190, 255}, 6)) << "the crystals icon";
}

}  // namespace
}  // namespace bw
