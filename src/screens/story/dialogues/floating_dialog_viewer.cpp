/*
 * Shows the phrases of a dialogue one after another in a bubble that is placed anew beside its
 * character in lateUpdate(). startDialog() stores the dialogue and books the first
 * showNextPhrase(); after that a timer, a tap or a character off screen asks for the next phrase.
 * Running out of phrases, losing the character or stopDialogs() leads through hideDialog() to
 * onHidden(), which reports the end. Timers and fades carry the `session_` or `phraseCount_` they
 * were booked under and do nothing once it has moved on.
 */
#include "screens/story/dialogues/floating_dialog_viewer.h"

#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "screens/story/dialogues/dialog_phrase_parser.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace bw {

void FloatingDialogViewer::start() {
    if (UTweenable* node = panel.get()) node->setAlphaWidget(0.0f);
    updatePosition();
    if (ui::Button* button = skipButton.get()) {
        button->onClick().add([self = engine::Ref<FloatingDialogViewer>(this)] {
            if (FloatingDialogViewer* viewer = self.get()) viewer->onSkip();
        });
    }
}

void FloatingDialogViewer::setDepth(int depth) {
    if (ui::Panel* own = depthPanel.get()) own->setDepth(depth);
}

void FloatingDialogViewer::startDialog(const SerDialog& dialog, std::shared_ptr<IDialogFollowTarget> follow,
                                       CallbackSuccess callback) {
    gameObject().setActive(true);
    CallbackSuccess previous = std::move(dialogCallback_);
    dialogCallback_ = nullptr;
    // A dialogue whose fade is cut short has still ended; one that was running is replaced.
    const bool previousEnded = hiding_;
    activeDialog_.reset();
    hiding_ = false;
    // Runs while no dialogue is stored and before the new one is, so the old callback sees the
    // viewer as not running.
    if (previous) previous(previousEnded);

    ++session_;
    activePhrase_ = 0;
    activeDialog_ = dialog;
    dialogCallback_ = std::move(callback);
    followTransform_ = std::move(follow);
    isShown_ = true;
    signalOnDialogStarted.invoke(true);
    if (ui::Label* label = dialogTextLabel.get()) label->setText("");
    UTweenManager* manager = tween.get();
    if (!manager) return;
    manager->delayTime(0.1f, [self = engine::Ref<FloatingDialogViewer>(this), session = session_] {
        FloatingDialogViewer* viewer = self.get();
        // Within this 0.1 s the dialogue may have been stopped or replaced, or hidden because its
        // character is gone.
        if (!viewer || viewer->session_ != session || viewer->hiding_ || !viewer->activeDialog_) return;
        viewer->showNextPhrase();
        if (UTweenManager* fader = viewer->tween.get(); fader && viewer->panel) {
            fader->stopAllActions(viewer->panel.get());
            fader->runAction(viewer->panel.get(), UTweenAction::FadeToWidget(0.2f, 1.0f));
        }
        viewer->updatePosition();
    });
}

void FloatingDialogViewer::showNextPhrase() {
    if (hiding_) return;
    if (!activeDialog_ || activePhrase_ >= activeDialog_->phrases.size()) {
        hideDialog(SMOOTH_HIDING_DURATION);
        return;
    }
    showPhrase(activeDialog_->phrases[activePhrase_++]);
    updatePosition();
}

void FloatingDialogViewer::showPhrase(const SerDialogPhrase& phrase) {
    const MDialogPhraseParser parsed(phrase, MDialogPhraseParser::Mode::BracketTags);
    if (ui::Label* label = dialogTextLabel.get()) {
        label->setText(parsed.getFullPhrase());
        const render::Vec2 printed = label->printedSize();
        if (ui::Sprite* bubble = dialogBackground.get()) {
            // The bubble follows the printed text with a margin: a text of 300 x 50 gives 380 x
            // 110.
            bubble->setSize(static_cast<int>(std::lround(printed.x + 80.0f)),
                            static_cast<int>(std::lround(printed.y + 60.0f)));
        }
    }
    // A skip shows the next phrase and so advances the count, and the timer of the phrase left
    // behind no longer matches. A phrase of 25 letters stays for 2.5 s.
    const unsigned shown = ++phraseCount_;
    if (UTweenManager* manager = tween.get()) {
        manager->delayTime(kLetterTime * static_cast<float>(parsed.getLength()),
                           [self = engine::Ref<FloatingDialogViewer>(this), shown] {
                               FloatingDialogViewer* viewer = self.get();
                               if (viewer && viewer->phraseCount_ == shown) viewer->showNextPhrase();
                           });
    }
}

void FloatingDialogViewer::onSkip() {
    if (activeDialog_ && !hiding_) showNextPhrase();
}

