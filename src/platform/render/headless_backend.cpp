/*
 * Renders into a memory surface with SDL's software renderer. While a painter exists and no render
 * texture is the target, draws and clears are recorded and reach the surface only at endFlush;
 * otherwise the base class handles them at once. Presenting is just that flush, and reading the
 * frame flushes first.
 */
#include "platform/render/headless_backend.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

namespace bw::render {
namespace {

// SDL's video (which carries its events) on the offscreen driver unless video runs already.
bool startVideo() {
    // Video already running keeps its driver; initialising again only adds a reference, which the
    // destructor gives back.
    if (SDL_WasInit(SDL_INIT_VIDEO)) return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // The override, which also beats the environment variable, is needed only while SDL chooses
    // its driver.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return started;
}

}  // namespace

std::size_t HeadlessBackend::defaultBands() {
    // hardware_concurrency may return 0 when unknown, which becomes 1 band; 16 threads give 8.
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMaxDefaultBands);
}

HeadlessBackend::HeadlessBackend(int width, int height, std::size_t bands) {
    if (width < 1 || height < 1) {
        throw std::runtime_error(fmt::format("HeadlessBackend: invalid size {}x{}", width, height));
    }
    videoStarted_ = startVideo();
    frame_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!frame_) throw std::runtime_error(fmt::format("HeadlessBackend: no surface: {}", SDL_GetError()));
    renderer_.reset(SDL_CreateSoftwareRenderer(frame_.get()));
    if (!renderer_) throw std::runtime_error(fmt::format("HeadlessBackend: no renderer: {}", SDL_GetError()));
    if (bands > 1) painter_ = std::make_unique<BandedPainter>(renderer_.get(), frame_.get(), bands);
}

HeadlessBackend::~HeadlessBackend() {
    // Released in reverse order of creation: the painter was given the renderer and the surface,
    // and the renderer draws into the surface. Video is shut down last.
    painter_.reset();
    renderer_.reset();
    frame_.reset();
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool HeadlessBackend::paintsInBands() const {
    return painter_ && SDL_GetRenderTarget(renderer_.get()) == nullptr;
}

void HeadlessBackend::drawGeometry(SDL_Texture* texture, std::span<const GeometryPart> parts) {
    if (paintsInBands()) {
        painter_->recordGeometry(texture, parts);
        return;
    }
    // Drawing into a render texture alters its pixels, so the painter is told, as its bands hold
    // texture copies.
    if (SDL_Texture* target = SDL_GetRenderTarget(renderer_.get())) textureChanged(target);
    RenderBackend::drawGeometry(texture, parts);
}

void HeadlessBackend::clear(SDL_Color colour) {
    if (paintsInBands()) {
        painter_->recordClear(colour);
        return;
    }
    if (SDL_Texture* target = SDL_GetRenderTarget(renderer_.get())) textureChanged(target);
    RenderBackend::clear(colour);
}

void HeadlessBackend::endFlush() {
    if (painter_) painter_->paint();
    RenderBackend::endFlush();
}

void HeadlessBackend::present() {
    endFlush();
}

void HeadlessBackend::textureChanged(SDL_Texture* texture) {
    if (painter_) painter_->textureChanged(texture);
}

bool HeadlessBackend::readPixels(void* pixels, int pitch) {
    if (!paintsInBands()) return RenderBackend::readPixels(pixels, pitch);
    // Recorded draws are not in the frame until painted, so they are flushed before it is read.
    endFlush();
    return painter_->readFrame(pixels, pitch);
}

}  // namespace bw::render
