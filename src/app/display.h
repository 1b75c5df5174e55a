#pragma once

#include "options.h"
#include "platform/debug_gui/debug_gui.h"
#include "platform/engine/engine.h"
#include "platform/render/renderer.h"
#include "platform/render/world_render_system.h"
#include "platform/ui/ui_system.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

namespace bw::app {

// Where frames go: an SDL window (its events feed the Input phase, closing it quits) or, headless, a surface
// in memory. The UI system draws into it in the Draw phase; with --screenshot the last frame is written out.
// The game is shown in the largest part of the output with the design's proportions (ui::kDesignWidth x
// kDesignHeight), centred, the margins in the scene's background; a window's is fitted again each frame, so a
// resized window lays the game out anew. Headless, only frames whose pixels are read get drawn: the last one
// with --screenshot, and those readFramesFor names.
// Development builds draw the debug GUI over each frame, and window events go to it before the game.
class Display {
public:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    // Throws std::runtime_error when a window is wanted and none can be opened.
    Display(engine::Engine& engine, const Options& options, const std::filesystem::path& spriteRoot);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    ui::UiSystem& ui() { return *ui_; }
    // Headless, frames besides the screenshot's whose pixels are read after they are drawn (by frame count).
    void readFramesFor(std::function<bool(std::int64_t frame)> reads) { readsFrame_ = std::move(reads); }
    // The frame last drawn.
    bool saveScreenshot(const std::filesystem::path& path) const;
    // False when a screenshot was asked for and could not be written.
    bool screenshotOk() const { return screenshotOk_; }

private:
    void pollWindowEvents();
    void fitScreenArea();
    bool isLastFrame() const;
    bool isFrameRead() const;
    void beforePresent();
    void writeScreenshotOnLastFrame();

    engine::Engine& engine_;
    Options options_;
    std::unique_ptr<render::Renderer> renderer_;
    std::unique_ptr<render::WorldRenderSystem> world_;
    std::unique_ptr<ui::UiSystem> ui_;
    std::unique_ptr<debug_gui::DebugGui> debugGui_;
    std::function<bool(std::int64_t frame)> readsFrame_;
    engine::Engine::HookId inputHook_ = 0;
    engine::Engine::HookId drawHook_ = 0;
    bool screenshotOk_ = true;
};

}  // namespace bw::app
