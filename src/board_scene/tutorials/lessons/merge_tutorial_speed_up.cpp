/*
 * Leads the player from an empty generator on the board to the info panel's speed-up button. The
 * overlay's continue press and the button press both call nextStep, which runs the handler for the
 * current step number, and each handler raises that number first. The call after the second step
 * finds no handler and ends the lesson as passed. A layout change in the panel can end it earlier.
 */
#include "board_scene/tutorials/lessons/merge_tutorial_speed_up.h"

#include "board_scene/scene/merge_info_panel_view.h"
#include "board_scene/scene/merge_level_scene.h"
#include "board_scene/tutorials/tutorial_progress.h"
#include "game/board/game/merge_game_runner.h"
#include "platform/engine/game_object.h"

namespace bw {

MergeTutorial_SpeedUp::MergeTutorial_SpeedUp(MergeGameRunner& scene, MergeInfoPanelView& infoPanel,
                                             TutorialProgress& progress)
    : MergeLevelTutorial(scene, progress), infoPanel_(&infoPanel) {}

void MergeTutorial_SpeedUp::start() {
    MergeInfoPanelView* panel = infoPanel_.get();
    startHoldingPanel(panel);
    if (panel) {
        // Without a panel or button no listener is added, and step2 then ends the lesson as
        // passed.
        if (GGButton* button = panel->buttonSpeedUpCrystals.get()) {
            speedUpButton_ = engine::Ref<GGButton>(button);
            speedUpListener_ = button->signalOnClick().addListener([lesson = self<MergeTutorial_SpeedUp>()] {
                if (!lesson->ended()) lesson->nextStep();
            });
        }
    }
    nextStep();
}

void MergeTutorial_SpeedUp::nextStep() {
    runStep<MergeTutorial_SpeedUp>({&MergeTutorial_SpeedUp::step1, &MergeTutorial_SpeedUp::step2});
}

void MergeTutorial_SpeedUp::step1() {
    // Moved on first, so the next nextStep picks step2; at 3, past the two handlers, runStep calls
    // passed.
    tutorialStatus.moveToStep(2);
    allowNoCells();
    // With no selected cell there is nothing to circle; passed still runs actionsOnEnd, which lets
    // the hold go.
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
    showButtonOverlay(*button, "The generator is out of items. Let's speed up.", kRadiusCells * cellSize(),
                      {Vector2(0.0f, kArrowOffsetY), kArrowAngle});
}

void MergeTutorial_SpeedUp::actionsOnEnd() {
    releasePanel(infoPanel_.get());
    // The listener holds a shared pointer to the lesson, which would otherwise live on with the
    // button.
    if (GGButton* button = speedUpButton_.get()) button->signalOnClick().removeListener(speedUpListener_);
    speedUpButton_ = nullptr;
}

}  // namespace bw
