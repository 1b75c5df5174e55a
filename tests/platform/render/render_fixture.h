#pragma once

#include "platform/engine/log.h"
#include "platform/render/headless_backend.h"
#include "platform/render/renderer.h"
#include "platform/render/text_layout.h"
#include "support/log_capture.h"
#include "support/render/near_color.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bw::test {

// A headless renderer over a fresh sprite folder, with the log captured.
class RenderTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 160;
    static constexpr render::Rgba8 kBackground{20, 30, 40, 255};

    void TearDown() override;

    // Makes the renderer on first use, so a test can put files into spriteRoot() first.
    render::Renderer& renderer();
    // `bands`: how many the headless back end draws the frame in.
    void recreateRenderer(render::RendererOptions options, std::size_t bands = render::HeadlessBackend::defaultBands());
    const std::filesystem::path& spriteRoot() const { return sprites_.path(); }
    // Writes a PNG of one colour (or of the given image) as "<spriteRoot>/<name>.png".
    void writeSprite(const std::string& name, const render::Image& image) const;
    static render::Image solidImage(int width, int height, render::Rgba8 color) {
        return render::Image(width, height, color);
    }

    // Flushes and reads the frame back.
    render::Image drawFrame();
    // Lines logged since SetUp that contain `part`.
    std::vector<std::string> loggedLines(const std::string& part) const;

private:
    test::LogCapture log_;
    test::ScratchFolder sprites_;
    std::unique_ptr<render::Renderer> renderer_;
};

// Ten units per byte: three-byte characters (kana, ideographs, Hangul) are 30 wide.
inline float fixedWidth(std::string_view text) {
    return 10.0f * static_cast<float>(text.size());
}

// The lines breakLines makes of the text at fixedWidth.
inline std::vector<std::string> lines(std::string_view text, float maxWidth) {
    std::vector<std::string> result;
    for (const std::string_view line : render::breakLines(text, maxWidth, fixedWidth)) result.emplace_back(line);
    return result;
}

}  // namespace bw::test
