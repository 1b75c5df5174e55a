/*
 * Creates, finds and drops the objects that draw a board's items and clouds. Items are keyed by
 * content id rather than by cell, so a lookup still works after an item has moved. The maps own
 * the renderers, and the pointers and references handed out stay valid only until the entry is
 * released or replaced. Templates, positions, depths and rules all come from the rendering API,
 * which must outlive this object.
 */
#include "board_scene/scene/table_content_view.h"

#include <fmt/format.h>

#include "game/board/model/merge_rules.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"

namespace bw {

void TableContentView::renderInitialTable(const MergeTable& table) {
    for (const MergeCell& cell : table)
        if (cell.content) createCellContentRenderer(cell, cell.coordinates());
    // The marker is made once; a repeated call rebuilds the item views above but keeps the
    // existing sprite.
    if (activeCellSprite_) return;
    engine::GameObject* zone = api_.getPanel(ZDepth::BelowNormal);
    if (!zone) return;
    engine::GameObject* object =
        engine::GameObject::create("Sprite_" + api_.animationAssets().selectedCellSprite, zone);
    auto* sprite = object->addComponent<ui::Sprite>();
    sprite->setSprite(api_.animationAssets().selectedCellSprite);
    const int width = api_.tableRenderingInfo().itemWidth();
    sprite->setSize(width, width);
    // The depth is taken for cell (0, 0) and stays so: showing the marker elsewhere changes its
    // position only.
    sprite->setDepth(api_.getBaseDepth(ZDepth::BelowNormal, Point(0, 0)));
    const Vector2 at = api_.pointToPoint(Point(0, 0));
    object->transform().setLocalPosition({at.x, at.y, 0.0f});
    object->setActive(false);
    activeCellSprite_ = sprite;
}

CellContentView* TableContentView::viewOf(const MergeCellContent& content) const {
    const auto found = contentRenderers_.find(content.id());
    return found == contentRenderers_.end() ? nullptr : found->second.get();
}

CellContentRenderer* TableContentView::getContentRenderer(const MergeCellContent& content) {
    return viewOf(content);
}

void TableContentView::releaseContentRenderer(const MergeCellContent& content) {
    // Frees the view through its unique_ptr without calling destroy(), which is called only when a
    // view is replaced. A pointer got from getContentRenderer dangles afterwards.
    contentRenderers_.erase(content.id());
}

// Places a widget from the template, sizes it to a cell, draws the item and adds the overlays its
// state calls for, then stores the view. The target point is separate from the cell's own
// coordinates, so an item can be drawn first at another place.
CellContentRenderer& TableContentView::createCellContentRenderer(const MergeCell& cell, Point targetPoint) {
    const MergeCellContentPtr& content = cell.content;
    engine::GameObject* root = api_.placeTemplate(api_.animationAssets().contentWidgetTemplate, RenderingZone::Items);
    CellContentWidget* widget = root ? root->getComponent<CellContentWidget>() : nullptr;
    if (!widget) throw std::logic_error("The cell-content template is missing");
    const Vector2 at = api_.pointToPoint(targetPoint);
    root->transform().setLocalPosition({at.x, at.y, 0.0f});
    const int cellSize = api_.tableRenderingInfo().cellSize();
    widget->rootNode->setSize(cellSize, cellSize);
    auto view = std::make_unique<CellContentView>(api_, *widget);
    view->nameAfter(targetPoint);
    view->renderMainItem(content);
    const MergeRules* rules = api_.mergeRules();
    // Overlays need both an item and the rules; without either, the view keeps just its main
    // picture.
    if (content && content->item && rules) {
        const MergeItem& item = *content->item;
        // These checks are independent, so one item can carry several overlays, such as a
        // production mark and a task mark. Only the bubble and the web below exclude each other.
        if (MergeRules::isProductionType(item)) view->appendProductionIndicatorWidget(content->item);
        if (rules->hasItemRequiredForTask(&cell)) view->appendTaskItemOverlay();
        if (MergeRules::isTimeConstraintType(item)) view->appendTimeConstraintWidget();
        if (MergeRules::isLockedChestType(item)) view->appendClosedChestWidget();
        if (rules->isBlockedContent(&cell)) {
            if (MergeRules::isBubbleContent(*content))
                view->makeBubbleItem();
            else
                view->makeBlockedWithWeb();
        }
    }
    view->attachToInitialPoint(targetPoint);
    // Content without an id is filed under 0, so a second such view replaces the first. The slot
    // is taken only once the new view is complete; an exception before this point leaves the old
    // view in place.
    std::unique_ptr<CellContentView>& slot = contentRenderers_[content ? content->id() : 0];
    if (slot) slot->destroy();
    slot = std::move(view);
    return *slot;
}

CloudRenderer& TableContentView::createCloudRenderer(const TableCloudInfo& cloud) {
    std::unique_ptr<BoardCloudRenderer>& slot = cloudRenderers_[cloud.cloudId];
    // A known cloud id returns the existing renderer unchanged; the new cloud data is then not
    // used.
    if (!slot) slot = std::make_unique<BoardCloudRenderer>(api_, cloud);
    return *slot;
}

CloudRenderer* TableContentView::getCloudRenderer(const TableCloudInfo& cloud) {
    const auto found = cloudRenderers_.find(cloud.cloudId);
    return found == cloudRenderers_.end() ? nullptr : found->second.get();
}

std::vector<BoardCloudRenderer*> TableContentView::getCloudRenderers() const {
    std::vector<BoardCloudRenderer*> renderers;
    for (const auto& [id, renderer] : cloudRenderers_) renderers.push_back(renderer.get());
    return renderers;
}

void TableContentView::destroyCloudRenderer(const TableCloudInfo& cloud) {
    const auto found = cloudRenderers_.find(cloud.cloudId);
    if (found == cloudRenderers_.end()) return;
    found->second->runDestroyAnimation();
    // The entry goes as soon as the animation call returns, so getCloudRenderer finds nothing from
    // here on and a new create with this id builds a fresh renderer.
    cloudRenderers_.erase(found);
}

void TableContentView::updateTaskOverlay(const MergeCell& cell, Point point) {
    if (!cell.content) return;
    CellContentView* view = viewOf(*cell.content);
    const MergeRules* rules = api_.mergeRules();
    if (!view || !rules) return;
    // Evaluated anew on each call, so it must be called again when the tasks or the cell change.
    // The depth is set from the given point, which lets the overlay follow an item to another
    // cell.
    if (rules->hasItemRequiredForTask(&cell)) {
        view->showTaskItem();
        view->setDepthOfTaskItem(point);
    } else {
        view->hideTaskItem();
    }
}

void TableContentView::showActiveCellSprite(Vector2 position) {
    if (ui::Sprite* sprite = activeCellSprite_.get()) {
        sprite->transform().setLocalPosition({position.x, position.y, 0.0f});
        sprite->gameObject().setActive(true);
    }
}

void TableContentView::hideActiveCellSprite() {
    if (ui::Sprite* sprite = activeCellSprite_.get()) sprite->gameObject().setActive(false);
}

float TableContentView::playIdleAnimations(const MergeTable& table, IdleAnimationType type) {
    for (const MergeCell& cell : table) {
        if (!cell.content) continue;
        // Cells whose content has no view yet are passed over.
        if (CellContentView* view = viewOf(*cell.content); view && view->hasIdleAnimation())
            view->playIdleAnimation(type);
    }
    return 0.0f;
}

}  // namespace bw
