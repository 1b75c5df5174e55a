/*
 * Runs a one-step lesson over an open energy pop-up: input to the pop-up and the board is blocked,
 * the refill button is let through and a circle overlay is drawn around it. The refill signal,
 * skip and continue all lead to onEnd, which undoes the hold and reports to the callback.
 */
#include "board_scene/tutorials/lessons/merge_tutorial_free_energy.h"

#include "board_scene/scene/merge_level_scene.h"
#include "board_scene/tutorials/level_tutorial.h"
#include "core/ticker/each_second.h"
#include "core/translation/translation.h"
#include "platform/engine/game_object.h"
#include "screens/economy/energy/energy_pop_up.h"
#include "shell/widgets/candy_button.h"

namespace bw {

void MergeTutorial_FreeEnergy::startTutorial(EnergyPopUp& popUp, CallbackSuccess callback) {
    auto lesson = std::make_shared<MergeTutorial_FreeEnergy>(popUp, std::move(callback));
    // Once this function returns, the queued lambda is what keeps the lesson alive, until start
    // hands shared pointers to the signals. That ownership must exist by then, as shared_from_this
    // fails on an object no shared_ptr holds.
    EachSecond::onNextFrame([lesson] { lesson->start(); });
}

MergeTutorial_FreeEnergy::MergeTutorial_FreeEnergy(EnergyPopUp& popUp, CallbackSuccess callback)
    : finalCallback_(std::move(callback)), energyPopUp_(&popUp) {}

void MergeTutorial_FreeEnergy::start() {
    EnergyPopUp* popUp = energyPopUp_.get();
    CandyButton* button = popUp ? popUp->refillButton.get() : nullptr;
    if (!popUp || !button) {
        // The pop-up went before its lesson could show: nothing is held.
        onEnd();
        return;
    }
    button_ = engine::Ref<CandyButton>(button);
    blockGUI_.block(popUp->gameObject());
    // With another scene active the cast gives null, and only the pop-up is blocked.
    if (auto* board = dynamic_cast<MergeLevelScene*>(GameScene::activeScene())) blockGUI_.block(board->gameObject());
    blockGUI_.let(button->gameObject());

    engine::GameObject& host = popUp->gameObject();
    const Vector2 centre = LevelTutorial::getCenterPosition(host, button->gameObject());
    TutorialConfig config;
    config.hintPosition = TutorialHintPosition::Center;
    config.textBlockDesign = TutorialTextBlockDesign::NoContinueButtonRight;
    config.showSkip = false;
    config.customGirlY = host.transform().transformPoint(engine::Vector3{0.0f, kGirlLocalY, 0.0f}).y;
    Tutorial& overlay = LevelTutorial::createCircleOverlayStatic(
        host, popUp->myDepth(), Translation::_("You don`t have enough energy to spawn new items. Let`s refill it!"),
        LevelTutorial::CircleConfig::createCircle(centre.x, centre.y, kRadius), config);
    tutorial_ = engine::Ref<Tutorial>(&overlay);
    const auto end = [lesson = shared_from_this()] { lesson->onEnd(); };
    popUp->signalRefillForFreeEnergyClick.addListener(end);
    overlay.signalSkipTutorialClick.addListener(end);
    overlay.signalContinueTutorialClick.addListener(end);
}

void MergeTutorial_FreeEnergy::onEnd() {
    if (Tutorial* shown = tutorial_.get()) shown->hide();
    tutorial_ = nullptr;
    blockGUI_.release();
    button_ = nullptr;
    // The callback is taken out of the member before it runs, so a second ending signal, or a
    // callback that leads back here, finds nothing to call. It receives true even when the lesson
    // could not be shown.
    if (CallbackSuccess callback = std::exchange(finalCallback_, nullptr)) callback(true);
}

}  // namespace bw
