/*
 * Turns pointer events into board touches. World positions become cell units for the
 * MergeUserInput, and releases and moves also carry the special drop point. Starting and stopping
 * tracking releases or takes the hold on the scene's routes, with isBlockingRoutes_ remembering
 * whether one is held.
 */
#include "board_scene/scene/board_touch_input.h"

#include "platform/engine/game_object.h"

namespace bw {

namespace {

engine::Vector3 worldOf(const ui::PointerEvent& event) {
    return {event.worldPosition.x, event.worldPosition.y, 0.0f};
}

}  // namespace

void BoardTouchInput::startTrackingTouch() {
    // Tested before tracking resumes, as it relies on the old state. The flag is cleared even when
    // the scene is gone, since there is then no hold to give back.
    if (!input_.isTrackingTouch() && isBlockingRoutes_) {
        if (GameScene* own = scene.get()) own->unblockInGameRoutes();
        isBlockingRoutes_ = false;
    }
    input_.startTrackingTouch();
}

void BoardTouchInput::stopTrackingTouch() {
    // Stopping twice takes one hold, not two. The flag is set only if a scene was there to block,
    // so each later release has a hold to match.
    if (input_.isTrackingTouch() && !isBlockingRoutes_) {
        if (GameScene* own = scene.get()) {
            own->blockInGameRoutes();
            isBlockingRoutes_ = true;
        }
    }
    input_.stopTrackingTouch();
}

void BoardTouchInput::destroy() {
    // Goes straight to the input, because this class's own stopTrackingTouch would take a new
    // routes hold. The handler is cleared last, so a touch ended here still has it.
    input_.stopTrackingTouch();
    if (isBlockingRoutes_) {
        if (GameScene* own = scene.get()) own->unblockInGameRoutes();
        isBlockingRoutes_ = false;
    }
    input_.setInputHandler(nullptr);
}

Vector2 BoardTouchInput::getGlobalPointCoordinates(engine::Vector3 worldPosition) const {
    const engine::Vector3 local = transform().inverseTransformPoint(worldPosition);
    // Without a rendering API the result stays in local pixels. With one and a cell size of 100,
    // local (250, 130) becomes (2.5, 1.3), inside column 2, row 1.
    if (!renderingApi) return {local.x, local.y};
    return renderingApi->tableRenderingInfo().getTouchPoint({local.x, local.y});
}

SpecialDropPoint BoardTouchInput::getSpecialDropPoint(engine::Vector3 worldPosition) const {
    const ui::Widget* zone = inventoryDropZone.get();
    if (!zone || !zone->gameObject().activeInHierarchy()) return SpecialDropPoint::None;
    // Testing in the zone's own space takes its position and scale into account. All four edges
    // count as inside.
    const engine::Vector3 local = zone->transform().inverseTransformPoint(worldPosition);
    const render::RectF rect = zone->localRect();
    const bool inside =
        local.x >= rect.x && local.x <= rect.right() && local.y >= rect.y && local.y <= rect.y + rect.height;
    return inside ? SpecialDropPoint::Inventory : SpecialDropPoint::None;
}

// A press carries no drop point; only a release or a move can be over the inventory.
void BoardTouchInput::onPress(bool pressed, const ui::PointerEvent& event) {
    const engine::Vector3 world = worldOf(event);
    if (pressed)
        input_.onTouchStart(getGlobalPointCoordinates(world));
    else
        input_.onTouchEnd(getGlobalPointCoordinates(world), getSpecialDropPoint(world));
}

void BoardTouchInput::onDrag(const ui::PointerEvent& event) {
    const engine::Vector3 world = worldOf(event);
    input_.onTouchMove(getGlobalPointCoordinates(world), getSpecialDropPoint(world));
}

void BoardTouchInput::update() {
    input_.onFrame();
}

}  // namespace bw
