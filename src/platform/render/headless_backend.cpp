#include "platform/render/headless_backend.h"

#include "platform/engine/log.h"

#include <fmt/format.h>

#include <cstring>
#include <stdexcept>

namespace bw::render {
namespace {

// Starts SDL's video for a hidden window: the offscreen driver unless video runs already.
bool startVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return started;
}

int softwareDriverIndex() {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, "software") == 0) return i;
    }
    return -1;
}

}  // namespace

HeadlessBackend::HeadlessBackend(int width, int height) {
    if (width < 1 || height < 1) {
        throw std::runtime_error(fmt::format("HeadlessBackend: invalid size {}x{}", width, height));
    }
    if (startBatchedRenderer(width, height)) return;
    engine::Log::warning(fmt::format("[Render] No offscreen window ({}); drawing unbatched", SDL_GetError()));
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface_) throw std::runtime_error(fmt::format("HeadlessBackend: no surface: {}", SDL_GetError()));
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!renderer_) throw std::runtime_error(fmt::format("HeadlessBackend: no renderer: {}", SDL_GetError()));
}

HeadlessBackend::~HeadlessBackend() {
    frame_.reset();
    renderer_.reset();
    window_.reset();
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool HeadlessBackend::startBatchedRenderer(int width, int height) {
    const int driver = softwareDriverIndex();
    if (driver < 0) return false;
    videoStarted_ = startVideo();
    if (!videoStarted_) return false;
    window_.reset(SDL_CreateWindow("Bellwick", 0, 0, 1, 1, SDL_WINDOW_HIDDEN));
    if (window_) {
        // SDL batches a renderer chosen by index only when asked to. The window's pixels stay in memory: asked
        // for a faster framebuffer, SDL would load the OpenGL libraries the software renderer never uses.
        SDL_SetHintWithPriority(SDL_HINT_RENDER_BATCHING, "1", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
        renderer_.reset(SDL_CreateRenderer(window_.get(), driver, 0));
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
        SDL_ResetHint(SDL_HINT_RENDER_BATCHING);
    }
    if (renderer_) {
        frame_.reset(
            SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
    }
    if (frame_ && SDL_SetRenderTarget(renderer_.get(), frame_.get()) == 0) return true;
    frame_.reset();
    renderer_.reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted_ = false;
    return false;
}

}  // namespace bw::render
