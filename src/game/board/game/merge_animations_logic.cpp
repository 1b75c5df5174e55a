/*
 * Turns the events of the board's logic into drawing, sound, panel and tutorial calls on the view
 * reached through the game runner. Most calls look up the renderer of a content and quietly do
 * nothing when it has none, so the logic need not know what is drawn. New contents get a renderer
 * at a cell point, and destroying one starts its animation and then releases the renderer. The
 * state kept here is the merge gesture being taught, which stops repeated requests from restarting
 * it.
 */
#include "game/board/game/merge_animations_logic.h"

#include "game/board/game/merge_game_runner.h"
#include "game/board/game/merge_input_handler.h"
#include "platform/async/fire_and_forget.h"
#include "platform/engine/log.h"

namespace bw {

namespace {

constexpr ShineColor kWhite{};
constexpr float kShineExtraScale = 3.0f;
constexpr float kShineSpeed = 1.0f;
constexpr std::int32_t kOutOfStorageShines = 5;
constexpr std::int32_t kPutInStorageShines = 2;
constexpr float kProducedFlightSpeed = 1.0f;
constexpr float kTaskItemFlightSpeed = 1.7f;
constexpr float kArrowFadeSeconds = 0.1f;

}  // namespace

TableContentRenderer& MergeAnimationsLogic::tableRenderer() {
    return gameRunner_.tableRenderer();
}

// May be null, so the result has to be checked before use; the create calls return a reference
// instead.
CellContentRenderer* MergeAnimationsLogic::rendererOf(const MergeCellContent& content) {
    return tableRenderer().getContentRenderer(content);
}

void MergeAnimationsLogic::startGame() {
    MergeInfoPanel& panel = gameRunner_.renderingApi().infoPanel();
    panel.init(gameRunner_.inputHandler());
    panel.setDescriptionHowToPlay();
}

void MergeAnimationsLogic::renderInitialTable(const MergeTable& table) {
    tableRenderer().renderInitialTable(table);
}

void MergeAnimationsLogic::showFlyAnimation(const MergeCellContent& cellContent, Point targetLocation) {
    if (CellContentRenderer* renderer = rendererOf(cellContent)) renderer->flyAndAttach(targetLocation);
}

// The animation is started before the release, because afterwards the renderer must not be used
// through this content. The release does not wait for the animation to end; the returned task
// tracks that. A content without a renderer gives a task that is already complete.
async::Task<> MergeAnimationsLogic::destroyContent(const MergeCellContent& content, Vector2 destroyAtPoint,
                                                   bool overUi) {
    CellContentRenderer* renderer = rendererOf(content);
    if (!renderer) return async::Task<>::completed();
    async::Task<> animation = renderer->destroyAnimated(destroyAtPoint, overUi);
    tableRenderer().releaseContentRenderer(content);
    return animation;
}

// For callers that do not wait for the animation. The position is a cell point here, as overUi is
// false.
void MergeAnimationsLogic::destroyContent(const MergeCellContent& content, Vector2 destroyAtPoint) {
    async::fireAndForget(destroyContent(content, destroyAtPoint, false));
}

async::Task<> MergeAnimationsLogic::destroyContentOverUi(const MergeCellContent& content, Vector2 destroyAtPoint) {
    return destroyContent(content, destroyAtPoint, true);
}

void MergeAnimationsLogic::createMergeResult(const MergeCell& cell, Point targetPoint) {
    tableRenderer().createCellContentRenderer(cell, targetPoint).showAppearAnimation(targetPoint);
    gameRunner_.renderingApi().playSound(BoardSound::Merge);
}

// Creates the renderer at the starting cell and flies it to the target, so the item appears to
// come out of its producer. producerContent may be null, in which case the flight and the sound
// still play and just the producer's own animation is left out.
void MergeAnimationsLogic::createProducedItem(const MergeCellContent* producerContent, const MergeCell& newCell,
                                              Point startingPoint, Point targetPoint) {
    CellContentRenderer& renderer = tableRenderer().createCellContentRenderer(newCell, startingPoint);
    // An item that arrives under a visible blocking layer ends its flight with BlockedUnlock,
    // other items with JustProduced.
    const bool webbed = newCell.content && newCell.content->blockingLayers == BlockingLayerType::BlockedVisible;
    async::fireAndForget(renderer.showProductionAnimation(
        targetPoint, startingPoint, webbed ? ProductionArrival::BlockedUnlock : ProductionArrival::JustProduced,
        FlyCurve::EaseOut, kProducedFlightSpeed));
    if (producerContent) {
        if (CellContentRenderer* producer = rendererOf(*producerContent)) producer->showGeneratorAnimation();
    }
    gameRunner_.renderingApi().playSound(BoardSound::CreateMergeObject);
}

// Unlike a produced item, it appears directly in its target cell, with no flight.
void MergeAnimationsLogic::createOutOfStorageItem(const MergeCell& cell, Point targetPoint) {
    CellContentRenderer& renderer = tableRenderer().createCellContentRenderer(cell, targetPoint);
    renderer.showAppearAnimation(targetPoint);
    renderer.playOutOfStorageAnimation();
}

void MergeAnimationsLogic::showOutOfStorageAnimation() {
    gameRunner_.renderingApi().inventoryAnimations().playOutOfStorageShine(kWhite, kOutOfStorageShines,
                                                                           kShineExtraScale, kShineSpeed);
}

void MergeAnimationsLogic::showPutInStorageAnimation() {
    gameRunner_.renderingApi().inventoryAnimations().playPutInStorageShine(kWhite, kPutInStorageShines,
                                                                           kShineExtraScale, kShineSpeed);
}

void MergeAnimationsLogic::showUnblockCellAnimation(const MergeCellContent& content) {
    if (CellContentRenderer* renderer = rendererOf(content)) renderer->playDustAnimation();
}

void MergeAnimationsLogic::playBlockedItemSound() {
    gameRunner_.renderingApi().playSound(BoardSound::BlockedMerge);
}

void MergeAnimationsLogic::playSwapSound() {
    gameRunner_.renderingApi().playSound(BoardSound::SwapBlockedMerge);
}

void MergeAnimationsLogic::setContentMergeable(const MergeCellContent& content, bool isMergeable) {
    if (CellContentRenderer* renderer = rendererOf(content)) renderer->setIsMergeable(isMergeable);
}

void MergeAnimationsLogic::showSelectionAnimation(const MergeCell& cell) {
    if (!cell.content) return;
    if (CellContentRenderer* renderer = rendererOf(*cell.content)) renderer->showSelectedAnimation();
}

// Both items are animated or neither is, since a hint on a single item would not show a pair.
void MergeAnimationsLogic::showHint(const MergeCellContent& a, const MergeCellContent& b) {
    CellContentRenderer* rendererA = rendererOf(a);
    CellContentRenderer* rendererB = rendererOf(b);
    if (!rendererA || !rendererB) return;
    rendererA->showHintAnimation();
    rendererB->showHintAnimation();
}

void MergeAnimationsLogic::updateTimeConstraint(const MergeCellContent& content) {
    CellContentRenderer* renderer = rendererOf(content);
    if (!renderer) return;
    // Passed on even when it is empty, so a constraint that has ended is cleared from the drawing.
    renderer->setTimeConstraint(content.timeConstraintInfo);
    // The pin needs both the idle data, which says whether the chest is closed, and a renderer
    // that shows a closed chest; otherwise it is left as it is.
    if (content.idleBehaviourInfo && renderer->hasClosedChestDisplay()) {
        renderer->toggleClosedChestPin(content.idleBehaviourInfo->isClosedChest);
    }
}

void MergeAnimationsLogic::onIdleStateChange(const MergeCellContent& content) {
    // Acts when the content no longer has idle data; while it has some, the energy overlay keeps
    // running.
    if (content.idleBehaviourInfo) return;
    if (CellContentRenderer* renderer = rendererOf(content)) renderer->stopEnergyOverlayAnimations();
}

void MergeAnimationsLogic::playAllIdleAnimations(const MergeCellContent& content) {
    CellContentRenderer* renderer = rendererOf(content);
    if (!renderer) return;
    renderer->playIdleAnimation(IdleAnimationType::Frequent);
    renderer->playIdleAnimation(IdleAnimationType::Normal);
}

// Reaches the pending content widget alone, and just for Frequent; a Normal request does nothing
// here. Contents on the grid are animated one by one through playAllIdleAnimations.
void MergeAnimationsLogic::playIdleAnimations(IdleAnimationType type) {
    if (type == IdleAnimationType::Frequent) {
        gameRunner_.renderingApi().pendingContentWidget().playIdleAnimation(IdleAnimationType::Frequent);
    }
}

// Takes the shared pointer by value, so the content stays alive across the waits even if the board
// drops it meanwhile. The flight is awaited first, so that the destroy animation begins where the
// item arrived.
async::Task<> MergeAnimationsLogic::flyAndDestroyTaskItems(MergeCellContentPtr content, Point startingPoint,
                                                           Vector2 destroyAtPoint) {
    if (CellContentRenderer* renderer = rendererOf(*content)) {
        co_await renderer->showProductionAnimation(destroyAtPoint, startingPoint, ProductionArrival::None,
                                                   FlyCurve::Linear, kTaskItemFlightSpeed);
    }
    // Looks the renderer up again rather than reusing the pointer from before the wait. If it is
    // gone by then, this completes at once.
    co_await destroyContentOverUi(*content, destroyAtPoint);
}

void MergeAnimationsLogic::setCellSelectionPoint(const MergeCell& cell) {
    tableRenderer().showActiveCellSprite(gameRunner_.renderingApi().pointToPoint(cell.coordinates()));
}

// Also resets the panel text, to the undo text after an action that can be undone or else to the
// how-to-play text. removeCellSelection hides the frame and leaves the text alone.
void MergeAnimationsLogic::hideSelectedCell(bool showUndo) {
    tableRenderer().hideActiveCellSprite();
    MergeInfoPanel& panel = gameRunner_.renderingApi().infoPanel();
    if (showUndo)
        panel.setDescriptionUndo();
    else
        panel.setDescriptionHowToPlay();
}

void MergeAnimationsLogic::removeCellSelection() {
    tableRenderer().hideActiveCellSprite();
}

void MergeAnimationsLogic::setSelectedCellInfo(const MergeItem& item, const MergeItemInfo& itemInfo) {
    gameRunner_.renderingApi().infoPanel().setItemDescription(item, itemInfo);
}

void MergeAnimationsLogic::updateSelectedCellActions(const MergeCellContent& content, const MergeItemInfo& itemInfo) {
    gameRunner_.renderingApi().infoPanel().updateAvailableActions(content, itemInfo);
}

// An empty cell clears the widget. Otherwise a new renderer is created on each call and lent to
// the widget by pointer; the cell point (0, 0) is a fixed starting place, not the content's
// position on the board.
void MergeAnimationsLogic::showNextPendingContent(const MergeCell& cell) {
    PendingContentWidget& widget = gameRunner_.renderingApi().pendingContentWidget();
    if (!cell.content) {
        widget.setContentRenderer(nullptr);
        return;
    }
    widget.setContentRenderer(&tableRenderer().createCellContentRenderer(cell, Point(0, 0)));
}

void MergeAnimationsLogic::showMessage(std::string_view message) {
    gameRunner_.renderingApi().showMessage(message);
}

// Credits the item's own consumable type with the amount from itemInfo; callers with another type,
// source or amount use collectFixedConsumables.
void MergeAnimationsLogic::collectConsumables(const MergeItemInfo& itemInfo, const MergeCellContent& content) {
    collectFixedConsumables(content, content.item->mergeConsumableType, MergeConsumableSource::PickFromBoard,
                            itemInfo.consumeAmount);
}

// Call this before destroying the content: the flight's origin is read from its renderer, and once
// that is released the credit still goes through but without a starting position. The content must
// hold an item, as its serialize id is sent along.
void MergeAnimationsLogic::collectFixedConsumables(const MergeCellContent& content, MergeConsumableType consumableType,
                                                   MergeConsumableSource source, std::int32_t amount) {
    std::optional<engine::Vector3> origin;
    if (CellContentRenderer* renderer = rendererOf(content)) origin = renderer->worldPosition();
    IMergeConsumablesActions* actions = gameRunner_.mergeConsumablesActions();
    // Nothing is credited in this case; the log entry is the sole trace, since the caller gets no
    // result.
    if (!actions) {
        engine::Log::error("[MergeAnimationsLogic] No consumables actions to credit " + content.item->serializeId());
        return;
    }
    actions->collectConsumables(content.item->serializeId(), consumableType, source, amount, origin);
}

void MergeAnimationsLogic::renderCloud(const TableCloudInfo& cloud) {
    CloudRenderer& renderer = tableRenderer().createCloudRenderer(cloud);
    MergeGameRunner& runner = gameRunner_;
    // The handler runs on a later tap, so the cloud is captured by value; a reference to the
    // parameter could be dangling by then.
    renderer.setUnlockHandler(runner.whileRunning<>([&runner, cloud] { runner.inputHandler().unlockCloud(cloud); }));
}

void MergeAnimationsLogic::markCloudAsCanUnlock(const TableCloudInfo& cloud) {
    if (CloudRenderer* renderer = tableRenderer().getCloudRenderer(cloud)) renderer->showCanUnlockAnimation();
}

void MergeAnimationsLogic::destroyCloud(const TableCloudInfo& cloud) {
    tableRenderer().destroyCloudRenderer(cloud);
}

// Clearing the flag lets the next showTutorialMerge run in full even for the same two cells. Both
// arrows are hidden, the board's and the pending content's.
void MergeAnimationsLogic::hideTutorialArrow() {
    mergeTutorialActive_ = false;
    gameRunner_.renderingApi().tutorialArrow().setVisible(false);
    gameRunner_.renderingApi().pendingContentTutorialArrow().setVisible(false);
}

void MergeAnimationsLogic::showTutorialPendingContent() {
    gameRunner_.renderingApi().pendingContentTutorialArrow().setVisible(true);
}

// Changes the alpha alone and leaves setVisible and the remembered gesture untouched, so the arrow
// can fade out and back in during one tutorial step.
void MergeAnimationsLogic::setTutorialArrowVisibility(bool isVisible) {
    TutorialArrow& arrow = gameRunner_.renderingApi().tutorialArrow();
    arrow.stopAlphaTweens();
    arrow.fadeTo(isVisible ? 1.0f : 0.0f, kArrowFadeSeconds);
}

void MergeAnimationsLogic::showTutorialArrow() {
    TutorialArrow& arrow = gameRunner_.renderingApi().tutorialArrow();
    arrow.setVisible(true);
    // Running fades are stopped first, so that an earlier fade-out cannot compete with this fade
    // to full alpha.
    arrow.stopAlphaTweens();
    arrow.fadeTo(1.0f, kArrowFadeSeconds);
}

void MergeAnimationsLogic::showTutorialMerge(Point a, Point b) {
    // Repeated requests for the gesture already showing end here; without this the hand would
    // start over each time. The order counts: after cells (1, 2) and (1, 3), the same call
    // returns, while (1, 3) and (1, 2) starts a new gesture.
    if (mergeTutorialActive_ && mergeTutorialA_ == a && mergeTutorialB_ == b) return;
    mergeTutorialActive_ = true;
    mergeTutorialA_ = a;
    mergeTutorialB_ = b;
    showTutorialArrow();
    IRenderingApi& view = gameRunner_.renderingApi();
    view.tutorialArrow().setType(TutorialArrowType::HandInPlace);
    // The arrow works in view positions, so both cells are converted first.
    view.tutorialArrow().showPressAndMove(view.pointToPoint(a), view.pointToPoint(b));
    view.showHintImmediately();
}

// Shows a hand resting on one cell, without the press-and-move gesture or the hint that a merge
// step adds.
void MergeAnimationsLogic::showTutorialClick(Point point) {
    showTutorialArrow();
    TutorialArrow& arrow = gameRunner_.renderingApi().tutorialArrow();
    arrow.setType(TutorialArrowType::Hand);
    arrow.setPosition(gameRunner_.renderingApi().pointToPoint(point));
}

}  // namespace bw
