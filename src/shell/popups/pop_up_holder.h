#pragma once

#include <string_view>

#include "core/callbacks/callback_types.h"
#include "core/callbacks/signals.h"
#include "core/utils/vector2.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace bw {

namespace ui {
class Sprite;
class Widget;
}  // namespace ui

class PopUpBackground;
class UTweenManager;
class UTweenable;

// The frame of a pop-up: sized by its style sheet, it slides in (or fades in) when it starts and out when the
// pop-up closes.
class PopUpHolder : public engine::Component {
public:
    enum class Size {
        Small = 0,
        Big = 1,
        BlackPopUp = 2,
        Custom = 3,
        BigSquare = 4,
        SmallRectangle = 5,
        MiddleRectangle = 6
    };

    struct PopUpStyleSheet {
        Vector2 backgroundSize;
        Vector2 backgroundPosition;
    };

    static const PopUpStyleSheet StyleSmall;
    static const PopUpStyleSheet StyleBig;
    static const PopUpStyleSheet StyleBigSquare;
    static const PopUpStyleSheet StyleSmallRectangle;
    static const PopUpStyleSheet StyleMiddleRectangle;

    static constexpr float kFadeInSeconds = 0.4f;
    static constexpr float kSlideInSeconds = 0.8f;
    static constexpr float kOutSeconds = 0.2f;

    // Raised when the frame has finished appearing.
    SignalVoid signalOnMoveInFinished;
    // Fade in instead of sliding in; slide vertically instead of horizontally.
    bool forceFadeIn = false;
    bool moveBottomToTop = false;
    Size popUpSize = Size::Small;
    // The frame widget: the one on this object unless set.
    engine::Ref<ui::Widget> widget;

    // The appearance, run when the frame is created (so that it is never drawn in place first): the frame is
    // made see-through or moved off screen, and two frames later it fades in over 0.4 s or slides back in over
    // 0.8 s.
    void show();
    // Once only: stops the frame's tweens, fades (BlackPopUp) or slides it out over 0.2 s, then `callback`.
    void hide(CallbackVoid callback);
    // Applies the style sheet and background sprite of `popUpSize` (for laying out templates).
    void updateSize();
    // Anchors the frame to its parent's centre at the sheet's size and position; the background fills it.
    void setPopUpStyle(const PopUpStyleSheet& style);
    // Each only when the background (and its close button) exist.
    void setBackground(std::string_view sprite);
    void setCloseButtonBackground(std::string_view sprite);
    void removeAnchors();

    bool hideStarted() const { return hideStarted_; }
    PopUpBackground* background();
    ui::Sprite* backgroundSprite();

protected:
    void awake() override;

private:
    UTweenManager& tween();
    UTweenable& node();

    engine::Ref<UTweenManager> tween_;
    engine::Ref<UTweenable> node_;
    bool hideStarted_ = false;
    engine::Ref<PopUpBackground> background_;
    engine::Ref<ui::Sprite> backgroundSprite_;
};

}  // namespace bw
