/*
 * Ties the widget toolkit to the engine's frame through two phase hooks, one for input and one for
 * drawing. Events and injected touches gather in a queue between frames, and the input hook hands
 * them to the dispatcher in arrival order. The draw hook walks each top UI root, submits its
 * widgets, then flushes and presents. Positions are moved from output pixels to the screen area
 * before they are queued or stored.
 */
#include "platform/ui/ui_system.h"

#include "platform/engine/game_object.h"
#include "platform/ui/collider_hit.h"
#include "platform/ui/input_field.h"
#include "platform/ui/screen_metrics.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_tree.h"
#include "platform/ui/widget.h"

#include <stdexcept>

namespace bw::ui {
namespace {

UiSystem*& currentSystem() {
    static UiSystem* system = nullptr;  // current(): the one alive, from its construction to its destruction.
    return system;
}

}  // namespace

UiSystem::UiSystem(engine::Engine& engine, render::Renderer& renderer) : engine_(engine), renderer_(renderer) {
    // Checked before anything is registered, so a failed construction leaves the existing system
    // and the engine's hooks as they were.
    if (currentSystem()) throw std::logic_error("Only one UI system may exist at a time.");
    currentSystem() = this;
    inputHook_ = engine_.addPhaseHook(engine::FramePhase::Input, [this] { deliverTouches(); });
    drawHook_ = engine_.addPhaseHook(engine::FramePhase::Draw, [this] { drawFrame(); });
}

UiSystem::~UiSystem() {
    // The hooks capture this object, so they must be gone before it is.
    engine_.removePhaseHook(inputHook_);
    engine_.removePhaseHook(drawHook_);
    currentSystem() = nullptr;
}

UiSystem* UiSystem::tryCurrent() {
    return currentSystem();
}

UiSystem& UiSystem::current() {
    if (!currentSystem()) throw std::logic_error("There is no UI system.");
    return *currentSystem();
}

render::RectF UiSystem::safeArea() const {
    return ui::safeArea(screenSize());
}

void UiSystem::handleEvent(const SDL_Event& event) {
    if (InputField::handleKeyboardEvent(event)) return;
    const SDL_Rect area = renderer_.screenArea();
    // Subtracted from output positions: with an area starting at x = 100, a touch at output x =
    // 150 lands at 50.
    const render::Vec2 origin{static_cast<float>(area.x), static_cast<float>(area.y)};
    if (std::optional<Touch> touch = translator_.translate(event, renderer_.outputSize())) {
        touch->position = touch->position - origin;
        injectTouch(*touch);
    }
    // Taken even when the event made no touch, so a mouse that only hovers still moves the
    // pointer.
    if (const auto mouse = translator_.mousePosition()) {
        pointerPosition_ = *mouse - origin;
        pointer_.recordMousePosition(*pointerPosition_);
    }
    pointer_.recordEvent(event);
}

bool UiSystem::isPointerOverUi() const {
    return pointerPosition_ && findTopCollider(*pointerPosition_).has_value();
}

void UiSystem::deliverTouches() {
    pointer_.advanceFrame();
    std::vector<Touch> due;
    // Handlers may inject touches while these are delivered. The swap keeps the loop's list
    // unchanged, and the new touches wait for the next input phase.
    due.swap(pending_);
    for (const Touch& touch : due) {
        pointerPosition_ = touch.position;
        dispatcher_.deliver(touch);
    }
}

void UiSystem::submitWidgets() {
    const render::Transform2D previousView = renderer_.view();
    for (UiRoot* root : topUiRoots()) {
        const render::OrthographicCamera camera = root->camera();
        renderer_.setView(camera.viewTransform());
        const float pixelsPerUnit = camera.pixelsPerUnit();
        walkUiTree(*root, [&](const UiNode& node) {
            for (Widget* widget : node.widgets) {
                const render::SortKey key{kUiDrawLayer, static_cast<float>(node.panelDepth),
                                          static_cast<float>(widget->depth())};
                // The node's alpha leaves out the widgets on the object itself, so each widget's
                // own is multiplied in here: 0.5 from above and 0.8 of its own give 0.4.
                widget->draw({renderer_, node.world, node.alpha * widget->alpha(), key, node.clip, pixelsPerUnit});
            }
        });
    }
    // Each root set its own view; whoever draws next gets back the one that was set before.
    renderer_.setView(previousView);
}

void UiSystem::drawFrame() {
    submitWidgets();
    renderer_.flush();
    if (beforePresent_) beforePresent_();
    renderer_.present();
}

}  // namespace bw::ui
