/*
 * Remembers the last requested text and swaps the label in the middle of an alpha tween, so text()
 * runs ahead of what is shown during a fade.
 */
#include "board_scene/scene/fade_in_out_label.h"

#include "platform/engine/game_object.h"

namespace bw {

namespace {

// text() returns a reference, so the empty result needs an object that outlives the call.
const std::string kEmpty;

}  // namespace

void FadeInOutLabel::awake() {
    if (label) label->setText("");
    if (!tween) tween = gameObject().addComponent<UTweenManager>();
    if (!node) node = gameObject().addComponent<UTweenable>();
}

const std::string& FadeInOutLabel::text() const {
    return lastText_ ? *lastText_ : kEmpty;
}

void FadeInOutLabel::setText(const std::string& text) {
    if (!lastText_) {
        lastText_ = text;
        if (label) label->setText(text);
        return;
    }
    // Compared with the requested text, not the shown one, so repeating a text in mid-fade does
    // not restart the fade.
    if (*lastText_ == text) return;
    lastText_ = text;
    if (!tween || !node) {
        if (label) label->setText(text);
        return;
    }
    tween->stopAllActionsByField(node.get(), UTweenAction::Field::AlphaWidget);
    const engine::Ref<ui::Label> target = label;
    tween->runAction(node.get(), UTweenAction::FadeToWidget(text.empty() ? 0.0f : FADE_DURATION, 0.0f)
                                     ->then(UTweenAction::CallFunc([target, text] {
                                         if (target) target->setText(text);
                                     }))
                                     ->then(UTweenAction::FadeToWidget(FADE_DURATION, 1.0f)));
}

}  // namespace bw
