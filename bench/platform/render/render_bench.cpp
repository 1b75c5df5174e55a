// One headless frame at the UI design size (1080 x 1920) on SDL's software renderer. The "/1" runs draw the
// same items into a 1 x 1 target, which leaves out SDL's pixel work and shows the queue's own cost. The sprite
// frames' last argument 1 draws untextured opaque items from the atlas, as an accelerated renderer does. The town-
// and board-like frames are drawn in the given number of bands (0: as many as HeadlessBackend chooses).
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

// Items are placed within this range even when the target is 1 x 1, so both kinds of run submit
// the same draws.
constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

// Owns a temporary folder of generated pictures and a renderer that reads its sprites from there.
// The folder name is fixed and the destructor deletes the folder, so only one scene may be alive
// at a time.
class BenchScene {
public:
    explicit BenchScene(bool tinyTarget, PlainDrawing plainDrawing = PlainDrawing::Auto, std::size_t bands = 0)
        : root_(std::filesystem::temp_directory_path() / "bw_render_bench") {
        // Log output stays off for the whole life of the scene, so that writing messages does not
        // disturb the timing; the destructor turns it on again.
        engine::Log::setStderrEnabled(false);
        std::filesystem::create_directories(root_);
        // The colours stay within a byte for these eight images: the last has red 30 * 7 = 210 and
        // blue 200 - 140 = 60. At i = 9 red would be 270 and wrap to 14.
        for (int i = 0; i < 8; ++i) {
            Image image(64, 64,
                        Rgba8{static_cast<std::uint8_t>(30 * i), 120, static_cast<std::uint8_t>(200 - 20 * i), 255});
            // A half see-through diagonal on an opaque square, so drawing the image involves real
            // blending.
            for (int y = 0; y < 64; ++y) image.set(y, y, Rgba8{255, 255, 255, 128});
            image.savePng(root_ / fmt::format("item_{}.png", i));
        }
        // Large pictures as the art has them, too large for the atlas: a map sheet, an item sheet, a background.
        shadedImage(2048, 1692, 48).savePng(root_ / "map_sheet.png");
        // Holds exactly 14 x 15 cells of 132 pixels; the board frame computes its texture
        // coordinates from these numbers.
        shadedImage(1848, 1980, 132).savePng(root_ / "item_sheet.png");
        // Half the screen size in both directions, so the board frame stretches it by two. Cell
        // size 0 leaves it opaque, without rims.
        shadedImage(540, 960, 0).savePng(root_ / "background.png");
        RendererOptions options;
        options.spriteRoot = root_;
        options.plainDrawing = plainDrawing;
        const int width = tinyTarget ? 1 : kWidth;
        const int height = tinyTarget ? 1 : kHeight;
        // The backend picks its own band count only through the constructor without that argument,
        // so 0 must not be passed on as a number.
        renderer_ = std::make_unique<Renderer>(bands == 0 ? std::make_unique<HeadlessBackend>(width, height)
                                                          : std::make_unique<HeadlessBackend>(width, height, bands),
                                               options);
    }
    ~BenchScene() {
        // Members are destroyed only after this body has run, so without the reset the renderer
        // would still exist while its picture folder is being deleted.
        renderer_.reset();
        std::filesystem::remove_all(root_);
        engine::Log::setStderrEnabled(true);
    }
    Renderer& renderer() { return *renderer_; }

private:
    // Soft colour gradients in cells of `cell` pixels (0: one cell), with see-through rims as cut-out art has.
    static Image shadedImage(int width, int height, int cell) {
        Image image(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const int cx = cell ? x % cell : x, cy = cell ? y % cell : y;
                // Dividing by the longer side keeps the colours below 255 when the whole picture
                // is one cell. For the 540 x 960 background the last column gets red 255 * 539 /
                // 960 = 143.
                const int side = cell ? cell : std::max(width, height);
                // The rim is 6 pixels wide on each side, so a cell of 48 keeps an opaque middle of
                // 36 x 36. Testing the cell first keeps a picture without cells free of rims.
                const bool rim = cell && (cx < 6 || cy < 6 || cx >= cell - 6 || cy >= cell - 6);
                image.set(x, y,
                          Rgba8{static_cast<std::uint8_t>(255 * cx / side), static_cast<std::uint8_t>(255 * cy / side),
                                static_cast<std::uint8_t>((x + y) % 256), static_cast<std::uint8_t>(rim ? 96 : 255)});
            }
        }
        return image;
    }

    std::filesystem::path root_;
    std::unique_ptr<Renderer> renderer_;
};

