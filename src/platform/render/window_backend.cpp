/*
 * Opens an SDL window with a renderer and passes on its events. Construction brings up the video
 * subsystem, then the window, then the renderer, falling back to software when acceleration is
 * unavailable or not wanted. Teardown runs in the reverse order.
 */
#include "platform/render/window_backend.h"

#include "platform/engine/log.h"

#include <fmt/format.h>

#include <stdexcept>

namespace bw::render {

WindowBackend::WindowBackend(const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(fmt::format("WindowBackend: no video: {}", SDL_GetError()));
    }
    window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                   options.height, SDL_WINDOW_RESIZABLE));
    if (!window_) {
        // Copied before the clean-up, since later SDL calls may overwrite the error text.
        const std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(fmt::format("WindowBackend: no window: {}", error));
    }
    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    if (options.accelerated) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | vsync));
    if (!renderer_) {
        if (options.accelerated) {
            engine::Log::warning(
                fmt::format("[Render] No accelerated renderer ({}); drawing in software", SDL_GetError()));
        }
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer_) {
        const std::string error = SDL_GetError();
        // The destructor does not run when the constructor throws, so the window and the video
        // subsystem are given back here.
        window_.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(fmt::format("WindowBackend: no renderer: {}", error));
    }
}

WindowBackend::~WindowBackend() {
    // Reset by hand because members are destroyed only after this body, which would be after video
    // has shut down.
    renderer_.reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowBackend::present() {
    SDL_RenderPresent(renderer_.get());
}

void WindowBackend::pollEvents(const std::function<void(const SDL_Event&)>& handler) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handler(event);
}

}  // namespace bw::render
