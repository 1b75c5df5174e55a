#pragma once

#include "platform/engine/game_object.h"
#include "platform/render/image.h"
#include "platform/render/renderer.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_system.h"
#include "support/engine_fixture.h"
#include "support/render/near_color.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace bw::test {

// A headless engine, renderer (540 x 960: half a UI unit per pixel) and UI system, with one UI root.
class UiTest : public test::EngineFixture {
protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;
    static constexpr render::Rgba8 kBackground{20, 30, 40, 255};

    UiTest();
    void TearDown() override;

    render::Renderer& renderer() { return *renderer_; }
    ui::UiSystem& ui() { return *ui_; }
    engine::GameObject& root() { return *root_; }
    const std::filesystem::path& spriteRoot() const { return spriteRoot_; }
    void writeSprite(const std::string& name, const render::Image& image) const;

    // A child object of `parent` (the root when null) at a local position.
    engine::GameObject& child(const std::string& name, render::Vec2 position = {},
                              engine::GameObject* parent = nullptr);

    // Steps a frame and answers what it drew.
    render::Image drawnFrame();
    render::Rgba8 pixelAt(const render::Image& frame, render::Vec2 world) const;
    render::Vec2 toScreen(render::Vec2 world) const;

    // One touch step at a UI world position, delivered in the next frame, which is stepped.
    void touch(ui::TouchPhase phase, render::Vec2 world, int id = ui::kMouseTouchId);
    void press(render::Vec2 world, int id = ui::kMouseTouchId) { touch(ui::TouchPhase::Began, world, id); }
    void moveTo(render::Vec2 world, int id = ui::kMouseTouchId) { touch(ui::TouchPhase::Moved, world, id); }
    void release(render::Vec2 world, int id = ui::kMouseTouchId) { touch(ui::TouchPhase::Ended, world, id); }

    // Where screenshots go: $BW_UI_SHOT_DIR when set (to look at them), else the test's own folder.
    std::filesystem::path shotPath(const std::string& name) const;

private:
    std::filesystem::path spriteRoot_;
    std::unique_ptr<render::Renderer> renderer_;
    std::unique_ptr<ui::UiSystem> ui_;
    engine::GameObject* root_ = nullptr;
};

// Straight-alpha `color` over `below`, as the renderer blends.
render::Rgba8 blend(render::Rgba8 below, render::Color color);

}  // namespace bw::test
