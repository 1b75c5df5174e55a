/*
 * Steps a sprite renderer through a list of sprite names at a fixed rate, in chosen states. The
 * renderer and interval are prepared in start, setState switches the stepping on or off, and
 * update counts down to showFrame.
 */
#include "town/map/decoration/map_sprite_animation.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/render/sprite_renderer.h"

#include <algorithm>

namespace bw {

void MapSpriteAnimation::setState(const std::string& state) {
    if (!canRun_) return;
    animationActive_ = visibleInStates.empty() || std::ranges::find(visibleInStates, state) != visibleInStates.end();
    setEnabled(animationActive_);
}

void MapSpriteAnimation::start() {
    // A record read without a frame rate has none: its first frame stays.
    fpsTime_ = FPS > 0 ? 1.0f / static_cast<float>(FPS) : 0.0f;
    nextFrameTime_ = fpsTime_;
    ren_ = gameObject().getComponent<render::SpriteRenderer>();
    if (sprites.empty() || !ren_) {
        canRun_ = false;
        setEnabled(false);
        return;
    }
    if (animationActive_) showFrame();
}

void MapSpriteAnimation::update() {
    if (!canRun_ || !animationActive_ || FPS <= 0) return;
    nextFrameTime_ -= engine::Engine::current().time().deltaTime();
    // One update moves at most one frame, and the overshoot is dropped: at 10 FPS a 0.25 s update
    // still advances once.
    if (nextFrameTime_ < 0.0f) {
        showFrame();
        nextFrameTime_ = fpsTime_;
    }
}

void MapSpriteAnimation::showFrame() {
    render::SpriteRenderer* sprite = ren_.get();
    if (!sprite || sprites.empty()) return;
    sprite->spriteName = sprites[static_cast<std::size_t>(frame_)];
    // frame_ is the next frame to show, so three sprites run 0, 1, 2, 0.
    frame_ = (frame_ + 1) % static_cast<int>(sprites.size());
}

}  // namespace bw
