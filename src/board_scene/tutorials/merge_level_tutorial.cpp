/*
 * Carries the shared machinery of board lessons: step overlays, limits on which cells and buttons
 * react, and one way to finish. A lesson takes a hold, shows its steps through the overlay
 * helpers, and ends in passed or skip, which meet in onEnd, or in leave. Handlers registered on
 * the way hold shared pointers to the lesson, so ending also means dropping them. The board can go
 * away before the lesson does, so most access to it first checks the session token and yields null
 * or a default value once the session is gone.
 */
#include "board_scene/tutorials/merge_level_tutorial.h"

#include <algorithm>
#include <limits>

#include "board_scene/rendering/cloud_renderer.h"
#include "board_scene/rendering/i_rendering_api.h"
#include "board_scene/scene/merge_info_panel_view.h"
#include "board_scene/scene/merge_level_scene.h"
#include "board_scene/scene/table_content_view.h"
#include "board_scene/tutorials/board_tutorials_logic.h"
#include "board_scene/tutorials/button_arrow_placement.h"
#include "board_scene/tutorials/tutorial_progress.h"
#include "core/translation/translation.h"
#include "game/board/game/merge_game_runner.h"
#include "platform/engine/game_object.h"
#include "platform/ui/widget.h"
#include "shell/widgets/gg_button.h"

