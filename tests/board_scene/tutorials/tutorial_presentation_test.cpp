/*
 * Creates real tutorial overlays under the fixture's root and checks where their parts end up,
 * which of them are active, how taps pass the dimming and what the drawn frame looks like. Most
 * tests fill a TutorialConfig, hand it to the overlay() helper and read the widgets back directly,
 * while those that depend on input, animation or pixels first advance frames with step(). A config
 * is often changed and used again, so several overlays can stand in one scene within a test. Where
 * pixels are checked, the brightness of two points is compared instead of exact colours.
 */
#include <gtest/gtest.h>

#include "board_scene/rendering/table_renderer.h"
#include "board_scene/scene/button_with_tutorial.h"
#include "board_scene/tutorials/level_tutorial.h"
#include "board_scene/tutorials/tutorial.h"
#include "core/resources/sprite_names.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/button.h"
#include "shell/loading_scene/plain_widgets.h"
#include "support/board_art/board_art_fixture.h"

namespace bw {
namespace {

// A table without gaps: every cell from (0, 0) to (6, 8) is drawn, and a point outside, such as
// (7, 8), is refused.
class FullBoard : public ITable {
public:
    std::int32_t width() const override { return 7; }
    std::int32_t height() const override { return 9; }
    bool shouldRenderCell(Point p) const override { return p.x >= 0 && p.x < 7 && p.y >= 0 && p.y < 9; }
};

// Edge length of a cell in scene units, so the 7 by 9 table covers 700 by 900.
constexpr int kCell = 100;

class TutorialPresentationTest : public test::BoardArtTest {
protected:
    // Each call adds a further overlay and leaves the earlier ones in place. The 10 is the host
    // depth that the layer test counts from.
    Tutorial& overlay(const TutorialConfig& config) { return Tutorial::createWithConfig(root(), 10, config); }
    float girlLocalY(const Tutorial& tutorial) const { return tutorial.girlContainer->transform().localPosition().y; }
    // The board's background, centred on the screen.
    TableRenderer& board() {
        // The object marks the board's lower left corner: -3.5 and -4.5 cells give (-350, -450),
        // half of 700 by 900. The mask test adds cell offsets to this corner to find its pixels,
        // so the two must change together.
        engine::GameObject& object = child("Board", {-3.5f * kCell, -4.5f * kCell});
        auto* renderer = object.addComponent<TableRenderer>();
        renderer->tableTextures.tableSprite = sprite_names::kBoardTiles;
        renderer->tableTextures.tutorialSprite = sprite_names::kBoardMask;
        renderer->createNormalTable(&table, kCell, true);
        return *renderer;
    }

