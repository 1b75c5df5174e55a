/*
 * Times the map's geometry and drawing: projecting objects and finding their depth, tracing paths
 * over a grid graph, baking ground sprites into a mesh, and drawing baked and live sprites
 * together. Random input comes from generators with fixed seeds, so runs work on the same data.
 * The baking and drawing benchmarks share BenchMap, which writes a small atlas to a temporary
 * folder and builds an engine, a renderer and a render system over it. The drawing benchmarks fill
 * the map once and then time only the drawing of its cameras.
 */
#include "town/map/baking/iso_backing.h"
#include "town/map/graph/graph.h"
#include "town/map/iso/heuristic_sorting.h"
#include "town/map/iso/isometric.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/transform.h"
#include "platform/render/headless_backend.h"
#include "platform/render/image.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/world_camera.h"
#include "platform/render/world_render_system.h"

#include "../../../support/rasterizer.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include <random>
#include <vector>

namespace bw {
namespace {

struct Box {
    engine::Vector3 position;
    engine::Vector3 size;
    engine::Vector3 anchor;
};

std::vector<Box> randomBoxes(std::size_t count) {
    std::mt19937 random(42);
    std::uniform_real_distribution<float> ground(-60.0f, 60.0f);
    std::uniform_real_distribution<float> extent(0.5f, 4.0f);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<Box> boxes(count);
    for (Box& box : boxes) {
        box.size = {extent(random), extent(random), extent(random)};
        // The height is half the box's own, so a box centred on its position rests on the ground:
        // a size of 3 gives y = 1.5.
        box.position = {ground(random), box.size.y / 2.0f, ground(random)};
        box.anchor = {unit(random), 0.0f, unit(random)};
    }
    return boxes;
}

// The screen point and depth of one object, as every drawn map object and character step needs.
void BM_ProjectAndDepthPerObject(benchmark::State& state) {
    const std::vector<Box> boxes = randomBoxes(4096);
    std::size_t next = 0;
    for (auto _ : state) {
        const Box& box = boxes[next];
        // The mask wraps the index because the count is a power of two: 4095 + 1 = 4096, and 4096
        // & 4095 = 0. A different number of boxes needs a different mask.
        next = (next + 1) & 4095;
        const engine::Vector3 screen = Isometric::IsoToScreen(box.position);
        const float depth = HeuristicSorting::getZCoordinate(box.anchor, box.size, box.position);
        benchmark::DoNotOptimize(screen);
        benchmark::DoNotOptimize(depth);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ProjectAndDepthPerObject);

// A grid of width x height vertices, one unit apart, each joined to its four neighbours.
std::shared_ptr<Graph> gridGraph(int width, int height) {
    auto graph = std::make_shared<Graph>();
    for (int z = 0; z < height; ++z) {
        for (int x = 0; x < width; ++x) graph->createVertex({static_cast<float>(x), 0.0f, static_cast<float>(z)});
    }
    // Relies on ids starting at 1 and rising in creation order, row by row. With a width of 40, x
    // = 2 and z = 3 give 1 + 120 + 2 = 123, so swapping the creation loops would break the lookup.
    const auto at = [&](int x, int z) { return graph->getVertex(1 + z * width + x); };
    for (int z = 0; z < height; ++z) {
        for (int x = 0; x < width; ++x) {
            if (x + 1 < width) graph->connectVertex(*at(x, z), *at(x + 1, z));
            if (z + 1 < height) graph->connectVertex(*at(x, z), *at(x, z + 1));
        }
    }
    return graph;
}

// buildTrace on a 1,000-vertex grid (40 x 25): corner to corner, and across the middle.
void BM_BuildTraceGrid1000(benchmark::State& state) {
    constexpr int kWidth = 40;
    constexpr int kHeight = 25;
    const std::shared_ptr<Graph> graph = gridGraph(kWidth, kHeight);
    const bool cornerToCorner = state.range(0) == 0;
    const auto at = [&](int x, int z) { return graph->getVertex(1 + z * kWidth + x); };
    // Each point names the two ends of an edge and a position on it, here exactly at the first
    // end. Between the corners the shortest way is 39 + 24 = 63 edges; across the middle, from x =
    // 5 to x = 34 in one row, it is 29.
    const GraphPoint start = cornerToCorner ? GraphPoint{at(0, 0), at(1, 0), at(0, 0)->position}
                                            : GraphPoint{at(5, 12), at(6, 12), at(5, 12)->position};
    const GraphPoint end = cornerToCorner ? GraphPoint{at(39, 24), at(38, 24), at(39, 24)->position}
                                          : GraphPoint{at(34, 12), at(35, 12), at(34, 12)->position};
    std::size_t trackLength = 0;
    for (auto _ : state) {
        const std::optional<GraphTrace> trace = graph->buildTrace(start, end, 1, TrackHeroType::Other);
        // A search that finds no path counts as length 0, so a track counter of 0 reveals that the
        // benchmark timed failures. The counter shows the last iteration's length.
        trackLength = trace ? trace->track.size() : 0;
        benchmark::DoNotOptimize(trackLength);
    }
    state.counters["track"] = static_cast<double>(trackLength);
}
BENCHMARK(BM_BuildTraceGrid1000)->Arg(0)->Arg(1)->ArgName("middle")->Unit(benchmark::kMicrosecond);

using bench::Rasterizer;

// A map scene: eight 128 x 64 ground tiles in one atlas, a camera over a 60 x 60 field, a renderer drawing onto
// a 1 x 1 target (the CPU's share) or a portrait screen.
class BenchMap {
public:
    explicit BenchMap(bool tinyTarget) : BenchMap(tinyTarget ? 1 : 1080, tinyTarget ? 1 : 1920, Rasterizer::Sdl) {}
    BenchMap(int width, int height, Rasterizer rasterizer)
        : spriteRoot_(std::filesystem::temp_directory_path() / "bw_map_bench") {
        // Logging to stderr stays off for the life of the map; the destructor turns it on again.
        engine::Log::setStderrEnabled(false);
        std::filesystem::create_directories(spriteRoot_);
        render::Image atlas(1024, 64);
        std::string manifest;
        // The tiles lie side by side and fill the atlas exactly, 8 * 128 = 1024. Tile 3 starts at
        // x = 384 with red 60 + 60 = 120; the last tile's red is 200, which still fits a byte.
        for (int i = 0; i < 8; ++i) {
            const render::Rgba8 color{static_cast<std::uint8_t>(60 + 20 * i), 150, 90, 255};
            for (int y = 0; y < 64; ++y) {
                for (int x = 0; x < 128; ++x) atlas.set(128 * i + x, y, color);
            }
            // One line for each tile: name, left, top, width and height, such as "ground_3 384 0
            // 128 64". The names must match those asked for in bake and addLive.
            manifest += fmt::format("ground_{} {} 0 128 64\n", i, 128 * i);
        }
        atlas.savePng(spriteRoot_ / "ground.png");
        // The temporary stream closes at the end of this statement, so the manifest is fully
        // written before the renderer is given the folder.
        std::ofstream(spriteRoot_ / "ground.atlas") << manifest;
        engine_ = std::make_unique<engine::Engine>();
        render::RendererOptions options;
        options.spriteRoot = spriteRoot_;
        renderer_ = std::make_unique<render::Renderer>(bench::makeBackend(width, height, rasterizer), options);
        system_ =
            std::make_unique<render::WorldRenderSystem>(*engine_, *renderer_, render::WorldFrameEnd::FlushAndPresent);
        auto* camera = engine::GameObject::create("camera")->addComponent<render::WorldCamera>();
        // Sprite depths lie between about -30 and 30, so a camera at -100 has all of them on one
        // side.
        camera->transform().setLocalPosition({0.0f, 0.0f, -100.0f});
        camera->setOrthographicSize(30.0f);
        backing_ = engine::GameObject::create("baked")->addComponent<IsoBacking>();
    }
    // The render system refers to the engine and the renderer, so it goes first. The engine
    // follows, with its objects, while the renderer still exists; leaving this to the members'
    // reverse order would destroy the renderer before the engine. The folder is removed last, once
    // nothing drawn from it remains.
    ~BenchMap() {
        system_.reset();
        engine_.reset();
        renderer_.reset();
        std::filesystem::remove_all(spriteRoot_);
        engine::Log::setStderrEnabled(true);
    }

    // `count` tiles over the field at random depths.
    void bake(std::size_t count, std::mt19937& random) {
        // The generator comes in by reference, so a later addLive carries on the same sequence
        // instead of repeating these positions.
        std::uniform_real_distribution<float> field(-30.0f, 30.0f);
        std::uniform_int_distribution<int> tile(0, 7);
        for (std::size_t i = 0; i < count; ++i) {
            const float x = field(random), y = field(random);
            const BakeSprite sprite =
                BakeSprite::quad(renderer_->sprites().sprite(fmt::format("ground_{}", tile(random))), {2.0f, 1.0f});
            // The height on the field is also passed as the depth, so tiles lower on the screen
            // get smaller depths, nearer to the camera.
            backing_->bakeSprite(sprite, x, y, y, false, false);
        }
    }
    void addLive(std::size_t count, std::mt19937& random) {
        std::uniform_real_distribution<float> field(-30.0f, 30.0f);
        for (std::size_t i = 0; i < count; ++i) {
            auto* sprite = engine::GameObject::create("house")->addComponent<render::SpriteRenderer>();
            const float y = field(random);
            // The small offset puts a live sprite just in front of a baked tile at the same
            // height: y = 5 gives depth 4.99. Here y is drawn before x, the reverse of bake, and
            // changing either order changes the scene.
            sprite->transform().setLocalPosition({field(random), y, y - 0.01f});
            sprite->spriteName = "ground_3";
            sprite->size = {2.0f, 2.0f};
        }
    }

    IsoBacking& backing() { return *backing_; }
    render::WorldRenderSystem& system() { return *system_; }
    const render::FrameStats stats() const { return renderer_->lastFrameStats(); }

private:
    std::filesystem::path spriteRoot_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<render::Renderer> renderer_;
    std::unique_ptr<render::WorldRenderSystem> system_;
    // Not owned: the component belongs to a game object of the engine, so the pointer is no longer
    // valid once engine_ is reset.
    IsoBacking* backing_ = nullptr;
};

// Baking 3,000 ground sprites and finishing the mesh, as a map drawing does once.
void BM_BakeAndFinish3000(benchmark::State& state) {
    BenchMap map(true);
    for (auto _ : state) {
        // Seeding anew in each iteration makes every one bake the same 3,000 tiles. The seeding,
        // the Destroy call and the choice of tiles all fall within the timing.
        std::mt19937 random(11);
        map.backing().Destroy();
        map.bake(3000, random);
        map.backing().finishBaking();
        benchmark::DoNotOptimize(map.backing().meshVertices().data());
    }
}
BENCHMARK(BM_BakeAndFinish3000)->Unit(benchmark::kMillisecond);

// One frame's world drawing of 3,000 baked and 300 live sprites per iteration: the submission with the renderer's
// sort, batching and flush.
void drawBakedAndLiveFrames(benchmark::State& state, BenchMap& map) {
    std::mt19937 random(5);
    map.bake(3000, random);
    map.backing().finishBaking();
    map.addLive(300, random);
    // Calls the render system directly instead of running an engine frame, so component updates
    // stay out of the figure. The counters below describe the last frame drawn.
    for (auto _ : state) map.system().drawCameras();
    state.counters["commands"] = static_cast<double>(map.stats().commands);
    state.counters["drawCalls"] = static_cast<double>(map.stats().drawCalls);
    state.counters["triangles"] = static_cast<double>(map.stats().triangles);
}

// Arg 1: a 1 x 1 target (CPU only); 0: a 1080 x 1920 screen.
void BM_DrawBaked3000Live300(benchmark::State& state) {
    BenchMap map(state.range(0) == 1);
    drawBakedAndLiveFrames(state, map);
}
BENCHMARK(BM_DrawBaked3000Live300)->Arg(1)->Arg(0)->ArgName("tiny")->Unit(benchmark::kMicrosecond);

// The same frame at a 1 x 1 target, 540 x 960 and 1080 x 1920; own:1 hands the geometry to a back end that draws
// none of it, so the figure is our own share (culling, sorting, batching, the submissions) without SDL's.
void BM_DrawBaked3000Live300AtWidth(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    // Whole-number arithmetic gives the portrait heights exactly: 540 * 16 / 9 = 960 and 1080 * 16
    // / 9 = 1920.
    BenchMap map(width, width == 1 ? 1 : width * 16 / 9, state.range(1) ? Rasterizer::None : Rasterizer::Sdl);
    drawBakedAndLiveFrames(state, map);
}
// The product of three widths and two back ends makes six runs, so each width has a pair whose
// difference is the cost of SDL's drawing.
BENCHMARK(BM_DrawBaked3000Live300AtWidth)
    ->ArgsProduct({{1, 540, 1080}, {0, 1}})
    ->ArgNames({"width", "own"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bw
