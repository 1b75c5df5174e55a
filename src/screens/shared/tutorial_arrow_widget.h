#pragma once

#include "game/board/game/board_view_api.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/sprite.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"

namespace bw {

// The pointer that tutorials and hints show: a hand that taps in place or presses and moves between two
// positions of its parent's space.
class TutorialArrowWidget : public engine::Component, public TutorialArrow {
public:
    static constexpr float kMinPressAndMove = 0.9f;
    static constexpr float kPressAndMoveSpeed = 800.0f;

    engine::Ref<UTweenManager> tween;
    engine::Ref<UTweenable> mainNode;
    engine::Ref<ui::Sprite> hand;

    // Seconds of one move of the press-and-move loop over `distance` pixels.
    static float pressAndMoveDuration(float distance);
    // The unit vector an arrow at `degrees` points along.
    static Vector2 arrowDirection(float degrees);
    // How far an arrow of that height reaches from its position to its fingertip, along its direction.
    static float arrowReach(float height);
    // Makes the pointer as a hidden child of `parent`.
    static TutorialArrowWidget& create(engine::GameObject& parent, const char* name);

    TutorialArrowType type() const { return type_; }
    // The pointer's height in pixels, its width following.
    void setHeight(int height);
    // Degrees of rotation; an arrow at 0 points to the left.
    void setAngle(float degrees);

    void setVisible(bool visible) override;
    void stopAlphaTweens() override;
    void fadeTo(float alpha, float seconds) override;
    void setType(TutorialArrowType type) override;
    void setPosition(Vector2 viewPosition) override;
    void showPressAndMove(Vector2 from, Vector2 to) override;

private:
    TutorialArrowType type_ = TutorialArrowType::Hand;
    float angle_ = 0.0f;
};

}  // namespace bw
