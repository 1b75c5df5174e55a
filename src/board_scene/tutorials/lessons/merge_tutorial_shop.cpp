/*
 * Leads the player from the board's shop button to a free flash sale item, with one lesson object
 * for the board and another for the store. start chooses by progressId: 0 points at the shop
 * button, 1 runs the store half, and other values end the lesson. A press on the sale button, a
 * closed store, a skip and a timeout all arrive at endTutorial, whose work finished_ limits to one
 * run per object.
 */
#include "board_scene/tutorials/lessons/merge_tutorial_shop.h"

#include "board_scene/scene/merge_info_panel_view.h"
#include "board_scene/scene/merge_level_scene.h"
#include "board_scene/tutorials/level_tutorial.h"
#include "board_scene/tutorials/tutorial_progress.h"
#include "core/ticker/each_second.h"
#include "core/translation/translation.h"
#include "game/board/game/merge_game_runner.h"
#include "game/board/tables/merge_demand_manager.h"
#include "platform/engine/game_object.h"
#include "screens/store/game_store_pop_up.h"
#include "shell/widgets/candy_button.h"

namespace bw {

// The board half has no store_, so starting it with progressId already at 1 ends the lesson in
// storeStep.
MergeTutorial_Shop::MergeTutorial_Shop(MergeGameRunner& gameRunner, TutorialProgress& progress)
    : MergeLevelTutorial(gameRunner, progress) {}

MergeTutorial_Shop::MergeTutorial_Shop(MergeGameRunner& gameRunner, TutorialProgress& progress, Store store)
    : MergeLevelTutorial(gameRunner, progress), store_(std::move(store)) {}

void MergeTutorial_Shop::start() {
    // Done ahead of the switch because each branch can reach endTutorial, where unblockGUI turns
    // the buttons on again.
    if (MergeInfoPanelView* panel = infoPanel()) panel->disableButtons();
    switch (tutorialProgress_.progressId) {
        case 0:
            tutorialProgress_.markAsStarted();
            shopButtonStep();
            return;
        case 1:
            storeStep();
            return;
        default:
            endTutorial();
    }
}

void MergeTutorial_Shop::shopButtonStep() {
    MergeLevelScene* scene = boardScene();
    GGButton* button = scene && scene->topPanel ? scene->topPanel->shopButton.get() : nullptr;
    if (!button) {
        endTutorial();
        return;
    }
    blockGUI_.block(scene->gameObject());
    allowNoCells();
    // Set before the press, so that the store half finds 1 when it starts and takes its own
    // branch.
    tutorialProgress_.progressId = 1;
    shopButton_ = engine::Ref<GGButton>(button);
    shopListener_ =
        button->signalOnClick().addListener([lesson = self<MergeTutorial_Shop>()] { lesson->onShopButton(); });
    // The arrow points from the screen's middle: from above at a low button, from below at one in the top panel,
    // where an arrow above it would stand off the screen.
    const float side = sceneCentreOf(button->gameObject()).y > 0.0f ? -1.0f : 1.0f;
    // The sign flips offset and angle together: a button at y = 300 gets -1 for both, one at y =
    // -300 keeps both as declared.
    showButtonOverlay(*button, "Click the Shop to get free coins, items and other offers",
                      kButtonRadiusCells * cellSize(),
                      {Vector2(0.0f, side * kButtonArrowOffsetY), side * kButtonArrowAngle, kArrowSize},
                      TutorialHintPosition::Center, TutorialTextBlockDesign::NoContinueButton);
}

void MergeTutorial_Shop::onShopButton() {
    dropShopListener();
    if (finished_) return;
    hideOverlay();
    // Lifts the hold without ending the lesson, since the store has to be usable while the
    // progress waits at 1.
    unblockGUI();
    waitForStore();
}

// The timer judges by progressId because the store half is another object with its own finished_.
// If the value is still 1 when time is up, the board half ends the lesson; at 2 the ending belongs
// to the store half.
void MergeTutorial_Shop::waitForStore() {
    // A store that does not open, or closes before its half shows, must not leave the lesson active.
    EachSecond::waitSeconds(kStoreOpenSeconds, [lesson = self<MergeTutorial_Shop>()] {
        // The store half moves the step on to 2 once it shows.
        if (lesson->tutorialProgress_.progressId <= 1) lesson->endTutorial();
    });
}

void MergeTutorial_Shop::storeStep() {
    GameStorePopUp* popUp = store_ ? store_->popUp : nullptr;
    CandyButton* button = store_ ? store_->flashSaleButton : nullptr;
    if (!popUp || !button) {
        endTutorial();
        return;
    }
    gameStorePopUp_ = engine::Ref<GameStorePopUp>(popUp);
    flashSaleButton_ = engine::Ref<CandyButton>(button);
    if (MergeDemandManager::hasInstance()) MergeDemandManager::Instance().generateTutorialOffer();
    const auto lesson = self<MergeTutorial_Shop>();
    button->signalOnClick().addListener([lesson] {
        // endTutorial's own guard would not stop the callback below, so a press after the end has
        // to be turned away here. Closing the store or skipping does not run that callback.
        if (lesson->finished_) return;
        lesson->endTutorial();
        if (CallbackVoid callback = std::exchange(lesson->store_->tutorialEndCallback, nullptr)) callback();
    });
    popUp->signalOnHide().addListener([lesson] { lesson->endTutorial(); });
    blockGUI_.block(popUp->gameObject());
    if (MergeLevelScene* scene = boardScene()) blockGUI_.block(scene->gameObject());
    blockGUI_.let(button->gameObject());
    // Tells the board half's timer that the store did show.
    tutorialProgress_.progressId = 2;

    const engine::Vector3 item = store_->saleItemPosition;
    TutorialConfig config;
    config.hintPosition = TutorialHintPosition::Center;
    config.textBlockDesign = TutorialTextBlockDesign::NoContinueButtonRight;
    config.showSkip = true;
    // The sale item's position is local to the pop-up. The circle and the arrow use it directly,
    // while the girl's height is converted with transformPoint.
    config.customGirlY = popUp->transform().transformPoint({item.x, girlYForItem(item.y), item.z}).y;
    TutorialArrowConfig arrow;
    arrow.type = TutorialArrowType::Arrow;
    arrow.arrowAngle = kSaleArrowAngle;
    arrow.arrowSize = kArrowSize;
    arrow.arrowPosition = Vector2(item.x, item.y + kSaleArrowOffsetY);
    config.tutorialArrow = arrow;
    Tutorial& overlay = LevelTutorial::createCircleOverlayStatic(
        popUp->gameObject(), popUp->myDepth(), Translation::_("You can now get a FREE item in the Flash Sales"),
        LevelTutorial::CircleConfig::createCircle(item.x, item.y, kSaleRadius), config);
    // Kept separately because this overlay is created directly on the pop-up, so unblockGUI hides
    // it on its own besides calling hideOverlay.
    popUpOverlay_ = engine::Ref<Tutorial>(&overlay);
    overlay.signalSkipTutorialClick.addListener([lesson] { lesson->onSkip(); });
}

void MergeTutorial_Shop::onSkip() {
    // Comes before the pop-up is closed, so that the hide signal finds the lesson finished and
    // does nothing more.
    endTutorial();
    if (GameStorePopUp* popUp = gameStorePopUp_.get()) popUp->closeSelf();
    if (MergeDemandManager::hasInstance()) MergeDemandManager::Instance().generateOffer(true);
}

void MergeTutorial_Shop::endTutorial() {
    if (finished_) return;
    finished_ = true;
    // Dropping the listener and the subscriptions can release the last other owners, so this
    // reference keeps the object alive to the end of the method.
    const std::shared_ptr<MergeLevelTutorial> keep = shared_from_this();
    unblockGUI();
    dropShopListener();
    // Has to precede startTutorials, so that the search for the next lesson sees this one as
    // finished.
    tutorialProgress_.markAsFinished();
    context_.unsubscribeAll();
    if (sessionRunning()) gameRunner_.startTutorials();
}

// Serves both the middle of the lesson, after the shop button's press, and its end, which is why
// it leaves progress and finished_ alone. Either half can call it, as an overlay or panel that is
// absent is skipped.
void MergeTutorial_Shop::unblockGUI() {
    if (Tutorial* overlay = popUpOverlay_.get()) overlay->hide();
    popUpOverlay_ = nullptr;
    hideOverlay();
    if (sessionRunning()) inputHandler().setOnlyClickPoints(std::nullopt);
    blockGUI_.release();
    if (MergeInfoPanelView* panel = infoPanel()) panel->enableButtons();
}

void MergeTutorial_Shop::dropShopListener() {
    if (GGButton* button = shopButton_.get()) button->signalOnClick().removeListener(shopListener_);
    // Cleared so that a second call, such as endTutorial after onShopButton, has nothing to
    // remove.
    shopButton_ = nullptr;
}

}  // namespace bw
