/*
 * Gives board lessons their common ground: a single active overlay, limits on the cells that
 * react, conversion from cells to scene positions, and one end sequence. Passing and skipping both
 * lead to onEnd, which clears the shared state, lets the derived lesson release its own, and then
 * has the runner start tutorials again. Position and size helpers return zeros when the session
 * has no screen, while creating an overlay without a scene throws.
 */
#include "board_screen/tutorials/merge_level_tutorial.h"

#include "board/game/merge_game_runner.h"
#include "board_screen/rendering/cloud_renderer.h"
#include "board_screen/rendering/i_rendering_api.h"
#include "board_screen/scene/merge_level_scene.h"
#include "board_screen/scene/table_content_view.h"
#include "board_screen/tutorials/tutorial_progress.h"
#include "platform/engine/game_object.h"

namespace bw {

namespace {

// Null when the session is not running or when its rendering API is not a screen one, so callers
// must test the result.
IScreenRenderingApi* screenOf(MergeGameRunner& runner) {
    return runner.isRunning() ? dynamic_cast<IScreenRenderingApi*>(&runner.renderingApi()) : nullptr;
}

}  // namespace

MergeLevelTutorial::MergeLevelTutorial(MergeGameRunner& gameRunner, TutorialProgress& tutorialProgress)
    : gameRunner_(gameRunner), tutorialProgress_(tutorialProgress) {}

// Covers a lesson destroyed without reaching onEnd; after onEnd the cloud call does nothing. The
// actionsOnEnd hook is not run from here.
MergeLevelTutorial::~MergeLevelTutorial() {
    context_.unsubscribeAll();
    unblockClouds();
}

MergeInputHandler& MergeLevelTutorial::inputHandler() const {
    return gameRunner_.inputHandler();
}

float MergeLevelTutorial::cellSize() const {
    const IScreenRenderingApi* screen = screenOf(gameRunner_);
    return screen ? static_cast<float>(screen->tableRenderingInfo().cellSize()) : 0.0f;
}

void MergeLevelTutorial::passed() {
    tutorialStatus.fullTutorialPassed();
    onEnd();
}

void MergeLevelTutorial::skip() {
    onEnd();
}

void MergeLevelTutorial::onEnd() {
    if (ended_) return;
    // The handlers that end the lesson may hold the last reference.
    const std::shared_ptr<MergeLevelTutorial> keep = weak_from_this().lock();
    tutorialStatus.fullTutorialSkipped();
    // Set before anything is released, so that a call to passed or skip made by the steps below
    // returns at once instead of running the sequence twice.
    ended_ = true;
    // Not hideOverlay, which does nothing once ended_ is true.
    addOverlay(nullptr);
    const bool running = gameRunner_.isRunning();
    if (running) inputHandler().setOnlyClickPoints(std::nullopt);
    unblockClouds();
    actionsOnEnd();
    // Comes after actionsOnEnd, so this lesson's blocks and progress are settled before another
    // lesson can start.
    if (running) gameRunner_.startTutorials();
    onEndAdditionalAction();
    // Last, because it drops handlers that hold this lesson; the local pointer above keeps the
    // object alive until the return.
    context_.unsubscribeAll();
}

void MergeLevelTutorial::addOverlay(Tutorial* overlay) {
    if (activeOverlay_) activeOverlay_->hide();
    activeOverlay_ = overlay;
}

void MergeLevelTutorial::hideOverlay() {
    if (!ended_) addOverlay(nullptr);
}

void MergeLevelTutorial::showMoveOverlay(Tutorial* overlay, const std::optional<MergeMove>& move) {
    addOverlay(overlay);
    if (!gameRunner_.isRunning()) return;
    inputHandler().setOnlyClickPoints(move ? std::optional<std::vector<Point>>(move->getPoints()) : std::nullopt);
}

Tutorial& MergeLevelTutorial::createCircleOverlay(std::string_view text, const LevelTutorial::CircleConfig& circle,
                                                  const TutorialConfig& config) {
    IScreenRenderingApi* screen = screenOf(gameRunner_);
    MergeLevelScene* scene = screen ? screen->parentScene() : nullptr;
    if (!scene) throw std::logic_error("a board lesson's overlay needs its board scene");
    return LevelTutorial::createCircleOverlayStatic(scene->gameObject(), scene->sceneDepth(), text, circle, config);
}

engine::Vector3 MergeLevelTutorial::getWorldPositionOfPoint(Point point) const {
    const IScreenRenderingApi* screen = screenOf(gameRunner_);
    if (!screen) return {};
    return screen->tableRenderingInfo().tablePointToRealWorldSpace(
        Vector2(static_cast<float>(point.x), static_cast<float>(point.y)));
}

Vector2 MergeLevelTutorial::calculateArrowPosition(Point point) const {
    IScreenRenderingApi* screen = screenOf(gameRunner_);
    MergeLevelScene* scene = screen ? screen->parentScene() : nullptr;
    if (!scene) return {};
    engine::Vector3 world = getWorldPositionOfPoint(point);
    // The depth is flattened before the conversion, so the cell's own z has no effect on the
    // resulting x and y.
    world.z = 0.0f;
    const engine::Vector3 local = scene->transform().inverseTransformPoint(world);
    return Vector2(local.x, local.y);
}

// The item's id is the only filter passed to the hint builder; a state without a builder counts as
// having no hint.
std::optional<HintPair> MergeLevelTutorial::getHintForItem(MergeGameRunner& gameRunner, const MergeItem& item) {
    const MergeGameState& state = gameRunner.mergeMechanics().gameState();
    if (!state.hintBuilder) return std::nullopt;
    return state.hintBuilder->getHint(std::nullopt, std::nullopt, item.serializeId());
}

void MergeLevelTutorial::blockClouds() {
    auto blocker = std::make_unique<BlockGUI>();
    IScreenRenderingApi* screen = screenOf(gameRunner_);
    if (auto* view = screen ? dynamic_cast<TableContentView*>(&gameRunner_.tableRenderer()) : nullptr) {
        for (BoardCloudRenderer* cloud : view->getCloudRenderers()) {
            if (cloud && cloud->widget()) blocker->blockLayer(cloud->widget()->gameObject());
        }
    }
    // Stored even when no cloud was found, so cloudsBlocked tells that blocking was requested, not
    // that a cloud is covered.
    cloudBlocker_ = std::move(blocker);
}

void MergeLevelTutorial::unblockClouds() {
    if (!cloudBlocker_) return;
    cloudBlocker_->unblockGUI();
    cloudBlocker_.reset();
}

// Three layouts keep the lesson going; a change to another one passes it, unless its progress is
// already finished.
void MergeLevelTutorial::onSpeedUpLayoutChanged(MergeInfoActions::ActionsLayout newLayout) {
    using Layout = MergeInfoActions::ActionsLayout;
    if (newLayout == Layout::SpeedUpCrystalsTimer || newLayout == Layout::SpeedUpCrystalsRewarded ||
        newLayout == Layout::OpenChest)
        return;
    if (!tutorialProgress_.isFinished()) passed();
}

}  // namespace bw
