/*
 * Drives a single hand sprite as either a tapping hand or a pointing arrow. Position and scale are
 * animated by endless tweens, so setPosition and showPressAndMove stop the earlier ones on those
 * fields before they start their own. The type decides the pivot and an extra turn, which setType
 * and setAngle keep in step.
 */
#include "screens/shared/tutorial_arrow_widget.h"

#include <algorithm>
#include <cmath>

#include "core/resources/sprite_names.h"
#include "platform/engine/game_object.h"

namespace bw {

namespace {

constexpr int kHandSize = 120;
// Length of the press and of the release, half a second for both together.
constexpr float kPressSeconds = 0.25f;
// The picture's finger points up and to the left; an arrow at angle 0 points to the left.
constexpr float kArrowTurn = 45.0f;
// The picture's fingertip lies this share of its size from its centre, towards its top-left corner.
constexpr float kFingertipReach = 0.57f;
constexpr float kPi = 3.14159265f;

}  // namespace

// Moves shorter than 720 pixels take the minimum: 300 / 800 gives 0.375 s and becomes 0.9 s, while
// 1600 pixels take 2 s.
float TutorialArrowWidget::pressAndMoveDuration(float distance) {
    return std::max(kMinPressAndMove, distance / kPressAndMoveSpeed);
}

// 0 degrees gives (-1, 0) and 90 gives (0, -1). The picture's own 45 degree turn is left out, as
// it concerns the sprite and not the direction.
Vector2 TutorialArrowWidget::arrowDirection(float degrees) {
    const float radians = degrees * kPi / 180.0f;
    return Vector2{-std::cos(radians), -std::sin(radians)};
}

// An arrow 100 high reaches 57 from its centre.
float TutorialArrowWidget::arrowReach(float height) {
    return kFingertipReach * height;
}

TutorialArrowWidget& TutorialArrowWidget::create(engine::GameObject& parent, const char* name) {
    engine::GameObject& object = *engine::GameObject::create(name, &parent);
    auto* arrow = object.addComponent<TutorialArrowWidget>();
    arrow->tween = object.addComponent<UTweenManager>();
    arrow->hand = object.addComponent<ui::Sprite>();
    arrow->hand->setSprite(std::string(sprite_names::kTutorialHand));
    arrow->hand->setSize(kHandSize, kHandSize);
    // Matches the initial type, Hand, so the widget is consistent before setType is first called.
    arrow->hand->setPivot(ui::Pivot::TopLeft);
    arrow->mainNode = object.addComponent<UTweenable>();
    object.setActive(false);
    return *arrow;
}

void TutorialArrowWidget::setVisible(bool visible) {
    gameObject().setActive(visible);
}

void TutorialArrowWidget::stopAlphaTweens() {
    if (tween && mainNode) tween->stopAllActionsByField(mainNode.get(), UTweenAction::Field::AlphaWidget);
}

void TutorialArrowWidget::fadeTo(float alpha, float seconds) {
    if (tween && mainNode) tween->runAction(mainNode.get(), UTweenAction::FadeToWidget(seconds, alpha));
}

void TutorialArrowWidget::setHeight(int height) {
    if (hand) hand->setSize(height, height);
}

void TutorialArrowWidget::setAngle(float degrees) {
    // Stored without the picture's turn, so setType can apply it again for another type without
    // adding the turn twice.
    angle_ = degrees;
    const engine::Vector3 angles = transform().localEulerAngles();
    // The finger points up and left, 135 degrees counter-clockwise from the right; 45 more makes
    // 180, which is left.
    const float turn = type_ == TutorialArrowType::Arrow ? kArrowTurn : 0.0f;
    transform().setLocalEulerAngles({angles.x, angles.y, degrees + turn});
}

void TutorialArrowWidget::setType(TutorialArrowType type) {
    type_ = type;
    // A hand presses with its fingertip at the position; an arrow is centred on it and points along its angle.
    if (hand) hand->setPivot(type == TutorialArrowType::Arrow ? ui::Pivot::Center : ui::Pivot::TopLeft);
    // The turn depends on the type, so the rotation is worked out again from the stored angle.
    setAngle(angle_);
}

void TutorialArrowWidget::setPosition(Vector2 viewPosition) {
    // A running press-and-move loop would overwrite the new position on its next step.
    if (tween && mainNode) tween->stopAllActionsByField(mainNode.get(), UTweenAction::Field::Position);
    transform().setLocalPosition({viewPosition.x, viewPosition.y, transform().localPosition().z});
    if (type_ != TutorialArrowType::Hand || !tween || !mainNode) return;
    tween->stopAllActionsByField(mainNode.get(), UTweenAction::Field::Scale);
    // One tap cycle lasts a second: 0.25 down, 0.25 up and 0.5 of rest.
    tween->runAction(mainNode.get(), UTweenAction::RepeatForever(UTweenAction::ScaleTo(kPressSeconds, 0.85f)
                                                                     ->then(UTweenAction::ScaleTo(kPressSeconds, 1.0f))
                                                                     ->then(UTweenAction::DelayTime(0.5f))));
}

void TutorialArrowWidget::showPressAndMove(Vector2 from, Vector2 to) {
    if (!tween || !mainNode) return;
    UTweenable* node = mainNode.get();
    tween->stopAllActionsByField(node, UTweenAction::Field::Position);
    tween->stopAllActionsByField(node, UTweenAction::Field::Scale);
    const float duration = pressAndMoveDuration(std::hypot(to.x - from.x, to.y - from.y));
    node->setPosition(from);
    // The stopped tween may have left the hand partly pressed, for example at 0.85.
    node->setScale({1.0f, 1.0f});
    // Press, drag, release, then a jump back in zero time so that the next round starts at `from`.
    // A 720 pixel drag gives a cycle of 0.25 + 0.9 + 0.25 = 1.4 s.
    tween->runAction(node, UTweenAction::RepeatForever(
                               UTweenAction::ScaleTo(kPressSeconds, 0.85f)
                                   ->then(UTweenAction::Ease(Easing::EaseInOut(), UTweenAction::MoveTo(duration, to)))
                                   ->then(UTweenAction::ScaleTo(kPressSeconds, 1.0f))
                                   ->then(UTweenAction::MoveTo(0.0f, from))));
}

}  // namespace bw
