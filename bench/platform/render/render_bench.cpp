// One headless frame at the UI design size (1080 x 1920) on SDL's software renderer. The "/1" runs draw the
// same items into a 1 x 1 target, which leaves out SDL's pixel work and shows the queue's own cost. The sprite
// frames' last argument 1 draws untextured opaque items from the atlas, as an accelerated renderer does.
#include "platform/engine/log.h"
#include "platform/render/headless_backend.h"
#include "platform/render/renderer.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace bw::render {
namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

class BenchScene {
public:
    explicit BenchScene(bool tinyTarget, PlainDrawing plainDrawing = PlainDrawing::Auto)
        : root_(std::filesystem::temp_directory_path() / "bw_render_bench") {
        engine::Log::setStderrEnabled(false);
        std::filesystem::create_directories(root_);
        for (int i = 0; i < 8; ++i) {
            Image image(64, 64,
                        Rgba8{static_cast<std::uint8_t>(30 * i), 120, static_cast<std::uint8_t>(200 - 20 * i), 255});
            for (int y = 0; y < 64; ++y) image.set(y, y, Rgba8{255, 255, 255, 128});
            image.savePng(root_ / fmt::format("item_{}.png", i));
        }
        RendererOptions options;
        options.spriteRoot = root_;
        options.plainDrawing = plainDrawing;
        renderer_ = std::make_unique<Renderer>(
            std::make_unique<HeadlessBackend>(tinyTarget ? 1 : kWidth, tinyTarget ? 1 : kHeight), options);
    }
    ~BenchScene() {
        renderer_.reset();
        std::filesystem::remove_all(root_);
        engine::Log::setStderrEnabled(true);
    }
    Renderer& renderer() { return *renderer_; }

private:
    std::filesystem::path root_;
    std::unique_ptr<Renderer> renderer_;
};

float uniform(std::mt19937& random, float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
}

// Map-like sprites: half from eight images, half placeholders of eight names, in world-z order.
PlainDrawing plainDrawingOf(const benchmark::State& state) {
    return state.range(2) == 1 ? PlainDrawing::FromAtlas : PlainDrawing::Untextured;
}

void BM_SpritesFrame(benchmark::State& state) {
    BenchScene scene(state.range(1) == 1, plainDrawingOf(state));
    Renderer& renderer = scene.renderer();
    std::mt19937 random(7);
    std::vector<SpriteDraw> sprites(static_cast<std::size_t>(state.range(0)));
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        SpriteDraw& sprite = sprites[i];
        const std::string name =
            i % 2 == 0 ? fmt::format("item_{}", i % 16 / 2) : fmt::format("missing_{}", i % 16 / 2);
        sprite.sprite = renderer.sprites().sprite(name);
        sprite.position = {uniform(random, 0, kWidth), uniform(random, 0, kHeight)};
        const float side = uniform(random, 48, 96);
        sprite.size = {side, side};
        sprite.rotationDegrees = i % 5 == 0 ? uniform(random, -30, 30) : 0.0f;
        sprite.key.depth = -uniform(random, 0, 100);
    }
    for (auto _ : state) {
        for (const SpriteDraw& sprite : sprites) renderer.drawSprite(sprite);
        renderer.flush();
    }
    state.counters["drawCalls"] = static_cast<double>(renderer.lastFrameStats().drawCalls);
    state.counters["triangles"] = static_cast<double>(renderer.lastFrameStats().triangles);
}
BENCHMARK(BM_SpritesFrame)->ArgsProduct({{2000}, {0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

// As above, with a text label under every third sprite (a level or a count), drawn at its sprite's depth.
void BM_LabelledSpritesFrame(benchmark::State& state) {
    BenchScene scene(state.range(1) == 1, plainDrawingOf(state));
    Renderer& renderer = scene.renderer();
    std::mt19937 random(11);
    std::vector<std::string> labels;
    for (int i = 0; i < 12; ++i) labels.push_back(i % 2 ? fmt::format("Lv {}", i) : fmt::format("x{}", i * 3));
    std::vector<SpriteDraw> sprites(static_cast<std::size_t>(state.range(0)));
    std::vector<TextDraw> texts;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        SpriteDraw& sprite = sprites[i];
        const std::string name =
            i % 2 == 0 ? fmt::format("item_{}", i % 16 / 2) : fmt::format("missing_{}", i % 16 / 2);
        sprite.sprite = renderer.sprites().sprite(name);
        sprite.position = {uniform(random, 0, kWidth), uniform(random, 0, kHeight)};
        const float side = uniform(random, 48, 96);
        sprite.size = {side, side};
        sprite.rotationDegrees = i % 5 == 0 ? uniform(random, -30, 30) : 0.0f;
        sprite.key.depth = -uniform(random, 0, 100);
        if (i % 3 == 0) {
            TextDraw& text = texts.emplace_back();
            text.text = labels[i % labels.size()];
            text.style = {FontFace::Bold, 18.0f};
            text.position = {sprite.position.x, sprite.position.y + side * 0.5f};
            text.pivot = {0.5f, 1.0f};
            text.key = {0, sprite.key.depth, 1.0f};
        }
    }
    for (auto _ : state) {
        for (const SpriteDraw& sprite : sprites) renderer.drawSprite(sprite);
        for (const TextDraw& text : texts) renderer.drawText(text);
        renderer.flush();
    }
    state.counters["drawCalls"] = static_cast<double>(renderer.lastFrameStats().drawCalls);
    state.counters["commands"] = static_cast<double>(renderer.lastFrameStats().commands);
}
BENCHMARK(BM_LabelledSpritesFrame)->ArgsProduct({{2000}, {0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

// UI-like: a quad and a label per widget, with a few labels changing every frame.
void BM_QuadsAndTextFrame(benchmark::State& state) {
    BenchScene scene(state.range(1) == 1);
    Renderer& renderer = scene.renderer();
    const auto widgets = static_cast<int>(state.range(0));
    const SpriteHandle button = renderer.sprites().sprite("item_3");
    std::vector<std::string> labels(static_cast<std::size_t>(widgets));
    for (int i = 0; i < widgets; ++i) labels[static_cast<std::size_t>(i)] = fmt::format("Level {}", i % 40);
    int frame = 0;
    for (auto _ : state) {
        for (int i = 0; i < widgets; ++i) {
            const float x = static_cast<float>(60 + (i % 10) * 100);
            const float y = static_cast<float>(40 + (i / 10) * 37);
            SpriteDraw quad;
            quad.sprite = i % 3 == 0 ? nullptr : button;
            quad.position = {x, y};
            quad.size = {96, 34};
            quad.color = Color::white().withAlpha(0.9f);
            quad.key = {1, 0.0f, static_cast<float>(2 * i)};
            renderer.drawSprite(quad);
            TextDraw text;
            text.text = labels[static_cast<std::size_t>(i)];
            if (i < 5) {
                labels[static_cast<std::size_t>(i)] = fmt::format("Timer {}", frame);
                text.text = labels[static_cast<std::size_t>(i)];
            }
            text.style = {i % 2 ? FontFace::Bold : FontFace::Regular, 20.0f};
            text.position = {x, y};
            text.pivot = {0.5f, 0.5f};
            text.key = {1, 0.0f, static_cast<float>(2 * i + 1)};
            renderer.drawText(text);
        }
        renderer.flush();
        ++frame;
    }
    state.counters["drawCalls"] = static_cast<double>(renderer.lastFrameStats().drawCalls);
}
BENCHMARK(BM_QuadsAndTextFrame)->Args({500, 0})->Args({500, 1})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bw::render
