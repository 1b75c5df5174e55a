#pragma once

#include "platform/engine/engine.h"
#include "platform/render/renderer.h"

#include <cstdint>
#include <functional>

namespace bw::render {

class WorldCamera;

// What the world's draw-phase work leaves for later draw hooks.
enum class WorldFrameEnd {
    LeaveToLaterHooks,  // a later draw hook (the UI) flushes and presents the frame
    FlushAndPresent,    // nothing else draws: this system flushes and presents
};

// Draws the sprite and mesh renderers (ordered together by world z) through the enabled world cameras in the
// engine's draw phase. Cameras with a target texture draw into it at once (its post-render listeners run right
// after); the others submit their sprites to the frame, so this system is made before other draw-phase systems (the UI)
// to draw below them and to find the renderer's queue empty. The first of those with a solid background gives the
// scene's background (Renderer::setSceneBackground). One at a time.
class WorldRenderSystem {
public:
    WorldRenderSystem(engine::Engine& engine, Renderer& renderer,
                      WorldFrameEnd frameEnd = WorldFrameEnd::LeaveToLaterHooks);
    ~WorldRenderSystem();
    WorldRenderSystem(const WorldRenderSystem&) = delete;
    WorldRenderSystem& operator=(const WorldRenderSystem&) = delete;

    static WorldRenderSystem* tryCurrent();

    // World content besides the sprite renderers (baked meshes): run for each camera after its sprites are
    // submitted, with the camera's view set and the world rectangle it shows. In the order added.
    using SubmitterId = std::uint64_t;
    using WorldSubmitter = std::function<void(Renderer&, const WorldCamera&, RectF visible)>;
    static SubmitterId addSubmitter(WorldSubmitter submitter);
    static void removeSubmitter(SubmitterId id);

    Renderer& renderer() const { return renderer_; }

    // The draw phase's work.
    void drawCameras();

private:
    void renderIntoTarget(WorldCamera& camera);
    void submit(const WorldCamera& camera, PixelSize targetSize);

    engine::Engine& engine_;
    Renderer& renderer_;
    WorldFrameEnd frameEnd_;
    engine::Engine::HookId drawHook_ = 0;
};

}  // namespace bw::render
