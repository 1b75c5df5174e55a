/*
 * Builds the board's object tree, fits and centres its zones for the current table, and gives the
 * running game and the renderers their way to the screen parts. create() makes the tree; init()
 * then binds a game, lays the board out and makes the content view, and contentRenderer() throws
 * until that is done. Hints and idle passes are delays that schedule their own successors on the
 * view's tween manager: a hint chain ends once moveId_ has moved on, and both kinds end when no
 * game is running.
 */
#include "board_scene/scene/merge_basic_animation.h"

#include <stdexcept>

#include "board_scene/rendering/base_depth.h"
#include "board_scene/rendering/simple_items_renderer.h"
#include "board_scene/scene/merge_scene_theme.h"
#include "core/resources/sprite_names.h"
#include "game/board/game/merge_game_runner.h"
#include "game/board/model/merge_items_catalogue.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_templates.h"
#include "shell/scenes/game_scene.h"

namespace bw {

namespace {

// Unwraps a part that has to be there: an empty reference becomes a logic_error naming the part
// instead of a null dereference further on.
template <typename T>
T& required(const engine::Ref<T>& part, const char* name) {
    if (T* value = part.get()) return *value;
    throw std::logic_error(std::string("The board view has no ") + name);
}

// The bottom-left pivot makes the zone extend right and up from its own position;
// initTableRenderer() counts on this when it centres a zone by moving it back half its size.
engine::GameObject& zoneObject(const char* name, engine::GameObject& parent) {
    engine::GameObject& object = *engine::GameObject::create(name, &parent);
    object.addComponent<ui::Widget>()->setPivot(ui::Pivot::BottomLeft);
    return object;
}

}  // namespace

// Leaves mergeInfoPanel, pendingContent and buttonInventoryAnimations empty. Whoever builds the
// scene assigns them, and their accessors throw until then.
MergeBasicAnimation& MergeBasicAnimation::create(engine::GameObject& parent) {
    engine::GameObject& root = *engine::GameObject::create("BoardView", &parent);
    auto* view = root.addComponent<MergeBasicAnimation>();
    view->tableWrap = root.addComponent<ui::Widget>();
    view->tweenManager = root.addComponent<UTweenManager>();
    view->context = root.addComponent<RootSubjectContext>();
    engine::GameObject& items = *engine::GameObject::create("ItemsPanel", &root);
    view->itemsPanel = items.addComponent<ui::Panel>();
    engine::GameObject& background = *engine::GameObject::create("TableRenderer", &items);
    view->tableRenderer = background.addComponent<TableRenderer>();
    view->tableRenderer->tableTextures.tableSprite = std::string(sprite_names::kBoardTiles);
    view->tableRenderer->tableTextures.tutorialSprite = std::string(sprite_names::kBoardMask);
    view->underZone = &zoneObject("UnderZone", items);
    view->itemsZone = &zoneObject("ItemsZone", items);
    engine::GameObject& score = *engine::GameObject::create("ScorePanel", &root);
    view->scorePanel = score.addComponent<ui::Panel>();
    view->scoreZone = &zoneObject("ScoreZone", score);
    view->defaultTutorialArrow = &TutorialArrowWidget::create(*view->scoreZone, "TutorialArrow");
    return *view;
}

TableContentRenderer& MergeBasicAnimation::contentRenderer() {
    if (!contentRenderer_) throw std::logic_error("The board view is not bound to a game");
    return *contentRenderer_;
}

void MergeBasicAnimation::init(MergeGameRunner& gameRunner) {
    gameRunner_ = &gameRunner;
    if (defaultTutorialArrow) defaultTutorialArrow->setVisible(false);
    if (pendingContent && pendingContent->tutorialArrow) pendingContent->tutorialArrow->setVisible(false);
    // Called for its side effect: it builds the lazily made item rendering data now, before any
    // renderer asks for it.
    itemsRendering();
    // Starting from an empty set keeps a second init() from registering the same factory twice.
    itemRenderFactories_ = ItemRendererFactories();
    itemRenderFactories_.add(std::make_unique<SimpleItemsRendererFactory>(*this));
    initTableRenderer(gameRunner.currentTable());
    contentRenderer_ = std::make_unique<TableContentView>(*this);
}

// Reads renderingZoneSize_, so setRenderingZoneSize() has to come first. The cell size is fitted
// to that area, and the content size derived from it is then shared by all zones.
void MergeBasicAnimation::initTableRenderer(const MergeTable& board) {
    tableSize_ = Size(board.width(), board.height());
    const std::int32_t cellSize = TableRenderingInfo::fitCellSize(renderingZoneSize_.width, renderingZoneSize_.height,
                                                                  board.width(), board.height());
    tableRenderingInfo_.emplace(cellSize, board.width(), board.height(), itemsZone.get());
    const Size content = tableRenderingInfo_->contentSize();
    if (TableRenderer* renderer = tableRenderer.get())
        renderer->createNormalTable(&board, tableRenderingInfo_->cellSize(), true);
    // Centres an object on its parent and keeps its z: content of 700 by 900 puts the bottom-left
    // corner at (-350, -450). Giving each zone the same size and offset lets one cell position
    // serve in all of them.
    const auto place = [&](engine::GameObject* object) {
        if (!object) return;
        if (auto* widget = object->getComponent<ui::Widget>()) widget->setSize(content.width, content.height);
        const float z = object->transform().localPosition().z;
        object->transform().setLocalPosition(
            {-static_cast<float>(content.width) / 2.0f, -static_cast<float>(content.height) / 2.0f, z});
    };
    place(itemsZone.get());
    place(scoreZone.get());
    place(underZone.get());
    place(tableRenderer ? &tableRenderer->gameObject() : nullptr);
    // The delayed calls hold a reference they test first, so a view destroyed in the meantime is
    // not touched. The frequent loop starts at 0.5 s and the normal one at 0.75 s.
    const engine::Ref<MergeBasicAnimation> self(this);
    tween().delayTime(kNormalIdleStart, [self] {
        if (self) self->playIdleAnimations(IdleAnimationType::Normal, IDLE_ANIMATIONS_DELAY);
    });
    tween().delayTime(kFrequentIdleStart, [self] {
        if (self) self->playIdleAnimations(IdleAnimationType::Frequent, kFrequentIdleDelay);
    });
}

// Once this is true, callers may use gameRunner_ and tween() without further checks.
bool MergeBasicAnimation::isGameRunning() const {
    return gameRunner_ && gameRunner_->isRunning() && tweenManager;
}

void MergeBasicAnimation::playIdleAnimations(IdleAnimationType type, float delayBetween) {
    if (!isGameRunning()) return;
    // The length of the content's animations is added to the pause, so the pause counts from the
    // end of the pass: a normal pass of 1.2 s is followed by the next one 3.7 s after it began.
    const float passLength =
        contentRenderer_ ? contentRenderer_->playIdleAnimations(gameRunner_->currentTable(), type) : 0.0f;
    gameRunner_->animationsLogic().playIdleAnimations(type);
    const engine::Ref<MergeBasicAnimation> self(this);
    tween().delayTime(passLength + delayBetween, [self, type, delayBetween] {
        if (self) self->playIdleAnimations(type, delayBetween);
    });
}

void MergeBasicAnimation::showHint(bool accelerate) {
    // Taking a new number cancels the chain before it. If chain 4 is running, onMoveStart() makes
    // the number 5 and onMoveEnd() makes it 6 and starts chain 6; the next step of chain 4 sees
    // the mismatch and stops.
    const std::int32_t number = ++moveId_;
    if (!tweenManager) return;
    const engine::Ref<MergeBasicAnimation> self(this);
    tween().delayTime(accelerate ? 0.0f : FIRST_HINT, [self, number] {
        if (self) self->showHintStep(number);
    });
}

// A stale number returns without scheduling a successor, which is how a chain ends. At most one
// chain therefore stays alive, hinting every HINT_INTERVAL seconds.
void MergeBasicAnimation::showHintStep(std::int32_t number) {
    if (number != moveId_ || !isGameRunning()) return;
    gameRunner_->mergeMechanics().showHint();
    const engine::Ref<MergeBasicAnimation> self(this);
    tween().delayTime(HINT_INTERVAL, [self, number] {
        if (self) self->showHintStep(number);
    });
}

// A null theme or an empty background name keeps the present sprite, which after create() is the
// default board tiles.
void MergeBasicAnimation::applyTheme(const MergeSceneTheme* theme) {
    if (theme && !theme->tableBackground.empty() && tableRenderer)
        tableRenderer->tableTextures.tableSprite = theme->tableBackground;
}

Vector2 MergeBasicAnimation::pointToPoint(Point point) const {
    return tableRenderingInfo().pointToPoint(point);
}

// Picks the asset for the sound and passes it to the inherited playSound overload. That overload
// is visible here only through the using declaration in the class, as this override would
// otherwise hide it.
void MergeBasicAnimation::playSound(BoardSound sound) {
    const BasicAnimationAssets& assets = basicAnimationAssets;
    switch (sound) {
        case BoardSound::Merge:
            playSound(assets.soundMerge);
            return;
        case BoardSound::BlockedMerge:
            playSound(assets.soundBlockedMerge);
            return;
        case BoardSound::SwapBlockedMerge:
            playSound(assets.soundSwapBlockedMerge);
            return;
        case BoardSound::CreateMergeObject:
            playSound(assets.soundCreateMergeObject);
            return;
    }
}

ISubjectContext& MergeBasicAnimation::subjectContext() {
    return required(context, "subscription context");
}

MergeInfoPanel& MergeBasicAnimation::infoPanel() {
    return required(mergeInfoPanel, "info panel");
}

PendingContentWidget& MergeBasicAnimation::pendingContentWidget() {
    return required(pendingContent, "pending-content widget");
}

TutorialArrow& MergeBasicAnimation::tutorialArrow() {
    return required(defaultTutorialArrow, "tutorial arrow");
}

// Unwraps in two steps, so that the exception tells a missing widget from a widget without an
// arrow.
TutorialArrow& MergeBasicAnimation::pendingContentTutorialArrow() {
    return required(required(pendingContent, "pending-content widget").tutorialArrow, "pending-content arrow");
}

ButtonInventoryAnimations& MergeBasicAnimation::inventoryAnimations() {
    return required(buttonInventoryAnimations, "inventory button shine");
}

// The message is dropped when no game scene is active.
void MergeBasicAnimation::showMessage(std::string_view message) {
    if (GameScene* scene = GameScene::activeScene()) scene->showToast(std::string(message));
}

// Made from the catalogue that is current at the first call, then reused by later calls.
AllMergeItemsRendering& MergeBasicAnimation::itemsRendering() {
    if (!itemsRendering_) itemsRendering_ = AllMergeItemsRendering::fromCatalogue(MergeItemsCatalogue::current());
    return *itemsRendering_;
}

// Throws until initTableRenderer() has run, so pointToPoint() has the same precondition.
const TableRenderingInfo& MergeBasicAnimation::tableRenderingInfo() const {
    if (!tableRenderingInfo_) throw std::logic_error("The board view has no board yet");
    return *tableRenderingInfo_;
}

// Null while no game is bound, including after clearGameRunner(), so callers have to test it.
MergeRules* MergeBasicAnimation::mergeRules() {
    return gameRunner_ ? &gameRunner_->mergeRules() : nullptr;
}

MergeItemRendererPtr MergeBasicAnimation::createItemRenderer(const MergeItemPtr& mergeItem) {
    return itemRenderFactories_.create(mergeItem);
}

// Falls back to the widget's own transform when it has no dedicated place, and gives null when
// there is no widget at all.
engine::Transform* MergeBasicAnimation::pendingContentPlace() {
    if (!pendingContent) return nullptr;
    return pendingContent->pendingContentPlace ? &pendingContent->pendingContentPlace->transform()
                                               : &pendingContent->transform();
}

// The height comes from the last initTableRenderer() call, so depths follow the board now laid
// out.
std::int32_t MergeBasicAnimation::getBaseDepth(ZDepth depth, Point point) const {
    return baseDepth(depth, point, tableSize_.height);
}

// Flying and dragged items go to the score zone, outside the items panel; all other depths share
// the items zone. Both zones get the same size and offset, so an item keeps its local cell
// position when it changes zone.
engine::GameObject* MergeBasicAnimation::getPanel(ZDepth depth) {
    if (depth == ZDepth::FlyingDepth || depth == ZDepth::DraggingDepth) return scoreZone.get();
    return itemsZone.get();
}

UTweenManager& MergeBasicAnimation::tween() {
    return required(tweenManager, "tween manager");
}

// Only the items zone takes templates. Null stands for another zone, a missing items zone or a
// template that could not be made.
engine::GameObject* MergeBasicAnimation::placeTemplate(const std::string& templateName, RenderingZone zone) {
    if (zone != RenderingZone::Items || !itemsZone) return nullptr;
    auto instance = engine::Engine::current().templates().instantiate(templateName, itemsZone.get());
    return instance ? instance->root : nullptr;
}

}  // namespace bw
