/*
 * Moves a pop-up's frame in and out and lays it out. awake settles the widget and starts show,
 * which puts the frame in its hidden state and hands the tween to a delayed routine;
 * signalOnMoveInFinished follows the tween. hide stops what is running and plays the way out, then
 * reports to its callback. The layout half, from updateSize to setPopUpStyle, turns a size into
 * anchors, a picture size and a sprite. Components are looked up on first use and kept as Refs.
 */
#include "shell/popups/pop_up_holder.h"

#include <cmath>
#include <memory>

#include "platform/engine/game_object.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget_anchors.h"
#include "shell/popups/pop_up_background.h"
#include "shell/tween/find_or_add_component.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"
#include "shell/widgets/gg_button.h"

namespace bw {
namespace {

// How far off the frame starts and ends, in frame sizes.
constexpr float kOffScreenSizes = 2.0f;

// The Refs are taken by value and tested after the wait, because the frame may be destroyed during
// those two frames.
engine::Routine runAfterTwoFrames(engine::Ref<UTweenManager> tween, engine::Ref<UTweenable> node,
                                  TweenActionPtr action) {
    co_await engine::WaitFrame{};
    co_await engine::WaitFrame{};
    if (tween && node) tween->runAction(node.get(), action);
}

// A step that calls `callback` when reached, or when the chain is cut short before it; once either way.
TweenActionPtr callOnce(CallbackVoid callback) {
    // The step and its onChainAbandoned each hold a copy of the call, so the callback sits in
    // shared storage. It is emptied before it runs: whichever copy comes second finds nothing, and
    // an empty callback is skipped too.
    auto pending = std::make_shared<CallbackVoid>(std::move(callback));
    CallbackVoid call = [pending] {
        if (CallbackVoid run = std::exchange(*pending, nullptr)) run();
    };
    TweenActionPtr step = UTweenAction::CallFunc(call);
    step->onChainAbandoned = call;
    return step;
}

void updateAnchorsOf(engine::GameObject& object) {
    if (auto* anchors = object.getComponent<ui::WidgetAnchors>()) anchors->updateAnchors();
}

}  // namespace

const PopUpHolder::PopUpStyleSheet PopUpHolder::StyleSmall{{858.0f, 1010.0f}, {0.0f, 0.0f}};
const PopUpHolder::PopUpStyleSheet PopUpHolder::StyleBig{{1046.0f, 1586.0f}, {0.0f, 17.0f}};
const PopUpHolder::PopUpStyleSheet PopUpHolder::StyleBigSquare{{1146.0f, 1010.0f}, {0.0f, 0.0f}};
const PopUpHolder::PopUpStyleSheet PopUpHolder::StyleSmallRectangle{{717.0f, 447.0f}, {0.0f, 0.0f}};
const PopUpHolder::PopUpStyleSheet PopUpHolder::StyleMiddleRectangle{{1004.0f, 626.0f}, {0.0f, 0.0f}};

void PopUpHolder::awake() {
    // Settled before show, which needs the widget's size to work out how far away the frame
    // starts.
    if (!widget) widget = getComponent<ui::Widget>();
    show();
}

UTweenManager& PopUpHolder::tween() {
    // Adds the component when the object has none, so callers get a reference and need no null
    // check.
    if (!tween_) tween_ = &findOrAddComponent<UTweenManager>(gameObject());
    return *tween_;
}

UTweenable& PopUpHolder::node() {
    if (!node_) node_ = &findOrAddComponent<UTweenable>(gameObject());
    return *node_;
}

void PopUpHolder::show() {
    UTweenable& frame = node();
    TweenActionPtr appear;
    if (popUpSize == Size::BlackPopUp || forceFadeIn) {
        frame.setAlphaWidget(0.0f);
        appear = UTweenAction::FadeToWidget(kFadeInSeconds, 1.0f);
    } else {
        // The resting place is read before the frame is moved; it is the target of the slide
        // below.
        const Vector2 position = frame.getPosition();
        const ui::Widget* shown = widget.get();
        const float width = shown ? static_cast<float>(shown->width()) : 0.0f;
        const float height = shown ? static_cast<float>(shown->height()) : 0.0f;
        // Anchors left in place could pull the frame back to its resting place during the slide.
        removeAnchors();
        // With a width of 858 the frame starts at x = -1716 and keeps its y; moving bottom to top
        // with a height of 1010, it starts at y = -2020 and keeps its x. Without a widget both
        // sizes count as 0.
        frame.setPosition(moveBottomToTop ? Vector2{position.x, -kOffScreenSizes * height}
                                          : Vector2{-kOffScreenSizes * width, position.y});
        // EaseOutBack runs slightly past the target and settles back onto it.
        appear = UTweenAction::Ease(Easing::EaseOutBack(), UTweenAction::MoveTo(kSlideInSeconds, position));
    }
    appear->then(UTweenAction::CallFunc([self = engine::Ref<PopUpHolder>(this)] {
        if (PopUpHolder* holder = self.get()) holder->signalOnMoveInFinished.invoke();
    }));
    startRoutine(runAfterTwoFrames(&tween(), &frame, appear));
}

void PopUpHolder::hide(CallbackVoid callback) {
    // A second call returns without using its callback, so only the first caller hears that the
    // frame has left.
    if (hideStarted_) return;
    hideStarted_ = true;
    UTweenable& frame = node();
    // An unfinished appearance would compete with the way out for the same position or alpha. The
    // frame leaves from wherever it is now.
    tween().stopAllActions(&frame);
    TweenActionPtr leave;
    // forceFadeIn is not consulted here: it changes only the entrance, and such a frame still
    // slides out.
    if (popUpSize == Size::BlackPopUp) {
        leave = UTweenAction::FadeToWidget(kOutSeconds, 0.0f);
    } else {
        const Vector2 position = frame.getPosition();
        const ui::Widget* shown = widget.get();
        const float width = shown ? static_cast<float>(shown->width()) : 0.0f;
        const float height = shown ? static_cast<float>(shown->height()) : 0.0f;
        // The frame goes on in the direction it came from: a frame 858 wide enters from x = -1716
        // and leaves towards x = 1716.
        leave = UTweenAction::MoveTo(kOutSeconds, moveBottomToTop ? Vector2{position.x, kOffScreenSizes * height}
                                                                  : Vector2{kOffScreenSizes * width, position.y});
    }
    // PopUp destroys itself from this callback, so it has to arrive even if the chain is cut
    // short; callOnce covers that case.
    leave->then(callOnce(std::move(callback)));
    tween().runAction(&frame, leave);
}

void PopUpHolder::updateSize() {
    PopUpBackground* frameBackground = background();
    // The sprite is named by a pointer to member, so each case below states its sheet and its
    // picture together, and the name is read only if a background exists.
    const auto apply = [this, frameBackground](const PopUpStyleSheet& style,
                                               const std::string PopUpBackground::*sprite) {
        setPopUpStyle(style);
        if (frameBackground) setBackground(frameBackground->*sprite);
    };
    switch (popUpSize) {
        case Size::Small:
            apply(StyleSmall, &PopUpBackground::popupBackgroundSmall);
            break;
        case Size::Big:
            apply(StyleBig, &PopUpBackground::popupBackgroundBig);
            break;
        case Size::BigSquare:
            apply(StyleBigSquare, &PopUpBackground::popupBackgroundBigSquare);
            break;
        case Size::SmallRectangle:
            apply(StyleSmallRectangle, &PopUpBackground::popupBackgroundSmallRectangle);
            break;
        case Size::MiddleRectangle:
            // Shares the small rectangle's picture, stretched to this sheet's 1004 by 626.
            apply(StyleMiddleRectangle, &PopUpBackground::popupBackgroundSmallRectangle);
            break;
        // No sheet applies: the frame is anchored to its parent object and takes its extent from
        // there.
        case Size::BlackPopUp: {
            auto& anchors = findOrAddComponent<ui::WidgetAnchors>(gameObject());
            anchors.setAnchor(gameObject().parent());
            anchors.updateAnchors();
            break;
        }
        // The layout made in the template is left alone.
        case Size::Custom:
            break;
    }
}

void PopUpHolder::setPopUpStyle(const PopUpStyleSheet& style) {
    const float width = style.backgroundSize.x;
    const float height = style.backgroundSize.y;
    const float x = style.backgroundPosition.x;
    const float y = style.backgroundPosition.y;
    auto& anchors = findOrAddComponent<ui::WidgetAnchors>(gameObject());
    // Placed once: the frame moves by itself when it comes and goes.
    anchors.setUpdateMode(ui::AnchorUpdate::OnStart);
    engine::GameObject* parent = gameObject().parent();
    // Offsets count from the parent's centre (0.5). StyleBig, 1046 by 1586 at y = 17, gives top 17
    // + 793 = 810, bottom 17 - 793 = -776, left -523 and right 523.
    anchors.topAnchor.set(parent, 0.5f, y + height / 2.0f);
    anchors.bottomAnchor.set(parent, 0.5f, y - height / 2.0f);
    anchors.leftAnchor.set(parent, 0.5f, x - width / 2.0f);
    anchors.rightAnchor.set(parent, 0.5f, x + width / 2.0f);
    anchors.updateAnchors();
    transform().setLocalPosition({x, y, 0.0f});
    ui::Sprite* picture = backgroundSprite();
    // The picture is reached through background(), which is why background() is used below without
    // a null check.
    if (!picture) return;
    picture->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    picture->setSize(static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height)));
    // Updated from the outside in, frame, picture, then button, so that anchors tied to an outer
    // object see its new size.
    updateAnchorsOf(picture->gameObject());
    if (GGButton* close = background()->closeButton.get()) updateAnchorsOf(close->gameObject());
}

void PopUpHolder::setBackground(std::string_view sprite) {
    if (ui::Sprite* picture = backgroundSprite()) picture->setSprite(sprite);
}

void PopUpHolder::setCloseButtonBackground(std::string_view sprite) {
    PopUpBackground* frameBackground = background();
    GGButton* close = frameBackground ? frameBackground->closeButton.get() : nullptr;
    if (close) close->setBackgroundSprite(sprite);
}

void PopUpHolder::removeAnchors() {
    if (auto* anchors = getComponent<ui::WidgetAnchors>()) anchors->unanchor();
}

PopUpBackground* PopUpHolder::background() {
    // An empty Ref is searched for again on the next call, so a background added later is still
    // found.
    if (!background_) background_ = getComponentInChildren<PopUpBackground>(true);
    return background_.get();
}

ui::Sprite* PopUpHolder::backgroundSprite() {
    if (!backgroundSprite_) {
        PopUpBackground* frameBackground = background();
        // A background without a sprite widget gives null here, and setBackground and
        // setPopUpStyle then skip the picture.
        backgroundSprite_ = frameBackground ? frameBackground->sprite() : nullptr;
    }
    return backgroundSprite_.get();
}

}  // namespace bw
