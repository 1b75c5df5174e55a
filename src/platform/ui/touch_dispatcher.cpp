/*
 * Binds a touch to the object under it at Began and sends its later steps there, wherever the
 * pointer goes. held_ keeps the object, its root, the start and last world points and whether a
 * click is still possible, by touch id. Handlers get the press, then drags, then the release, and
 * last a click if the touch stayed close to its start.
 */
#include "platform/ui/touch_dispatcher.h"

#include "platform/engine/log.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/collider_hit.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>
#include <vector>

namespace bw::ui {
namespace {

// Calls `send` on every enabled handler component of the object; handlers that go away meanwhile are skipped.
template <typename Send>
void sendToHandlers(engine::GameObject& object, const char* eventName, Send&& send) {
    // References are gathered before the first call because a handler may remove components; each
    // one is checked again just before its turn.
    std::vector<engine::Ref<engine::Component>> handlers;
    for (engine::Component* component : object.getComponents<engine::Component>()) {
        if (dynamic_cast<PointerHandler*>(component)) handlers.emplace_back(component);
    }
    for (const auto& handler : handlers) {
        engine::Component* component = handler.get();
        if (!component || !component->isActiveAndEnabled()) continue;
        // A handler that throws is logged, and the remaining ones still get the event.
        try {
            send(*dynamic_cast<PointerHandler*>(component));
        } catch (const std::exception& error) {
            engine::Log::exception(
                fmt::format("[UI] {} handler on {} failed: {}", eventName, object.name(), error.what()));
        } catch (...) {
            engine::Log::exception(fmt::format("[UI] {} handler on {} failed", eventName, object.name()));
        }
    }
}

float distance(render::Vec2 a, render::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

// Null both when the touch is not held and when its object has gone.
engine::GameObject* TouchDispatcher::pressedObject(int touchId) const {
    const auto found = held_.find(touchId);
    return found == held_.end() ? nullptr : found->second.object.get();
}

render::Vec2 TouchDispatcher::toWorld(const HeldTouch& held, render::Vec2 screen) {
    if (const UiRoot* root = held.root.get()) return root->screenToWorld(screen);
    // Without its root the touch stays at its last point, so the delta is zero and no drag is
    // sent.
    return held.lastWorld;
}

void TouchDispatcher::deliver(const Touch& touch) {
    lastTouch_ = touch;
    if (touch.phase == TouchPhase::Began) {
        begin(touch);
        return;
    }
    const auto found = held_.find(touch.id);
    if (found == held_.end()) return;
    if (touch.phase == TouchPhase::Moved) {
        move(touch, found->second);
    } else {
        // Copied and erased before any handler runs, so a handler already sees the touch as no
        // longer held, and changes to held_ cannot affect the copy.
        HeldTouch held = found->second;
        held_.erase(found);
        end(touch, held);
    }
}

void TouchDispatcher::begin(const Touch& touch) {
    if (const auto earlier = held_.find(touch.id); earlier != held_.end()) {
        // The end of the earlier touch with this id went missing: release it without a click.
        HeldTouch held = earlier->second;
        held_.erase(earlier);
        held.mayClick = false;
        end(Touch{touch.id, touch.position, TouchPhase::Ended}, held);
    }
    const std::optional<ColliderHit> hit = findTopCollider(touch.position);
    // A touch that starts on no collider is not held, so its moves and end are ignored.
    if (!hit) return;
    engine::GameObject& object = hit->collider->gameObject();
    // Recorded before the press is sent, so pressedObject already answers inside the handlers.
    held_[touch.id] = HeldTouch{&object, hit->root, hit->worldPosition, hit->worldPosition, true};
    const PointerEvent event{touch.id, touch.position, hit->worldPosition, {}};
    sendToHandlers(object, "Press", [&event](PointerHandler& handler) { handler.onPress(true, event); });
}

void TouchDispatcher::move(const Touch& touch, HeldTouch& held) {
    const render::Vec2 world = toWorld(held, touch.position);
    const render::Vec2 delta = world - held.lastWorld;
    held.lastWorld = world;
    // Never set back to true: a touch that strays too far and returns to its start does not click.
    if (distance(world, held.startWorld) > kClickTravel) held.mayClick = false;
    engine::GameObject* object = held.object.get();
    if (!object || (delta.x == 0.0f && delta.y == 0.0f)) return;
    const PointerEvent event{touch.id, touch.position, world, delta};
    sendToHandlers(*object, "Drag", [&event](PointerHandler& handler) { handler.onDrag(event); });
}

void TouchDispatcher::end(const Touch& touch, HeldTouch& held) {
    const render::Vec2 world = toWorld(held, touch.position);
    // Checked again because the release can come at a new position with no move before it.
    if (distance(world, held.startWorld) > kClickTravel) held.mayClick = false;
    engine::GameObject* object = held.object.get();
    if (!object) return;
    const PointerEvent event{touch.id, touch.position, world, world - held.lastWorld};
    sendToHandlers(*object, "Release", [&event](PointerHandler& handler) { handler.onPress(false, event); });
    // The release handlers may have destroyed the object, so the reference is tested again.
    if (!held.mayClick || !held.object) return;
    const std::optional<ColliderHit> over = findTopCollider(touch.position);
    // The object must also be topmost at the release point: a collider that now covers it, perhaps
    // opened by the release itself, prevents the click.
    if (!over || &over->collider->gameObject() != held.object.get()) return;
    sendToHandlers(*object, "Click", [&event](PointerHandler& handler) { handler.onClick(event); });
}

}  // namespace bw::ui
