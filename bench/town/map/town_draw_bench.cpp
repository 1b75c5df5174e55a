#include "core/time/backend_time_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/render/headless_backend.h"
#include "platform/render/renderer.h"
#include "platform/render/world_camera.h"
#include "platform/render/world_render_system.h"
#include "shell/tween/u_tween_manager.h"
#include "town/map/baking/iso_backing.h"
#include "town/map/camera/iso_input.h"
#include "town/map/render/world_renderer.h"
#include "town/map/world_holder.h"
#include "town/map/world_state_info.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>

namespace bw {
namespace {

// The packaged town without a player's progress: every group in its default state, no world UI.
class BareTown : public IWorldStateInfo {
public:
    WorldTaskController* getMainTasksController() override { return nullptr; }
    std::vector<WorldTaskController*> getExtraCompletedTasks() override { return {}; }
    const WorldRenderingParams& config() const override { return params_; }
    bool areClicksAllowed() const override { return true; }
    bool isWorldUIAllowed() const override { return false; }
    bool isHeroAllowed(const std::string&) const override { return false; }
    bool isCurrentPlayerMode() const override { return true; }

private:
    WorldRenderingParams params_;
};

double cpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// An engine drawing into a headless target, with the packaged town read and a map view on a camera.
struct TownScene {
    TownScene(int width, int height, bool warmAtlas = false) {
        engine::Log::setThreshold(engine::LogLevel::Error);
        render::RendererOptions options;
        options.spriteRoot = BW_PACKAGED_DATA_DIR "/art";
        pictures = std::make_unique<render::Renderer>(std::make_unique<render::HeadlessBackend>(width, height),
                                                      std::move(options));
        drawing =
            std::make_unique<render::WorldRenderSystem>(engine, *pictures, render::WorldFrameEnd::FlushAndPresent);
        BackendTimeManager::start();
        BackendTimeManager::Instance()->setBackendTime(1'700'000'000'000);
        engine.application().setDataPath(BW_PACKAGED_DATA_DIR);
        // The map atlas decoded before the drawing, as after an earlier view of the town.
        if (warmAtlas) pictures->sprites().sprite("map/tile_grass");
        WorldHolder::Instance().reset();
        WorldHolder::Instance().readWorldFromFile();
        engine::GameObject* cameraObject = engine::GameObject::create("MapCamera");
        cameraObject->addComponent<render::WorldCamera>();
        input = cameraObject->addComponent<IsoInput>();
        engine::GameObject* map = engine::GameObject::create("Map");
        renderer = map->addComponent<WorldRenderer>();
        renderer->input = input;
        renderer->baker = map->addComponent<IsoBacking>();
        renderer->tweenManager = map->addComponent<UTweenManager>();
        engine.runFrame(1.0 / 60.0);
    }
    ~TownScene() {
        drawing.reset();
        BackendTimeManager::dropInstance();
    }

    // Frames the draw-all task took; the CPU seconds of its longest frame in `longest`.
    int drawAll(double& longest) {
        bool done = false;
        LoadingTaskPtr task = renderer->getDrawAllWorldLoadingTask(std::make_shared<BareTown>());
        task->start([](std::int32_t) {}, [&done] { done = true; });
        int frames = 0;
        while (!done && frames < 10000) {
            const double before = cpuSeconds();
            engine.runFrame(1.0 / 60.0);
            longest = std::max(longest, cpuSeconds() - before);
            ++frames;
        }
        return frames;
    }

    engine::Engine engine;
    std::unique_ptr<render::Renderer> pictures;
    std::unique_ptr<render::WorldRenderSystem> drawing;
    IsoInput* input = nullptr;
    WorldRenderer* renderer = nullptr;
};

// The whole draw-all of the content town at a 1 x 1 target, the map atlas decoded in the drawing or before it, with the
// frames it takes and its CPU time per frame (per slice).
void BM_DrawAllContentTown(benchmark::State& state) {
    int frames = 0;
    double cpu = 0.0;
    double longest = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<TownScene>(1, 1, state.range(0) != 0);
        state.ResumeTiming();
        const double before = cpuSeconds();
        frames = scene->drawAll(longest);
        cpu += cpuSeconds() - before;
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    state.counters["longest_slice_ms"] = longest * 1000.0;
    state.counters["cpu_ms_per_slice"] =
        cpu * 1000.0 / static_cast<double>(state.iterations()) / static_cast<double>(std::max(frames, 1));
}
BENCHMARK(BM_DrawAllContentTown)->Arg(0)->Arg(1)->ArgName("warm_atlas")->Unit(benchmark::kMillisecond);

// One frame of the drawn town: at a 1 x 1 target the map's own CPU without the pixels; at the two portrait
// screens with the software rasterising, or (read:0) as a frame nobody reads, which is not drawn.
void BM_DrawnTownFrame(benchmark::State& state) {
    TownScene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    double longest = 0.0;
    scene.drawAll(longest);
    scene.pictures->setDrawsFrames(state.range(2) != 0);
    for (auto _ : state) scene.engine.runFrame(1.0 / 60.0);
    state.counters["drawCalls"] = static_cast<double>(scene.pictures->lastFrameStats().drawCalls);
}
BENCHMARK(BM_DrawnTownFrame)
    ->Args({1, 1, 1})
    ->Args({540, 960, 1})
    ->Args({1080, 1920, 1})
    ->Args({1080, 1920, 0})
    ->ArgNames({"width", "height", "read"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bw
