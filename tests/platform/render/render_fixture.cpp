/*
 * Builds the renderer that the render tests share and gives them ways to write sprites, draw a
 * frame and search the log. The renderer is made on the first call of renderer(), directly or
 * through drawFrame(), unless a test has called recreateRenderer() with its own options.
 */
#include "render_fixture.h"

#include <fmt/format.h>

#include <cstdlib>

namespace bw::test {

using namespace render;

void RenderTest::TearDown() {
    renderer_.reset();
}

Renderer& RenderTest::renderer() {
    if (!renderer_) {
        RendererOptions options;
        options.spriteRoot = sprites_.path();
        options.clearColor = Color::fromBytes(kBackground.r, kBackground.g, kBackground.b);
        recreateRenderer(std::move(options));
    }
    return *renderer_;
}

void RenderTest::recreateRenderer(RendererOptions options, std::size_t bands) {
    // The old renderer goes first; assignment alone would build the new back end while the old one
    // still lives.
    renderer_.reset();
    renderer_ =
        std::make_unique<Renderer>(std::make_unique<HeadlessBackend>(kWidth, kHeight, bands), std::move(options));
}

void RenderTest::writeSprite(const std::string& name, const Image& image) const {
    const std::filesystem::path path = sprites_.path() / (name + ".png");
    // A name may hold folders, as in "ui/coin", so they are made before saving.
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(image.savePng(path));
}

Image RenderTest::drawFrame() {
    renderer().flush();
    return renderer().readPixels();
}

std::vector<std::string> RenderTest::loggedLines(const std::string& part) const {
    std::vector<std::string> lines;
    for (const std::string& line : log_.lines()) {
        // A plain substring match, so an empty part returns every line.
        if (line.find(part) != std::string::npos) lines.push_back(line);
    }
    return lines;
}

}  // namespace bw::test
