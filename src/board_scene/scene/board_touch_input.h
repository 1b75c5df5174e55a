#pragma once

#include "board_scene/rendering/i_rendering_api.h"
#include "game/board/game/merge_user_input.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/widget.h"
#include "shell/scenes/game_scene.h"

namespace bw {

// The board's touch area: hands the toolkit's press, drag and release on it to the board's touch path in
// cell units (its local origin is the board's lower-left corner), ticks the board every frame, and while
// touches are not tracked holds one hold on its own scene's in-game routes.
class BoardTouchInput : public engine::Component, public ui::PointerHandler {
public:
    engine::Ref<ui::Widget> inventoryDropZone;
    IScreenRenderingApi* renderingApi = nullptr;
    // The scene whose routes wait while tracking is off.
    engine::Ref<GameScene> scene;

    MergeUserInput& userInput() { return input_; }
    bool isTrackingTouch() const { return input_.isTrackingTouch(); }
    bool isBlockingRoutes() const { return isBlockingRoutes_; }

    void startTrackingTouch();
    // A touch in progress ends: a dragged item drops back onto its cell.
    void stopTrackingTouch();
    void onPendingContentClick() { input_.onPendingContentTap(); }
    // Cell units of a UI world position.
    Vector2 getGlobalPointCoordinates(engine::Vector3 worldPosition) const;
    SpecialDropPoint getSpecialDropPoint(engine::Vector3 worldPosition) const;
    // Releases the routes hold and the input handler; the touch path does nothing afterwards.
    void destroy();

    void onPress(bool pressed, const ui::PointerEvent& event) override;
    void onDrag(const ui::PointerEvent& event) override;

protected:
    void update() override;

private:
    MergeUserInput input_;
    bool isBlockingRoutes_ = false;
};

}  // namespace bw
