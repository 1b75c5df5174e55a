#pragma once

#include "platform/render/render_backend.h"
#include "platform/render/sdl_handles.h"

#include <functional>
#include <string>

namespace bw::render {

struct WindowOptions {
    std::string title = "Bellwick";
    int width = 540;
    int height = 960;
    bool vsync = true;
    // Off: SDL's software renderer, which draws exactly as the headless back end.
    bool accelerated = true;
};

// A resizable SDL window with its renderer. Events are read by the caller through pollEvents.
class WindowBackend final : public RenderBackend {
public:
    // Throws std::runtime_error when there is no video device or the window cannot be made.
    explicit WindowBackend(const WindowOptions& options);
    ~WindowBackend() override;

    SDL_Renderer* sdlRenderer() const override { return renderer_.get(); }
    void present() override;

    SDL_Window* window() const { return window_.get(); }
    // Hands every pending SDL event to `handler`, oldest first.
    void pollEvents(const std::function<void(const SDL_Event&)>& handler);

private:
    WindowPtr window_;
    SdlRendererPtr renderer_;
};

}  // namespace bw::render