// Keeps no state between calls, so the values depend only on the generator and on the order of the
// calls.
float uniform(std::mt19937& random, float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
}

// Map-like sprites: half from eight images, half placeholders of eight names, in world-z order.
PlainDrawing plainDrawingOf(const benchmark::State& state) {
    // Reads the third benchmark argument, so a run that uses this must be registered with three.
    // Any value but 1 means untextured drawing.
    return state.range(2) == 1 ? PlainDrawing::FromAtlas : PlainDrawing::Untextured;
}

// The arguments are the sprite count, 1 for the tiny target, and the way of plain drawing. The
// sprites are prepared once from a fixed seed, and each timed frame then submits the same list and
// flushes it.
void BM_SpritesFrame(benchmark::State& state) {
    BenchScene scene(state.range(1) == 1, plainDrawingOf(state));
    Renderer& renderer = scene.renderer();
    std::mt19937 random(7);
    std::vector<SpriteDraw> sprites(static_cast<std::size_t>(state.range(0)));
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        SpriteDraw& sprite = sprites[i];
        // Even indexes name one of the eight images written by the scene, odd ones a picture that
        // does not exist. i % 16 / 2 gives 0 to 7: index 10 is item_5 and index 11 is missing_5.
        const std::string name =
            i % 2 == 0 ? fmt::format("item_{}", i % 16 / 2) : fmt::format("missing_{}", i % 16 / 2);
        sprite.sprite = renderer.sprites().sprite(name);
        sprite.position = {uniform(random, 0, kWidth), uniform(random, 0, kHeight)};
        const float side = uniform(random, 48, 96);
        sprite.size = {side, side};
        // Only every fifth sprite is turned, and only then is a number drawn, so changing this
        // condition also shifts the random values that follow.
        sprite.rotationDegrees = i % 5 == 0 ? uniform(random, -30, 30) : 0.0f;
        // The depths are random, between -100 and 0, so the order of submission says nothing about
        // the order in depth.
        sprite.key.depth = -uniform(random, 0, 100);
    }
    for (auto _ : state) {
        for (const SpriteDraw& sprite : sprites) renderer.drawSprite(sprite);
        renderer.flush();
    }
    // These figures describe the last flush only. As the frames are all alike, they stand for any
    // of them.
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
    // Alternates two kinds of label: index 4 gives "x12" and index 5 gives "Lv 5".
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
            // The reference is good only until the next emplace_back, which may move the vector's
            // storage.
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
        // The texts are submitted after all the sprites, so only the depth in its key ties a label
        // to its sprite's place in the picture.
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
            // Ten widgets to a row. The last of 500 lands at x = 960 and y = 40 + 49 * 37 = 1853,
            // still on the screen, and quads of 96 x 34 leave small gaps at these steps.
            const float x = static_cast<float>(60 + (i % 10) * 100);
            const float y = static_cast<float>(40 + (i / 10) * 37);
            SpriteDraw quad;
            // Every third quad has no sprite, so plain and textured quads are mixed.
            quad.sprite = i % 3 == 0 ? nullptr : button;
            quad.position = {x, y};
            quad.size = {96, 34};
            quad.color = Color::white().withAlpha(0.9f);
            // Even numbers go to quads and odd ones to labels: widget 3 uses 6 and 7. Each label
            // thus follows its own quad, and sprites and texts alternate all through the frame.
            quad.key = {1, 0.0f, static_cast<float>(2 * i)};
            renderer.drawSprite(quad);
            TextDraw text;
            text.text = labels[static_cast<std::size_t>(i)];
            if (i < 5) {
                labels[static_cast<std::size_t>(i)] = fmt::format("Timer {}", frame);
                // Taken again because the label has just been rewritten; the assignment above was
                // made from the old text. These five texts differ on each frame, while the others
                // repeat.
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

// The texture copies the bands hold, beside the renderer's own textures.
void bandMemory(benchmark::State& state, Renderer& renderer) {
    // The cast is unchecked and holds because BenchScene always creates a HeadlessBackend. With
    // another backend type it would be undefined behaviour.
    const auto& backend = static_cast<const HeadlessBackend&>(renderer.backend());
    state.counters["bands"] = static_cast<double>(backend.bandCount());
    state.counters["band_copies_MiB"] = static_cast<double>(backend.bandTextureBytes()) / (1024.0 * 1024.0);
}

// Here the first argument is the band count, unlike the sprite frames, where it is the number of
// items. 0 goes through unchanged and leaves the choice to the backend.
std::size_t bandsOf(const benchmark::State& state) {
    return static_cast<std::size_t>(state.range(0));
}

// Town-like: iso map pieces cut from one large sheet, scaled a little, overlapping two to three deep over the
// whole screen, a few of them turned; a few labels on top.
void BM_TownLikeFrame(benchmark::State& state) {
    BenchScene scene(false, PlainDrawing::Auto, bandsOf(state));
    Renderer& renderer = scene.renderer();
    const SpriteHandle sheet = renderer.sprites().sprite("map_sheet");
    std::mt19937 random(3);
    std::vector<SpriteDraw> pieces;
    for (int row = 0; row < 40; ++row) {
        for (int column = 0; column < 12; ++column) {
            SpriteDraw& piece = pieces.emplace_back();
            piece.sprite = sheet;
            // The size of a 48-pixel sheet cell as a fraction of the sheet. These numbers must
            // match the map sheet that the scene writes.
            const float cellU = 48.0f / 2048.0f, cellV = 48.0f / 1692.0f;
            const auto pick = static_cast<float>(random() % 30);
            // Each piece covers 3 x 3 sheet cells. The largest pick is 29, so a piece ends at
            // pixel 32 * 48 = 1536 at most, inside the 2048 x 1692 sheet.
            piece.uv = {pick * cellU, static_cast<float>(random() % 30) * cellV, cellU * 3, cellV * 3};
            const float side = uniform(random, 110, 130);
            piece.size = {side, side * 0.8f};
            // Odd rows are shifted by half a column step. Pieces are at least 110 x 88 while the
            // steps are 96 and 50, so neighbours overlap and leave no gaps.
            piece.position = {static_cast<float>(column * 96 + (row % 2) * 48), static_cast<float>(row * 50)};
            // Turns the pieces numbered 0, 40, 80 and so on, which is 12 of the 480.
            piece.rotationDegrees = (row * 12 + column) % 40 == 0 ? uniform(random, -10, 10) : 0.0f;
            piece.key.depth = -static_cast<float>(row);
        }
    }
    std::vector<TextDraw> labels;
    for (int i = 0; i < 12; ++i) {
        TextDraw& label = labels.emplace_back();
        label.text = fmt::format("Market {}", i);
        label.style = {FontFace::Bold, 30.0f};
        label.position = {uniform(random, 100, 980), uniform(random, 100, 1800)};
        label.pivot = {0.5f, 0.5f};
        label.key = {1, 0.0f, 0.0f};
    }
    for (auto _ : state) {
        for (const SpriteDraw& piece : pieces) renderer.drawSprite(piece);
        for (const TextDraw& label : labels) renderer.drawText(label);
        renderer.flush();
        // Reading the picture back belongs to the timed frame, so the cost of getting finished
        // pixels is included.
        benchmark::DoNotOptimize(renderer.readPixels().data());
    }
    state.counters["drawCalls"] = static_cast<double>(renderer.lastFrameStats().drawCalls);
    bandMemory(state, renderer);
}
// One band gives the baseline; 0 then shows what the backend's own choice gains in time and costs
// in texture copies.
BENCHMARK(BM_TownLikeFrame)->Arg(1)->Arg(0)->ArgName("bands")->Unit(benchmark::kMillisecond);

// Board-like: a background stretched over the screen, a 7 x 9 board of tiles with an item on each cell and a
// level under some, a half see-through panel of task rows with their texts, a top bar.
void BM_BoardLikeFrame(benchmark::State& state) {
    BenchScene scene(false, PlainDrawing::Auto, bandsOf(state));
    Renderer& renderer = scene.renderer();
    const SpriteHandle background = renderer.sprites().sprite("background");
    const SpriteHandle items = renderer.sprites().sprite("item_sheet");
    const SpriteHandle tile = renderer.sprites().sprite("item_2");
    // Unlike the town frame, this one builds its draws and formats its texts inside the loop, so
    // that work is timed too.
    for (auto _ : state) {
        SpriteDraw back;
        back.sprite = background;
        back.position = {kWidth / 2.0f, kHeight / 2.0f};
        back.size = {kWidth, kHeight};
        // Depth is 0 for everything in this frame, so the last key value sets the layers:
        // background 0, tiles 1, items 2, levels 3, panel 4, task rows 5, top bar 6. A new element
        // needs a value that fits between them.
        back.key = {0, 0.0f, 0.0f};
        renderer.drawSprite(back);
        for (int row = 0; row < 9; ++row) {
            for (int column = 0; column < 7; ++column) {
                // Cell centres are 146 apart, which leaves 4 pixels between tiles of 142. The last
                // column is centred at 976 and ends at 1047, within the width of 1080.
                const Vec2 at{100.0f + static_cast<float>(column) * 146.0f, 560.0f + static_cast<float>(row) * 146.0f};
                SpriteDraw cell;
                cell.sprite = tile;
                cell.position = at;
                cell.size = {142, 142};
                cell.color = Color::white().withAlpha(0.8f);
                cell.key = {0, 0.0f, 1.0f};
                renderer.drawSprite(cell);
                SpriteDraw item;
                item.sprite = items;
                // Runs through 15 pictures while a sheet row holds 14, so pick 13 is the last of
                // the first row and pick 14 the first of the second.
                const int pick = (row * 7 + column) % 15;
                item.uv = {static_cast<float>(pick % 14) * 132.0f / 1848.0f,
                           static_cast<float>(pick / 14) * 132.0f / 1980.0f, 132.0f / 1848.0f, 132.0f / 1980.0f};
                item.position = at;
                item.size = {128, 128};
                item.key = {0, 0.0f, 2.0f};
                renderer.drawSprite(item);
                if ((row + column) % 3 == 0) {
                    TextDraw level;
                    level.text = fmt::format("{}", row + column);
                    level.style = {FontFace::Bold, 26.0f};
                    level.position = {at.x + 50, at.y + 50};
                    level.pivot = {0.5f, 0.5f};
                    level.key = {0, 0.0f, 3.0f};
                    renderer.drawText(level);
                }
            }
        }
        SpriteDraw panel;
        // Centred at 270 with a height of 420, the panel reaches from 60 to 480: it starts where
        // the top bar ends and stops just above the first tiles, at 489.
        panel.position = {kWidth / 2.0f, 270.0f};
        panel.size = {1040, 420};
        panel.color = Color::fromBytes(250, 240, 220).withAlpha(0.85f);
        panel.key = {0, 0.0f, 4.0f};
        renderer.drawSprite(panel);
        for (int task = 0; task < 4; ++task) {
            SpriteDraw icon;
            icon.sprite = items;
            icon.uv = {0.0f, 0.0f, 132.0f / 1848.0f, 132.0f / 1980.0f};
            // The four rows are centred at 130, 225, 320 and 415, so the last icon ends at 457,
            // still inside the panel.
            icon.position = {120.0f, 130.0f + static_cast<float>(task) * 95.0f};
            icon.size = {84, 84};
            icon.key = {0, 0.0f, 5.0f};
            renderer.drawSprite(icon);
            TextDraw text;
            text.text = fmt::format("Bring 3 baskets of apples ({}/3)", task);
            text.style = {FontFace::Regular, 34.0f};
            text.position = {190.0f, 130.0f + static_cast<float>(task) * 95.0f};
            text.pivot = {0.0f, 0.5f};
            text.color = Color::fromBytes(60, 40, 30);
            text.key = {0, 0.0f, 5.0f};
            renderer.drawText(text);
        }
        SpriteDraw bar;
        bar.position = {kWidth / 2.0f, 30.0f};
        bar.size = {kWidth, 60};
        bar.color = Color::fromBytes(40, 60, 90);
        bar.key = {0, 0.0f, 6.0f};
        renderer.drawSprite(bar);
        renderer.flush();
        benchmark::DoNotOptimize(renderer.readPixels().data());
    }
    state.counters["drawCalls"] = static_cast<double>(renderer.lastFrameStats().drawCalls);
    bandMemory(state, renderer);
}
BENCHMARK(BM_BoardLikeFrame)->Arg(1)->Arg(0)->ArgName("bands")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bw::render