void FloatingDialogViewer::stopDialogs(float hideDuration) {
    // isRunning() turns false at once, while the callback still waits for the end of the fade.
    activeDialog_.reset();
    if (ui::Label* label = dialogTextLabel.get()) label->setText("");
    hideDialog(hideDuration);
}

void FloatingDialogViewer::hideDialog(float duration) {
    // A hide in progress keeps going: restarting it would never let it end.
    if (hiding_) return;
    hiding_ = true;
    ++phraseCount_;
    UTweenManager* manager = tween.get();
    UTweenable* node = panel.get();
    if (!manager || !node) {
        onHidden(session_);
        return;
    }
    manager->stopAllActions(node);
    manager->runAction(
        node, UTweenAction::FadeToWidget(duration, 0.0f)
                  ->then(UTweenAction::CallFunc([self = engine::Ref<FloatingDialogViewer>(this), session = session_] {
                      if (FloatingDialogViewer* viewer = self.get()) viewer->onHidden(session);
                  })));
}

void FloatingDialogViewer::onHidden(unsigned session) {
    if (session != session_ || !hiding_) return;
    hiding_ = false;
    signalOnDialogFinished.invoke(true);
    isShown_ = false;
    activeDialog_.reset();
    followTransform_ = nullptr;
    // Moved out and called last, with the state already cleared, so the callback can start the
    // next dialogue.
    CallbackSuccess callback = std::move(dialogCallback_);
    dialogCallback_ = nullptr;
    if (callback) callback(true);
}

void FloatingDialogViewer::lateUpdate() {
    updatePosition();
}

void FloatingDialogViewer::updatePosition() {
    if (!isShown_) {
        gameObject().setActive(false);
        return;
    }
    const std::optional<engine::Vector3> mapPosition =
        followTransform_ ? followTransform_->mapPosition() : std::optional<engine::Vector3>();
    if (!mapPosition) {
        hideDialog(SMOOTH_HIDING_DURATION);
        return;
    }
    // showNextPhrase() comes back here after showing a phrase, so the remaining phrases run out
    // within this one call, down to hideDialog().
    if (!followTransform_->isOnScreen()) {
        // A character off screen runs through its dialogue.
        if (activeDialog_ && !hiding_) showNextPhrase();
        return;
    }
    ui::Sprite* bubble = dialogBackground.get();
    const ui::Widget* zone = dialogAllowedZone.get();
    if (!input || !bubble || !zone) return;
    const engine::Vector3 point = input->convertMapToScreenCoordinates(*mapPosition);
    const engine::Vector3 zonePosition = zone->transform().localPosition();
    const auto zoneWidth = static_cast<float>(zone->width());
    const auto zoneHeight = static_cast<float>(zone->height());
    // The bubble goes toward the roomier side: left of a character in the right half of the zone,
    // below one in the upper half. Both parts become 0.7071 in size after the division.
    float dx = point.x > zonePosition.x + zoneWidth / 2.0f ? -1.0f : 1.0f;
    float dy = point.y > zonePosition.y + zoneHeight / 2.0f ? -1.0f : 1.0f;
    const float length = std::sqrt(dx * dx + dy * dy);
    dx /= length;
    dy /= length;
    const float zoom = input->getCameraZoom();
    // Zoom 2 gives 0.5; zoom 5 is held at 0.3, which also stands in for a zoom of zero or less.
    const float k = std::max(0.3f, zoom > 0.0f ? 1.0f / zoom : 0.3f);
    const float angle = std::atan2(dy, dx);
    const auto width = static_cast<float>(bubble->width());
    const auto height = static_cast<float>(bubble->height());
    // With k = 1 and a bubble 400 wide, x moves by 282.8 + 141.4 = 424.3 to the chosen side.
    float x = point.x + dx * 400.0f * k + std::cos(angle) * width * 0.5f;
    float y = point.y + 100.0f * k + dy * 1000.0f * k + std::sin(angle) * height;
    // Keeps the whole bubble inside the zone: from -500 and 1000 wide, a bubble of 400 may stand
    // from -300 to 300. The inner max() keeps the upper bound from falling below the lower one,
    // which std::clamp requires; a bubble too wide is held at the left edge.
    x = std::clamp(x, zonePosition.x + width / 2.0f,
                   std::max(zonePosition.x + width / 2.0f, zonePosition.x + zoneWidth - width / 2.0f));
    y = std::clamp(y, zonePosition.y + height / 2.0f,
                   std::max(zonePosition.y + height / 2.0f, zonePosition.y + zoneHeight - height / 2.0f));
    bubble->transform().setLocalPosition({x, y, 0.0f});
    gameObject().setActive(true);
}

}  // namespace bw
