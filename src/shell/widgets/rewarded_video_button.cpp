/*
 * Dims or lights a button by whether a rewarded video can be offered, and sorts its taps into a
 * signal or a toast. In start, the enabled switch and the manager's availability are both
 * subscribed to refreshCanBeClicked, which combines them into canBeClicked_. A subscription on
 * canBeClicked_ then sets the alpha. Taps take a separate path through onClick, which asks the
 * manager afresh instead of reading canBeClicked_.
 */
#include "shell/widgets/rewarded_video_button.h"

#include "core/subjects/root_subject_context.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/render/color.h"
#include "platform/ui/button.h"
#include "platform/ui/sprite.h"
#include "shell/managers/i_rewarded_video_manager.h"

namespace bw {

RewardedVideoButton& RewardedVideoButton::attach(TesselButton& button) {
    engine::GameObject& object = button.gameObject();
    auto* videoButton = object.addComponent<RewardedVideoButton>();
    // Both references must be set before start runs: without the context it logs and dims the
    // button, and without the button it hooks no taps.
    videoButton->context = object.addComponent<RootSubjectContext>();
    videoButton->button = &button;
    return *videoButton;
}

void RewardedVideoButton::start() {
    ISubjectContext* subjects = myContext();
    if (!subjects) {
        engine::Log::exception("RewardedVideoButton missing context: " + gameObject().name());
        setButtonAlpha(kDisabledAlpha);
        return;
    }
    const engine::Ref<RewardedVideoButton> self(this);
    const auto refresh = [self] {
        if (RewardedVideoButton* live = self.get()) live->refreshCanBeClicked();
    };
    isEnabled_.subscribe(subjects, SubjectHandler<>(refresh), true);
    // Without a manager no video is ever ready.
    if (IRewardedVideoManager* manager = IRewardedVideoManager::Instance())
        manager->videoAvailability().subscribe(subjects, SubjectHandler<>(refresh), true);
    canBeClicked_.subscribe(
        subjects,
        [self](const bool& clickable) {
            if (RewardedVideoButton* live = self.get()) live->setAvailability(clickable);
        },
        false);
    // Comes after the canBeClicked_ subscription, so that a change made by this first computation
    // reaches setAvailability.
    refreshCanBeClicked();
    if (TesselButton* driven = button.get()) {
        driven->signalOnClick().addListener([self] {
            if (RewardedVideoButton* live = self.get()) live->onClick();
        });
        // The driven button stays enabled even when no video is ready. Dimming is by alpha alone,
        // so a tap still arrives at onClick and can show the toast.
        driven->setIsEnabled(true);
    }
}

void RewardedVideoButton::refreshCanBeClicked() {
    IRewardedVideoManager* manager = IRewardedVideoManager::Instance();
    canBeClicked_.setValue(isEnabled_.value() && manager && manager->videoAvailability().value());
}

void RewardedVideoButton::onClick() {
    IRewardedVideoManager* manager = IRewardedVideoManager::Instance();
    // The missing video is checked before the switch, so a switched-off button still shows the
    // toast when no video is ready. With a video ready, a switched-off button does nothing.
    if (!manager || !manager->isReadyToShow()) {
        if (IRewardedVideoViewer* viewer = IRewardedVideoManager::Viewer()) viewer->showNoVideoFillRateToast();
        return;
    }
    if (isEnabled_.value()) signalOnClick.invoke();
}

void RewardedVideoButton::setButtonAlpha(float alpha) {
    TesselButton* driven = button.get();
    if (!driven) return;
    ui::Button* base = driven->baseButton();
    // Without a base button, or when it has no target sprite, the alpha goes to the whole widget
    // instead.
    if (ui::Sprite* face = base ? base->target() : nullptr) {
        // The face keeps its colour; only its alpha changes.
        render::Color normal = face->color();
        normal.a = alpha;
        base->setStateColor(ui::ButtonState::Normal, normal);
    } else if (ui::Widget* widget = driven->widget()) {
        widget->setAlpha(alpha);
    }
}

}  // namespace bw
