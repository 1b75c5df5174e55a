#pragma once

#include "platform/engine/game_object.h"
#include "platform/render/image.h"
#include "platform/render/renderer.h"
#include "platform/ui/ui_system.h"
#include "support/engine_fixture.h"

#include <filesystem>
#include <memory>
#include <string>

namespace bw::test {

// A headless engine with a 540 x 960 renderer (half a UI unit per pixel), a UI system and one UI root, and a
// sprite folder of the test's own.
class ShellUiTest : public test::EngineFixture {
protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    ShellUiTest();
    void TearDown() override;

    engine::GameObject& root() { return *root_; }
    render::Renderer& renderer() { return *renderer_; }
    // A child of `parent` (the UI root when none) at a local position.
    engine::GameObject& child(const std::string& name, float x = 0.0f, float y = 0.0f,
                              engine::GameObject* parent = nullptr);
    // Writes an image file that the renderer's sprite library finds under `name`.
    void writeSprite(const std::string& name, const render::Image& image) const;
    // The pixel that a UI position is drawn at.
    render::Rgba8 pixelAt(const render::Image& frame, float x, float y) const;
    // Where screenshots go: $BW_UI_SHOT_DIR when set, else the test's sprite folder.
    std::filesystem::path shotPath(const std::string& name) const;

private:
    std::filesystem::path spriteRoot_;
    std::unique_ptr<render::Renderer> renderer_;
    std::unique_ptr<ui::UiSystem> ui_;
    engine::GameObject* root_ = nullptr;
};

}  // namespace bw::test
