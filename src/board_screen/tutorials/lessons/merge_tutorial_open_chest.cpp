/*
 * Leads the player through two info panel buttons, opening a chest and then speeding it up. The
 * start blocks the scene and the panel, makes the next speed-up free and listens to both buttons;
 * from then on clicks drive nextStep, which lets one button through at a time and circles it. The
 * lesson also ends when the panel's layout leaves those the base accepts. The end sequence undoes
 * the blocks, the listeners and the free speed-up.
 */
#include "board_screen/tutorials/lessons/merge_tutorial_open_chest.h"

#include "board_screen/scene/merge_info_panel_view.h"
#include "board_screen/scene/merge_level_scene.h"
#include "board_screen/tutorials/tutorial_progress.h"
#include "platform/engine/game_object.h"

namespace bw {

// The circle lies on the button's centre while the arrow is shifted only vertically: centre (40,
// 10) with an offset of 120 puts the arrow at (40, 130). The overlay is registered here, which
// hides the one before it, so callers must not add it again.
Tutorial* showPanelButtonOverlay(MergeLevelTutorial& lesson, GGButton& button, std::string_view textKey, float radius,
                                 float arrowOffsetY, float arrowAngle) {
    const Vector2 centre = lesson.sceneCentreOf(button.gameObject());
    TutorialConfig config;
    config.hintPosition = TutorialHintPosition::Center;
    config.textBlockDesign = TutorialTextBlockDesign::NoContinueButtonRight;
    config.showSkip = false;
    TutorialArrowConfig arrow;
    arrow.type = TutorialArrowType::Arrow;
    arrow.arrowAngle = arrowAngle;
    arrow.arrowSize = 200.0f;
    arrow.arrowPosition = Vector2(centre.x, centre.y + arrowOffsetY);
    config.tutorialArrow = arrow;
    Tutorial* overlay = lesson.circleOverlay(textKey, centre, radius, config);
    lesson.addOverlay(overlay);
    return overlay;
}

MergeTutorial_OpenChest::MergeTutorial_OpenChest(MergeGameRunner& scene, MergeInfoPanelView& infoPanel,
                                                 TutorialProgress& progress)
    : MergeLevelTutorial(scene, progress), infoPanel_(&infoPanel) {}

void MergeTutorial_OpenChest::start() {
    tutorialProgress_.markAsStarted();
    if (MergeLevelScene* scene = boardScene()) blockGUI_.block(scene->gameObject());
    MergeInfoPanelView* panel = infoPanel_.get();
    if (panel) {
        blockGUI_.block(panel->gameObject());
        panel->setNextSpeedUpFree(true);
        const auto lesson = self<MergeTutorial_OpenChest>();
        panel->layoutSubject.subscribe(
            &context_,
            [lesson](const MergeInfoActions::ActionsLayout& layout) { lesson->onSpeedUpLayoutChanged(layout); }, false);
        addNextStepListener(panel->buttonOpenChest.get());
        addNextStepListener(panel->buttonSpeedUpCrystals.get());
    }
    nextStep();
}

// The listener holds the lesson strongly, so its id is kept with the button for actionsOnEnd to
// remove it.
void MergeTutorial_OpenChest::addNextStepListener(GGButton* button) {
    if (!button) return;
    const auto id = button->signalOnClick().addListener([lesson = self<MergeTutorial_OpenChest>()] {
        if (!lesson->ended()) lesson->nextStep();
    });
    listeners_.emplace_back(engine::Ref<GGButton>(button), id);
}

// The status is advanced before a button is shown, so it names the step the next click will run:
// the start turns 1 into 2, the first click 2 into 3, and the second click finds 3 and passes the
// lesson.
void MergeTutorial_OpenChest::nextStep() {
    hideOverlay();
    if (ended()) return;
    MergeInfoPanelView* panel = infoPanel_.get();
    switch (tutorialStatus.getStep()) {
        case 1:
            tutorialStatus.moveToStep(2);
            showButtonStep(panel ? panel->buttonOpenChest.get() : nullptr,
                           "Let's open the chest to see what's inside.");
            return;
        case 2:
            tutorialStatus.moveToStep(3);
            showButtonStep(panel ? panel->buttonSpeedUpCrystals.get() : nullptr,
                           "Opening chest takes time. Let's speed up!");
            return;
        default:
            passed();
    }
}

void MergeTutorial_OpenChest::showButtonStep(GGButton* button, std::string_view textKey) {
    allowNoCells();
    // Without the button no click could move the lesson on, so it ends instead of leaving the
    // interface blocked.
    if (!button) {
        passed();
        return;
    }
    blockGUI_.let(button->gameObject());
    showPanelButtonOverlay(*this, *button, textKey, kRadiusCells * cellSize(), kArrowOffsetY, kArrowAngle);
}

void MergeTutorial_OpenChest::actionsOnEnd() {
    blockGUI_.release();
    tutorialProgress_.markAsFinished();
    for (const auto& [button, id] : listeners_) {
        // The button may be gone before the lesson ends, so the reference is tested before its
        // signal is used.
        if (GGButton* alive = button.get()) alive->signalOnClick().removeListener(id);
    }
    listeners_.clear();
    if (MergeInfoPanelView* panel = infoPanel_.get()) panel->setNextSpeedUpFree(false);
}

}  // namespace bw