namespace bw {

namespace {

// The token is tested before the runner is touched, because the runner reference may dangle once
// the session is gone. A rendering API that is not a screen one also gives null.
IScreenRenderingApi* screenOf(MergeGameRunner& runner, const std::weak_ptr<const bool>& alive) {
    if (alive.expired() || !runner.isRunning()) return nullptr;
    return dynamic_cast<IScreenRenderingApi*>(&runner.renderingApi());
}

}  // namespace

MergeLevelTutorial::MergeLevelTutorial(MergeGameRunner& gameRunner, TutorialProgress& tutorialProgress)
    : gameRunner_(gameRunner), tutorialProgress_(tutorialProgress), sessionAlive_(gameRunner.aliveToken()) {}

// Covers a lesson destroyed without onEnd or leave; after either of them both calls find nothing
// left to do.
MergeLevelTutorial::~MergeLevelTutorial() {
    context_.unsubscribeAll();
    unblockClouds();
}

MergeInputHandler& MergeLevelTutorial::inputHandler() const {
    return gameRunner_.inputHandler();
}

bool MergeLevelTutorial::sessionRunning() const {
    return !sessionAlive_.expired() && gameRunner_.isRunning();
}

MergeLevelScene* MergeLevelTutorial::boardScene() const {
    IScreenRenderingApi* screen = screenOf(gameRunner_, sessionAlive_);
    return screen ? screen->parentScene() : nullptr;
}

MergeInfoPanelView* MergeLevelTutorial::infoPanel() const {
    MergeLevelScene* scene = boardScene();
    return scene && scene->mergeAnimation ? scene->mergeAnimation->mergeInfoPanel.get() : nullptr;
}

BoardTutorialsLogic* MergeLevelTutorial::lessonsLogic() const {
    return sessionRunning() ? dynamic_cast<BoardTutorialsLogic*>(&gameRunner_.tutorialsLogic()) : nullptr;
}

// An empty list lets no cell react, while nullopt lifts the restriction; the two must not be
// swapped.
void MergeLevelTutorial::allowNoCells() {
    if (sessionRunning()) inputHandler().setOnlyClickPoints(std::vector<Point>{});
}

// For a cell in row 6 and dy 4 this is the y of row 2. The row is not clamped, so row 2 with dy 4
// asks for row -2.
float MergeLevelTutorial::girlYBelow(Point cell, std::int32_t dy) const {
    // The board's rows count upwards.
    return getWorldPositionOfPoint(Point(cell.x, cell.y - dy)).y;
}

// Zero without a screen, so a radius computed from it is zero too.
float MergeLevelTutorial::cellSize() const {
    const IScreenRenderingApi* screen = screenOf(gameRunner_, sessionAlive_);
    return screen ? static_cast<float>(screen->tableRenderingInfo().cellSize()) : 0.0f;
}

void MergeLevelTutorial::passed() {
    tutorialStatus.fullTutorialPassed();
    onEnd();
}

void MergeLevelTutorial::skip() {
    onEnd();
}

// The order matters: ended_ is set before anything that can call back, so a nested passed, skip or
// onEnd returns at the first line. The input limit and the clouds are released before the lesson's
// own clean-up, and the subscriptions go last.
void MergeLevelTutorial::onEnd() {
    if (ended_) return;
    // The handlers that end the lesson may hold the last reference.
    const std::shared_ptr<MergeLevelTutorial> keep = weak_from_this().lock();
    // Only sets the finished flag, which passed has already set on its own path.
    tutorialStatus.fullTutorialSkipped();
    ended_ = true;
    addOverlay(nullptr);
    const bool running = sessionRunning();
    if (running) inputHandler().setOnlyClickPoints(std::nullopt);
    unblockClouds();
    actionsOnEnd();
    // Comes after actionsOnEnd, where lessons mark their progress finished, so the next lessons
    // are tried against the updated progress.
    if (running) gameRunner_.startTutorials();
    onEndAdditionalAction();
    context_.unsubscribeAll();
}

// Skips actionsOnEnd and startTutorials, so releaseBoard is called here directly. With ended_ set,
// a later passed or skip no longer runs the end sequence.
void MergeLevelTutorial::leave() {
    if (ended_) return;
    const std::shared_ptr<MergeLevelTutorial> keep = weak_from_this().lock();
    ended_ = true;
    addOverlay(nullptr);
    if (sessionRunning()) inputHandler().setOnlyClickPoints(std::nullopt);
    unblockClouds();
    releaseBoard();
    context_.unsubscribeAll();
}

// Only one overlay is tracked, so the old one is hidden before its reference is replaced. Handing
// in the overlay that is already active would hide it.
void MergeLevelTutorial::addOverlay(Tutorial* overlay) {
    if (activeOverlay_) activeOverlay_->hide();
    activeOverlay_ = overlay;
}

void MergeLevelTutorial::hideOverlay() {
    if (!ended_) addOverlay(nullptr);
}

// The overlay is replaced even when the session has stopped; only the input limit needs a running
// one.
void MergeLevelTutorial::showMoveOverlay(Tutorial* overlay, const std::optional<MergeMove>& move) {
    addOverlay(overlay);
    if (!sessionRunning()) return;
    inputHandler().setOnlyClickPoints(move ? std::optional<std::vector<Point>>(move->getPoints()) : std::nullopt);
}

// Throws without a board scene; circleOverlay checks for the scene first and returns null instead.
Tutorial& MergeLevelTutorial::createCircleOverlay(std::string_view text, const LevelTutorial::CircleConfig& circle,
                                                  const TutorialConfig& config) {
    IScreenRenderingApi* screen = screenOf(gameRunner_, sessionAlive_);
    MergeLevelScene* scene = screen ? screen->parentScene() : nullptr;
    if (!scene) throw std::logic_error("a board lesson's overlay needs its board scene");
    return LevelTutorial::createCircleOverlayStatic(scene->gameObject(), scene->sceneDepth(), text, circle, config);
}

Tutorial* MergeLevelTutorial::circleOverlay(std::string_view textKey, Vector2 centre, float radius,
                                            const TutorialConfig& config) {
    if (!boardScene()) return nullptr;
    return &createCircleOverlay(Translation::_(textKey),
                                LevelTutorial::CircleConfig::createCircle(centre.x, centre.y, radius), config);
}

Vector2 MergeLevelTutorial::sceneCentreOf(const engine::GameObject& object) const {
    MergeLevelScene* scene = boardScene();
    return scene ? LevelTutorial::getCenterPosition(scene->gameObject(), object) : Vector2();
}

engine::Vector3 MergeLevelTutorial::getWorldPositionOfPoint(Point point) const {
    const IScreenRenderingApi* screen = screenOf(gameRunner_, sessionAlive_);
    if (!screen) return {};
    return screen->tableRenderingInfo().tablePointToRealWorldSpace(
        Vector2(static_cast<float>(point.x), static_cast<float>(point.y)));
}

// The cell goes from table to world space, is flattened to z 0, and then goes into the scene's
// local space, where overlays are placed.
Vector2 MergeLevelTutorial::calculateArrowPosition(Point point) const {
    IScreenRenderingApi* screen = screenOf(gameRunner_, sessionAlive_);
    MergeLevelScene* scene = screen ? screen->parentScene() : nullptr;
    if (!scene) return {};
    engine::Vector3 world = getWorldPositionOfPoint(point);
    world.z = 0.0f;
    const engine::Vector3 local = scene->transform().inverseTransformPoint(world);
    return Vector2(local.x, local.y);
}

// Static, so that a lesson's start condition can ask through hasMergeHint before any lesson
// exists. Without a hint builder the answer is the same as for no pair.
std::optional<HintPair> MergeLevelTutorial::getHintForItem(MergeGameRunner& gameRunner, const MergeItem& item) {
    const MergeGameState& state = gameRunner.mergeMechanics().gameState();
    if (!state.hintBuilder) return std::nullopt;
    return state.hintBuilder->getHint(std::nullopt, std::nullopt, item.serializeId());
}

bool MergeLevelTutorial::hasMergeHint(MergeGameRunner& runner, const MergeItemPtr& item) {
    return item && getHintForItem(runner, *item).has_value();
}

// Pair it with releaseBoard, which undoes both the hold and the disabled panel buttons; the
// started mark stays.
void MergeLevelTutorial::startHoldingBoard(BoardHold hold) {
    tutorialProgress_.markAsStarted();
    if (MergeLevelScene* scene = boardScene()) {
        if (hold == BoardHold::BoardTouches)
            blockGUI_.blockBoardScene(*scene);
        else
            blockGUI_.block(scene->gameObject());
    }
    if (MergeInfoPanelView* panel = infoPanel()) panel->disableButtons();
}

void MergeLevelTutorial::releaseBoard() {
    blockGUI_.release();
    if (MergeInfoPanelView* panel = infoPanel()) panel->enableButtons();
}

// Needs a lesson owned by a shared pointer, since shared_from_this throws otherwise, so it cannot
// run in a constructor. With a null panel the board scene is still held, but there is no layout
// subscription to end the lesson.
void MergeLevelTutorial::startHoldingPanel(MergeInfoPanelView* panel) {
    tutorialProgress_.markAsStarted();
    if (MergeLevelScene* scene = boardScene()) blockGUI_.block(scene->gameObject());
    if (!panel) return;
    blockGUI_.block(panel->gameObject());
    panel->setNextSpeedUpFree(true);
    panel->layoutSubject.subscribe(
        &context_,
        [lesson = shared_from_this()](const MergeInfoActions::ActionsLayout& layout) {
            lesson->onSpeedUpLayoutChanged(layout);
        },
        false);
}

// The finished mark also makes onSpeedUpLayoutChanged ignore later layout changes. Taking the free
// speed-up back keeps an unused one from outliving the lesson.
void MergeLevelTutorial::releasePanel(MergeInfoPanelView* panel) {
    blockGUI_.release();
    tutorialProgress_.markAsFinished();
    if (panel) panel->setNextSpeedUpFree(false);
}

bool MergeLevelTutorial::showMergeStep(const MergeItemPtr& item, std::string_view textKey, float radiusCells,
                                       MergeGirl girl) {
    hideOverlay();
    blockGUI_.reapplyBoardScene(boardScene());
    const std::optional<HintPair> hint = item ? getHintForItem(gameRunner_, *item) : std::nullopt;
    if (!hint) return false;
    const MergeMove move{MergeMove::Type::Merge, hint->first, hint->second};
    const Vector2 a = calculateArrowPosition(move.pointA);
    const Vector2 b = calculateArrowPosition(move.pointB);
    const Point girlCell = girl == MergeGirl::BelowFirst
                               ? move.pointA
                               : Point((move.pointA.x + move.pointB.x) / 2, std::max(move.pointA.y, move.pointB.y));
    TutorialConfig config;
    config.hintPosition = TutorialHintPosition::Top;
    config.textBlockDesign = TutorialTextBlockDesign::NoContinueButtonRight;
    config.showSkip = false;
    config.customGirlY = girlYBelow(girlCell, kGirlRows);
    // The circle sits midway between the two cells: centres at (100, 40) and (300, 40) give (200,
    // 40).
    Tutorial* overlay =
        circleOverlay(textKey, Vector2((a.x + b.x) / 2.0f, (a.y + b.y) / 2.0f), radiusCells * cellSize(), config);
    // This can end the lesson while the new overlay is not yet the active one, so onEnd does not
    // hide it and the branch below must. Going on to showMoveOverlay would limit the input again
    // after the end sequence had lifted it. The result is still true, because a pair was found.
    showMergeHand(item);
    if (ended()) {
        if (overlay) overlay->hide();
        return true;
    }
    if (overlay) onOverlayPress(*overlay, &MergeLevelTutorial::skip);
    showMoveOverlay(overlay, move);
    return true;
}

// The arrow starts at the button's centre plus the offset: centre (300, 400) with offset (0, -150)
// gives (300, 250). If the button has a widget, its bounds then correct that point. Without a
// board scene the result is null, and the previous overlay is hidden all the same.
Tutorial* MergeLevelTutorial::showButtonOverlay(GGButton& button, std::string_view textKey, float radius,
                                                ButtonArrow arrow, TutorialHintPosition position,
                                                TutorialTextBlockDesign design) {
    blockGUI_.let(button.gameObject());
    const Vector2 centre = sceneCentreOf(button.gameObject());
    TutorialConfig config;
    config.hintPosition = position;
    config.textBlockDesign = design;
    config.showSkip = false;
    TutorialArrowConfig pointer;
    pointer.type = TutorialArrowType::Arrow;
    pointer.arrowAngle = arrow.angle;
    pointer.arrowSize = arrow.size;
    pointer.arrowPosition = Vector2(centre.x + arrow.offset.x, centre.y + arrow.offset.y);
    if (const auto* widget = button.gameObject().getComponent<ui::Widget>(); widget && boardScene()) {
        // Starts inverted, with the lows at the largest float and the highs at the lowest, so the
        // first corner sets all four sides.
        SceneBox box{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                     std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
        // The corners come in world space and the arrow is placed in the scene's, so each is
        // converted before it widens the box.
        for (const engine::Vector3& corner : widget->worldCorners()) {
            const engine::Vector3 local = boardScene()->transform().inverseTransformPoint(corner);
            box = {std::min(box.left, local.x), std::min(box.bottom, local.y), std::max(box.right, local.x),
                   std::max(box.top, local.y)};
        }
        pointer.arrowPosition = arrowPositionReaching(box, pointer.arrowPosition, arrow.angle, arrow.size);
    }
    config.tutorialArrow = pointer;
    Tutorial* overlay = circleOverlay(textKey, centre, radius, config);
    addOverlay(overlay);
    return overlay;
}

// A missing logic, a null item and a refused hint all end the lesson, so callers must check
// ended() before going on.
void MergeLevelTutorial::showMergeHand(const MergeItemPtr& item) {
    BoardTutorialsLogic* logic = lessonsLogic();
    if (!logic || !item || !logic->showMergeHintForItem(*item, std::nullopt)) passed();
}

void MergeLevelTutorial::showTapStep(Point cell, std::string_view textKey, float radiusCells,
                                     TutorialTextBlockDesign design) {
    const Vector2 centre = calculateArrowPosition(cell);
    TutorialConfig config;
    config.hintPosition = TutorialHintPosition::UpperEdge;
    config.textBlockDesign = design;
    config.showSkip = false;
    config.customGirlY = girlYBelow(cell, kGirlRows);
    TutorialArrowConfig hand;
    hand.type = TutorialArrowType::Hand;
    hand.arrowSize = kHandSize;
    hand.arrowPosition = centre;
    config.tutorialArrow = hand;
    Tutorial* overlay = circleOverlay(textKey, centre, radiusCells * cellSize(), config);
    if (overlay) onOverlayPress(*overlay, &MergeLevelTutorial::skip);
    // The progress moves on even when no overlay could be made.
    tutorialProgress_.progressId += 1;
    gameRunner_.mergeMechanics().gameState().setHint(std::nullopt);
    // A click concerns one cell, so the second point is only a filler.
    showMoveOverlay(overlay, MergeMove{MergeMove::Type::Click, cell, Point()});
}

// The blocker is filled first and then replaces any earlier one. Without a screen or a table view
// it stays empty, yet cloudsBlocked still reports true.
void MergeLevelTutorial::blockClouds() {
    auto blocker = std::make_unique<BlockGUI>();
    IScreenRenderingApi* screen = screenOf(gameRunner_, sessionAlive_);
    if (auto* view = screen ? dynamic_cast<TableContentView*>(&gameRunner_.tableRenderer()) : nullptr) {
        for (BoardCloudRenderer* cloud : view->getCloudRenderers()) {
            if (cloud && cloud->widget()) blocker->blockLayer(cloud->widget()->gameObject());
        }
    }
    cloudBlocker_ = std::move(blocker);
}

// Dropping the blocker makes repeated calls harmless, as onEnd, leave and the destructor may each
// come here.
void MergeLevelTutorial::unblockClouds() {
    if (!cloudBlocker_) return;
    cloudBlocker_->unblockGUI();
    cloudBlocker_.reset();
}

// The three layouts listed keep the lesson going; a change to any other passes it, unless its
// progress is already finished.
void MergeLevelTutorial::onSpeedUpLayoutChanged(MergeInfoActions::ActionsLayout newLayout) {
    using Layout = MergeInfoActions::ActionsLayout;
    if (newLayout == Layout::SpeedUpCrystalsTimer || newLayout == Layout::SpeedUpCrystalsRewarded ||
        newLayout == Layout::OpenChest)
        return;
    if (!tutorialProgress_.isFinished()) passed();
}

}  // namespace bw
