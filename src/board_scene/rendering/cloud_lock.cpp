/*
 * Switches a cloud's lock between two states: closed, showing the level, and ready, pulsing with a
 * tap hint. init must come before markAsCanUnlock, because it puts the closed look back without
 * clearing `lockActive_`.
 */
#include "board_scene/rendering/cloud_lock.h"

#include "core/translation/translation.h"
#include "platform/engine/game_object.h"
#include "shell/views/animation_pulse_big_small.h"

namespace bw {

void CloudLock::init(int levelRequired) {
    if (experienceLevel) {
        experienceLevel->setText(std::to_string(levelRequired));
        experienceLevel->gameObject().setActive(true);
    }
    if (tapLabel) tapLabel->gameObject().setActive(false);
    if (button) {
        engine::Ref<CloudLock> self(this);
        // Call init once per lock: each call adds another listener, and two would handle one tap
        // twice. The handler checks its reference, so a lock that is gone is not touched.
        button->onClick().add([self] {
            if (CloudLock* lock = self.get()) lock->onLockClick();
        });
    }
}

void CloudLock::markAsCanUnlock() {
    lockActive_ = true;
    if (ui::Widget* lock = lockTransform.get()) {
        auto* pulse = lock->getComponent<AnimationPulseBigSmall>();
        // An existing pulse is reused, so repeated calls don't stack components.
        if (!pulse) pulse = lock->gameObject().addComponent<AnimationPulseBigSmall>();
        pulse->setMaxScale(1.7f);
    }
    if (experienceLevel) experienceLevel->gameObject().setActive(false);
    if (tapLabel) {
        tapLabel->setText(Translation::_(kTapHint));
        tapLabel->gameObject().setActive(true);
    }
}

void CloudLock::setDepth(int depth) {
    if (hitArea) hitArea->setDepth(depth + 1);
    if (lockTransform) lockTransform->setDepth(depth);
    if (experienceLevel) experienceLevel->setDepth(depth + 1);
    if (tapLabel) tapLabel->setDepth(depth + 1);
}

void CloudLock::onLockClick() {
    if (lockActive_) {
        signalOnLockClick.invoke();
    } else if (showToast) {
        showToast(Translation::_(kNeedMoreExperience));
    }
}

}  // namespace bw
