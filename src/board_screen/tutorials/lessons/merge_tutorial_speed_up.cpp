/*
 * Explains an empty generator and then has the player press the speed-up button. The first step
 * circles the selected cell and waits for the overlay's continue press; the second lets the panel
 * button through and waits for its click. Both signals lead to nextStep, which picks the step from
 * the status. Whatever a step needs and cannot find, be it the cell, the overlay or the button,
 * ends the lesson as passed.
 */
#include "board_screen/tutorials/lessons/merge_tutorial_speed_up.h"

#include "board/game/merge_game_runner.h"
#include "board_screen/scene/merge_info_panel_view.h"
#include "board_screen/scene/merge_level_scene.h"
#include "board_screen/tutorials/lessons/merge_tutorial_open_chest.h"
#include "board_screen/tutorials/tutorial_progress.h"
#include "platform/engine/game_object.h"

namespace bw {

MergeTutorial_SpeedUp::MergeTutorial_SpeedUp(MergeGameRunner& scene, MergeInfoPanelView& infoPanel,
                                             TutorialProgress& progress)
    : MergeLevelTutorial(scene, progress), infoPanel_(&infoPanel) {}

void MergeTutorial_SpeedUp::start() {
    tutorialProgress_.markAsStarted();
    if (MergeLevelScene* scene = boardScene()) blockGUI_.block(scene->gameObject());
    MergeInfoPanelView* panel = infoPanel_.get();
    if (panel) {
        blockGUI_.block(panel->gameObject());
        panel->setNextSpeedUpFree(true);
        const auto lesson = self<MergeTutorial_SpeedUp>();
        panel->layoutSubject.subscribe(
            &context_,
            [lesson](const MergeInfoActions::ActionsLayout& layout) { lesson->onSpeedUpLayoutChanged(layout); }, false);
        // Without a panel or button the reference stays empty: step1 can still run, but step2 then
        // ends the lesson.
        if (GGButton* button = panel->buttonSpeedUpCrystals.get()) {
            speedUpButton_ = engine::Ref<GGButton>(button);
            speedUpListener_ = button->signalOnClick().addListener([lesson] {
                if (!lesson->ended()) lesson->nextStep();
            });
        }
    }
    nextStep();
}

void MergeTutorial_SpeedUp::nextStep() {
    hideOverlay();
    if (ended()) return;
    switch (tutorialStatus.getStep()) {
        case 1:
            step1();
            return;
        case 2:
            step2();
            return;
        default:
            passed();
    }
}

void MergeTutorial_SpeedUp::step1() {
    // Set before the overlay is shown, so that the continue press finds 2 and runs step2 rather
    // than repeating this step.
    tutorialStatus.moveToStep(2);
    allowNoCells();
    // The mechanics are asked for the selected cell only while the session runs; a stopped session
    // is treated like no selection.
    MergeCell* cell = sessionRunning() ? gameRunner_.mergeMechanics().getSelectedCell() : nullptr;
    if (!cell) {
        passed();
        return;
    }
    const Point point = cell->coordinates();
    TutorialConfig config;
    config.hintPosition = TutorialHintPosition::Top;
    config.textBlockDesign = TutorialTextBlockDesign::WithContinueButtonRight;
    config.showSkip = false;
    config.customGirlY = girlYBelow(point, kGirlRows);
    Tutorial* overlay = circleOverlay("The Generator is empty. Let's speed up it.", calculateArrowPosition(point),
                                      kRadiusCells * cellSize(), config);
    // The continue press is the way on from this step, so a missing overlay must end the lesson.
    if (!overlay) {
        passed();
        return;
    }
    overlay->signalContinueTutorialClick.addListener([lesson = self<MergeTutorial_SpeedUp>()] { lesson->nextStep(); });
    addOverlay(overlay);
}

void MergeTutorial_SpeedUp::step2() {
    tutorialStatus.moveToStep(3);
    allowNoCells();
    GGButton* button = speedUpButton_.get();
    if (!button) {
        passed();
        return;
    }
    // The start blocked the whole panel, so the button has to be let through before it can be
    // pressed.
    blockGUI_.let(button->gameObject());
    showPanelButtonOverlay(*this, *button, "The generator is out of items. Let's speed up.", kRadiusCells * cellSize(),
                           kArrowOffsetY, kArrowAngle);
}

// The progress is marked finished before the free speed-up is withdrawn, so onSpeedUpLayoutChanged
// ignores a layout change from here on. Removing the listener drops its shared hold on the lesson.
void MergeTutorial_SpeedUp::actionsOnEnd() {
    blockGUI_.release();
    tutorialProgress_.markAsFinished();
    if (GGButton* button = speedUpButton_.get()) button->signalOnClick().removeListener(speedUpListener_);
    speedUpButton_ = nullptr;
    if (MergeInfoPanelView* panel = infoPanel_.get()) panel->setNextSpeedUpFree(false);
}

}  // namespace bw
