/*
 * Sets up a headless UI world for each test: a temporary sprite folder with the widget atlas, a
 * renderer reading from it, the UI system and a root object that child() uses as the default
 * parent. TearDown takes these apart in a fixed order and deletes the folder last. The remaining
 * helpers write sprites, find pixels by UI position and choose where screenshots go.
 */
#include "shell/widgets/shell_ui_test.h"

#include "platform/render/headless_backend.h"
#include "platform/ui/ui_root.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <random>

namespace bw::test {

ShellUiTest::ShellUiTest() {
    std::random_device seed;
    // The random suffix keeps test processes that run at the same time out of each other's
    // folders.
    spriteRoot_ = std::filesystem::temp_directory_path() / fmt::format("bw_shell_test_{:08x}", seed());
    std::filesystem::create_directories(spriteRoot_);
    // The widgets' own pictures, as shipped.
    for (const char* file : {"widgets.atlas", "widgets.png"})
        std::filesystem::copy_file(std::filesystem::path(BW_SOURCE_DATA_DIR) / "art" / file, spriteRoot_ / file);
    render::RendererOptions options;
    options.spriteRoot = spriteRoot_;
    options.clearColor = render::Color::fromBytes(20, 30, 40);
    renderer_ = std::make_unique<render::Renderer>(std::make_unique<render::HeadlessBackend>(kWidth, kHeight),
                                                   std::move(options));
    ui_ = std::make_unique<ui::UiSystem>(engine(), *renderer_);
    root_ = engine::GameObject::create("UI Root");
    ui::addUiRoot(*root_);
}

void ShellUiTest::TearDown() {
    // The UI system holds on to both the engine and the renderer, so it goes first; the renderer
    // outlives the engine's teardown.
    ui_.reset();
    EngineFixture::TearDown();
    renderer_.reset();
    std::error_code error;
    // With an error code given, a folder that cannot be removed does not throw and so does not
    // fail the test.
    std::filesystem::remove_all(spriteRoot_, error);
}

engine::GameObject& ShellUiTest::child(const std::string& name, float x, float y, engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::create(name, parent ? parent : root_);
    object->transform().setLocalPosition({x, y, 0.0f});
    return *object;
}

void ShellUiTest::writeSprite(const std::string& name, const render::Image& image) const {
    const std::filesystem::path path = spriteRoot_ / (name + ".png");
    // A name may contain folders, such as "icons/star", so they are created before saving.
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(image.savePng(path));
}

render::Rgba8 ShellUiTest::pixelAt(const render::Image& frame, float x, float y) const {
    const render::Vec2 screen = root_->getComponent<ui::UiRoot>()->worldToScreen({x, y});
    // Rounding down keeps points just left of or above the frame outside it: -0.5 becomes -1,
    // while a bare cast would give 0.
    return frame.at(static_cast<int>(std::floor(screen.x)), static_cast<int>(std::floor(screen.y)));
}

std::filesystem::path ShellUiTest::shotPath(const std::string& name) const {
    // Files in the folder named by the variable outlive the test; otherwise they vanish with the
    // sprite folder in TearDown.
    if (const char* dir = std::getenv("BW_UI_SHOT_DIR")) return std::filesystem::path(dir) / name;
    return spriteRoot_ / name;
}

}  // namespace bw::test
