#pragma once

#include "platform/engine/game_object.h"
#include "platform/render/renderer.h"
#include "platform/ui/ui_system.h"
#include "support/engine_fixture.h"

#include <filesystem>
#include <memory>
#include <string>

namespace bw::test {

// A headless engine with a renderer of the given size over the game's pictures (data/), a UI system and one UI
// root of 1080 x 1920 units.
class DialogueUiTest : public test::EngineFixture {
protected:
    explicit DialogueUiTest(int width = 540, int height = 960);
    void TearDown() override;

    engine::GameObject& root() { return *root_; }
    render::Renderer& renderer() { return *renderer_; }
    // A town-like backdrop of map tiles behind everything.
    void addTownBackdrop();
    // Where screenshots go: $BW_UI_SHOT_DIR when set, else the system's temporary folder.
    static std::filesystem::path shotPath(const std::string& name);

private:
    std::unique_ptr<render::Renderer> renderer_;
    std::unique_ptr<ui::UiSystem> ui_;
    engine::GameObject* root_ = nullptr;
};

}  // namespace bw::test
