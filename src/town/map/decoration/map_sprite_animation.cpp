#include "town/map/decoration/map_sprite_animation.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/render/sprite_renderer.h"

#include <algorithm>

namespace bw {

void MapSpriteAnimation::setState(const std::string& state) {
    if (!can_run) return;
    animation_active = visibleInStates.empty() || std::ranges::find(visibleInStates, state) != visibleInStates.end();
    setEnabled(animation_active);
}

void MapSpriteAnimation::start() {
    // A record read without a frame rate has none: its first frame stays.
    FPS_time = FPS > 0 ? 1.0f / static_cast<float>(FPS) : 0.0f;
    next_frame_time = FPS_time;
    ren = gameObject().getComponent<render::SpriteRenderer>();
    if (sprites.empty() || !ren) {
        can_run = false;
        setEnabled(false);
        return;
    }
    if (animation_active) showFrame();
}

void MapSpriteAnimation::update() {
    if (!can_run || !animation_active || FPS <= 0) return;
    next_frame_time -= engine::Engine::current().time().deltaTime();
    if (next_frame_time < 0.0f) {
        showFrame();
        next_frame_time = FPS_time;
    }
}

void MapSpriteAnimation::showFrame() {
    render::SpriteRenderer* sprite = ren.get();
    if (!sprite || sprites.empty()) return;
    sprite->spriteName = sprites[static_cast<std::size_t>(frame)];
    frame = (frame + 1) % static_cast<int>(sprites.size());
}

}  // namespace bw
