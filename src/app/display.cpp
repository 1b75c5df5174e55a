/*
 * Builds the renderer, the world drawing and the UI, and ties them to the engine's frame phases.
 * With a window, the Input phase polls events and refits the screen area; without one, a Draw hook
 * decides whether the frame is drawn at all. Construction order matters because the phase hooks
 * are expected to run in the order they were added. Debug drawing and the screenshot come last,
 * just before the frame is presented.
 */
#include "display.h"

#include "platform/engine/log.h"
#include "platform/render/headless_backend.h"
#include "platform/render/screen_area.h"
#include "platform/render/window_backend.h"
#include "platform/ui/screen_metrics.h"

#include <fmt/format.h>

namespace bw::app {

Display::Display(engine::Engine& engine, const Options& options, const std::filesystem::path& spriteRoot)
    : engine_(engine), options_(options) {
    std::unique_ptr<render::RenderBackend> backend;
    const int width = options.size ? options.size->first : kWidth;
    const int height = options.size ? options.size->second : kHeight;
    if (options.headless) {
        backend = std::make_unique<render::HeadlessBackend>(width, height);
    } else {
        backend = std::make_unique<render::WindowBackend>(render::WindowOptions{"Bellwick", width, height});
        // Registered before the UI system's hook, so a frame's events reach the widgets in that frame.
        inputHook_ = engine_.addPhaseHook(engine::FramePhase::Input, [this] { pollWindowEvents(); });
    }
    render::RendererOptions rendererOptions;
    rendererOptions.spriteRoot = spriteRoot;
    rendererOptions.clearColor = render::Color::fromBytes(24, 28, 36);
    renderer_ = std::make_unique<render::Renderer>(std::move(backend), std::move(rendererOptions));
    // A headless run gets its screen area only here; with a window it is fitted again after each
    // poll.
    fitScreenArea();
    if (options.headless) {
        // Before the world's and the UI's draw hooks, which submit and flush the frame.
        drawHook_ =
            engine_.addPhaseHook(engine::FramePhase::Draw, [this] { renderer_->setDrawsFrames(isFrameRead()); });
    }
    // World sprites are submitted before the UI's draw hook, which flushes and presents the frame.
    world_ = std::make_unique<render::WorldRenderSystem>(engine_, *renderer_);
    ui_ = std::make_unique<ui::UiSystem>(engine_, *renderer_);
#if BW_DEV_BUILD
    // Stays null in other builds, which is why its uses elsewhere test the pointer first.
    debugGui_ = std::make_unique<debug_gui::DebugGui>(*renderer_);
#endif
    ui_->setBeforePresent([this] { beforePresent(); });
}

Display::~Display() {
    // The hooks capture this, so they must be gone before the members are. Only the one for the
    // chosen mode was registered, hence the tests.
    if (inputHook_) engine_.removePhaseHook(inputHook_);
    if (drawHook_) engine_.removePhaseHook(drawHook_);
    // The debug GUI and the UI were given the renderer by reference, so they are released while it
    // still exists.
    debugGui_.reset();
    ui_.reset();
}

void Display::pollWindowEvents() {
    // The cast holds because this hook is registered only in the branch that creates a
    // WindowBackend.
    auto& window = static_cast<render::WindowBackend&>(renderer_->backend());
    window.pollEvents([this](const SDL_Event& event) {
        if (event.type == SDL_QUIT) {
            engine_.quit();
            return;
        }
        // The debug GUI has first refusal: an event it handles does not reach the game's widgets.
        if (debugGui_ && debugGui_->handleEvent(event)) return;
        ui_->handleEvent(event);
    });
    // Runs after the events, so a window resized in this poll is already fitted for this frame.
    fitScreenArea();
}

void Display::fitScreenArea() {
    renderer_->setScreenArea(render::fitDesignWidth(renderer_->outputSize(), {ui::kDesignWidth, ui::kDesignHeight}));
}

bool Display::isLastFrame() const {
    // With a limit of 10, the test is true from frame count 10 onwards. A requested quit counts
    // too, so a run without a limit can still end with a screenshot.
    return engine_.isQuitRequested() ||
           (options_.frames && engine_.time().frameCount() >= static_cast<std::int64_t>(*options_.frames));
}

bool Display::isFrameRead() const {
    // Drives the headless drawing: a frame is needed for the final screenshot or when readsFrame_
    // is set and asks for that frame number.
    return (options_.screenshot && isLastFrame()) || (readsFrame_ && readsFrame_(engine_.time().frameCount()));
}

void Display::beforePresent() {
    // Rendered before the screenshot is taken, so the debug GUI is already drawn by then.
    if (debugGui_) debugGui_->render(engine_.time().unscaledDeltaTime());
    if (options_.screenshot) writeScreenshotOnLastFrame();
}

bool Display::saveScreenshot(const std::filesystem::path& path) const {
    return renderer_->saveScreenshot(path);
}

void Display::writeScreenshotOnLastFrame() {
    if (!isLastFrame()) return;
    // The result is kept in screenshotOk_, so a failed write remains visible there although only
    // success is logged here.
    screenshotOk_ = renderer_->saveScreenshot(*options_.screenshot);
    if (screenshotOk_)
        engine::Log::log(fmt::format("[Bellwick] Screenshot written to {}", options_.screenshot->string()));
}

}  // namespace bw::app
