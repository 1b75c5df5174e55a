/*
 * Walks through two buttons of the info panel, pointing at one per step and waiting for a press.
 * Listeners on both buttons call the same nextStep, which gives runStep the ordered list of steps.
 * A missing panel or button passes the lesson instead of leaving the player stuck.
 */
#include "board_scene/tutorials/lessons/merge_tutorial_open_chest.h"

#include "board_scene/scene/merge_info_panel_view.h"
#include "board_scene/scene/merge_level_scene.h"
#include "board_scene/tutorials/tutorial_progress.h"
#include "platform/engine/game_object.h"

namespace bw {

MergeTutorial_OpenChest::MergeTutorial_OpenChest(MergeGameRunner& scene, MergeInfoPanelView& infoPanel,
                                                 TutorialProgress& progress)
    : MergeLevelTutorial(scene, progress), infoPanel_(&infoPanel) {}

void MergeTutorial_OpenChest::start() {
    MergeInfoPanelView* panel = infoPanel_.get();
    startHoldingPanel(panel);
    if (panel) {
        addNextStepListener(panel->buttonOpenChest.get());
        addNextStepListener(panel->buttonSpeedUpCrystals.get());
    }
    nextStep();
}

void MergeTutorial_OpenChest::addNextStepListener(GGButton* button) {
    if (!button) return;
    const auto id = button->signalOnClick().addListener([lesson = self<MergeTutorial_OpenChest>()] {
        if (!lesson->ended()) lesson->nextStep();
    });
    // The id is kept beside its button because removing the listener needs both.
    listeners_.emplace_back(engine::Ref<GGButton>(button), id);
}

void MergeTutorial_OpenChest::nextStep() {
    runStep<MergeTutorial_OpenChest>({&MergeTutorial_OpenChest::step1, &MergeTutorial_OpenChest::step2});
}

void MergeTutorial_OpenChest::step1() {
    // The status moves on before the button is shown, so the next press does not run this step
    // again.
    tutorialStatus.moveToStep(2);
    MergeInfoPanelView* panel = infoPanel_.get();
    showButtonStep(panel ? panel->buttonOpenChest.get() : nullptr, "Let's open the chest to see what's inside.");
}

void MergeTutorial_OpenChest::step2() {
    tutorialStatus.moveToStep(3);
    MergeInfoPanelView* panel = infoPanel_.get();
    showButtonStep(panel ? panel->buttonSpeedUpCrystals.get() : nullptr, "Opening chest takes time. Let's speed up!");
}

void MergeTutorial_OpenChest::showButtonStep(GGButton* button, std::string_view textKey) {
    // No board cell takes clicks in either step, which leaves the panel's button as the way
    // forward.
    allowNoCells();
    if (!button) {
        passed();
        return;
    }
    // The radius follows the board's scale: a cell size of 100 gives 130.
    showButtonOverlay(*button, textKey, kRadiusCells * cellSize(), {Vector2(0.0f, kArrowOffsetY), kArrowAngle});
}

void MergeTutorial_OpenChest::actionsOnEnd() {
    releasePanel(infoPanel_.get());
    for (const auto& [button, id] : listeners_) {
        // The button may be destroyed before the lesson ends, and then there is no listener left
        // to remove.
        if (GGButton* alive = button.get()) alive->signalOnClick().removeListener(id);
    }
    listeners_.clear();
}

}  // namespace bw
