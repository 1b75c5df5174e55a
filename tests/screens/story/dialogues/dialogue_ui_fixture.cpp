/*
 * Builds the headless screen for the dialogue tests and takes it down again. The renderer comes
 * first, then the UI system that works on it and on the engine, then the root object under which
 * tests put their widgets. The remaining methods lay a tiled backdrop and choose where a
 * screenshot goes.
 */
#include "screens/story/dialogues/dialogue_ui_fixture.h"

#include "platform/render/headless_backend.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_root.h"

#include <cstdlib>

namespace bw::test {

DialogueUiTest::DialogueUiTest(int width, int height) {
    render::RendererOptions options;
    options.spriteRoot = std::filesystem::path(BW_SOURCE_DIR) / "data";
    options.clearColor = render::Color::fromBytes(96, 150, 84);
    renderer_ = std::make_unique<render::Renderer>(std::make_unique<render::HeadlessBackend>(width, height),
                                                   std::move(options));
    ui_ = std::make_unique<ui::UiSystem>(engine(), *renderer_);
    root_ = engine::GameObject::create("UI Root");
    ui::addUiRoot(*root_);
}

void DialogueUiTest::TearDown() {
    // The UI system holds references to the renderer and the engine, so it goes before both the
    // base teardown and the renderer.
    ui_.reset();
    EngineFixture::TearDown();
    renderer_.reset();
}

void DialogueUiTest::addTownBackdrop() {
    engine::GameObject* town = engine::GameObject::create("Town", root_);
    const char* tiles[] = {"map/tile_grass", "map/tile_meadow", "map/tile_path", "map/tile_grass"};
    int n = 0;
    for (float y = -1000.0f; y <= 1000.0f; y += 88.0f) {
        // Every second row moves by half a column: row 0 at y -1000 has shift 0, row 1 at -912 has
        // 75.
        const float shift = (static_cast<int>((y + 1000.0f) / 88.0f) % 2) * 75.0f;
        for (float x = -600.0f; x <= 600.0f; x += 150.0f) {
            engine::GameObject* tile = engine::GameObject::create("Tile", town);
            tile->transform().setLocalPosition({x + shift, y, 0.0f});
            auto* sprite = tile->addComponent<ui::Sprite>();
            sprite->setSprite(tiles[n++ % 4]);
            // Two units more than the 150 x 88 grid, so neighbouring tiles overlap and leave no
            // seams.
            sprite->setSize(152, 90);
            sprite->setDepth(-10);
        }
    }
}

std::filesystem::path DialogueUiTest::shotPath(const std::string& name) {
    if (const char* dir = std::getenv("BW_UI_SHOT_DIR")) return std::filesystem::path(dir) / name;
    return std::filesystem::temp_directory_path() / name;
}

}  // namespace bw::test
