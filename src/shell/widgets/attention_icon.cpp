/*
 * Builds one endless bounce in awake and runs it on the moved widget's tween node from onEnable
 * until onDisable. The same action is handed to the manager at each enable, so awake has to come
 * first; without a widget to move there is no action and enabling does nothing.
 */
#include "shell/widgets/attention_icon.h"

#include "shell/tween/find_or_add_component.h"

#include "platform/engine/game_object.h"
#include "platform/ui/sprite.h"
#include "shell/tween/easing.h"
#include "shell/tween/u_tween_async_extensions.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"
#include "shell/widgets/candy_label.h"

#include <string>

namespace bw {

void AttentionIcon::setNumber(int number) {
    CandyLabel* numberLabel = activeNumber.get();
    if (!numberLabel) return;
    numberLabel->gameObject().setActive(true);
    numberLabel->setText(std::to_string(number));
}

void AttentionIcon::awake() {
    // The label stays hidden until setNumber turns it on.
    if (CandyLabel* numberLabel = activeNumber.get()) numberLabel->gameObject().setActive(false);
    if (!tween) tween = &findOrAddComponent<UTweenManager>(gameObject());
    ui::Sprite* moving = moveWidget.get();
    if (!moving) return;
    move = &UTweenAsyncExtensions::getTweenNode(*moving);
    // The height follows the widget's width: at width 100 and amplitude 1.5 it rises to 150, dips
    // to -15 and settles at 0.
    const float height = animateAmplitude * static_cast<float>(moving->width());
    TweenActionPtr rise = UTweenAction::Ease(Easing::EaseOut(), UTweenAction::MoveTo(kRiseSeconds, {0.0f, height}));
    moveAnimation_ = UTweenAction::RepeatForever(rise->then(UTweenAction::MoveTo(kDipSeconds, {0.0f, -0.1f * height}))
                                                     ->then(UTweenAction::MoveTo(kSettleSeconds, {0.0f, 0.0f}))
                                                     ->then(UTweenAction::DelayTime(kPauseSeconds)));
}

void AttentionIcon::onEnable() {
    if (disableAnimation || !moveAnimation_) return;
    if (UTweenManager* manager = tween.get()) manager->runAction(move.get(), moveAnimation_);
}

void AttentionIcon::onDisable() {
    // Stops whatever this manager runs on the node, not just the bounce.
    if (UTweenManager* manager = tween.get()) manager->stopAllActions(move.get());
}

}  // namespace bw
