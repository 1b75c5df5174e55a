#pragma once

#include "platform/engine/engine.h"
#include "platform/render/renderer.h"
#include "platform/ui/pointer_state.h"
#include "platform/ui/sdl_touch_translator.h"
#include "platform/ui/touch.h"
#include "platform/ui/touch_dispatcher.h"

#include <SDL.h>

#include <functional>
#include <optional>
#include <vector>

namespace bw::ui {

// The UI's draw layer: above the world's layers.
inline constexpr int kUiDrawLayer = 10;

// Runs the widget toolkit on an engine and a renderer (window or headless). One at a time; it is the current
// UI system from construction to destruction.
//
// Input phase: touches handed over since the last input phase (injectTouch, handleEvent) go to the colliders
// (TouchDispatcher); events handed over by an input hook registered before this system reach them in the same
// frame. Draw phase: the widgets of every UI root are submitted (after whatever earlier draw hooks submitted),
// the renderer flushes the frame, the before-present callback runs, and the frame is presented.
class UiSystem {
public:
    UiSystem(engine::Engine& engine, render::Renderer& renderer);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    static UiSystem* tryCurrent();
    // Throws std::logic_error when there is none.
    static UiSystem& current();

    render::Renderer& renderer() const { return renderer_; }
    // The renderer's screen area: what the widgets are laid out on; touches count from its top-left corner.
    render::PixelSize screenSize() const { return renderer_.screenSize(); }
    // Screen pixels, y down.
    render::RectF safeArea() const;

    void injectTouch(const Touch& touch) {
        pending_.push_back(touch);
        pointer_.recordTouch(touch);
    }
    // SDL mouse and finger events (output pixels) become touches at the screen area's pixels; keyboard events go to the
    // selected input field; others are ignored.
    void handleEvent(const SDL_Event& event);

    // Whether the pointer's last known position (the last touch, or the mouse) lies over a collider that
    // would take a touch there.
    bool isPointerOverUi() const;
    std::optional<render::Vec2> lastPointerPosition() const { return pointerPosition_; }
    const TouchDispatcher& touches() const { return dispatcher_; }
    // The pointer polled per frame (the map's camera reads it); advanced in the input phase.
    PointerState& pointer() { return pointer_; }

    // Runs between the flush and the present of each frame, while the target holds the frame.
    void setBeforePresent(std::function<void()> callback) { beforePresent_ = std::move(callback); }

    // Submits the widgets of every UI root to the renderer (the draw phase does this each frame).
    void submitWidgets();

private:
    void deliverTouches();
    void drawFrame();

    engine::Engine& engine_;
    render::Renderer& renderer_;
    SdlTouchTranslator translator_;
    TouchDispatcher dispatcher_;
    PointerState pointer_;
    std::vector<Touch> pending_;
    std::optional<render::Vec2> pointerPosition_;
    std::function<void()> beforePresent_;
    engine::Engine::HookId inputHook_ = 0;
    engine::Engine::HookId drawHook_ = 0;
};

}  // namespace bw::ui
