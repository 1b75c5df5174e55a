/*
 * Times two pieces of map work: turning a box's position into a screen point and a depth, and
 * finding a trace through a graph. Both build their input before the timed loop, the boxes from a
 * fixed seed and the graph as a regular grid, so runs can be compared with each other. The trace
 * run also reports the length of the track it found, which shows whether there was a trace at all.
 */
#include "map/graph/graph.h"
#include "map/iso/heuristic_sorting.h"
#include "map/iso/isometric.h"

#include <benchmark/benchmark.h>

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
        // The size is drawn first because the position needs its height: a height of 3 gives y =
        // 1.5, which puts a box centred on its position on the ground at y = 0. Braced values are
        // evaluated left to right, so the draws keep a fixed order.
        box.size = {extent(random), extent(random), extent(random)};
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
        // The mask wraps the index only because the box count is the power of two 4096: after 4095
        // comes 4096 & 4095 = 0. Change both numbers together.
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
    // Counts on vertex numbers starting at 1 and following the creation order above, row by row:
    // at width 40, (39, 24) is 1 + 24 * 40 + 39 = 1000.
    const auto at = [&](int x, int z) { return graph->getVertex(1 + z * width + x); };
    for (int z = 0; z < height; ++z) {
        for (int x = 0; x < width; ++x) {
            // Joining only towards larger x and z makes each edge once; 40 x 25 gives 39 * 25 + 40
            // * 24 = 1935 edges.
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
    // A point names two neighbouring vertices and lies exactly on the first. The corners are 39 +
    // 24 = 63 grid steps apart, the middle pair 29.
    const GraphPoint start = cornerToCorner ? GraphPoint{at(0, 0), at(1, 0), at(0, 0)->position}
                                            : GraphPoint{at(5, 12), at(6, 12), at(5, 12)->position};
    const GraphPoint end = cornerToCorner ? GraphPoint{at(39, 24), at(38, 24), at(39, 24)->position}
                                          : GraphPoint{at(34, 12), at(35, 12), at(34, 12)->position};
    std::size_t trackLength = 0;
    for (auto _ : state) {
        const std::optional<GraphTrace> trace = graph->buildTrace(start, end, 1, TrackHeroType::Other);
        // No trace counts as length 0, so a failed search shows up in the counter.
        trackLength = trace ? trace->track.size() : 0;
        benchmark::DoNotOptimize(trackLength);
    }
    state.counters["track"] = static_cast<double>(trackLength);
}
BENCHMARK(BM_BuildTraceGrid1000)->Arg(0)->Arg(1)->ArgName("middle")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bw
