/*
 * Runs the inventory lesson as two objects of one class, one on the board and one in the pop-up,
 * tied together by the tutorial progress. The board half sets progressId to 2 when it points at an
 * item and to 3 once the stored count grows; the pop-up half refuses to start at any other value
 * than 3. Two weak pointers in this file let the half that ends, or the closing of the pop-up,
 * find the other half and release it as well.
 */
#include "board_scene/tutorials/lessons/merge_tutorial_inventory.h"

#include <cmath>

#include "board_scene/inventory/inventory_cell.h"
#include "board_scene/inventory/inventory_pop_up.h"
#include "board_scene/scene/button_with_tutorial.h"
#include "board_scene/scene/merge_level_scene.h"
#include "board_scene/tutorials/lessons/lesson_board.h"
#include "board_scene/tutorials/tutorial_progress.h"
#include "game/board/game/merge_game_runner.h"
#include "game/board/tables/i_merge_inventory_controller.h"
#include "platform/engine/game_object.h"
#include "shell/scenes/game_scene.h"
#include "shell/widgets/gg_button.h"

namespace bw {

namespace {

// The pop-up's close and the lesson's end reach the halves here.
std::weak_ptr<MergeTutorial_Inventory>& boardHalf() {
    // The current half: held while it runs.
    static std::weak_ptr<MergeTutorial_Inventory> half;
    return half;
}

// Kept apart from the board's slot because both halves can be alive at once. Being weak, neither
// slot prolongs a lesson's life.
std::weak_ptr<MergeTutorial_Inventory>& popUpHalf() {
    // The current half: held while it runs.
    static std::weak_ptr<MergeTutorial_Inventory> half;
    return half;
}

}  // namespace

MergeTutorial_Inventory::MergeTutorial_Inventory(MergeGameRunner& gameRunner, TutorialProgress& tutorialProgress,
                                                 ButtonWithTutorial* inventoryButton)
    : MergeLevelTutorial(gameRunner, tutorialProgress), inventoryButton_(inventoryButton) {}

// Leaves inventoryButton_ empty, so this object is meant for the startTutorial overload that takes
// a cell.
MergeTutorial_Inventory::MergeTutorial_Inventory(MergeGameRunner& gameRunner, TutorialProgress& tutorialProgress)
    : MergeLevelTutorial(gameRunner, tutorialProgress) {}

void MergeTutorial_Inventory::startTutorial() {
    const auto lesson = self<MergeTutorial_Inventory>();
    // Registered before any step runs: step1 can pass at once, and the ending then has to find
    // this slot filled in order to clear it.
    boardHalf() = lesson;
    startHoldingBoard(BoardHold::BoardTouches);
    blockClouds();
    ButtonWithTutorial* inventory = inventoryButton_.get();
    if (GGButton* button = inventory ? inventory->button.get() : nullptr) {
        listenedButton_ = engine::Ref<GGButton>(button);
        buttonListener_ = button->signalOnClick().addListener([lesson] { lesson->onInventoryButton(); });
    }
    if (sessionRunning()) {
        // The list comes at once, while the step is still 1: items stored before do not move the lesson on.
        gameRunner_.mergeMechanics().inventoryController().itemsInInventory().subscribe(
            &context_, [lesson](const MergeContentListPtr& items) { lesson->step2(items); }, false);
    }
    step1();
}

// Recovers the board's grid from two probes: cells (0,0) and (1,1) give the origin and the signed
// size of a cell on each axis. With the origin at (100, 50) and a step of (80, -80), a button at
// (340, -110) comes out as (3, 2).
Vector2 MergeTutorial_Inventory::buttonInBoardUnits(Vector2 buttonCentre) const {
    const Vector2 origin = calculateArrowPosition(Point(0, 0));
    const Vector2 step = calculateArrowPosition(Point(1, 1));
    const float unitX = step.x - origin.x;
    const float unitY = step.y - origin.y;
    // A zero step cannot be divided by, so the search for a cell falls back to the board's origin.
    if (unitX == 0.0f || unitY == 0.0f) return Vector2();
    return Vector2((buttonCentre.x - origin.x) / unitX, (buttonCentre.y - origin.y) / unitY);
}

void MergeTutorial_Inventory::step1() {
    // From here on a growing inventory counts as the player's drag; step2 ignores growth at any
    // other value.
    tutorialProgress_.progressId = kPointingStep;
    ButtonWithTutorial* inventory = inventoryButton_.get();
    const Vector2 buttonCentre = inventory ? sceneCentreOf(inventory->gameObject()) : Vector2();
    const std::optional<Point> cell = inventory && sessionRunning()
                                          ? findNearestStorableCell(gameRunner_, buttonInBoardUnits(buttonCentre))
                                          : std::nullopt;
    if (!cell) {
        // Nothing to drag: the lesson is recorded finished instead of holding the board.
        passed();
        return;
    }
    const Vector2 cellCentre = calculateArrowPosition(*cell);
    TutorialConfig config;
    config.hintPosition = TutorialHintPosition::Center;
    config.textBlockDesign = TutorialTextBlockDesign::NoContinueButtonRight;
    config.showSkip = false;
    config.customGirlY = girlYBelow(*cell, kGirlRows);
    TutorialArrowConfig hand;
    hand.type = TutorialArrowType::HandInPlace;
    hand.arrowSize = kHandSize;
    hand.arrowPosition = cellCentre;
    hand.moveArrow = true;
    hand.moveToPosition = buttonCentre;
    config.tutorialArrow = hand;
    // The circle is centred on the button yet must also take in the cell being dragged. A distance
    // of 500 gives a radius of 600, which leaves 100 beyond the cell's centre.
    const float radius = kDragRadiusFactor * std::hypot(buttonCentre.x - cellCentre.x, buttonCentre.y - cellCentre.y);
    showMoveOverlay(circleOverlay("You can add items to the inventory. Drag the object on the inventory icon.",
                                  buttonCentre, radius, config),
                    MergeMove{MergeMove::Type::Click, *cell, Point()});
}

// Runs on each delivery of the inventory list, whatever caused it, and moves on only when the
// count grew: from 2 to 3 does, from 3 to 2 does not. A null list counts as empty.
void MergeTutorial_Inventory::step2(const MergeContentListPtr& items) {
    const std::size_t stored = items ? items->size() : 0;
    const bool grew = stored > storedItems_;
    // Updated before the early return, so that an ignored delivery still becomes the base for the
    // next comparison. If the first list holds 2 items, it takes a third to move the lesson on.
    storedItems_ = stored;
    if (ended() || !grew || tutorialProgress_.progressId != kPointingStep) return;
    hideOverlay();
    tutorialStatus.moveToStep(3);
    // Opens the way for the pop-up half and, at the same time, makes step2 ignore anything stored
    // later.
    tutorialProgress_.progressId = kPopUpStep;
    allowNoCells();
    ButtonWithTutorial* inventory = inventoryButton_.get();
    GGButton* button = inventory ? inventory->button.get() : nullptr;
    if (!button) {
        passed();
        return;
    }
    showTapOverlay(button->gameObject(), "Tap the inventory icon to see what you have there.", kButtonHandAngle, 0);
}

// Takes down the board half's overlay and hold without passing it. The finish is left to the
// pop-up half, and an early close to onPopUpClosed.
void MergeTutorial_Inventory::onInventoryButton() {
    if (ended()) return;
    // The board keeps its empty input list until the pop-up half ends.
    hideOverlay();
    releaseBoard();
}

void MergeTutorial_Inventory::startTutorial(InventoryCell& cell, InventoryPopUp& inventoryPopUp) {
    if (tutorialProgress_.progressId != kPopUpStep) return;
    popUpHalf() = self<MergeTutorial_Inventory>();
    blockGUI_.block(inventoryPopUp.gameObject());
    step3(cell);
}

void MergeTutorial_Inventory::step3(InventoryCell& cell) {
    GGButton* button = cell.slotButton.get();
    if (!button) {
        passed();
        return;
    }
    slotButton_ = engine::Ref<GGButton>(button);
    // The listener holds a shared pointer to the lesson, so the pop-up half stays alive until
    // dropListeners removes it or the button's event goes.
    slotListener_ = button->signalOnClick().addListener([lesson = self<MergeTutorial_Inventory>()] {
        if (!lesson->ended()) lesson->passed();
    });
    allowNoCells();
    if (auto* board = dynamic_cast<MergeLevelScene*>(GameScene::activeScene())) blockGUI_.block(board->gameObject());
    // Above the pop-up the overlay is drawn over.
    showTapOverlay(cell.gameObject(), "Tap the item to return it to the board.", 0.0f, GameScene::NextDepth());
}

// Serves both halves: the board half adds no depth, while the pop-up half passes one that lifts
// the overlay over the pop-up.
void MergeTutorial_Inventory::showTapOverlay(engine::GameObject& target, std::string_view textKey, float handAngle,
                                             std::int32_t additionalDepth) {
    blockGUI_.let(target);
    const Vector2 centre = sceneCentreOf(target);
    TutorialConfig config;
    config.hintPosition = TutorialHintPosition::Center;
    config.textBlockDesign = TutorialTextBlockDesign::NoContinueButtonRight;
    config.showSkip = false;
    config.additionalDepth = additionalDepth;
    TutorialArrowConfig hand;
    hand.type = TutorialArrowType::Hand;
    hand.arrowAngle = handAngle;
    hand.arrowSize = kHandSize;
    hand.arrowPosition = centre;
    config.tutorialArrow = hand;
    addOverlay(circleOverlay(textKey, centre, kRadiusCells * cellSize(), config));
}

// May run more than once on the same half, since each reference is cleared after its listener is
// removed. A button that is already gone is skipped.
void MergeTutorial_Inventory::dropListeners() {
    if (GGButton* button = listenedButton_.get()) button->signalOnClick().removeListener(buttonListener_);
    listenedButton_ = nullptr;
    if (GGButton* button = slotButton_.get()) button->signalOnClick().removeListener(slotListener_);
    slotButton_ = nullptr;
}

void MergeTutorial_Inventory::onPopUpClosed() {
    for (std::weak_ptr<MergeTutorial_Inventory>* half : {&popUpHalf(), &boardHalf()}) {
        // Holds the lesson for the rest of the pass. The listeners may own the last other
        // references, and dropping them would otherwise destroy the lesson before leave is called.
        const std::shared_ptr<MergeTutorial_Inventory> lesson = half->lock();
        half->reset();
        // A lesson finished by the item's tap has emptied both slots already, so its progress is
        // not cancelled here.
        if (!lesson || lesson->ended()) continue;
        lesson->dropListeners();
        lesson->leave();
        if (!lesson->tutorialProgress_.isFinished()) lesson->tutorialProgress_.cancelStart();
    }
}

void MergeTutorial_Inventory::actionsOnEnd() {
    releaseBoard();
    tutorialProgress_.markAsFinished();
    dropListeners();
    // The board half still holds the clouds while the pop-up half ends the lesson.
    for (std::weak_ptr<MergeTutorial_Inventory>* half : {&popUpHalf(), &boardHalf()}) {
        const std::shared_ptr<MergeTutorial_Inventory> lesson = half->lock();
        half->reset();
        // The half that is ending is passed over, because its own hold and listeners were dropped
        // above.
        if (lesson && lesson.get() != this) {
            lesson->dropListeners();
            lesson->leave();
        }
    }
}

}  // namespace bw