    // A member and not a local of board(), because the renderer is given its address and stays in
    // use after board() returns.
    FullBoard table;
};

TEST_F(TutorialPresentationTest, TheGuidesBlockFollowsTheHintPositionAndTheCustomHeightWins) {
    TutorialConfig config;
    EXPECT_EQ(girlLocalY(overlay(config)), Tutorial::kDefaultGirlY) << "Default leaves the block where it is";
    config.hintPosition = TutorialHintPosition::Bottom;
    EXPECT_EQ(girlLocalY(overlay(config)), -200.0f);
    config.hintPosition = TutorialHintPosition::UpperEdge;
    EXPECT_EQ(girlLocalY(overlay(config)), 145.0f);
    config.hintPosition = TutorialHintPosition::Top;
    // Top stays set here, so the expected 300 shows that a custom height replaces the one from the
    // hint. It is read in world space, unlike the local heights above.
    config.customGirlY = 300.0f;
    const Tutorial& custom = overlay(config);
    EXPECT_FLOAT_EQ(custom.girlContainer->transform().position().y, 300.0f);
}

TEST_F(TutorialPresentationTest, TheLayersStackAboveTheHost) {
    TutorialConfig config;
    config.additionalDepth = 50;
    const Tutorial& tutorial = overlay(config);
    // Counted from the host: 10 + 50 + 5 = 65 for the dimming and 66 for the content, so
    // additionalDepth moves both and the content keeps its place one layer in front.
    EXPECT_EQ(tutorial.overlayPanel->depth(), 10 + 50 + 5);
    EXPECT_EQ(tutorial.contentPanel->depth(), 10 + 50 + 6);
}

TEST_F(TutorialPresentationTest, AHiddenSkipIsStillMadeAndWired) {
    TutorialConfig config;
    config.showSkip = false;
    Tutorial& tutorial = overlay(config);
    // Hidden has to mean inactive, not absent. The pointer is dereferenced below, so a missing
    // button must end the test here.
    ASSERT_TRUE(tutorial.skipButton);
    EXPECT_FALSE(tutorial.skipButton->gameObject().activeSelf());
    int skips = 0;
    tutorial.signalSkipTutorialClick.addListener([&skips] { ++skips; });
    // The signal is fired directly because the button is inactive and no tap is simulated. A count
    // of one shows that the overlay passes the click on to its own skip signal.
    tutorial.skipButton->signalOnClick().invoke();
    EXPECT_EQ(skips, 1);
}

TEST_F(TutorialPresentationTest, TheSkipHangsUnderTheBubblesOtherCornerWhereverTheGuideStands) {
    // A top panel along the screen's upper edge stays clear: the skip follows the guide the lesson placed.
    for (const float guideY : {-560.0f, 0.0f, 700.0f}) {
        for (const TutorialTextBlockDesign design :
             {TutorialTextBlockDesign::WithContinueButton, TutorialTextBlockDesign::NoContinueButtonRight}) {
            TutorialConfig config;
            config.textBlockDesign = design;
            config.customGirlY = guideY;
            Tutorial& tutorial = overlay(config);
            // At scale 1 a distance measured inside the bubble equals the same distance on the
            // screen, which the sum of guideY and skip.y below relies on.
            tutorial.girl.node->setScale({1.0f, 1.0f});  // grown
            const engine::Transform& bubble = *tutorial.girl.label->transform().parent();
            const engine::Vector3 skip = bubble.inverseTransformPoint(tutorial.skipButton->transform().position());
            EXPECT_LT(skip.x, 0.0f) << "the bubble's left corner, at guide y " << guideY;
            EXPECT_LT(skip.y, 0.0f) << "under the bubble's middle, at guide y " << guideY;
            // The skip's height is a fixed offset from the guide: with skip.y at -100, say, a
            // guide at 700 would put the button at 600.
            EXPECT_NEAR(tutorial.skipButton->transform().position().y, guideY + skip.y, 0.01f);
            // The pointer is empty for the design without a continue button, so the mirrored
            // corners are compared only where both buttons exist. A skip at x = -200 would need
            // its partner at 200, on the same height.
            if (const GGButton* next = tutorial.girl.continueButton.get()) {
                const engine::Vector3 other = bubble.inverseTransformPoint(next->transform().position());
                EXPECT_FLOAT_EQ(other.x, -skip.x) << "continue and skip share the bubble's lower corners";
                EXPECT_FLOAT_EQ(other.y, skip.y);
            }
        }
    }
}

TEST_F(TutorialPresentationTest, TheDesignChoosesTheContinueButtonAndTheSide) {
    TutorialConfig config;
    int continues = 0;
    Tutorial& with = overlay(config);
    with.signalContinueTutorialClick.addListener([&continues] { ++continues; });
    ASSERT_TRUE(with.girl.continueButton);
    with.girl.continueButton->signalOnClick().invoke();
    EXPECT_EQ(continues, 1);
    EXPECT_EQ(with.girl.heroSprite->flip(), ui::Flip::Nothing);

    config.textBlockDesign = TutorialTextBlockDesign::NoContinueButtonRight;
    const Tutorial& right = overlay(config);
    EXPECT_FALSE(right.girl.continueButton);
    EXPECT_EQ(right.girl.heroSprite->flip(), ui::Flip::Horizontally);
    // Both settings mirror the picture and cancel out: the right-hand design alone gives
    // Horizontally, and the extra flip brings it back to Nothing.
    config.flipTutorialImage = true;
    EXPECT_EQ(overlay(config).girl.heroSprite->flip(), ui::Flip::Nothing) << "flipping a mirrored picture";
}

TEST_F(TutorialPresentationTest, ThePointerTakesItsRoundedSizeAndShowsOnlyWhenSet) {
    TutorialConfig config;
    Tutorial& none = overlay(config);
    step();
    EXPECT_FALSE(none.tutorialArrow->gameObject().activeSelf());

    TutorialArrowConfig arrow;
    arrow.type = TutorialArrowType::Hand;
    // Chosen to tell rounding from truncation: 49.5 must become 50, where cutting off the fraction
    // would give 49.
    arrow.arrowSize = 49.5f;
    arrow.arrowAngle = 90.0f;
    arrow.arrowPosition = Vector2(20.0f, 30.0f);
    config.tutorialArrow = arrow;
    Tutorial& shown = overlay(config);
    step();
    EXPECT_TRUE(shown.tutorialArrow->gameObject().activeSelf());
    EXPECT_EQ(shown.tutorialArrow->hand->height(), 50);
    EXPECT_FLOAT_EQ(shown.tutorialArrow->transform().localEulerAngles().z, 90.0f);
    EXPECT_FLOAT_EQ(shown.tutorialArrow->transform().localPosition().x, 20.0f);
}

TEST_F(TutorialPresentationTest, ThePressAndMoveTakesAtLeastNineTenthsOfASecond) {
    // The second value works out at 1600 / 2.0 = 800 units a second. At that pace 400 units would
    // take 0.5 seconds, so the lower limit of 0.9 applies.
    EXPECT_FLOAT_EQ(TutorialArrowWidget::pressAndMoveDuration(400.0f), 0.9f);
    EXPECT_FLOAT_EQ(TutorialArrowWidget::pressAndMoveDuration(1600.0f), 2.0f);
}

TEST_F(TutorialPresentationTest, ACircleOfRadiusHundredCutsATwoHundredWideHole) {
    const auto circle = LevelTutorial::CircleConfig::createCircle(10.0f, 20.0f, 100.0f);
    Tutorial& tutorial = LevelTutorial::createCircleOverlayStatic(root(), 0, "Hello", circle, TutorialConfig());
    // The hole is optional and is dereferenced below. The radius serves as both half-axes, hence
    // the doubling: 2 * 100 = 200 across and down.
    ASSERT_TRUE(tutorial.overlay->hole());
    EXPECT_FLOAT_EQ(tutorial.overlay->hole()->centre.x, 10.0f);
    EXPECT_FLOAT_EQ(tutorial.overlay->hole()->centre.y, 20.0f);
    EXPECT_FLOAT_EQ(2.0f * tutorial.overlay->hole()->radii.x, 200.0f);
    EXPECT_FLOAT_EQ(2.0f * tutorial.overlay->hole()->radii.y, 200.0f);
    EXPECT_EQ(tutorial.girl.label->text(), "Hello");
}

TEST_F(TutorialPresentationTest, TapsInTheCutOutReachTheButtonBelowAndHidingDestroysTheOverlay) {
    engine::GameObject& object = placeObject("Button", root(), 0.0f, -300.0f);
    addBlock(object, 160, 160, render::Color::fromBytes(200, 120, 90), 0);
    object.addComponent<ui::BoxCollider>();
    object.addComponent<ui::Button>();
    auto* button = object.addComponent<GGButton>();
    int clicks = 0;
    button->signalOnClick().addListener([&clicks] { ++clicks; });
    // The cut-out shares the button's centre and reaches 100 from it, while the button's block
    // extends 80 to each side, so a tap at (0, -300) falls within both.
    Tutorial& tutorial = LevelTutorial::createCircleOverlayStatic(
        root(), 0, "", LevelTutorial::CircleConfig::createCircle(0.0f, -300.0f, 100.0f), TutorialConfig());
    step();
    press({200, -300});
    release({200, -300});
    EXPECT_EQ(clicks, 0) << "the dimming takes taps beside the cut-out";
    press({0, -300});
    release({0, -300});
    EXPECT_EQ(clicks, 1);

    // Taken before hide(), because the plain reference dangles once the overlay is destroyed. The
    // Ref turns false when its target is gone and so can still be asked afterwards.
    const engine::Ref<Tutorial> ref(&tutorial);
    tutorial.hide();
    for (int i = 0; i < 30; ++i) step();
    EXPECT_FALSE(ref) << "the hide sequence destroys the overlay";
}

TEST_F(TutorialPresentationTest, ACircleOverlayWithGuideTextHandAndSkipOverTheBoard) {
    board();
    TutorialConfig config;
    config.hintPosition = TutorialHintPosition::Top;
    config.textBlockDesign = TutorialTextBlockDesign::NoContinueButton;
    TutorialArrowConfig arrow;
    arrow.type = TutorialArrowType::Hand;
    arrow.arrowSize = 120.0f;
    arrow.arrowPosition = Vector2(-100.0f, -100.0f);
    config.tutorialArrow = arrow;
    LevelTutorial::createCircleOverlayStatic(root(), 10, "Tap the toolbox to make a tool!",
                                             LevelTutorial::CircleConfig::createCircle(-150.0f, -150.0f, 110.0f),
                                             config);
    // Fifty frames let the opening animations run before the picture is taken.
    for (int i = 0; i < 50; ++i) step();
    const render::Image frame = drawnFrame();
    frame.savePng(shotPath("tutorial_circle_overlay.png"));
    // Both points lie on the board at the same height. The first is the circle's centre; the
    // second is 300 to its right, well beyond the radius of 110, so it shows the board under the
    // dimming.
    const render::Rgba8 inside = pixelAt(frame, {-150, -150});
    const render::Rgba8 outside = pixelAt(frame, {150, -150});
    EXPECT_GT(inside.r + inside.g + inside.b, 2 * (outside.r + outside.g + outside.b)) << "the cut-out is clear";
}

TEST_F(TutorialPresentationTest, ABoardMaskWithTwoOpenCells) {
    TableRenderer& background = board();
    engine::GameObject& sceneBackground = child("SceneBackground");
    auto* backgroundWidget = sceneBackground.addComponent<ui::Widget>();
    backgroundWidget->setSize(1080, 1920);
    step();
    TutorialConfig config;
    config.showSkip = false;
    config.textBlockDesign = TutorialTextBlockDesign::NoContinueButtonRight;
    config.hintPosition = TutorialHintPosition::Top;
    Tutorial& tutorial = Tutorial::createWithConfig(root(), 10, config);
    tutorial.setTutorialText("Drag one onto the other to merge them.");
    TableRenderer& mask =
        tutorial.showBoardMask(table, kCell, {Point(2, 3), Point(3, 3)}, *backgroundWidget, background);
    // Half of the background's 1080 by 1920, negated, which puts the mask's origin at the lower
    // left corner of the centred background.
    mask.transform().setLocalPosition({-540.0f, -960.0f, 0.0f});
    for (int i = 0; i < 50; ++i) step();
    const render::Image frame = drawnFrame();
    frame.savePng(shotPath("tutorial_board_mask.png"));
    // The board's corner plus the middle of a cell: cell (2, 3) has its middle at (250, 350),
    // which gives (-100, -100). The covered sample is cell (0, 0), at (-300, -400).
    const render::Rgba8 open = pixelAt(frame, {-350 + 250, -450 + 350});
    const render::Rgba8 covered = pixelAt(frame, {-350 + 50, -450 + 50});
    EXPECT_GT(open.r + open.g + open.b, covered.r + covered.g + covered.b);
}

TEST_F(TutorialPresentationTest, AnArrowOnAButton) {
    engine::GameObject& object = placeObject("InventoryButton", root(), -300.0f, -700.0f);
    addBlock(object, 180, 180, render::Color::fromBytes(250, 240, 220), 1);
    addLabel(placeObject("Label", object, 0.0f, 0.0f), "Inventory", 34, render::Color::fromBytes(52, 40, 30), 2)
        .setSize(168, 48);
    object.addComponent<ui::Button>();
    auto* tutorialButton = object.addComponent<ButtonWithTutorial>();
    // The component's references are wired by hand here, and both are set before setArrowVisible()
    // is called.
    tutorialButton->button = object.addComponent<GGButton>();
    tutorialButton->tutorialArrow = &TutorialArrowWidget::create(object, "TutorialArrow");
    step();
    tutorialButton->tutorialArrow->setType(TutorialArrowType::Hand);
    tutorialButton->tutorialArrow->setPosition(Vector2(40.0f, 40.0f));
    tutorialButton->setArrowVisible(true);
    for (int i = 0; i < 20; ++i) step();
    drawnFrame().savePng(shotPath("tutorial_button_arrow.png"));
    EXPECT_TRUE(tutorialButton->tutorialArrow->gameObject().activeSelf());
}

}  // namespace
}  // namespace bw
