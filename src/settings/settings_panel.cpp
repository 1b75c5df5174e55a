/*
 * Folds the panel out and in with scale tweens. Opening shrinks the open button while the body
 * waits and grows; closing does the reverse. Both buttons are disabled when a move starts, and the
 * end of the growth enables the one for the opposite move. isOpened flips at the start of a move,
 * so a repeated call returns early even while the tween is running.
 */
#include "settings/settings_panel.h"

#include "platform/engine/game_object.h"
#include "settings/pop_up_wiring.h"
#include "shell/tween/easing.h"
#include "shell/tween/u_tween_action.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"
#include "shell/widgets/gg_button.h"

namespace bw {
namespace {

void enable(const engine::Ref<GGButton>& button, bool enabled) {
    if (GGButton* target = button.get()) target->setIsEnabled(enabled);
}

// Waits, then grows to full size; `done` runs at the end.
TweenActionPtr growAfterDelay(CallbackVoid done) {
    TweenActionPtr grow = UTweenAction::DelayTime(SettingsPanel::kDelaySeconds);
    // The steps run one after another: 0.3 s of waiting, 0.4 s of growth, then `done`, about 0.7 s
    // after the start.
    grow->then(UTweenAction::Ease(Easing::EaseOutBack(), UTweenAction::ScaleTo(SettingsPanel::kScaleSeconds, 1.0f)))
        ->then(UTweenAction::CallFunc(std::move(done)));
    return grow;
}

TweenActionPtr shrink() {
    return UTweenAction::Ease(Easing::EaseInBack(), UTweenAction::ScaleTo(SettingsPanel::kScaleSeconds, 0.0f));
}

}  // namespace

void SettingsPanel::start() {
    if (UTweenable* body = hiddenPart.get()) {
        // The closed body starts out invisible through its alpha. Without a body the open and
        // close buttons stay unbound, as neither would have anything to move.
        body->setAlphaWidget(0.0f);
        bindClick(closeButton, *this, &SettingsPanel::hideSettingsPanel);
        bindClick(openButton, *this, &SettingsPanel::showOpenSettingPanel);
    }
    if (GGButton* button = quitButton.get()) {
        button->signalOnClick().addListener([self = engine::Ref<SettingsPanel>(this)] {
            if (SettingsPanel* alive = self.get()) alive->signalLeaveLevelClick.invoke();
        });
    }
}

void SettingsPanel::setButtonsEnabled(bool enabled) {
    enable(openButton, enabled);
    enable(closeButton, enabled);
}

void SettingsPanel::showOpenSettingPanel() {
    UTweenable* body = hiddenPart.get();
    UTweenManager* manager = tween.get();
    if (!body || !manager || isOpened) return;
    isOpened = true;
    setButtonsEnabled(false);
    // A shrink from a recent hide may still be running when this is called from code; left alone
    // it would pull the scale against the growth.
    manager->stopAllActions(body);
    body->setAlphaWidget(1.0f);
    // The growth has to begin at zero, and on the first opening no shrink has brought the body
    // there yet.
    body->setScale({0.0f, 0.0f});
    manager->runAction(body, growAfterDelay([self = engine::Ref<SettingsPanel>(this)] {
                           if (SettingsPanel* alive = self.get()) enable(alive->closeButton, true);
                       }));
    body->gameObject().setActive(true);
    if (UTweenable* open = openButtonTweenable.get()) {
        manager->stopAllActions(open);
        manager->runAction(open, shrink());
    }
}

void SettingsPanel::hideSettingsPanel() {
    UTweenable* body = hiddenPart.get();
    UTweenManager* manager = tween.get();
    if (!body || !manager || !isOpened) return;
    isOpened = false;
    setButtonsEnabled(false);
    if (UTweenable* open = openButtonTweenable.get()) {
        manager->stopAllActions(open);
        manager->runAction(open, growAfterDelay([self = engine::Ref<SettingsPanel>(this)] {
                               if (SettingsPanel* alive = self.get()) enable(alive->openButton, true);
                           }));
    }
    manager->stopAllActions(body);
    // The shrink has no delay, so the body is gone after 0.4 s while the open button starts
    // growing at 0.3 s; the two overlap briefly.
    manager->runAction(body, shrink());
}

void SettingsPanel::blockPanel() {
    ++blocked;
    enable(openButton, false);
}

void SettingsPanel::unBlockPanel() {
    // The count stops at zero, so a surplus unblock cannot cancel a later block. After two blocks
    // the first unblock leaves 1 and changes nothing on the button; the second reaches 0 and
    // enables it.
    if (blocked > 0) --blocked;
    if (blocked == 0) enable(openButton, true);
}

void SettingsPanel::setIsEnabled(bool enabled) {
    if (enabled) {
        unBlockPanel();
    } else {
        blockPanel();
    }
}

}  // namespace bw
