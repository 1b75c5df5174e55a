/*
 * Shows the town's lesson on the daily wheel: an overlay with a circle and an arrow around the
 * wheel button while the rest of the interface is blocked. The launch step checks whether it is
 * due and calls startTutorial, which begins the lesson on the next frame. A tap on the overlay or
 * on the wheel button ends it, closes the record and lets the launch go on.
 */
#include "board_scene/tutorials/daily_bonus_tutorial.h"

#include "board_scene/tutorials/level_tutorial.h"
#include "board_scene/tutorials/tutorial.h"
#include "board_scene/tutorials/tutorial_manager.h"
#include "core/translation/translation.h"
#include "game/content/tasks/game_story.h"
#include "game/economy/daily_bonus/daily_bonus_manager.h"
#include "platform/engine/game_object.h"

namespace bw {

bool DailyBonusTutorial::isTimeForTutorial(std::int32_t playerLevel) {
    return playerLevel >= GameStory::Tutorial_DailyBonus &&
           DailyBonusManager::Instance().getDailyBonusMode() == DailyBonusMode::Simple &&
           TutorialManager::Instance().dailyBonus.canStart();
}

ChooseTutorialRunner DailyBonusTutorial::onBeforeLevel() {
    return {&DailyBonusTutorial::isTimeForTutorial, &DailyBonusTutorial::startTutorial};
}

void DailyBonusTutorial::startTutorial(ITownTutorialScene* scene, CallbackVoid callback) {
    auto lesson = std::make_shared<DailyBonusTutorial>(scene, std::move(callback));
    ITownTutorialServices* services = TownTutorialServices::current();
    if (!services) {
        lesson->runCallback();
        return;
    }
    // The captured pointer keeps the lesson alive until the frame comes; nothing else holds it
    // yet.
    services->nextFrame([lesson] { lesson->start(); });
}

void DailyBonusTutorial::start() {
    TutorialProgress& progress = TutorialManager::Instance().dailyBonus;
    progress.markAsStarted();
    engine::GameObject* button = scene_ ? scene_->wheelButton() : nullptr;
    SignalVoid* click = scene_ ? scene_->wheelButtonClick() : nullptr;
    // All of this is checked before anything is blocked or drawn, so the early way out has no
    // overlay to remove.
    if (!button || !click || !button->activeInHierarchy()) {
        // Nothing to point at: the lesson waits for a later launch.
        progress.cancelStart();
        scene_ = nullptr;
        runCallback();
        return;
    }
    engine::GameObject& host = scene_->sceneObject();
    const Vector2 p = LevelTutorial::getCenterPosition(host, *button);
    blockGUI_.emplace(host);
    // The wheel button is exempt from the block, so the player can press the very thing the lesson
    // points at.
    blockGUI_->ignoreLayer(*button);

    TutorialConfig config;
    config.hintPosition = TutorialHintPosition::Center;
    config.textBlockDesign = TutorialTextBlockDesign::NoContinueButtonRight;
    if (engine::GameObject* play = scene_->playButton()) {
        // Puts the girl halfway between the two buttons: with play at 100 and the wheel at 500 she
        // stands at 300.
        config.customGirlY = (LevelTutorial::getCenterPosition(host, *play).y + p.y) / 2.0f;
    }
    TutorialArrowConfig arrow;
    arrow.arrowAngle = kArrowAngle;
    arrow.arrowSize = kArrowSize;
    arrow.arrowPosition = Vector2(p.x + kArrowOffset, p.y - kArrowOffset);
    config.tutorialArrow = arrow;
    tutorial_ = &LevelTutorial::createCircleOverlayStatic(
        host, scene_->sceneDepth(), Translation::_("Open the game every day to get prizes from the magic wheel!"),
        LevelTutorial::CircleConfig::createCircle(p.x, p.y, kRadius), config);
    // The listeners hold the lesson from here on. The wheel's button outlives the overlay, so its
    // listener is kept in a member and taken off in end().
    const auto self = shared_from_this();
    tutorial_->signalSkipTutorialClick.addListener([self] { self->onOverlayClick(); });
    tutorial_->signalContinueTutorialClick.addListener([self] { self->onOverlayClick(); });
    wheelClick_ = click;
    wheelListener_ = click->addListener([self] { self->onWheelButton(); });
}

void DailyBonusTutorial::onOverlayClick() {
    if (!tutorial_) return;
    // The launch goes on before the overlay is taken down; onWheelButton does it the other way
    // round and clears the screen first.
    runCallback();
    end();
}

void DailyBonusTutorial::onWheelButton() {
    if (!tutorial_) return;
    end();
    runCallback();
}

void DailyBonusTutorial::end() {
    if (Tutorial* overlay = tutorial_.get()) overlay->hide();
    tutorial_ = nullptr;
    if (blockGUI_) blockGUI_->unblockGUI();
    blockGUI_.reset();
    if (wheelClick_ && wheelListener_) wheelClick_->removeListener(*wheelListener_);
    wheelClick_ = nullptr;
    wheelListener_.reset();
    scene_ = nullptr;
    TutorialManager::Instance().dailyBonus.markAsFinished();
}

void DailyBonusTutorial::runCallback() {
    // The member is emptied before the call, so the launch continues at most once even if the
    // callback leads back here.
    if (CallbackVoid callback = std::exchange(callback_, nullptr)) callback();
}

}  // namespace bw
