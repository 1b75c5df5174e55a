/*
 * Builds one tutorial overlay under a host object, animates it in and later destroys it.
 * createWithConfig runs the stages in a fixed order: build makes the nodes, the two panels get
 * their depths, applyConfig moves and flips what build made, and startLayers shrinks the nodes and
 * starts the tweens. Taps on the buttons only invoke the continue and skip signals; the overlay
 * does not close itself, so whoever listens has to call hide. The listeners and the final destroy
 * hold a Ref to the tutorial and test it, because they can run after the object is gone.
 */
#include "board_scene/tutorials/tutorial.h"

#include <cmath>

#include "core/resources/sprite_names.h"
#include "core/translation/translation.h"
#include "platform/engine/game_object.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/button.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/tween/easing.h"

namespace bw {

namespace {

// The overlay covers more than the 1080 x 1920 design space, so that taller screens stay dimmed.
constexpr int kScreenWidth = 1600;
// The overlay is centred on the host, so 2600 reaches 340 units past the 1920 design height at the
// top and at the bottom, and 1600 reaches 260 past each side.
constexpr int kScreenHeight = 2600;
constexpr int kBubbleWidth = 620;
constexpr int kBubbleHeight = 230;
constexpr int kGuideSize = 300;
constexpr float kGuideX = -360.0f;
constexpr float kBubbleX = 120.0f;
constexpr int kButtonWidth = 240;
constexpr int kButtonHeight = 90;
// The continue and skip buttons' centres from the bubble's centre: at its lower corners, hanging below it.
constexpr float kCornerButtonX = kBubbleWidth / 2.0f - kButtonWidth / 2.0f - 16.0f;
// With the sizes above the corner offsets come to 310 - 120 - 16 = 174 across and -115 + 10 = -105
// down. The continue button uses +174 and the skip button -174, so a change of bubble or button
// size moves both.
constexpr float kCornerButtonY = -kBubbleHeight / 2.0f + 10.0f;
constexpr const char* kGuideSprite = "portraits/hero_happy";

const render::Color kContinueColor = render::Color::fromBytes(132, 200, 110);
const render::Color kSkipColor = render::Color::fromBytes(230, 210, 180);

GGButton& addButton(engine::GameObject& parent, const char* name, float x, float y, render::Color color,
                    std::string_view text) {
    return addTextButton(parent, name, x, y, {kButtonWidth, kButtonHeight, color, 34, kPlainInk, 3}, text);
}

// Designs without the button leave girl.continueButton empty, so code that uses it has to test it
// first.
bool hasContinueButton(TutorialTextBlockDesign design) {
    return design == TutorialTextBlockDesign::WithContinueButton ||
           design == TutorialTextBlockDesign::WithContinueButtonRight;
}

bool isRight(TutorialTextBlockDesign design) {
    return design == TutorialTextBlockDesign::WithContinueButtonRight ||
           design == TutorialTextBlockDesign::NoContinueButtonRight;
}

// Toggles only the horizontal part and keeps a vertical flip: Vertically becomes Both, and Both
// becomes Vertically again. Applying it twice gives back the first value.
ui::Flip toggledHorizontally(ui::Flip flip) {
    switch (flip) {
        case ui::Flip::Nothing:
            return ui::Flip::Horizontally;
        case ui::Flip::Horizontally:
            return ui::Flip::Nothing;
        case ui::Flip::Vertically:
            return ui::Flip::Both;
        case ui::Flip::Both:
            return ui::Flip::Vertically;
    }
    return flip;
}

// Sets the small scale at once, so that the node is not drawn at full size before the tween
// begins. EaseOutBack overshoots the target a little before it settles at 1.
void grow(UTweenManager& tween, UTweenable& node) {
    node.setScale({Tutorial::kGrowFrom, Tutorial::kGrowFrom});
    tween.runAction(&node,
                    UTweenAction::Ease(Easing::EaseOutBack(), UTweenAction::ScaleTo(Tutorial::kGrowSeconds, 1.0f)));
}

}  // namespace

// The label is translated when the config is constructed and kept as a string, so a config should
// be made when its step is shown.
TutorialConfig::TutorialConfig() : skipButtonText(Translation::_("Skip")) {}

Tutorial& Tutorial::createWithConfig(engine::GameObject& host, int hostDepth, const TutorialConfig& config) {
    // Both layers are offset from this sum. With a host depth of 10 and an additional depth of 2
    // the base is 12, the dimming lies at 17 and the content at 18.
    const int base = hostDepth + config.additionalDepth;
    engine::GameObject& root = placeObject("Tutorial", host, 0.0f, 0.0f);
    auto* tutorial = root.addComponent<Tutorial>();
    tutorial->tween = root.addComponent<UTweenManager>();
    tutorial->build(config);
    tutorial->overlayPanel->setDepth(base + kDimmingDepth);
    tutorial->contentPanel->setDepth(base + kContentDepth);
    // Has to come before startLayers: the skip button's place is computed through the bubble's
    // transform, which must still be at full scale.
    tutorial->applyConfig(config);
    tutorial->startLayers();
    return *tutorial;
}

void Tutorial::build(const TutorialConfig& config) {
    engine::GameObject& dim = placeObject("Overlay", gameObject(), 0.0f, 0.0f);
    overlayPanel = dim.addComponent<ui::Panel>();
    overlay = dim.addComponent<ui::DimmingLayer>();
    overlay->setSize(kScreenWidth, kScreenHeight);
    overlay->setColor(render::Color{0.0f, 0.0f, 0.0f, 1.0f});
    overlay->setAlpha(kDimAlpha);
    // Taps on the dimming stop here; the cut-out lets them through.
    dim.addComponent<ui::BoxCollider>();
    overlayNode_ = dim.addComponent<UTweenable>();

    engine::GameObject& content = placeObject("Content", gameObject(), 0.0f, 0.0f);
    contentPanel = content.addComponent<ui::Panel>();
    // The widget and collider go on the content object itself, so the tap area is as large as the
    // dimming. It invokes the same signal as the continue button, also in designs that have no
    // such button.
    if (config.skipOnBlackOverlayClick) {
        // A tap anywhere above the dimming presses continue.
        content.addComponent<ui::Widget>()->setSize(kScreenWidth, kScreenHeight);
        content.addComponent<ui::BoxCollider>();
        content.addComponent<ui::Button>();
        content.addComponent<GGButton>()->signalOnClick().addListener([self = engine::Ref<Tutorial>(this)] {
            if (self) self->signalContinueTutorialClick.invoke();
        });
    }

    girlContainer = &placeObject("GirlContainer", content, 0.0f, kDefaultGirlY);
    engine::GameObject& block = placeObject("Girl", *girlContainer, 0.0f, 0.0f);
    girl.object = &block;
    girl.node = block.addComponent<UTweenable>();
    // Mirrors the block. With side 1 the bubble is centred at 120 and spans -190 to 430, while the
    // guide at -360 spans -510 to -210, which leaves a gap of 20. With side -1 both change sides
    // and the picture is flipped to match.
    const float side = isRight(config.textBlockDesign) ? -1.0f : 1.0f;
    engine::GameObject& bubble = placeObject("Bubble", block, side * kBubbleX, 0.0f);
    addBlock(bubble, kBubbleWidth, kBubbleHeight, kPlainPaper, 1);
    girl.label = &addLabel(placeObject("Text", bubble, 0.0f, 20.0f), "", 36, kPlainInk, 2);
    girl.label->setSize(kBubbleWidth - 40, kBubbleHeight - 90);
    engine::GameObject& guide = placeObject("Guide", block, side * kGuideX, 0.0f);
    girl.heroSprite = guide.addComponent<ui::Sprite>();
    girl.heroSprite->setSprite(kGuideSprite);
    girl.heroSprite->setSize(kGuideSize, kGuideSize);
    girl.heroSprite->setDepth(2);
    if (isRight(config.textBlockDesign)) girl.heroSprite->setFlip(ui::Flip::Horizontally);
    if (hasContinueButton(config.textBlockDesign)) {
        girl.continueButton =
            &addButton(bubble, "Continue", kCornerButtonX, kCornerButtonY, kContinueColor, Translation::_("Continue"));
        girl.continueButton->signalOnClick().addListener([self = engine::Ref<Tutorial>(this)] {
            if (self) self->signalContinueTutorialClick.invoke();
        });
    }

    // A child of the content, not of the guide's block, so it scales by its own node. The zero
    // position is provisional; placeSkipUnderBubble sets the real one.
    skipButton = &addButton(content, "Skip", 0.0f, 0.0f, kSkipColor, config.skipButtonText);
    skipButton->signalOnClick().addListener([self = engine::Ref<Tutorial>(this)] {
        if (self) self->signalSkipTutorialClick.invoke();
    });
    skipNode_ = skipButton->gameObject().addComponent<UTweenable>();
    tutorialArrow = &TutorialArrowWidget::create(content, "TutorialArrow");
}

void Tutorial::applyConfig(const TutorialConfig& config) {
    engine::Transform& container = girlContainer->transform();
    if (config.hintPosition != TutorialHintPosition::Default) {
        const auto index = static_cast<std::size_t>(config.hintPosition);
        // Default is 1000 and never reaches this point; the bound keeps any other value without an
        // entry in GirlY from indexing past its end, and the block then stays at kDefaultGirlY.
        if (index < GirlY.size()) {
            const engine::Vector3 local = container.localPosition();
            container.setLocalPosition({local.x, GirlY[index], local.z});
        }
    }
    // Runs after the hint position and so overrides it. This y is in world space, unlike the GirlY
    // values, which are local to the content.
    if (config.customGirlY) {
        const engine::Vector3 world = container.position();
        container.setPosition({world.x, *config.customGirlY, world.z});
    }
    // Toggles rather than sets, because build has already flipped the picture in the right-hand
    // designs: there the option turns it back to unflipped.
    if (config.flipTutorialImage && girl.heroSprite)
        girl.heroSprite->setFlip(toggledHorizontally(girl.heroSprite->flip()));
    // Depends on the block's final position, so it has to follow the hint and customGirlY moves
    // above.
    placeSkipUnderBubble();
    if (!config.showSkip) skipButton->gameObject().setActive(false);
    showTutorialArrow = config.tutorialArrow.has_value();
    if (!showTutorialArrow) return;
    const TutorialArrowConfig& arrow = *config.tutorialArrow;
    tutorialArrow->setType(arrow.type);
    tutorialArrow->setPosition(arrow.arrowPosition);
    // Rounds to the nearest whole unit, halves away from zero: 50.5 gives 51.
    tutorialArrow->setHeight(static_cast<int>(std::lround(arrow.arrowSize)));
    tutorialArrow->setAngle(arrow.arrowAngle);
    if (arrow.moveArrow) showTutorialArrowPressAndMove(*tutorialArrow, arrow.arrowPosition, arrow.moveToPosition);
}

void Tutorial::placeSkipUnderBubble() {
    // The lessons keep the guide's bubble off what they point at, so the skip button hangs under the bubble's
    // corner away from the continue button rather than over any panel of the host.
    engine::Transform* bubble = girl.label ? girl.label->transform().parent() : nullptr;
    if (!bubble) return;
    // The offset is in the bubble's space and the result in world space, since the button and the
    // bubble have different parents. In the left-hand designs, where the bubble sits at 120, the
    // button's centre lands at 120 - 174 = -54 from the block's centre, and 105 below it.
    const engine::Vector3 corner = bubble->transformPoint({-kCornerButtonX, kCornerButtonY, 0.0f});
    skipButton->transform().setPosition(corner);
}

void Tutorial::startLayers() {
    if (skipNode_) grow(*tween, *skipNode_);
    if (girl.node) grow(*tween, *girl.node);
    tutorialArrow->setVisible(showTutorialArrow);
    // The dimming was built at kDimAlpha, so it is first made transparent and then faded up to
    // that value.
    if (overlayNode_) {
        overlayNode_->setAlphaWidget(0.0f);
        tween->runAction(overlayNode_.get(), UTweenAction::FadeToWidget(kDimFadeSeconds, kDimAlpha));
    }
}

void Tutorial::setTutorialText(std::string_view text) {
    if (girl.label) girl.label->setText(text);
}

void Tutorial::setClipRegion(Vector2 centre, Vector2 size) {
    // The hole takes half extents, so a size of 200 by 100 is passed on as 100 and 50.
    if (overlay) overlay->setHole({centre.x, centre.y}, {size.x / 2.0f, size.y / 2.0f});
}

TableRenderer& Tutorial::showBoardMask(const ITable& table, std::int32_t cellSize, const std::vector<Point>& openCells,
                                       const ui::Widget& sceneBackground, const ui::Widget& board) {
    // Made on the first call and reused later, so a lesson can change the open cells by calling
    // again. It shares the dimming panel's depth and stays below the guide and the buttons.
    if (!tableRenderer) {
        // Beside the dimming, whose alpha would hide it.
        engine::GameObject& object = placeObject("TableMask", gameObject(), 0.0f, 0.0f);
        object.addComponent<ui::Panel>()->setDepth(overlayPanel->depth());
        tableRenderer = object.addComponent<TableRenderer>();
        tableRenderer->tableTextures.tutorialSprite = sprite_names::kBoardMask;
    }
    // The fade-in may still be running and would raise the alpha back to kDimAlpha over the mask,
    // so it is stopped before the alpha is cleared.
    if (overlayNode_) tween->stopAllActions(overlayNode_.get());
    overlay->setAlpha(0.0f);
    // The dimming's collider would otherwise still catch the taps meant for the board although it
    // is now invisible.
    if (auto* collider = overlay->gameObject().getComponent<ui::BoxCollider>()) collider->setEnabled(false);
    tableRenderer->createInvertedTable(&table, cellSize, openCells, sceneBackground, board);
    return *tableRenderer;
}

void Tutorial::hide() {
    // Makes a second call harmless: the tweens and the destroy are started once, even if both
    // buttons lead here.
    if (hidden) return;
    hidden = true;
    if (overlayNode_) tween->runAction(overlayNode_.get(), UTweenAction::FadeToWidget(kDimFadeSeconds, 0.0f));
    showTutorialArrow = false;
    tutorialArrow->setVisible(false);
    // Nothing under the overlay waits for it to go.
    if (overlay) gameObject().getComponentInChildren<ui::BoxCollider>()->setEnabled(false);
    if (skipNode_) tween->runAction(skipNode_.get(), UTweenAction::ScaleTo(0.2f, 1.0f));
    const auto destroySelf = UTweenAction::CallFunc([self = engine::Ref<Tutorial>(this)] {
        if (self) engine::destroy(&self->gameObject());
    });
    if (girl.node) {
        // The destroy is chained behind the shrink, which takes 0.15 seconds like the dimming's
        // fade, so both are seen to the end. Until then the object still exists, and hidden tells
        // that it is on its way out.
        tween->runAction(girl.node.get(), UTweenAction::ScaleTo(0.15f, 0.0f)->then(destroySelf));
    } else {
        tween->runAction(overlayNode_.get(), UTweenAction::DelayTime(0.2f)->then(destroySelf));
    }
}

void showTutorialArrowPressAndMove(TutorialArrowWidget& arrow, Vector2 from, Vector2 to) {
    arrow.showPressAndMove(from, to);
}

}  // namespace bw
