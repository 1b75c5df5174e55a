#pragma once

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/touch.h"
#include "platform/ui/ui_root.h"

#include <map>
#include <optional>

namespace bw::ui {

// Sends touches to colliders: a touch that begins presses the topmost collider under it (findTopCollider),
// and that collider's object keeps the touch (drags, then the release and maybe a click) until it ends.
class TouchDispatcher {
public:
    void deliver(const Touch& touch);

    // The last touch delivered.
    std::optional<Touch> lastTouch() const { return lastTouch_; }
    // The object that holds the touch, or none.
    engine::GameObject* pressedObject(int touchId) const;

private:
    struct HeldTouch {
        engine::Ref<engine::GameObject> object;
        engine::Ref<UiRoot> root;
        render::Vec2 startWorld;
        render::Vec2 lastWorld;
        bool mayClick = true;
    };

    void begin(const Touch& touch);
    void move(const Touch& touch, HeldTouch& held);
    void end(const Touch& touch, HeldTouch& held);
    static render::Vec2 toWorld(const HeldTouch& held, render::Vec2 screen);

    std::map<int, HeldTouch> held_;
    std::optional<Touch> lastTouch_;
};

}  // namespace bw::ui
