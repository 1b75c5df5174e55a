/*
 * Keeps a level number, its label and the tutorial arrow in step, and reports clicks with that
 * number. At the start the button shows the level from LevelManager, then follows the level of
 * ExperienceManager. Both paths store the number in id_, which is also the value a click sends.
 */
#include "town/map/town_scene/play_button.h"

#include <string>

#include "core/subjects/root_subject_context.h"
#include "game/economy/levels/experience_manager.h"
#include "game/economy/levels/level_manager.h"
#include "platform/engine/game_object.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "screens/shared/tutorial_arrow_widget.h"
#include "shell/widgets/gg_button.h"

namespace bw {

void PlayButton::start() {
    // Without a LevelManager the button falls back to level 1, which is below kArrowBelowLevel and
    // so shows the arrow.
    showLevel(LevelManager::hasInstance() ? LevelManager::Instance().currentLevel() : 1);
    hideGrowUpEventIcon();
    followLevel();
}

void PlayButton::followLevel() {
    if (!ExperienceManager::hasInstance()) return;
    auto* context = gameObject().addComponent<RootSubjectContext>();
    const engine::Ref<PlayButton> self(this);
    ExperienceManager::Instance().currentLevel().subscribe(
        context,
        [self](std::int32_t level) {
            PlayButton* play = self.get();
            // A level equal to id_ is dropped, so hearing again the level that start() has shown
            // changes nothing. Going from 2 to 3 changes only the label, while going from 3 to 4
            // also hides the arrow.
            if (!play || level < 1 || level == play->id_) return;
            play->setLevelNumber(level);
            // The arrow goes from kArrowBelowLevel on; below it, the arrow stays as the scene set it.
            if (level >= kArrowBelowLevel) play->hideArrow();
        },
        true);
}

void PlayButton::setLevelNumber(std::int32_t level) {
    id_ = level;
    if (ui::Label* label = labelLevelNumber.get()) label->setText(std::to_string(level));
}

void PlayButton::showLevel(std::int32_t level) {
    setLevelNumber(level);
    // showLevel can run many times, but the click listener must be added once, or one click would
    // raise the signal repeatedly. The flag is set only when a button is present, so a call made
    // before the button is assigned leaves the wiring to a later one.
    if (!wired_ && button) {
        wired_ = true;
        button->signalOnClick().addListener([self = engine::Ref<PlayButton>(this)] {
            if (PlayButton* play = self.get()) play->onClick();
        });
    }
    if (level < kArrowBelowLevel) {
        showArrow();
    } else {
        hideArrow();
    }
}

void PlayButton::onClick() {
    signalOnLevelClick_.invoke(id_);
    if (hookOnClick) {
        // The hook is moved out and cleared before it runs, so it fires for one click only, and a
        // new hook that it sets during the call is kept for the next click.
        CallbackVoid hook = std::move(hookOnClick);
        hookOnClick = nullptr;
        hook();
    }
    hideArrow();
}

void PlayButton::showArrow() {
    if (TutorialArrowWidget* widget = arrow.get()) widget->setVisible(true);
}

void PlayButton::hideArrow() {
    if (TutorialArrowWidget* widget = arrow.get()) widget->setVisible(false);
}

void PlayButton::showGrowUpEventIcon() {
    if (ui::Sprite* icon = growUpEventIcon.get()) icon->gameObject().setActive(true);
}

void PlayButton::hideGrowUpEventIcon() {
    if (ui::Sprite* icon = growUpEventIcon.get()) icon->gameObject().setActive(false);
}

}  // namespace bw
