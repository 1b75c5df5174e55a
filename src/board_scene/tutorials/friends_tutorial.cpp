/*
 * Runs the town lesson for the friends button: a start check, a queued task animation, then an
 * overlay with a circle round the button. startTutorial() hands the lesson to the animation, and
 * show() runs one frame after it and registers two listeners. Either listener leads to end(),
 * which hides the overlay, lifts the input block and runs the final callback. The lambdas along
 * this path hold the lesson by shared pointer, so it must be created as a shared object.
 */
#include "board_scene/tutorials/friends_tutorial.h"

#include "board_scene/tutorials/level_tutorial.h"
#include "board_scene/tutorials/tutorial_manager.h"
#include "core/translation/translation.h"
#include "platform/engine/game_object.h"

namespace bw {

// The checks stop at the first failure: a friend is asked for only once the feature is enabled,
// the progress may start and the player is online.
bool FriendsTutorial::canStartTutorial() {
    ITownTutorialServices* services = TownTutorialServices::current();
    return services && services->isFriendsFeatureEnabled() && TutorialManager::Instance().friends.canStart() &&
           services->isOnline() && services->takeRandomFriend() && services->areFriendsLoaded();
}

ChooseTutorialRunner FriendsTutorial::onBeforeLevel() {
    return {[](std::int32_t) {
                ITownTutorialServices* services = TownTutorialServices::current();
                return services && canStartTutorial() && services->doneMapTasks() >= kCompletedTasks;
            },
            [](ITownTutorialScene*, CallbackVoid callback) {
                // The runner's callback takes no result, so the flag is dropped and the caller
                // goes on even when the lesson was refused.
                startTutorial([callback = std::move(callback)](bool) {
                    if (callback) callback();
                });
            }};
}

void FriendsTutorial::startTutorial(CallbackSuccess callback) {
    if (!canStartTutorial()) {
        if (callback) callback(false);
        return;
    }
    auto lesson = std::make_shared<FriendsTutorial>(std::move(callback));
    ITownTutorialServices& services = *TownTutorialServices::current();
    // The services are looked up again when the animation calls back, because the ones used here
    // may be gone by then.
    services.startCustomTaskAnimation(TASK_ID, [lesson] {
        if (ITownTutorialServices* now = TownTutorialServices::current()) now->nextFrame([lesson] { lesson->show(); });
    });
}

void FriendsTutorial::show() {
    TutorialProgress& progress = TutorialManager::Instance().friends;
    progress.markAsStarted();
    ITownTutorialServices* services = TownTutorialServices::current();
    ITownTutorialScene* scene = services ? services->activeTownScene() : nullptr;
    engine::GameObject* button = scene ? scene->friendsButton() : nullptr;
    SignalVoid* click = scene ? scene->friendsButtonClick() : nullptr;
    if (!button || !click) {
        // Nowhere to point: the lesson waits for the next launch.
        progress.cancelStart();
        // end() copes with an overlay and a block that were never created, so here it only runs
        // the callback, with true; false is kept for a refused start.
        end();
        return;
    }
    const Vector2 p = LevelTutorial::getCenterPosition(scene->sceneObject(), *button);
    blockGUI_.emplace(scene->sceneObject());
    blockGUI_->ignoreLayer(*button);

    TutorialConfig config;
    config.hintPosition = TutorialHintPosition::Center;
    config.textBlockDesign = TutorialTextBlockDesign::NoContinueButtonRight;
    config.additionalDepth = 50;
    TutorialArrowConfig arrow;
    arrow.arrowAngle = 90.0f;
    arrow.arrowSize = 225.0f;
    // The arrow sits 8 to the side of the button's centre and 200 along y: a centre of (400, 300)
    // puts it at (408, 500).
    arrow.arrowPosition = Vector2(p.x + 8.0f, p.y + 200.0f);
    config.tutorialArrow = arrow;
    tutorial_ = &LevelTutorial::createCircleOverlayStatic(
        scene->sceneObject(), scene->sceneDepth(), Translation::_("Tap this icon to check your friends."),
        LevelTutorial::CircleConfig::createCircle(p.x, p.y, kRadius), config);
    // The lesson lives as long as these listeners; the button's stays after the end.
    tutorial_->signalSkipTutorialClick.addListener([self = shared_from_this()] { self->onSkip(); });
    click->addListener([self = shared_from_this()] { self->onFriendsButton(); });
}

void FriendsTutorial::onSkip() {
    end();
    TutorialProgress& progress = TutorialManager::Instance().friends;
    progress.progressId = 2;
    progress.markAsFinished();
}

void FriendsTutorial::onFriendsButton() {
    TutorialManager::Instance().friends.progressId = 1;
    end();
}

// Each field is emptied as it is used, so a repeated call, such as a later press of the button,
// finds nothing left to do. The callback is taken out of its field before it runs, which keeps it
// to one run even if it leads back here.
void FriendsTutorial::end() {
    if (tutorial_) tutorial_->hide();
    tutorial_ = nullptr;
    if (blockGUI_) blockGUI_->unblockGUI();
    blockGUI_.reset();
    if (CallbackSuccess callback = std::exchange(finalCallback_, nullptr)) callback(true);
}

}  // namespace bw
