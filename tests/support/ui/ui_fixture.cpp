/*
 * Builds the headless UI that tests draw into and touch, and removes it afterwards. Construction
 * goes from sprite folder to renderer to UI system to root object, as each of the later ones uses
 * an earlier one. Touches and pixel reads both convert UI world positions through the root's
 * UiRoot, so a test can name one point for pressing and for checking colour.
 */
#include "support/ui/ui_fixture.h"

#include "platform/render/headless_backend.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <random>

namespace bw::test {

using namespace ui;

UiTest::UiTest() {
    std::random_device seed;
    // The random eight-digit hex suffix keeps test processes that run side by side out of each
    // other's sprites.
    spriteRoot_ = std::filesystem::temp_directory_path() / fmt::format("bw_ui_test_{:08x}", seed());
    std::filesystem::create_directories(spriteRoot_);
    render::RendererOptions options;
    options.spriteRoot = spriteRoot_;
    options.clearColor = render::Color::fromBytes(kBackground.r, kBackground.g, kBackground.b);
    renderer_ = std::make_unique<render::Renderer>(std::make_unique<render::HeadlessBackend>(kWidth, kHeight),
                                                   std::move(options));
    ui_ = std::make_unique<UiSystem>(engine(), *renderer_);
    root_ = engine::GameObject::create("UI Root");
    addUiRoot(*root_);
}

void UiTest::TearDown() {
    // The UI system was built on the engine and the renderer, so it goes before both.
    ui_.reset();
    EngineFixture::TearDown();
    renderer_.reset();
    std::error_code error;
    // The error_code overload does not throw, so a folder that cannot be deleted does not fail the
    // test.
    std::filesystem::remove_all(spriteRoot_, error);
}

void UiTest::writeSprite(const std::string& name, const render::Image& image) const {
    const std::filesystem::path path = spriteRoot_ / (name + ".png");
    std::filesystem::create_directories(path.parent_path());
    // A failed ASSERT returns from this helper alone; the calling test runs on.
    ASSERT_TRUE(image.savePng(path));
}

engine::GameObject& UiTest::child(const std::string& name, render::Vec2 position, engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::create(name, parent ? parent : root_);
    object->transform().setLocalPosition({position.x, position.y, 0.0f});
    return *object;
}

render::Image UiTest::drawnFrame() {
    step();
    return renderer_->readPixels();
}

render::Vec2 UiTest::toScreen(render::Vec2 world) const {
    return root_->getComponent<UiRoot>()->worldToScreen(world);
}

render::Rgba8 UiTest::pixelAt(const render::Image& frame, render::Vec2 world) const {
    const render::Vec2 screen = toScreen(world);
    // floor rounds towards minus infinity, so -0.5 becomes pixel -1, where a bare cast would give
    // 0.
    return frame.at(static_cast<int>(std::floor(screen.x)), static_cast<int>(std::floor(screen.y)));
}

void UiTest::touch(TouchPhase phase, render::Vec2 world, int id) {
    ui_->injectTouch(Touch{id, toScreen(world), phase});
    step();
}

std::filesystem::path UiTest::shotPath(const std::string& name) const {
    if (const char* dir = std::getenv("BW_UI_SHOT_DIR")) return std::filesystem::path(dir) / name;
    return spriteRoot_ / name;
}

render::Rgba8 blend(render::Rgba8 below, render::Color color) {
    const render::Rgba8 top = render::Rgba8::from(color.withAlpha(1.0f));
    const auto mix = [a = color.a](std::uint8_t under, std::uint8_t over) {
        // With a = 0.25, 200 over 20 gives 50 + 15 = 65.
        return static_cast<std::uint8_t>(std::lround(over * a + under * (1.0f - a)));
    };
    return {mix(below.r, top.r), mix(below.g, top.g), mix(below.b, top.b), 255};
}

}  // namespace bw::test
